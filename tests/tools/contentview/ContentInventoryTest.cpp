/*
 * Passes relative file lists with a "content" prefix to ContentInventory::classify and checks
 * which paths end up in its fonts, buttons, objects and pictures lists, including that an empty
 * list leaves all four empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/contentview/ContentInventory.h"

namespace {

using Files = std::vector<std::string>;

// The sections decide what a sheet shows: a companion shown as a picture of its
// own, a font page shown as a picture or a button filed among objects would all
// mislead whoever checks the tree.
TEST(ContentInventoryTest, SortsFilesIntoSections) {
    // The list mixes extension cases (.JPG, .JPEG, .FNT), companions ending in "_", a font page
    // image and non-image files, so each expectation below also shows what is left out.
    const Files files = {
        "images/menus/DefBtnO.jpg",
        "images/menus/DefBtnN_.JPG",
        "images/menus/DefBtnN.jpg",
        "images/menus/DefBtnO_.JPG",
        "images/menus/options/OkButton.JPEG",
        "images/menus/mainmenu/Anim/BG.jpg",
        "images/menus/Lonely_.png",
        "images/objects/brass_key.png",
        "images/objects/ButtonHook.png",
        "images/objects/notes.txt",
        "images/cursors/hand.png",
        "icon/CVIcon.bmp",
        "fonts/Arial16.fnt",
        "fonts/Arial16_0.png",
        "fonts/Vosk.FNT",
        "config/config.xml",
        "sfx/button_hover.wav",
        "music/CV_MainTheme.ogg",
        "CREDITS",
    };
    // Each returned path is the prefix, a slash and the relative name.
    const ContentInventory inventory = ContentInventory::classify(files, "content");
    // The font page Arial16_0.png appears in no list, and .FNT counts as a font just as .fnt does.
    EXPECT_EQ(inventory.fonts, (Files{"content/fonts/Arial16.fnt", "content/fonts/Vosk.FNT"}));
    // The "_" JPEG companions appear in no list, while OkButton.JPEG in a subfolder of menus still
    // counts as a button.
    EXPECT_EQ(inventory.buttons, (Files{"content/images/menus/DefBtnN.jpg", "content/images/menus/DefBtnO.jpg",
                                        "content/images/menus/options/OkButton.JPEG"}));
    // Sorted in byte order, so uppercase "ButtonHook" comes before "brass_key". It is filed among
    // objects even though its name begins with "Button".
    EXPECT_EQ(inventory.objects, (Files{"content/images/objects/ButtonHook.png", "content/images/objects/brass_key.png"}));
    // Lonely_.png stays a picture even with its "_", and notes.txt, the XML, WAV and Ogg files and
    // CREDITS appear in no list.
    EXPECT_EQ(inventory.pictures, (Files{"content/icon/CVIcon.bmp", "content/images/cursors/hand.png",
                                         "content/images/menus/Lonely_.png", "content/images/menus/mainmenu/Anim/BG.jpg"}));
}

TEST(ContentInventoryTest, EmptyTreeHasNothingToShow) {
    const ContentInventory inventory = ContentInventory::classify({}, "content");
    EXPECT_TRUE(inventory.fonts.empty() && inventory.buttons.empty() && inventory.objects.empty() &&
                inventory.pictures.empty());
}

}  // namespace
