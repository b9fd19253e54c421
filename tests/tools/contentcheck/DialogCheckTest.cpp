// The dialog part of contentcheck on small hand-written trees, one fault each.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/contentcheck/DialogCheck.h"

namespace {

// A scratch folder for one test, with helpers to write files into it and run DialogCheck over
// them.
struct Tree {
    TempDir dir{"cv-dialogcheck"};

    // Returns the full path written, so callers can put it in another file.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(dir.at(name), std::ios::binary) << text;
        return dir.at(name);
    }

    // Runs the check over a flow with one dialog; the report and the files it
    // asked the content check to look at, in order.
    std::vector<std::string> check(const std::string& dialog, const std::string& characters) const {
        // Every hook that reports pushes to this one list, so the test sees problems and lookups
        // interleaved in the order DialogCheck makes them.
        std::vector<std::string> report;
        write("Characters.xml", characters);
        write("Labels.xml", "<Strings><Label LINE_1=\"Hello\"/></Strings>");
        write("sfx.xml", "<SFX><Sound name=\"GULLS\" path=\"gulls.wav\"/></SFX>");
        write("Dialog.xml", dialog);
        // The flow names three steps: a scene with no file, for which no lines are expected; a
        // dialog with the written file; and a dialog without one.
        write("GameFlow.xml", "<GameFlow><Screen type=\"scene\"/><Screen type=\"StoryDialog\" fileName=\"" +
                                  dir.at("Dialog.xml") + "\"/><Screen type=\"StoryDialog\"/></GameFlow>");
        DialogCheck::Hooks hooks;
        hooks.problem = [&](const std::string& what, const std::string& path, const std::string& detail) {
            // Paths lose the scratch-folder prefix. An empty detail adds no brackets, so a missing
            // file reads as what: path.
            report.push_back(what + ": " + strip(path) + (detail.empty() ? "" : " (" + strip(detail) + ")"));
        };
        // A file counts as readable when it opens.
        hooks.readable = [](const std::string& path) { return bool(std::ifstream(path)); };
        hooks.checkImage = [&](const std::string& path, const std::string& what) {
            report.push_back("image " + what + " " + strip(path));
        };
        hooks.checkAnimation = [&](const std::string& path) { report.push_back("animation " + strip(path)); };
        // Counting is not checked here.
        hooks.counted = [] {};
        DialogCheck(hooks).run(dir.at("GameFlow.xml"), dir.at("Labels.xml"), dir.at("sfx.xml"));
        return report;
    }

    // Paths outside the scratch folder are returned unchanged.
    std::string strip(const std::string& path) const {
        const std::string prefix = dir.path() + "/";
        return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
    }
};

// One character, id 0, with all four animations. Its Defaults path is put before each file, giving
// anim/E.xml and so on in the report.
const std::string kCharacters =
    "<Characters><Defaults path=\"anim/\"/><Character id=\"0\" name=\"Corvane\"><EntryAnimation file=\"E.xml\"/>"
    "<BeginTalkAnimation file=\"B.xml\"/><EndTalkAnimation file=\"T.xml\"/><LeaveAnimation file=\"L.xml\"/>"
    "</Character></Characters>";

// CHARS is a placeholder for the characters file path, which the test fills in.
std::string dialogWith(const std::string& head, const std::string& steps) {
    return "<Dialog>" + head + "<Characters file=\"CHARS\"/><Sequence>" + steps + "</Sequence></Dialog>";
}

