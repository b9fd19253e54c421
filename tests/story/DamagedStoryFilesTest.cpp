// The story's own dialog, characters and animation files, cut short or with
// bytes overwritten, must still give a dialog that plays to its end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/gui/AnimationPlayer.h"
#include "game/story/Dialog.h"
#include "tests/story/StoryTestSupport.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/TestApp.h"

namespace {

// Returns the file's bytes, or an empty string when it cannot be opened.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The next search starts after the inserted text, so a replacement that contains the searched
    // text is not matched again: replacing "a" with "aa" in "a" gives "aa".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Ways to spoil a file: cut at several places, and bytes overwritten at random
// (fixed seed) with characters that matter to XML and to number parsing.
std::vector<std::string> damaged(const std::string& good) {
    std::vector<std::string> out;
    // For a 100-byte text the cuts are 0, 1, 20, 50, 80 and 99 bytes; an empty text gives six
    // empty cuts.
    for (size_t cut : {size_t(0), size_t(1), good.size() / 5, good.size() / 2, good.size() * 4 / 5, good.size() - 1})
        out.push_back(good.substr(0, cut));
    // A fixed seed makes the damage the same on every run.
    std::mt19937 random(0xC0FFEE);
    // sizeof noise - 1 leaves out the terminating null, so only the twelve listed characters are
    // drawn.
    const char noise[] = "<>\"/=&;-9%\n\xff";
    for (int variant = 0; variant < 6; ++variant) {
        std::string spoiled = good;
        // Twelve overwrites per variant; a position can be hit more than once.
        for (int i = 0; i < 12 && !spoiled.empty(); ++i)
            spoiled[random() % spoiled.size()] = noise[random() % (sizeof noise - 1)];
        out.push_back(spoiled);
    }
    // Twelve variants in all: six cuts, then six spoiled copies.
    return out;
}

class DamagedStoryFiles : public testing::Test {
protected:
    static void SetUpTestSuite() { window = new GLTestWindow(1024, 768); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    DamagedStoryFiles() {
        const char* env = std::getenv("CV_CONTENT");
        std::string content = env && *env ? env : "../content";
        // Drops the last path component, so "../content" becomes ".."; the paths below start with
        // "content/". A path with no slash is kept whole.
        content = content.substr(0, content.rfind('/'));
        // True only when the old directory was saved and the change succeeded; the test asserts on
        // it.
        entered = getcwd(previous, sizeof previous) && chdir(content.c_str()) == 0;
    }
    ~DamagedStoryFiles() override {
        // Later tests would resolve relative paths from the wrong directory, so a failed return
        // ends the process.
        if (entered && chdir(previous) != 0) std::abort();
    }

    // Plays the dialog at `path` with a click whenever it waits; true when it
    // ended within a generous number of frames.
    bool playsToTheEnd(const std::string& path) {
        AnimationPlayer player;
        DialogHostDouble host;
        MyDialog dialog(&host, path, player, &host);
        dialog.setPaused(false);
        // At most 2000 frames of 50 ms, which is 100 seconds of dialog time, and the loop stops as
        // soon as the host records an end.
        for (int frame = 0; frame < 2000 && host.finished.empty(); ++frame) {
            dialog.advanceTime(50);
            // Clicks whenever the dialog waits, so only damage can keep it from ending.
            if (dialog.isWaitingForClick()) dialog.continueClicked();
        }
        // It must end exactly once.
        return host.finished.size() == 1;
    }

    static GLTestWindow* window;
    TestApp app;
    StoryFiles files;
    char previous[PATH_MAX] = {};
    bool entered = false;
};

GLTestWindow* DamagedStoryFiles::window = nullptr;

const char* const kDialog = "content/dialogs/story/Ch1_04_Landlady.xml";
const char* const kCharacters = "content/dialogs/characters/Characters.xml";
const char* const kDefaultsPath = "content/characters/";
const char* const kAnimation = "Harrow/BeginTalk.xml";
const char* const kAnimationFiles[] = {"Corvane", "Vosk", "Harrow"};

TEST_F(DamagedStoryFiles, EveryDamagedDialogCharactersOrAnimationFileStillEnds) {
    ASSERT_TRUE(window->isOpen());
    ASSERT_TRUE(entered);
    const std::string dialogText = readAll(kDialog);
    const std::string charactersText = readAll(kCharacters);
    ASSERT_FALSE(dialogText.empty()) << kDialog;
    ASSERT_NE(charactersText.find(kDefaultsPath), std::string::npos);
    // The damaged runs mean something only if the undamaged dialog ends.
    ASSERT_TRUE(playsToTheEnd(kDialog)) << "the undamaged dialog";

    // The animations of the speakers, copied beside the characters file that names them.
    for (const char* who : kAnimationFiles) mkdir(files.folder().at(who).c_str(), 0700);
    std::string characters = charactersText;
    // The characters copy now names the temporary folder, so speaker animations are read from the
    // copies written next.
    replaceAll(characters, kDefaultsPath, files.folder().path() + "/");
    const std::string charactersCopy = files.write("Characters.xml", characters);
    // Four animation files are copied for each of the three speakers.
    for (const char* who : kAnimationFiles)
        for (const char* kind : {"Entry", "BeginTalk", "EndTalk", "Leave"}) {
            const std::string name = std::string(who) + "/" + kind + ".xml";
            files.write(name, readAll(kDefaultsPath + name));
        }
    const std::string goodAnimation = readAll(kDefaultsPath + std::string(kAnimation));
    ASSERT_FALSE(goodAnimation.empty()) << kAnimation;
    std::string dialogOverCopies = dialogText;
    // This copy of the dialog points at the copied characters file, so damage to that copy reaches
    // it.
    replaceAll(dialogOverCopies, kCharacters, charactersCopy);

    int n = 0;
    for (const std::string& bad : damaged(dialogText)) {
        SCOPED_TRACE("dialog damage " + std::to_string(n++));
        // The original characters file stays in use here, so only the dialog is damaged.
        EXPECT_TRUE(playsToTheEnd(files.write("Damaged.xml", bad)));
    }
    n = 0;
    for (const std::string& bad : damaged(characters)) {
        SCOPED_TRACE("characters damage " + std::to_string(n++));
        // Overwrites the copy that OverCopies.xml names.
        files.write("Characters.xml", bad);
        EXPECT_TRUE(playsToTheEnd(files.write("OverCopies.xml", dialogOverCopies)));
    }
    // Restored before the animation round, so each run damages one file at a time.
    files.write("Characters.xml", characters);
    n = 0;
    for (const std::string& bad : damaged(goodAnimation)) {
        SCOPED_TRACE("animation damage " + std::to_string(n++));
        // kAnimation is relative, so this replaces Harrow/BeginTalk.xml in the temporary folder.
        files.write(kAnimation, bad);
        EXPECT_TRUE(playsToTheEnd(files.write("OverCopies.xml", dialogOverCopies)));
    }
}

}  // namespace
