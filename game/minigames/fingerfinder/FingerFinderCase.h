#pragma once

#include "game/catalogue/manifest/CatalogueManifest.h"
#include "game/minigames/fingercompare/PrintTraits.h"

// What one powder puzzle is made of: its catalogue and texture ids, its
// tutorial, the prints of the five people on file and whose print the dusted
// surface carries. The rules and the screen are the same for every case; the
// content generator draws each case's cards and surface from the same table.
struct FingerFinderCase {
    static constexpr int kPeople = 5;

    CatalogueName catalogue;
    const char* tutorial;
    // Texture ids, in the case's catalogue.
    const char* background;
    const char* arrowUp;
    const char* arrowUpOver;
    const char* arrowUpPressed;
    const char* arrowDown;
    const char* arrowDownOver;
    const char* arrowDownPressed;
    const char* check;
    const char* checkOver;
    const char* checkPressed;
    const char* jar;
    const char* jarOver;
    const char* jarDown;
    const char* cursor;
    const char* powderLayer;
    const char* brushMask;
    const char* cards[kPeople];
    // The print on each person's card (a PrintTraits kind), and the person
    // whose print is on the surface.
    int printKinds[kPeople];
    int culprit;

    // The second key's tag from the ironmonger's (chapter two).
    static const FingerFinderCase& keyTag();
};

// Header-only, so the content generator draws from the same table. The
// officer's loop with its scar; the others each differ from it in one or two
// traits, so every card must be looked at, not just its pattern.
inline const FingerFinderCase& FingerFinderCase::keyTag() {
    constexpr auto kind = [](int pattern, bool scar, bool fork) { return PrintTraits{pattern, scar, fork}.kind(); };
    static const FingerFinderCase kKeyTag = {
        CatalogueName::FingerFinder2,
        "MINIGAME_TUTORIAL_2_5",
        "MG_FINFINDER2_BG",
        "MG_FINFINDER2_ARROW_UP",
        "MG_FINFINDER2_ARROW_UP_OVER",
        "MG_FINFINDER2_ARROW_UP_PRESSED",
        "MG_FINFINDER2_ARROW_DOWN",
        "MG_FINFINDER2_ARROW_DOWN_OVER",
        "MG_FINFINDER2_ARROW_DOWN_PRESSED",
        "MG_FINFINDER2_CHECK_BTN",
        "MG_FINFINDER2_CHECK_BTN_OVER",
        "MG_FINFINDER2_CHECK_BTN_PRESSED",
        "MG_FINFINDER2_POWDER_BTN",
        "MG_FINFINDER2_POWDER_BTN_OVER",
        "MG_FINFINDER2_POWDER_BTN_DOWN",
        "MG_FINFINDER2_CURSOR",
        "MG_FINFINDER2_POWDER_ON_STICK",
        "MG_FINFINDER2_STICK_MASK",
        {"MG_FINFINDER2_PRINT1", "MG_FINFINDER2_PRINT2", "MG_FINFINDER2_PRINT3", "MG_FINFINDER2_PRINT4",
         "MG_FINFINDER2_PRINT5"},
        {kind(PrintTraits::Loop, true, false), kind(PrintTraits::Loop, false, false), kind(PrintTraits::Loop, true, true),
         kind(PrintTraits::Whorl, true, false), kind(PrintTraits::Arch, true, false)},
        0,
    };
    return kKeyTag;
}