TEST(DialogCheck, ReportsEachBrokenReferenceOfADialog) {
    Tree tree;
    const std::string chars = tree.dir.at("Characters.xml");
    auto dialog = [&](const std::string& head, const std::string& steps) {
        std::string text = dialogWith(head, steps);
        // Five characters is CHARS, which becomes the absolute path of Characters.xml.
        text.replace(text.find("CHARS"), 5, chars);
        return text;
    };
    const std::string goodTalk = "<Talk character=\"0\" textLabel=\"LINE_1\" continue=\"click\"/>";
    const std::vector<std::string> animations = {"animation anim/E.xml", "animation anim/B.xml",
                                                 "animation anim/T.xml", "animation anim/L.xml"};
    struct Case {
        const char* what;
        std::string dialog;
        std::string characters;
        std::vector<std::string> expected;  // after the dialog step without a file
    };
    // The four animation checks of kCharacters come first, then the case's own lines.
    auto plus = [&](std::vector<std::string> lines) {
        std::vector<std::string> all = animations;
        all.insert(all.end(), lines.begin(), lines.end());
        return all;
    };
    // In the first case the background image is checked before the character animations, and the
    // known sound GULLS adds nothing. A character without animations gives four lines and no
    // animation checks. A broken characters file also makes character 0 unknown. A dialog that
    // does not parse gives only that one line.
    const std::vector<Case> cases = {
        {"a sound dialog with a picture", dialog("<Background file=\"bg.jpg\"/><Sound sfx=\"GULLS\"/>", goodTalk),
         kCharacters, {"image dialog background bg.jpg", animations[0], animations[1], animations[2], animations[3]}},
        {"unknown sound", dialog("<Sound sfx=\"THUNDER\"/>", goodTalk), kCharacters,
         {"unknown sound: THUNDER (Dialog.xml)", animations[0], animations[1], animations[2], animations[3]}},
        {"unknown label", dialog("", "<Talk character=\"0\" textLabel=\"LINE_9\" continue=\"click\"/>"), kCharacters,
         plus({"unknown label: LINE_9 (Dialog.xml)"})},
        {"unknown character", dialog("", "<Enter character=\"4\" continue=\"timeout\" timeout=\"5\"/>"), kCharacters,
         plus({"unknown character: 4 (Dialog.xml)"})},
        {"step that never plays", dialog("", "<Leave character=\"0\" continue=\"later\"/>"), kCharacters,
         plus({"dialog step that never plays: Leave (Dialog.xml)"})},
        {"unknown step", dialog("", "<Wave character=\"0\"/>"), kCharacters,
         plus({"unknown dialog step: Wave (Dialog.xml)"})},
        {"no steps", dialog("", ""), kCharacters, plus({"dialog without steps: Dialog.xml"})},
        {"character missing an animation", dialog("", goodTalk),
         "<Characters><Character id=\"0\" name=\"Vosk\"/></Characters>",
         {"character without EntryAnimation: Vosk (Characters.xml)",
          "character without BeginTalkAnimation: Vosk (Characters.xml)",
          "character without EndTalkAnimation: Vosk (Characters.xml)",
          "character without LeaveAnimation: Vosk (Characters.xml)"}},
        {"characters file broken", dialog("", goodTalk), "<Characters><Char",
         {"cannot parse characters file: Characters.xml", "unknown character: 0 (Dialog.xml)"}},
        {"dialog broken", "<Dialog><Seq", kCharacters, {"cannot parse dialog: Dialog.xml"}},
        {"dialog of another kind", "<Strings/>", kCharacters, {"cannot parse dialog: Dialog.xml"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> expected = {"dialog step without a file: GameFlow.xml"};
        std::vector<std::string> report = tree.check(c.dialog, c.characters);
        // The step without a file comes last, after the dialog the flow names first.
        ASSERT_FALSE(report.empty());
        // ASSERT_FALSE stops the whole test on an empty report, so back() is never read from an
        // empty list.
        EXPECT_EQ(report.back(), expected[0]);
        // Dropped so the remaining lines can be compared with the case's list as a whole.
        report.pop_back();
        EXPECT_EQ(report, c.expected);
    }
}

// A scene's phases may show dialogs over it: they are followed like the flow's own.
TEST(DialogCheck, DialogsAScenePhaseShowsAreCheckedToo) {
    // Follows dialogs named by a scene's mechanics file. Gone.xml is never written, the second
    // dialog phase has no file, and the MgMemory screen is not a dialog, so exactly two lines are
    // expected.
    Tree tree;
    tree.write("Labels.xml", "<Strings/>");
    tree.write("sfx.xml", "<SFX/>");
    tree.write("Mechanics.xml", "<SceneMechanics><CollectGroup/><Screen type=\"StoryDialog\" fileName=\"" +
                                    tree.dir.at("Gone.xml") + "\"/><Screen type=\"StoryDialog\"/>"
                                    "<Screen type=\"MgMemory\" fileName=\"x\"/></SceneMechanics>");
    // configPath is the scratch folder with a trailing slash, and mechanicsConf names the file in
    // it.
    tree.write("GameFlow.xml", "<GameFlow><Screen type=\"scene\" configPath=\"" + tree.dir.path() +
                                   "/\" mechanicsConf=\"Mechanics.xml\"/></GameFlow>");
    std::vector<std::string> report;
    DialogCheck::Hooks hooks;
    // This hook drops the detail, so each line is just what and path.
    hooks.problem = [&](const std::string& what, const std::string& path, const std::string&) {
        report.push_back(what + ": " + tree.strip(path));
    };
    hooks.readable = [](const std::string& path) { return bool(std::ifstream(path)); };
    // Image and animation checks are ignored here.
    hooks.checkImage = [](const std::string&, const std::string&) {};
    hooks.checkAnimation = [](const std::string&) {};
    hooks.counted = [] {};
    DialogCheck(hooks).run(tree.dir.at("GameFlow.xml"), tree.dir.at("Labels.xml"), tree.dir.at("sfx.xml"));
    EXPECT_EQ(report, (std::vector<std::string>{"missing dialog: Gone.xml", "dialog phase without a file: Mechanics.xml"}));
}

}  // namespace
