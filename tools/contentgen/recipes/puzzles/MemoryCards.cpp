// The memory puzzle's cards: a strip of ten frames of a card turning over
// (flat back to open face), the highlighted back, and a strip of ten pictures
// the open face shows. Three sets, each with its own back and its own pictures:
// drawn objects, or (the ironmonger's board) key tags.
#include <cmath>
#include <string>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

namespace pal = palette;
using namespace puzzlepaint;

namespace {

// The game draws a frame 232 pixels square at (-28, -28) of the card and the
// picture at (13, 32) of it, so in frame pixels the picture window is at (41, 60).
constexpr int kFrameSide = 232;
constexpr int kFrameCount = 10;
constexpr int kPictureSide = 112;
constexpr int kPictureCount = 10;
constexpr double kPictureX = 41, kPictureY = 60;
// The card turns about this row, the same one the game scales the picture about.
constexpr double kPivotY = 84;
// The back sits centred on the card; the open face is centred on the picture.
constexpr double kCardWidth = 148, kCardHeight = 156, kCardTop = 38;
constexpr double kBackCentreX = 116;
constexpr double kFaceCentreX = kPictureX + kPictureSide / 2.0;

enum class BackPattern { Lattice, Stripes, Rings };

struct CardSet {
    const char* folder;  // under content/images/minigames/
    Rgb binding;
    BackPattern pattern;
    uint32_t seed;
    Rgb pictureGround;
    const char* pictures[kPictureCount];  // drawn-object ids, one per picture number
    // Paints picture `number` into the 112-pixel square at (x, 0) instead of a
    // drawn object; null for object pictures.
    void (*paintOwnPicture)(cairo_t* cr, double x, int number) = nullptr;
};

// One of the ironmonger's card tags: a round tag on its string, a key of its own
// bow and bit beside it, and the door it opens written on the card.
void paintKeyTag(cairo_t* cr, double x, int number) {
    static const char* const kDoors[kPictureCount] = {"Anchor", "Chapel", "Mill",   "Quay 3", "Bakery",
                                                      "Ropery", "School", "Custom", "Stable", "Lamp Rm"};
    // Each door's tag has its own colour of card, so no two read alike at a glance.
    static const Rgb kCards[kPictureCount] = {rgbHex(0xf4ecd0), rgbHex(0xe8a0a0), rgbHex(0x9cc4e4), rgbHex(0xa8d0a0),
                                              rgbHex(0xe8c060), rgbHex(0xc0a8e0), rgbHex(0x7088c8), rgbHex(0xb0b0b0),
                                              rgbHex(0x90e0d0), rgbHex(0xd890c0)};
    const double tx = x + 62, ty = 64, r = 34;
    // The key, hanging behind the tag: its bow at the top, the bit below.
    const double kx = x + 28, top = 14;
    cairo_set_line_width(cr, 5);
    setSourceRgb(cr, pal::kBrassDark);
    switch (number % 5) {
        case 0: cairo_arc(cr, kx, top + 12, 10, 0, 2 * M_PI); break;
        case 1:
            for (int leaf = 0; leaf < 3; ++leaf) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, kx + 7 * std::cos(leaf * 2.1 - 1.57), top + 12 + 7 * std::sin(leaf * 2.1 - 1.57), 6, 0,
                          2 * M_PI);
            }
            break;
        case 2:
            cairo_move_to(cr, kx, top);
            cairo_line_to(cr, kx + 11, top + 12);
            cairo_line_to(cr, kx, top + 24);
            cairo_line_to(cr, kx - 11, top + 12);
            cairo_close_path(cr);
            break;
        case 3: cairo_rectangle(cr, kx - 10, top + 2, 20, 20); break;
        default:
            cairo_save(cr);
            cairo_translate(cr, kx, top + 12);
            cairo_scale(cr, 1.4, 0.8);
            cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
            cairo_restore(cr);
            break;
    }
    cairo_stroke(cr);
    cairo_move_to(cr, kx, top + 24);
    cairo_line_to(cr, kx, top + 86);
    cairo_stroke(cr);
    // Two bit patterns: the teeth of the key differ between the halves of the set.
    const int teeth = number < 5 ? 2 : 3;
    for (int t = 0; t < teeth; ++t) {
        cairo_rectangle(cr, kx, top + 70 - t * 9, 9 + 4 * ((t + number) % 2), 6);
        cairo_fill(cr);
    }
    // The string from the key's bow to the tag's eyelet.
    cairo_move_to(cr, kx + 6, top + 18);
    cairo_curve_to(cr, kx + 20, top + 30, tx - 20, ty - 30, tx - r * 0.6, ty - r * 0.6);
    setSourceRgb(cr, pal::kInkSoft, 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The tag: a round card with a brass-rimmed eyelet and the door's name.
    cairo_arc(cr, tx, ty, r, 0, 2 * M_PI);
    setSourceRgb(cr, kCards[number]);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, tx - r * 0.55, ty - r * 0.55, 4, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill(cr);
    paintTextCentred(cr, kHandFace, 13, kDoors[number], tx + 2, ty + 4, pal::kInk, 0.9);
    paintTextCentred(cr, kPrintFace, 11, std::to_string(number + 1).c_str(), tx + 2, ty + 18, pal::kOxblood, 0.8);
}

