/*
 * Loads the shipped content on the dummy driver: every sound the sfx catalogue names, and every
 * music file the scene table lists for scenes 0 to 99. The test is skipped when CV_CONTENT is
 * unset. The catalogue is also read as plain XML, so each element's name is checked against the
 * container's ids.
 */
#include <gtest/gtest.h>

#include <SDL/SDL_mixer.h>
#include <tinyxml.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/audio/MixMusic.h"
#include "engine/audio/MixSound.h"
#include "engine/audio/SceneMusicTable.h"
#include "engine/audio/SfxContainer.h"
#include "engine/render/XmlFile.h"
#include "tests/audio/AudioTestSupport.h"

namespace {

// The catalogues name files relative to the folder holding content/, as the game
// runs; the test works from there and goes back afterwards.
class InGameFolder final {
public:
    // If getcwd fails, previous stays empty and no chdir is tried, so the destructor has nothing
    // to undo.
    explicit InGameFolder(const std::string& folder) {
        char buffer[4096];
        if (getcwd(buffer, sizeof buffer)) previous = buffer;
        entered = !previous.empty() && chdir(folder.c_str()) == 0;
    }
    ~InGameFolder() {
        // Failing to return ends the process, since later tests would otherwise run from the wrong
        // folder.
        if (entered && chdir(previous.c_str()) != 0) std::abort();
    }
    bool ok() const { return entered; }

private:
    std::string previous;
    bool entered = false;
};

std::string gameFolder() {
    const char* content = std::getenv("CV_CONTENT");
    if (!content || !*content) return std::string();
    const std::string root = content;
    const size_t slash = root.find_last_of('/');
    // For example, CV_CONTENT=/srv/game/content gives /srv/game and a bare content gives "."; a
    // value like /content gives an empty string, so the test is skipped.
    return slash == std::string::npos ? "." : root.substr(0, slash);
}

TEST(GeneratedContent, EverySoundAndSceneMusicTheCataloguesNameLoads) {
    const std::string folder = gameFolder();
    if (folder.empty()) GTEST_SKIP() << "CV_CONTENT is not set";
    // The mixer opens before the folder change and closes after the return, because locals are
    // destroyed in reverse order.
    MixerSession mixer("dummy");
    ASSERT_TRUE(mixer.isOpen());
    InGameFolder inside(folder);
    ASSERT_TRUE(inside.ok());

    SfxContainer sfx;
    ASSERT_TRUE(sfx.load("content/config/sfx.xml"));
    // Every name in the file, in both forms, has its sounds registered and decoded.
    TiXmlDocument doc;
    ASSERT_TRUE(loadXmlDocument(doc, "content/config/sfx.xml"));
    int names = 0;
    for (const TiXmlElement* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement(), ++names) {
        const std::string name = e->Attribute("name") ? e->Attribute("name") : "";
        SCOPED_TRACE(name);
        // Every child, whether a Sound or a RandomSound, must yield at least one id; a nameless
        // element is looked up as "".
        ASSERT_FALSE(sfx.idsOf(name).empty());
        for (const std::string& id : sfx.idsOf(name)) {
            const auto* sound = dynamic_cast<const MixSound*>(sfx.getSound(id));
            ASSERT_NE(sound, nullptr) << id;
            EXPECT_TRUE(sound->isLoaded()) << id;
        }
    }
    EXPECT_GT(names, 0);

    SceneMusicTable music;
    ASSERT_TRUE(music.load("content/config/scene/music.xml"));
    int scenes = 0;
    for (int scene = 0; scene < 100; ++scene) {
        for (const std::string& file : music.filesForScene(scene)) {
            // The table's path is put in front here because filesForScene returns bare file names.
            MixMusic piece(music.getPath() + file);
            EXPECT_TRUE(piece.isLoaded()) << scene << ": " << file;
        }
        if (!music.filesForScene(scene).empty()) ++scenes;
    }
    EXPECT_GT(scenes, 0);
}

}  // namespace
