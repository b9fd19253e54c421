// Registration from the generated tree into real resource managers, in a GL window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "engine/core/Music.h"
#include "engine/core/Sound.h"
#include "engine/render/Font.h"
#include "engine/render/GLTexture.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/TempDir.h"

namespace {

// Catalogue paths are relative to the folder that holds content/.
class InFolder {
public:
    // getcwd must succeed before chdir is tried, so entered is set only when there is a folder to
    // return to.
    explicit InFolder(const std::string& folder) {
        if (getcwd(previous, sizeof previous) && chdir(folder.c_str()) == 0) entered = true;
    }
    // Later tests rely on relative paths too, so if the old folder cannot be restored the run is
    // stopped rather than left in the wrong place.
    ~InFolder() {
        if (entered && chdir(previous) != 0) std::abort();
    }
    bool ok() const { return entered; }

private:
    // Zero-filled so the array is an empty string even when getcwd fails.
    char previous[PATH_MAX] = {};
    bool entered = false;
};

// Takes the folder that holds the content folder from CV_CONTENT when it is set and non-empty:
// "../content" gives "..", and a value with no slash, such as "content", gives ".".
std::string contentParent() {
    const char* env = std::getenv("CV_CONTENT");
    std::string content = env && *env ? env : "../content";
    const size_t slash = content.find_last_of('/');
    return slash == std::string::npos ? "." : content.substr(0, slash);
}

// Each catalogue is registered into its own manager, and every texture and font entry is looked up
// by id and by handle; both must give one object with real size, which shows the file exists and
// decodes.
TEST(ResourceCatalogue, EveryCatalogueRegistersAllItsIdsFromTheGeneratedTree) {
    GLTestWindow window;
    ASSERT_TRUE(window.isOpen());
    // Entry paths begin with content/, so the working folder must be the parent of content.
    InFolder folder(contentParent());
    ASSERT_TRUE(folder.ok());
    for (size_t c = 0; c < kCatalogueCount; ++c) {
        const Catalogue& cat = allCatalogues()[c];
        ResourceManager manager;
        registerCatalogue(cat.name, manager);
        for (const CatalogueEntry& entry : cat) {
            // Sound and music entries are not checked here; the loader test at the end covers
            // them.
            if (entry.kind == ResourceKind::Texture) {
                Texture* texture = manager.getTexture(entry.id);
                ASSERT_NE(texture, nullptr) << cat.title << " " << entry.id;
                // The handle must hand back the object the manager holds, not a second copy.
                EXPECT_EQ(texture, catalogueTexture(entry.handle)) << entry.id;
                EXPECT_GT(texture->getWidth(), 0) << "missing or undecodable " << entry.path;
            } else if (entry.kind == ResourceKind::Font) {
                Font* font = manager.getFont(entry.id);
                ASSERT_NE(font, nullptr) << entry.id;
                EXPECT_EQ(font, catalogueFont(entry.handle)) << entry.id;
                // A zero line height or text width is what a missing or unreadable font gives, as
                // the next test shows.
                EXPECT_GT(font->getLineHeight(), 0) << "missing or unreadable " << entry.path;
                EXPECT_GT(font->getTextWidth(std::string("Corvane")), 0) << entry.path;
            }
        }
        // Handles are cleared while the manager still exists; it is destroyed at the end of this
        // iteration.
        forgetCatalogue(cat.name);
    }
}

TEST(ResourceCatalogue, MissingFilesGiveEmptyResourcesAndRegistrationGoesOn) {
    GLTestWindow window;
    ASSERT_TRUE(window.isOpen());
    // An empty working folder, so every catalogue path misses.
    TempDir empty;
    InFolder folder(empty.path());
    ASSERT_TRUE(folder.ok());
    ResourceManager manager;
    registerCatalogue(CatalogueName::Global, manager);
    registerCatalogue(CatalogueName::MiniGamesMenu, manager);
    // MG_OVER_30 is MiniGamesMenu's last entry, so finding it shows registration got past every
    // missing file before it.
    ASSERT_NE(manager.getTexture("MG_OVER_30"), nullptr) << "registration stopped at a missing file";
    // A missing picture still yields a texture object, with width 0; a missing font likewise
    // yields line height 0.
    EXPECT_EQ(manager.getTexture("MG_OVER_30")->getWidth(), 0);
    ASSERT_NE(manager.getFont("FONT_TEXT_VOSK"), nullptr);
    EXPECT_EQ(manager.getFont("FONT_TEXT_VOSK")->getLineHeight(), 0);
}

TEST(ResourceCatalogue, ForgettingACatalogueClearsItsHandlesOnlyAndRegisteringAgainRefillsThem) {
    GLTestWindow window;
    ASSERT_TRUE(window.isOpen());
    TempDir empty;
    InFolder folder(empty.path());
    ASSERT_TRUE(folder.ok());
    // shared holds Global for the whole test while screen managers come and go.
    ResourceManager shared;
    registerCatalogue(CatalogueName::Global, shared);
    {
        ResourceManager screen;
        registerCatalogue(CatalogueName::PauseMenu, screen);
        EXPECT_EQ(catalogueTexture(CatalogueId::PAUSE_DIALOG_LABEL), screen.getTexture("PAUSE_DIALOG_LABEL"));
        // forgetCatalogue runs before screen leaves scope, so no handle is left pointing into the
        // destroyed manager.
        forgetCatalogue(CatalogueName::PauseMenu);
    }
    // The screen and its manager are gone: no handle may still point into them.
    EXPECT_EQ(catalogueTexture(CatalogueId::PAUSE_DIALOG_BASE), nullptr);
    EXPECT_EQ(catalogueTexture(CatalogueId::PAUSE_DIALOG_LABEL), nullptr);
    // Forgetting PauseMenu leaves Global's handles alone; they still match shared.
    EXPECT_EQ(catalogueTexture(CatalogueId::GTEX_BTN), shared.getTexture("GTEX_BTN"));
    EXPECT_EQ(catalogueFont(CatalogueId::FONT_JOURNAL), shared.getFont("FONT_JOURNAL"));
    ResourceManager again;
    registerCatalogue(CatalogueName::PauseMenu, again);
    // Registering the catalogue again points its handles at the new manager.
    EXPECT_EQ(catalogueTexture(CatalogueId::PAUSE_DIALOG_BASE), again.getTexture("PAUSE_DIALOG_BASE"));
    forgetCatalogue(CatalogueName::PauseMenu);
    // Both catalogues are forgotten while again and shared still exist.
    forgetCatalogue(CatalogueName::Global);
}

// Start-up registers the global catalogue; its fonts and shared pictures load
// only when a screen asks for them, through the manager or a handle.
TEST(ResourceCatalogue, TheGlobalCatalogueLoadsEachEntryOnItsFirstLookUp) {
    GLTestWindow window;
    ASSERT_TRUE(window.isOpen());
    InFolder folder(contentParent());
    ASSERT_TRUE(folder.ok());
    ResourceManager shared;
    // The live GL texture count is the measure: had registering Global decoded a picture, the
    // count would grow.
    const int before = GLTexture::getTextureCount();
    registerCatalogue(CatalogueName::Global, shared);
    EXPECT_EQ(GLTexture::getTextureCount(), before) << "registration decoded pictures";
    for (const CatalogueEntry& entry : catalogue(CatalogueName::Global)) {
        if (entry.kind == ResourceKind::Texture || entry.kind == ResourceKind::Font) {
            // isLoaded reports whether an entry has been fetched yet, not whether it is
            // registered.
            EXPECT_FALSE(shared.isLoaded(entry.id)) << entry.id;
        }
    }

    // A handle look-up loads that one entry; the manager then returns the same object.
    Font* byHandle = catalogueFont(CatalogueId::FONT_DIALOGS);
    ASSERT_NE(byHandle, nullptr);
    EXPECT_GT(byHandle->getLineHeight(), 0);
    EXPECT_EQ(shared.getFont("FONT_DIALOGS"), byHandle);
    EXPECT_FALSE(shared.isLoaded("FONT_JOURNAL")) << "one look-up loaded another entry";
    // The other way round: loading through the manager fills the handle.
    Texture* byManager = shared.getTexture("GTEX_BTN");
    ASSERT_NE(byManager, nullptr);
    EXPECT_GT(byManager->getWidth(), 0);
    EXPECT_EQ(catalogueTexture(CatalogueId::GTEX_BTN), byManager);
    EXPECT_FALSE(shared.isLoaded("GTEX_BTN_OVER"));

    // A screen's catalogue is loaded as the screen is entered.
    ResourceManager screen;
    // Unlike Global, a screen catalogue's entries are loaded during registerCatalogue.
    registerCatalogue(CatalogueName::PauseMenu, screen);
    EXPECT_TRUE(screen.isLoaded("PAUSE_DIALOG_BASE"));
    EXPECT_GT(catalogueTexture(CatalogueId::PAUSE_DIALOG_BASE)->getWidth(), 0);
    forgetCatalogue(CatalogueName::PauseMenu);
    forgetCatalogue(CatalogueName::Global);
    // After forgetting, the handle returns nullptr instead of loading FONT_JOURNAL.
    EXPECT_EQ(catalogueFont(CatalogueId::FONT_JOURNAL), nullptr) << "a forgotten handle still loads";
}

// A Sound and a Music that do nothing, for the audio loaders below; this test needs no device and
// no GL window.
class FakeSound final : public Sound {
public:
    void play() override {}
    void play(int) override {}
    void fadeIn(int, int) override {}
    void fadeOut(int) override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
};
class FakeMusic final : public Music {
public:
    void play(int) override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
};

TEST(ResourceCatalogue, AudioEntriesGoThroughTheGivenLoadersWhenFirstAskedFor) {
    ResourceManager manager;
    std::string requested;
    // Each loader appends the path it was given, so requested records every open in order.
    registerCatalogueAudio(
        CatalogueName::Global, manager,
        [&](const std::string& path) -> Sound* {
            requested += path + ";";
            return new FakeSound();
        },
        [&](const std::string& path) -> Music* {
            requested += path + ";";
            // The fourth scene's file "fails to open".
            return path == "content/music/CV_Scene_04.ogg" ? nullptr : new FakeMusic();
        });
    // Nothing is opened during registration.
    EXPECT_EQ(requested, "") << "start-up opened audio nobody asked for";
    EXPECT_NE(manager.getMusic("MUSIC_MENU_THEME"), nullptr);
    // One manager look-up opens exactly that entry's file.
    EXPECT_EQ(requested, "content/music/CV_MainTheme.ogg;");
    EXPECT_NE(catalogueSound(CatalogueId::SFX_MAIN_BTN_HOVER), nullptr);
    EXPECT_EQ(manager.getSound("SFX_MAIN_BTN_HOVER"), catalogueSound(CatalogueId::SFX_MAIN_BTN_HOVER));
    // The failed scene 4 file gives nullptr from both the handle and the manager.
    EXPECT_EQ(catalogueMusic(CatalogueId::MUSIC_SCENE_4), nullptr);
    EXPECT_EQ(manager.getMusic("MUSIC_SCENE_4"), nullptr);
    requested.clear();
    // loadPending opens what has not been asked for yet; the expected list leaves out the theme
    // and the hover sound, already loaded, and scene 4, whose open already failed.
    manager.loadPending();
    EXPECT_EQ(requested,
              "content/music/CV_Scene_01.ogg;content/music/CV_Scene_02.ogg;content/music/CV_Scene_03.ogg;"
              "content/music/CV_Scene_05.ogg;");
    EXPECT_NE(manager.getMusic("MUSIC_SCENE_5"), nullptr);
    // Textures and fonts are not audio's business.
    EXPECT_EQ(manager.getFont("FONT_PLACEHOLDER"), nullptr);
    EXPECT_EQ(manager.getTexture("GTEX_BTN"), nullptr);
    // Clears the Global handles set here so later tests start without them.
    forgetCatalogue(CatalogueName::Global);
}

}  // namespace