const CardSet kCardSets[] = {
    {"5_2_memory", scaleRgb(pal::kSepia, 0.85), BackPattern::Rings, 0x52A, rgbHex(0xe6ddc8),
     {"anchor", "compass", "fish", "rope_coil", "seashell", "telescope", "sextant", "ship_in_bottle", "ships_wheel",
      "crab"}},
    {"2_3_memory", pal::kBottleGreen, BackPattern::Stripes, 0x23A, rgbHex(0xeee0c0), {}, paintKeyTag},
    {"1_1_memory", pal::kOxblood, BackPattern::Lattice, 0x11A, rgbHex(0xf2e4c4),
     {"book", "letter", "quill", "inkwell", "candle", "magnifying_glass", "hourglass", "chess_knight", "teapot",
      "teacup"}},
};

void clipToCard(cairo_t* cr, double x, double y) { roundedRectPath(cr, x, y, kCardWidth, kCardHeight, 9); }

void paintBackPattern(cairo_t* cr, const CardSet& set, double x, double y) {
    cairo_save(cr);
    roundedRectPath(cr, x + 14, y + 14, kCardWidth - 28, kCardHeight - 28, 4);
    cairo_clip(cr);
    setSourceRgb(cr, pal::kBrassLight, 0.28);
    cairo_set_line_width(cr, 1.2);
    switch (set.pattern) {
        case BackPattern::Lattice:
            for (double d = -kCardHeight; d < kCardWidth + kCardHeight; d += 14) {
                cairo_move_to(cr, x + d, y);
                cairo_line_to(cr, x + d + kCardHeight, y + kCardHeight);
                cairo_move_to(cr, x + d, y + kCardHeight);
                cairo_line_to(cr, x + d + kCardHeight, y);
            }
            break;
        case BackPattern::Stripes:
            for (double d = -kCardHeight; d < kCardWidth; d += 9) {
                cairo_move_to(cr, x + d, y + kCardHeight);
                cairo_line_to(cr, x + d + kCardHeight, y);
            }
            break;
        case BackPattern::Rings:
            for (double r = 8; r < 110; r += 9) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + kCardWidth / 2, y + kCardHeight / 2, r, 0, 2 * M_PI);
            }
            break;
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The card back with its top-left corner at (x, y).
void paintBack(cairo_t* cr, const CardSet& set, double x, double y, bool lit) {
    SurfacePtr cloth = makeCloth(int(kCardWidth), int(kCardHeight), set.seed, set.binding);
    clipToCard(cr, x, y);
    useMaterial(cr, cloth.get(), x, y);
    cairo_fill(cr);
    paintBackPattern(cr, set, x, y);
    strokeBrassRim(cr, x + 2, y + 2, kCardWidth - 4, kCardHeight - 4, 8, 4, lit ? 1.3 : 0.85);
    roundedRectPath(cr, x + 12.5, y + 12.5, kCardWidth - 25, kCardHeight - 25, 4);
    setSourceRgb(cr, pal::kBrassLight, lit ? 0.9 : 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The firm's monogram in a brass medallion.
    const double cx = x + kCardWidth / 2, cy = y + kCardHeight / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 1.2);
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* medal = cairo_pattern_create_radial(cx - 10, cy - 14, 4, cx, cy, 40);
    addStop(medal, 0.0, pal::kBrassLight);
    addStop(medal, 0.6, pal::kBrass);
    addStop(medal, 1.0, pal::kBrassDark);
    cairo_set_source(cr, medal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(medal);
    setSourceRgb(cr, pal::kInk, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    paintTextCentred(cr, kCapitalsFace, 26, "C&V", cx, cy + 9, pal::kInk, 0.85);
    if (lit) paintCandleLight(cr, cx, cy - 20, 90, 0.22);
}

// The open face: paper with a sunk window where the game draws the picture.
void paintFace(cairo_t* cr, const CardSet& set, double x, double y) {
    SurfacePtr paper = makePaper(int(kCardWidth), int(kCardHeight), set.seed + 1);
    clipToCard(cr, x, y);
    useMaterial(cr, paper.get(), x, y);
    cairo_fill(cr);
    strokeBrassRim(cr, x + 2, y + 2, kCardWidth - 4, kCardHeight - 4, 8, 3, 0.8);
    roundedRectPath(cr, x + 8.5, y + 8.5, kCardWidth - 17, kCardHeight - 17, 5);
    setSourceRgb(cr, set.binding, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double wx = kFaceCentreX - kPictureSide / 2.0;
    paintDropShadow(cr, wx, kPictureY, kPictureSide, kPictureSide, 2, 4, 0, 0, 0.6);
    cairo_rectangle(cr, wx - 2, kPictureY - 2, kPictureSide + 4, kPictureSide + 4);
    setSourceRgb(cr, pal::kSepia);
    cairo_fill(cr);
}

// Frame 0 is the flat back and frame 9 the open face. In between the card tips
// over about kPivotY: the back flattens over frames 1 to 4, the face rises over
// 5 to 9 at the height the game scales the picture to ((frame - 3) / 6), and the
// card slides from the back's centre to the face's.
void paintTurningFrame(cairo_t* cr, const CardSet& set, int frame) {
    const bool showsFace = frame >= 5;
    const double height = showsFace ? (frame - 3) / 6.0 : 1.0 - 0.2 * frame;
    const double centreX = kBackCentreX + (kFaceCentreX - kBackCentreX) * frame / double(kFrameCount - 1);
    const double baseCentre = showsFace ? kFaceCentreX : kBackCentreX;
    const double x = baseCentre - kCardWidth / 2;
    cairo_save(cr);
    cairo_translate(cr, centreX - baseCentre, 0);
    cairo_translate(cr, 0, kPivotY);
    cairo_scale(cr, 1.0, std::max(0.05, height));
    cairo_translate(cr, 0, -kPivotY);
    // Lifted cards throw a wider shadow.
    const double lift = frame == 0 || frame == kFrameCount - 1 ? 0.0 : 1.0;
    paintDropShadow(cr, x, kCardTop, kCardWidth, kCardHeight, 9, 6 + 6 * lift, 2 + 6 * lift, 4 + 8 * lift, 0.55);
    if (showsFace)
        paintFace(cr, set, x, kCardTop);
    else
        paintBack(cr, set, x, kCardTop, false);
    // Light catches the card as it stands up.
    if (frame != 0 && frame != kFrameCount - 1) {
        clipToCard(cr, x, kCardTop);
        cairo_set_source_rgba(cr, 1.0, 0.92, 0.75, 0.18 * (1.0 - height));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void paintBackStrip(cairo_t* cr, const CardSet& set) {
    for (int frame = 0; frame < kFrameCount; ++frame) {
        cairo_save(cr);
        cairo_rectangle(cr, frame * kFrameSide, 0, kFrameSide, kFrameSide);
        cairo_clip(cr);
        cairo_translate(cr, frame * kFrameSide, 0);
        paintTurningFrame(cr, set, frame);
        cairo_restore(cr);
    }
}

void paintHoverBack(cairo_t* cr, const CardSet& set) {
    const double x = kBackCentreX - kCardWidth / 2;
    paintGlow(cr, x - 4, kCardTop - 4, kCardWidth + 8, kCardHeight + 8, 12, 14, pal::kCandleGlow, 0.85);
    paintDropShadow(cr, x, kCardTop, kCardWidth, kCardHeight, 9, 6, 2, 4, 0.45);
    paintBack(cr, set, x, kCardTop, true);
}

void paintPicture(cairo_t* cr, const CardSet& set, int number) {
    const double x = number * kPictureSide;
    cairo_save(cr);
    cairo_rectangle(cr, x, 0, kPictureSide, kPictureSide);
    cairo_clip(cr);
    SurfacePtr paper = makePaper(kPictureSide, kPictureSide, set.seed * 31u + uint32_t(number), set.pictureGround);
    useMaterial(cr, paper.get(), x, 0);
    cairo_paint(cr);
    cairo_pattern_t* vignette = cairo_pattern_create_radial(x + 56, 56, 30, x + 56, 56, 82);
    addStop(vignette, 0.0, pal::kSepia, 0.0);
    addStop(vignette, 1.0, pal::kSepia, 0.45);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
    if (set.paintOwnPicture) {
        set.paintOwnPicture(cr, x, number);
    } else {
        paintContactShadow(cr, x + 58, 64, 40, 34, 0.3);
        paintObject(cr, set.pictures[number], x + 8, 6, 96);
    }
    cairo_rectangle(cr, x + 3.5, 3.5, kPictureSide - 7, kPictureSide - 7);
    setSourceRgb(cr, set.binding, 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

std::string folderPath(const CardSet& set, const char* file) {
    return std::string("content/images/minigames/") + set.folder + "/" + file;
}

}  // namespace

void addMemoryCardRecipes(RecipeRegistry& registry) {
    for (const CardSet& set : kCardSets) {
        const CardSet* s = &set;
        registry.add(folderPath(set, "cardbg_strip.jpg"),
                     PictureRecipe{kFrameSide * kFrameCount, kFrameSide,
                                   [s](cairo_t* cr, int, int) { paintBackStrip(cr, *s); }});
        registry.add(folderPath(set, "cardbg_over.jpg"),
                     PictureRecipe{kFrameSide, kFrameSide, [s](cairo_t* cr, int, int) { paintHoverBack(cr, *s); }});
        registry.add(folderPath(set, "card_strip.jpg"),
                     PictureRecipe{kPictureSide * kPictureCount, kPictureSide, [s](cairo_t* cr, int, int) {
                                       for (int n = 0; n < kPictureCount; ++n) paintPicture(cr, *s, n);
                                   }});
    }
}
