// The catalogue tables themselves: the shape the game and the tools rely on.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "game/catalogue/manifest/CatalogueManifest.h"

namespace {

// Short alias used by the row test.
const Catalogue& table(CatalogueName name) { return catalogue(name); }

// Walks the catalogues in order, keeping a running flat index across all of them.
TEST(CatalogueManifest, ScreenCataloguesHoldEveryTextureOnceByIdWithTheGlobalOneFirst) {
    // Pins the number of catalogues, so adding or removing one means updating this count.
    EXPECT_EQ(kCatalogueCount, 43u);  // with the likeness frame and the first likeness
    EXPECT_EQ(allCatalogues()[0].name, CatalogueName::Global);
    size_t screenTextures = 0;
    std::set<std::string> ids;
    size_t flat = 0;
    for (size_t c = 0; c < kCatalogueCount; ++c) {
        const Catalogue& cat = allCatalogues()[c];
        // Each catalogue sits at the position of its own CatalogueName value, so indexing
        // allCatalogues() by the name finds it.
        EXPECT_EQ(size_t(cat.name), c) << cat.title;
        EXPECT_GT(cat.count, 0u) << cat.title;
        for (const CatalogueEntry& entry : cat) {
            // insert() returns false for an id already seen in this or any earlier catalogue.
            EXPECT_TRUE(ids.insert(entry.id).second) << "id in two catalogues: " << entry.id;
            // The handle enumeration follows the tables, so lookups need no search.
            EXPECT_EQ(size_t(entry.handle), flat++) << entry.id;
            // The handle indexes catalogueEntry directly, so the entry found must carry this
            // entry's id.
            EXPECT_STREQ(catalogueEntry(entry.handle).id, entry.id);
            // Catalogue 0 is Global, the only one allowed to hold fonts, sounds or music.
            if (c > 0) {
                EXPECT_EQ(entry.kind, ResourceKind::Texture) << "screen catalogues hold textures only: " << entry.id;
                ++screenTextures;
            }
        }
    }
    // 487 is the texture total of catalogues 1 to 42; Global's entries are not counted.
    EXPECT_EQ(screenTextures, 487u);
    // The flat index after the last entry equals the id count, so each handle from 0 to
    // kCatalogueIdCount - 1 is used exactly once.
    EXPECT_EQ(flat, kCatalogueIdCount);
}

TEST(CatalogueManifest, PathsHaveTheFolderAndExtensionOfTheirKind) {
    // Each kind must appear here: at() throws for a missing kind, and gtest reports the throw as a
    // failure.
    const std::map<ResourceKind, std::pair<std::string, std::string>> layout = {
        {ResourceKind::Texture, {"content/images/", ".jpg"}},
        {ResourceKind::Font, {"content/fonts/", ".fnt"}},
        {ResourceKind::Sound, {"content/sfx/", ".wav"}},
        {ResourceKind::Music, {"content/music/", ".ogg"}},
    };
    for (size_t c = 0; c < kCatalogueCount; ++c) {
        for (const CatalogueEntry& entry : allCatalogues()[c]) {
            const std::string path = entry.path;
            const auto& [folder, extension] = layout.at(entry.kind);
            // compare(0, n, folder) is 0 only when the path starts with the folder.
            EXPECT_EQ(path.compare(0, folder.size(), folder), 0) << entry.id << " " << path;
            EXPECT_EQ(path.compare(path.size() - extension.size(), extension.size(), extension), 0) << path;
            // A doubled slash would come from joining a folder ending in '/' with a name that
            // starts with one.
            EXPECT_EQ(path.find("//"), std::string::npos) << path;
        }
    }
}

// Single entries whose paths the game depends on, checked character for character.
TEST(CatalogueManifest, SharedPicturesAndFixedPathsAreAsTheGameExpects) {
    struct Fixed {
        CatalogueId id;
        const char* path;
    };
    const Fixed fixed[] = {
        {CatalogueId::GTEX_BTN, "content/images/menus/DefBtnN.jpg"},
        {CatalogueId::FONT_BTN_TEXT, "content/fonts/DefBtnText.fnt"},
        {CatalogueId::SFX_MAIN_BTN_HOVER, "content/sfx/button_hover.wav"},
        {CatalogueId::MUSIC_SCENE_5, "content/music/CV_Scene_05.ogg"},
        {CatalogueId::GUI_TEX_MAIN, "content/images/scenegui/BottomPanelSmall.jpg"},
        {CatalogueId::SCN_PARTICLE_ITEM_PICKUP, "content/images/particles/ItemPickup.jpg"},
        {CatalogueId::MG_BASE_BTN_OK_OVER, "content/images/minigames/OkBigOver.jpg"},
        {CatalogueId::MG_MEM1_CARDS, "content/images/minigames/5_2_memory/card_strip.jpg"},
        {CatalogueId::MG_MEM2_BG, "content/images/minigames/BG2.jpg"},
        {CatalogueId::MG_LETPUZ1_BG, "content/images/minigames/BG1.jpg"},
        {CatalogueId::MG_VOSKPUZ_2x3, "content/images/minigames/3_2_puzzle/puzzle32_2x3.jpg"},
        {CatalogueId::MG_MIX2_BG, "content/images/minigames/1_5_mixing_diff/mixing_v2_bg.jpg"},
        {CatalogueId::MG_FINMOVER_PART4, "content/images/minigames/6_2_fingerprint/part4.jpg"},
        {CatalogueId::CREDITS_GUI_BG, "content/images/menus/mainmenu/Anim/BG.jpg"},
        {CatalogueId::PAUSE_DIALOG_BASE, "content/images/menus/options/OptionsWindow.jpg"},
        {CatalogueId::PROFILEGUI_ARROWU_DOWB, "content/images/menus/profiles/ArrowUpPressed.jpg"},
        {CatalogueId::MG_7, "content/images/menus/MiniGamesMenu/07_N.jpg"},
        {CatalogueId::MG_OVER_30, "content/images/menus/MiniGamesMenu/30_O.jpg"},
        {CatalogueId::JOURNAL_TEX_BG, "content/images/journal/JournalBG.jpg"},
    };
    for (const Fixed& f : fixed) EXPECT_STREQ(catalogueEntry(f.id).path, f.path) << catalogueEntry(f.id).id;
    // Two pairs of ids share one file: MENU_GUI_BG with CREDITS_GUI_BG, and OPTGUI_BG with
    // PAUSE_DIALOG_BASE.
    EXPECT_STREQ(catalogueEntry(CatalogueId::MENU_GUI_BG).path, catalogueEntry(CatalogueId::CREDITS_GUI_BG).path);
    EXPECT_STREQ(catalogueEntry(CatalogueId::OPTGUI_BG).path, catalogueEntry(CatalogueId::PAUSE_DIALOG_BASE).path);
}

// Each row pins a catalogue's entry count and its first and last ids, so an entry added, dropped
// or moved at either end is caught.
TEST(CatalogueManifest, ScreenRowsKeepTheirSizeAndRegistrationOrder) {
    struct Row {
        CatalogueName name;
        size_t count;
        const char* first;
        const char* last;
    };
    const Row rows[] = {
        {CatalogueName::SceneScreen, 14, "GUI_TEX_MAIN", "SCN_PARTICLE_ITEM_PICKUP"},
        {CatalogueName::MiniGamesMenu, 62, "MGMENU_GUI_BG", "MG_OVER_30"},
        {CatalogueName::PotionMixing, 19, "MG_MIX_BOTTLE_RED", "MG_MIX_DOT_BLUE"},
        {CatalogueName::FingerFinder2, 21, "MG_FINFINDER2_BG", "MG_FINFINDER2_STICK_MASK"},
        {CatalogueName::DollStage2, 29, "MG_DOLLSTAGE2_BG", "MG_DOLLSTAGE2_COACH_OVER"},
        {CatalogueName::MiniGameBase, 8, "MG_BASE_BTN_HELP", "MG_BASE_BTN_OK_OVER"},
        {CatalogueName::PlayerProfilesMenu, 12, "PROFILEGUI_NAME_BG", "PROFILEGUI_ARROWU_DOWB"},
        {CatalogueName::IntroScreen, 1, "INTRO_LOGO", "INTRO_LOGO"},
    };
    for (const Row& row : rows) {
        // table() finds the catalogue by name, independent of its position.
        const Catalogue& cat = table(row.name);
        // ASSERT ends the test at the first wrong count, before the last-entry check reads
        // entries[count - 1].
        ASSERT_EQ(cat.count, row.count) << cat.title;
        EXPECT_STREQ(cat.entries[0].id, row.first) << cat.title;
        EXPECT_STREQ(cat.entries[cat.count - 1].id, row.last) << cat.title;
    }
}

}  // namespace
