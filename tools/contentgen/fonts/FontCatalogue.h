#pragma once

#include <cstdint>

// The game's fonts: which free face each is rendered from, at what pixel size and
// in what look. Tinted fonts are white coverage on grey pages, coloured by the
// caller when drawn; coloured fonts carry their own colours on RGBA pages.
struct FontDef {
    const char* name;      // content/fonts/<name>.fnt, pages <name>_0.png, ...
    const char* faceFile;  // under /usr/share/fonts
    int pixelSize;
    bool tinted;
    uint32_t fillTop;      // 0xRRGGBB, fill at the top of the capitals (coloured fonts)
    uint32_t fillBottom;   // fill at the baseline
    int outline;           // outline width in pixels (0: none), adds to the glyph cell
    uint32_t outlineArgb;  // outline colour with alpha (0 alpha: spacing only)
};

inline constexpr const char* kFontDirectory = "/usr/share/fonts/";

inline constexpr FontDef kFontCatalogue[] = {
    // Plain interface text and its large form.
    {"Arial16", "truetype/dejavu/DejaVuSans.ttf", 16, true, 0xffffff, 0xffffff, 0, 0},
    {"Arial39", "truetype/dejavu/DejaVuSans-Bold.ttf", 39, true, 0xffffff, 0xffffff, 0, 0},
    // Names in the goal list.
    {"Items", "opentype/linux-libertine/LinLibertine_RZ.otf", 21, true, 0xffffff, 0xffffff, 0, 0},
    // Dialog text printed in ink on paper, and its white form tinted by the caller.
    {"Dialog3", "opentype/ebgaramond/EBGaramond12-Regular.otf", 23, false, 0x2a211b, 0x1d1915, 0, 0},
    {"Dialogs", "opentype/ebgaramond/EBGaramond12-Regular.otf", 23, true, 0xffffff, 0xffffff, 0, 0},
    {"ButtonLabel", "opentype/linux-libertine/LinBiolinum_RB.otf", 20, true, 0xffffff, 0xffffff, 0, 0},
    {"OptionsLabels", "opentype/linux-libertine/LinLibertine_RZ.otf", 24, true, 0xffffff, 0xffffff, 0, 0},
    // Main menu labels: ink at rest, warm brass with a dark edge under the pointer.
    // Both have the same cell padding so a label does not move when it lights up.
    {"MMNormal", "opentype/linux-libertine/LinLibertine_RB.otf", 34, false, 0x3b3028, 0x1d1915, 2, 0x00000000},
    {"MMOver", "opentype/linux-libertine/LinLibertine_RB.otf", 34, false, 0xf6dc98, 0xb07f2c, 2, 0xf0201408},
    // The poem of the potion puzzle, small enough that a verse's longest line
    // stays on the book's page.
    {"Writings", "opentype/linux-libertine/LinLibertine_RI.otf", 21, true, 0xffffff, 0xffffff, 0, 0},
    // Counters on brass badges.
    {"ItemNumbers", "truetype/dejavu/DejaVuSerif-Bold.ttf", 20, false, 0xf6dc98, 0xb07f2c, 2, 0xf01d1208},
    // The detective's journal, in an italic hand.
    {"JournalText", "opentype/ebgaramond/EBGaramond12-Italic.otf", 22, true, 0xffffff, 0xffffff, 0, 0},
    {"HintNumbers", "truetype/dejavu/DejaVuSerif-Bold.ttf", 24, false, 0xf6dc98, 0xb07f2c, 2, 0xf01d1208},
    // Captions of the default button.
    {"DefBtnText", "opentype/linux-libertine/LinBiolinum_RB.otf", 18, true, 0xffffff, 0xffffff, 0, 0},
    // Vosk's own writing: a heavier italic in oxblood ink.
    {"Vosk", "opentype/ebgaramond/EBGaramond08-Italic.otf", 27, false, 0x7a2a22, 0x4a1512, 0, 0},
};

// Character codes every font covers: printable ASCII and the Latin-1 upper half.
inline bool isFontCode(int code) { return (code >= 32 && code <= 126) || (code >= 160 && code <= 255); }
