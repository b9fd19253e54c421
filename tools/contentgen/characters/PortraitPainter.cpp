/*
 * Paints one character's bust onto a 260 x 400 cairo context in back-to-front layers: a noisy wash
 * ground, hair behind the head, coat, neck and head, front hair, face, headwear, and last a sepia
 * grain. Each layer simply paints over the earlier ones, so the call order in paintPortrait
 * decides what hides what; for example, the head covers the back hair. Shapes are placed from a
 * fixed centre line and fixed head and eye rows, widened by the look's headWidth and shoulders.
 * The talking flag changes only the face, and the look's seed drives the wash outline and the
 * grain.
 */
#include "tools/contentgen/characters/PortraitPainter.h"

#include <cmath>

#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/art/objects/InkDrawing.h"
#include "tools/contentgen/core/CairoHandles.h"

using namespace ink;
namespace pal = palette;

namespace {

// kCx is 130. The head spans y 104 to 218 (160 - 56 to 160 + 56 + 2), with the eyes at 158 and the
// mouth at 202.
constexpr double kCx = kPortraitWidth / 2.0;
constexpr double kHeadY = 160;
constexpr double kHeadRy = 56;
constexpr double kEyeY = 158;
constexpr double kMouthY = 202;

// A ragged oval of wash behind the bust, the way a painter blocks in a ground.
void paintWash(cairo_t* cr, uint32_t seed) {
    // Seventy-three points (i = 0..72) go once round an oval centred at (130, 230) with radii 124
    // and 176, which reaches past the 400-pixel bottom. Noise is sampled on a circle of radius 2
    // about (5, 5), so i = 72 hits the same sample as i = 0 and the outline closes without a step.
    const ValueNoise noise(seed);
    const int points = 72;
    for (int i = 0; i <= points; ++i) {
        const double a = 2 * M_PI * i / points;
        const double wobble = 1 + 0.07 * (noise.fbm(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5, 3) - 0.5) * 2;
        const double x = kCx + std::cos(a) * 124 * wobble, y = 230 + std::sin(a) * 176 * wobble;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    // The gradient's inner circle sits up and left of the oval's centre, so the palest paper lies
    // behind the head and the wash darkens to sepia at the rim. fill_preserve keeps the path for
    // the edge stroke.
    cairo_pattern_t* wash = cairo_pattern_create_radial(kCx - 30, 170, 20, kCx, 230, 190);
    addStop(wash, 0, pal::kPaper, 0.95);
    addStop(wash, 0.7, pal::kPaperShade, 0.9);
    addStop(wash, 1, pal::kSepiaLight, 0.6);
    cairo_set_source(cr, wash);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wash);
    setSourceRgb(cr, pal::kSepia, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Only the shoulders follow spread; the neckline stays 36 pixels wide at y 258. With Corvane's
// 0.92 the left edge is at 130 - 112.2 = 17.8, and with Vosk's 1.1 it is at -4.2, just off the
// portrait.
void coatPath(cairo_t* cr, double spread) {
    const double l = kCx - 122 * spread, r = kCx + 122 * spread;
    cairo_move_to(cr, l, kPortraitHeight);
    cairo_curve_to(cr, l, 330, l + 8, 292, kCx - 60 * spread, 276);
    cairo_curve_to(cr, kCx - 36, 268, kCx - 20, 262, kCx - 18, 258);
    cairo_line_to(cr, kCx + 18, 258);
    cairo_curve_to(cr, kCx + 20, 262, kCx + 36, 268, kCx + 60 * spread, 276);
    cairo_curve_to(cr, r - 8, 292, r, 330, r, kPortraitHeight);
    cairo_close_path(cr);
}

// Diagonal ink hatching on the side away from the light, inside the current clip.
void hatchShadow(cairo_t* cr, double x0, double x1, double y0, double y1, double alpha) {
    // The loop runs past x1 by the rectangle's height because each line slants left by that much;
    // without the margin, the lower right would stay bare. paintBody's call (x 170..260, height
    // 120) draws 30 lines, x = 170, 177 … 373. Anything outside the clip is cut off.
    for (double x = x0; x < x1 + (y1 - y0); x += 7) {
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x - (y1 - y0), y1);
    }
    setSourceRgb(cr, pal::kInk, alpha);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// The coat is filled and then clipped to itself, so the hatching stays inside it. cairo_new_path
// empties the path that the clip preserved, so coatPath is rebuilt after the restore for the
// outline. A shawl returns before the shirt, lapels and cravat; an apron returns before the
// buttons.
void paintBody(cairo_t* cr, const CharacterLook& look) {
    const double spread = look.shoulders;
    coatPath(cr, spread);
    shade(cr, look.coat, kCx - 80, 270, kCx + 90, 400);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    hatchShadow(cr, kCx + 40, kCx + 130, 280, 400, 0.25);
    cairo_restore(cr);
    coatPath(cr, spread);
    outline(cr);
    if (look.shawl) {
        // A knitted shawl crossed over the chest.
        cairo_move_to(cr, kCx - 118 * spread, 330);
        cairo_curve_to(cr, kCx - 90, 282, kCx - 50, 268, kCx - 16, 266);
        cairo_curve_to(cr, kCx + 10, 300, kCx + 30, 340, kCx + 40, 400);
        cairo_line_to(cr, kCx - 60, 400);
        cairo_close_path(cr);
        shade(cr, look.accent, kCx - 100, 280, kCx + 30, 400);
        outline(cr, 2);
        cairo_move_to(cr, kCx + 118 * spread, 330);
        cairo_curve_to(cr, kCx + 90, 282, kCx + 50, 268, kCx + 16, 266);
        cairo_curve_to(cr, kCx - 4, 300, kCx - 10, 340, kCx - 14, 400);
        cairo_line_to(cr, kCx + 80, 400);
        cairo_close_path(cr);
        shade(cr, mixRgb(look.accent, pal::kInk, 0.2), kCx, 280, kCx + 110, 400);
        outline(cr, 2);
        // The dash is part of the context's state, so it is cleared before returning; otherwise
        // every later stroke, such as the head outline, would be dashed.
        const double dash[] = {3.0, 4.0};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, kCx - 100, 330);
        cairo_curve_to(cr, kCx - 70, 296, kCx - 40, 284, kCx - 12, 282);
        stroke(cr, pal::kPaper, 1.2, 0.5);
        cairo_set_dash(cr, nullptr, 0, 0);
        return;
    }
    // Shirt front, then the lapels folding over it.
    cairo_move_to(cr, kCx - 20, 258);
    cairo_line_to(cr, kCx + 20, 258);
    cairo_line_to(cr, kCx, 340);
    cairo_close_path(cr);
    shade(cr, kWhite, kCx - 20, 258, kCx + 20, 330);
    outline(cr, 1.8);
    cairo_move_to(cr, kCx - 19, 260);
    cairo_line_to(cr, kCx - 2, 344);
    cairo_line_to(cr, kCx - 30, 306);
    cairo_line_to(cr, kCx - 44, 272);
    cairo_close_path(cr);
    shade(cr, scaleRgb(look.coat, 0.8), kCx - 44, 260, kCx, 340);
    outline(cr, 1.8);
    cairo_move_to(cr, kCx + 19, 260);
    cairo_line_to(cr, kCx + 2, 344);
    cairo_line_to(cr, kCx + 30, 306);
    cairo_line_to(cr, kCx + 44, 272);
    cairo_close_path(cr);
    shade(cr, scaleRgb(look.coat, 0.7), kCx, 260, kCx + 44, 340);
    outline(cr, 1.8);
    // Cravat knot and its fall.
    cairo_move_to(cr, kCx - 10, 262);
    cairo_curve_to(cr, kCx - 14, 280, kCx - 6, 300, kCx, 306);
    cairo_curve_to(cr, kCx + 6, 300, kCx + 14, 280, kCx + 10, 262);
    cairo_close_path(cr);
    shade(cr, look.accent, kCx - 10, 262, kCx + 10, 306);
    outline(cr, 1.5);
    // Drawn after the cravat, the apron runs from y 318 to the bottom and covers the lower shirt.
    // Its straps rise from its top corners to the neckline at x ±22, and a dashed paper line
    // crosses it at y 326.
    if (look.apron) {
        // A leather apron hung from the neck, its strap over the shirt.
        cairo_move_to(cr, kCx - 52, 318);
        cairo_line_to(cr, kCx + 52, 318);
        cairo_line_to(cr, kCx + 60, 400);
        cairo_line_to(cr, kCx - 60, 400);
        cairo_close_path(cr);
        shade(cr, look.accent, kCx - 52, 318, kCx + 60, 400);
        outline(cr, 2);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, kCx + side * 46, 320);
            cairo_line_to(cr, kCx + side * 22, 262);
        }
        stroke(cr, mixRgb(look.accent, pal::kInk, 0.4), 5);
        const double dash[] = {4.0, 4.0};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, kCx - 46, 326);
        cairo_line_to(cr, kCx + 46, 326);
        stroke(cr, pal::kPaper, 1.2, 0.5);
        cairo_set_dash(cr, nullptr, 0, 0);
        return;
    }
    // Buttons down the coat.
    for (int i = 0; i < 2; ++i) {
        ellipse(cr, kCx + 18, 352 + i * 26, 3.5, 3.5);
        shadeRound(cr, pal::kBrass, kCx + 17, 351 + i * 26, 4);
        outline(cr, 1);
    }
}

void headPath(cairo_t* cr, const CharacterLook& look) {
    // rx is 44 × headWidth: 39.6 for Corvane, 49.3 for Vosk. The path runs clockwise from the
    // crown at y 104. Its cheek controls reach 1.1 rx, the jaw turns in at y 196 and the chin sits
    // at 218; the left half mirrors the right.
    const double rx = 44 * look.headWidth;
    // Broader at the cheekbones, narrowing to the chin.
    cairo_move_to(cr, kCx, kHeadY - kHeadRy);
    cairo_curve_to(cr, kCx + rx * 1.1, kHeadY - kHeadRy, kCx + rx * 1.05, kHeadY + 20, kCx + rx * 0.75, kHeadY + 36);
    cairo_curve_to(cr, kCx + rx * 0.5, kHeadY + 56, kCx + rx * 0.25, kHeadY + kHeadRy + 2, kCx, kHeadY + kHeadRy + 2);
    cairo_curve_to(cr, kCx - rx * 0.25, kHeadY + kHeadRy + 2, kCx - rx * 0.5, kHeadY + 56, kCx - rx * 0.75,
                   kHeadY + 36);
    cairo_curve_to(cr, kCx - rx * 1.05, kHeadY + 20, kCx - rx * 1.1, kHeadY - kHeadRy, kCx, kHeadY - kHeadRy);
    cairo_close_path(cr);
}

// Neck and ears come before the head so the face covers their inner parts. The neck runs from y
// 190 to 262, just below the coat's neckline at 258, so it overlaps the top of the shirt.
void paintHead(cairo_t* cr, const CharacterLook& look) {
    const double rx = 44 * look.headWidth;
    // Neck first, in shadow under the jaw.
    roundRect(cr, kCx - 17, kHeadY + 30, 34, 72, 8);
    shade(cr, scaleRgb(look.skin, 0.82), kCx - 17, kHeadY + 30, kCx + 17, kHeadY + 90);
    outline(cr, 2);
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, kCx + side * rx * 0.98, kEyeY + 4, 7, 13);
        shade(cr, look.skin, kCx + side * rx, kEyeY - 8, kCx + side * rx, kEyeY + 16);
        outline(cr, 1.8);
    }
    headPath(cr, look);
    shadeRound(cr, look.skin, kCx - 14, kHeadY - 18, 90);
    // A wash of shadow down the far side of the face.
    cairo_save(cr);
    // The clip confines the whole-canvas paint to the face, shading from clear at 0.2 rx right of
    // centre to 0.3 sepia at the right edge. The path is rebuilt afterwards because new_path
    // emptied it.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    cairo_pattern_t* side = cairo_pattern_create_linear(kCx + rx * 0.2, 0, kCx + rx, 0);
    addStop(side, 0, pal::kSepia, 0);
    addStop(side, 1, pal::kSepia, 0.3);
    cairo_set_source(cr, side);
    cairo_paint(cr);
    cairo_pattern_destroy(side);
    cairo_restore(cr);
    headPath(cr, look);
    outline(cr);
    // Warmth in the cheeks.
    for (int side = -1; side <= 1; side += 2) {
        // Each blush paints the whole canvas, but the outer stop's zero alpha limits it to a
        // 16-pixel spot at x 104 and 156, y 182.
        cairo_pattern_t* blush = cairo_pattern_create_radial(kCx + side * 26, kEyeY + 24, 0, kCx + side * 26,
                                                             kEyeY + 24, 16);
        addStop(blush, 0, pal::kOxblood, 0.22);
        addStop(blush, 1, pal::kOxblood, 0);
        cairo_set_source(cr, blush);
        cairo_paint(cr);
        cairo_pattern_destroy(blush);
    }
}

// A band runs from the cheeks at y 168, round under the chin to y 242, with an inner edge at y
// 194. Nine strokes fan out and shorten towards the sides: i = 0 runs from (130, 206) to (130,
// 230), and i = 4 from (166, 194) to (170, 214).
void paintBeard(cairo_t* cr, const CharacterLook& look) {
    const double rx = 44 * look.headWidth;
    cairo_move_to(cr, kCx - rx * 0.92, kHeadY + 8);
    cairo_curve_to(cr, kCx - rx * 0.9, kHeadY + 60, kCx - 20, kHeadY + 80, kCx, kHeadY + 82);
    cairo_curve_to(cr, kCx + 20, kHeadY + 80, kCx + rx * 0.9, kHeadY + 60, kCx + rx * 0.92, kHeadY + 8);
    cairo_curve_to(cr, kCx + rx * 0.7, kHeadY + 30, kCx + 24, kHeadY + 34, kCx, kHeadY + 34);
    cairo_curve_to(cr, kCx - 24, kHeadY + 34, kCx - rx * 0.7, kHeadY + 30, kCx - rx * 0.92, kHeadY + 8);
    cairo_close_path(cr);
    shade(cr, look.hair, kCx - 30, kHeadY + 20, kCx + 30, kHeadY + 80);
    outline(cr, 2);
    // Strokes of the brush through it.
    for (int i = -4; i <= 4; ++i) {
        cairo_move_to(cr, kCx + i * 9, kHeadY + 46 - std::abs(i) * 3);
        cairo_line_to(cr, kCx + i * 10, kHeadY + 70 - std::abs(i) * 4);
    }
    stroke(cr, pal::kInkSoft, 1, 0.45);
}

void paintFace(cairo_t* cr, const CharacterLook& look, bool talking) {
    const double browLift = talking ? 4 : 0;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = kCx + side * 18;
        ellipse(cr, ex, kEyeY, 7.5, 4.2);
        flat(cr, kWhite);
        outline(cr, 1.4);
        ellipse(cr, ex + 1, kEyeY + 0.5, 3, 3);
        flat(cr, pal::kInk);
        cairo_new_path(cr);
        sparkle(cr, ex, kEyeY - 1, 1);
        // Heavy upper lid.
        cairo_move_to(cr, ex - 9, kEyeY - 1);
        cairo_curve_to(cr, ex - 4, kEyeY - 7, ex + 4, kEyeY - 7, ex + 9, kEyeY - 1);
        outline(cr, 2);
        // Brows: the outer end rises when the character speaks.
        cairo_move_to(cr, ex - side * 10, kEyeY - 12 - browLift * 0.5);
        cairo_curve_to(cr, ex - side * 3, kEyeY - 17 - browLift, ex + side * 5, kEyeY - 17 - browLift, ex + side * 11,
                       kEyeY - 13 - browLift);
        stroke(cr, mixRgb(look.hair, pal::kInk, 0.5), 3.2);
    }
    // Nose: one inked line and a shadowed nostril.
    cairo_move_to(cr, kCx - 3, kEyeY + 2);
    cairo_curve_to(cr, kCx - 4, kEyeY + 14, kCx - 10, kEyeY + 24, kCx - 6, kEyeY + 28);
    cairo_curve_to(cr, kCx - 2, kEyeY + 31, kCx + 4, kEyeY + 30, kCx + 7, kEyeY + 27);
    outline(cr, 1.8);
    // The beard goes on before the mouth and moustache, so both stay visible over it.
    if (look.beard) paintBeard(cr, look);
    if (talking) {
        // The open mouth is a 20 x 13 ellipse centred at y 203, with the teeth strip across its
        // top from y 197.5 to 201.
        ellipse(cr, kCx, kMouthY + 1, 10, 6.5);
        shade(cr, mixRgb(pal::kOxblood, pal::kInk, 0.5), kCx, kMouthY - 5, kCx, kMouthY + 7);
        outline(cr, 1.8);
        roundRect(cr, kCx - 6, kMouthY - 4.5, 12, 3.5, 1);
        flat(cr, kWhite, 0.85);
        cairo_new_path(cr);
    } else {
        cairo_move_to(cr, kCx - 11, kMouthY);
        cairo_curve_to(cr, kCx - 4, kMouthY + 2, kCx + 4, kMouthY + 2, kCx + 11, kMouthY - 1);
        outline(cr, 2);
    }
    if (look.moustache) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, kCx, kMouthY - 12);
            cairo_curve_to(cr, kCx + side * 10, kMouthY - 16, kCx + side * 20, kMouthY - 10, kCx + side * 24,
                           kMouthY - 3);
            cairo_curve_to(cr, kCx + side * 16, kMouthY - 6, kCx + side * 8, kMouthY - 6, kCx, kMouthY - 7);
            cairo_close_path(cr);
            shade(cr, look.hair, kCx, kMouthY - 16, kCx + side * 24, kMouthY - 3);
            outline(cr, 1.6);
        }
    }
    // The 22 x 20 rims surround the 15 x 8.4 eyes, and the bridge arcs from x 123 to 137.
    if (look.spectacles) {
        for (int side = -1; side <= 1; side += 2) {
            ellipse(cr, kCx + side * 18, kEyeY, 11, 10);
            stroke(cr, pal::kBrassDark, 2);
        }
        cairo_move_to(cr, kCx - 7, kEyeY - 2);
        cairo_curve_to(cr, kCx - 3, kEyeY - 6, kCx + 3, kEyeY - 6, kCx + 7, kEyeY - 2);
        stroke(cr, pal::kBrassDark, 2);
    }
}

// Drawn before body and head, so only hair outside them shows. A bun gets a wider mass and a bun
// centred at y 92. A headscarf gets nothing, since the scarf covers the head. All other headwear
// gets a cap of hair from the temples at y 170 up to 98.
void paintHairBehind(cairo_t* cr, const CharacterLook& look) {
    const double rx = 44 * look.headWidth;
    if (look.headwear == Headwear::HairBun) {
        // Hair swept back from the face, the bun high at the back.
        ellipse(cr, kCx, kHeadY - 4, rx * 1.18, kHeadRy + 8);
        shade(cr, look.hair, kCx - 30, kHeadY - 60, kCx + 40, kHeadY + 40);
        outline(cr);
        ellipse(cr, kCx + 8, kHeadY - kHeadRy - 12, 26, 20);
        shade(cr, look.hair, kCx - 10, kHeadY - 80, kCx + 30, kHeadY - 50);
        outline(cr);
    } else if (look.headwear != Headwear::Headscarf) {
        cairo_move_to(cr, kCx - rx * 1.02, kHeadY + 10);
        cairo_curve_to(cr, kCx - rx * 1.15, kHeadY - 40, kCx - rx * 0.6, kHeadY - kHeadRy - 6, kCx,
                       kHeadY - kHeadRy - 6);
        cairo_curve_to(cr, kCx + rx * 0.6, kHeadY - kHeadRy - 6, kCx + rx * 1.15, kHeadY - 40, kCx + rx * 1.02,
                       kHeadY + 10);
        cairo_close_path(cr);
        shade(cr, look.hair, kCx - rx, kHeadY - 60, kCx + rx, kHeadY);
        outline(cr);
    }
}

// Painted over the head and under the headwear. The five hat styles get sideburns from y 130 to
// 164 at 0.93 rx either side.
void paintHairFront(cairo_t* cr, const CharacterLook& look) {
    const double rx = 44 * look.headWidth;
    if (look.headwear == Headwear::HairBun) {
        // A centre parting with the hair falling over the temples.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, kCx, kHeadY - kHeadRy - 2);
            cairo_curve_to(cr, kCx + side * rx * 0.7, kHeadY - kHeadRy, kCx + side * rx * 1.05, kHeadY - 30,
                           kCx + side * rx * 1.0, kHeadY + 4);
            cairo_curve_to(cr, kCx + side * rx * 0.8, kHeadY - 26, kCx + side * rx * 0.4, kHeadY - 40, kCx,
                           kHeadY - 44);
            cairo_close_path(cr);
            shade(cr, look.hair, kCx, kHeadY - 60, kCx + side * rx, kHeadY);
            outline(cr, 2);
        }
        return;
    }
    if (look.headwear == Headwear::Headscarf) return;
    // Sideburns below the hat.
    for (int side = -1; side <= 1; side += 2) {
        roundRect(cr, kCx + side * rx * 0.93 - 5, kHeadY - 30, 10, 34, 4);
        shade(cr, look.hair, kCx + side * rx, kHeadY - 30, kCx + side * rx, kHeadY + 4);
        outline(cr, 1.5);
    }
}

// brimY is 124, 20 pixels below the crown of the head, so each hat sits down over it. The hat
// cases paint the crown before the brim or peak, which then covers the crown's base. A bun gets no
// hat, and every Headwear value has a case.
void paintHeadwear(cairo_t* cr, const CharacterLook& look) {
    const double rx = 44 * look.headWidth;
    const double brimY = kHeadY - kHeadRy + 20;
    switch (look.headwear) {
        case Headwear::TopHat: {
            const Rgb felt = mixRgb(pal::kInk, pal::kSlateBlue, 0.2);
            // The crown rises to about y 20 and widens slightly upward, from 0.95 rx at the brim
            // to 1.02 rx. The brim ellipse reaches 1.5 rx each side.
            cairo_move_to(cr, kCx - rx * 0.95, brimY);
            cairo_line_to(cr, kCx - rx * 1.02, brimY - 96);
            cairo_curve_to(cr, kCx - rx * 0.5, brimY - 104, kCx + rx * 0.5, brimY - 104, kCx + rx * 1.02, brimY - 96);
            cairo_line_to(cr, kCx + rx * 0.95, brimY);
            cairo_close_path(cr);
            shade(cr, felt, kCx - rx, brimY - 90, kCx + rx, brimY - 20);
            outline(cr);
            cairo_move_to(cr, kCx - rx * 0.96, brimY - 22);
            cairo_line_to(cr, kCx + rx * 0.96, brimY - 22);
            cairo_line_to(cr, kCx + rx * 0.96, brimY - 8);
            cairo_line_to(cr, kCx - rx * 0.96, brimY - 8);
            cairo_close_path(cr);
            shade(cr, look.accent, kCx - rx, brimY - 22, kCx + rx, brimY - 8);
            outline(cr, 1.6);
            glint(cr, kCx - rx * 0.6, brimY - 88, kCx - rx * 0.55, brimY - 30, -1, 3);
            ellipse(cr, kCx, brimY, rx * 1.5, 10);
            shade(cr, felt, kCx, brimY - 10, kCx, brimY + 10);
            outline(cr);
            break;
        }
        case Headwear::Bowler: {
            const Rgb felt = mixRgb(pal::kWoodDark, pal::kInk, 0.4);
            cairo_move_to(cr, kCx - rx * 1.02, brimY);
            cairo_curve_to(cr, kCx - rx * 1.1, brimY - 70, kCx + rx * 1.1, brimY - 70, kCx + rx * 1.02, brimY);
            cairo_close_path(cr);
            shade(cr, felt, kCx - rx, brimY - 60, kCx + rx, brimY);
            outline(cr);
            cairo_move_to(cr, kCx - rx * 1.0, brimY - 12);
            cairo_curve_to(cr, kCx - rx * 0.5, brimY - 16, kCx + rx * 0.5, brimY - 16, kCx + rx * 1.0, brimY - 12);
            stroke(cr, pal::kInkSoft, 5);
            glint(cr, kCx - rx * 0.6, brimY - 36, kCx - rx * 0.1, brimY - 50, -3, 3);
            ellipse(cr, kCx, brimY, rx * 1.38, 9);
            shade(cr, felt, kCx, brimY - 9, kCx, brimY + 9);
            outline(cr);
            break;
        }
        case Headwear::PeakedCap: {
            const Rgb cloth = mixRgb(pal::kSlateBlue, pal::kInk, 0.45);
            ellipse(cr, kCx, brimY - 26, rx * 1.25, 24);
            shade(cr, cloth, kCx - rx, brimY - 50, kCx + rx, brimY);
            outline(cr);
            roundRect(cr, kCx - rx * 1.0, brimY - 22, rx * 2.0, 20, 4);
            shade(cr, cloth, kCx, brimY - 22, kCx, brimY);
            outline(cr);
            cairo_move_to(cr, kCx - rx * 0.95, brimY - 2);
            cairo_curve_to(cr, kCx - rx * 0.6, brimY + 16, kCx + rx * 0.6, brimY + 16, kCx + rx * 0.95, brimY - 2);
            cairo_close_path(cr);
            shade(cr, pal::kInk, kCx, brimY, kCx, brimY + 14);
            outline(cr, 2);
            glint(cr, kCx - rx * 0.5, brimY + 7, kCx + rx * 0.2, brimY + 9, 1, 1.6);
            // The harbour badge: a brass anchor plate.
            ellipse(cr, kCx, brimY - 13, 8, 6);
            shadeRound(cr, look.accent, kCx - 2, brimY - 15, 9);
            outline(cr, 1.4);
            break;
        }
        case Headwear::Headscarf: {
            // The scarf is a ring: the outer curve goes from the left cheek at y 190 over the head
            // to the right cheek, and the inner curve returns along the brow at y 118, leaving the
            // face open.
            cairo_move_to(cr, kCx - rx * 1.05, kHeadY + 30);
            cairo_curve_to(cr, kCx - rx * 1.35, kHeadY - 50, kCx - rx * 0.6, kHeadY - kHeadRy - 16, kCx,
                           kHeadY - kHeadRy - 16);
            cairo_curve_to(cr, kCx + rx * 0.6, kHeadY - kHeadRy - 16, kCx + rx * 1.35, kHeadY - 50, kCx + rx * 1.05,
                           kHeadY + 30);
            cairo_curve_to(cr, kCx + rx * 0.9, kHeadY - 10, kCx + rx * 0.7, kHeadY - 40, kCx, kHeadY - 42);
            cairo_curve_to(cr, kCx - rx * 0.7, kHeadY - 40, kCx - rx * 0.9, kHeadY - 10, kCx - rx * 1.05,
                           kHeadY + 30);
            cairo_close_path(cr);
            shade(cr, look.accent, kCx - rx, kHeadY - 70, kCx + rx, kHeadY + 20);
            outline(cr);
            // Grey hair escaping at the brow.
            cairo_move_to(cr, kCx - 30, kHeadY - 40);
            cairo_curve_to(cr, kCx - 20, kHeadY - 34, kCx - 10, kHeadY - 36, kCx - 2, kHeadY - 41);
            cairo_move_to(cr, kCx + 4, kHeadY - 41);
            cairo_curve_to(cr, kCx + 14, kHeadY - 35, kCx + 24, kHeadY - 34, kCx + 32, kHeadY - 39);
            stroke(cr, look.hair, 3);
            // The knot under the chin, its ends hanging over the coat.
            ellipse(cr, kCx + 4, kHeadY + kHeadRy + 8, 10, 8);
            shade(cr, look.accent, kCx - 6, kHeadY + 50, kCx + 14, kHeadY + 72);
            outline(cr, 1.8);
            break;
        }
        case Headwear::FlatCap: {
            // A tweed cap pulled forward, its peak short over the brow.
            const Rgb tweed = mixRgb(pal::kWood, pal::kInkSoft, 0.5);
            // The outline is lopsided, reaching 1.12 rx on the right against 1.08 on the left, so
            // the cap is not symmetrical.
            cairo_move_to(cr, kCx - rx * 1.08, brimY - 4);
            cairo_curve_to(cr, kCx - rx * 1.15, brimY - 58, kCx + rx * 0.9, brimY - 66, kCx + rx * 1.12, brimY - 8);
            cairo_close_path(cr);
            shade(cr, tweed, kCx - rx, brimY - 60, kCx + rx, brimY);
            outline(cr);
            cairo_move_to(cr, kCx - rx * 0.3, brimY - 56);
            cairo_curve_to(cr, kCx - rx * 0.1, brimY - 30, kCx + rx * 0.1, brimY - 20, kCx + rx * 0.2, brimY - 6);
            stroke(cr, pal::kInkSoft, 1.4, 0.6);
            cairo_move_to(cr, kCx - rx * 1.0, brimY - 4);
            cairo_curve_to(cr, kCx - rx * 0.5, brimY + 14, kCx + rx * 0.7, brimY + 12, kCx + rx * 1.1, brimY - 6);
            cairo_close_path(cr);
            shade(cr, scaleRgb(tweed, 0.7), kCx, brimY - 4, kCx, brimY + 12);
            outline(cr, 2);
            break;
        }
        case Headwear::OfficersCap: {
            // The shipping line's cap: white crown, dark band, gilt peak cord.
            ellipse(cr, kCx, brimY - 28, rx * 1.3, 22);
            shade(cr, pal::kPaper, kCx - rx, brimY - 50, kCx + rx, brimY - 6);
            outline(cr);
            roundRect(cr, kCx - rx * 1.0, brimY - 22, rx * 2.0, 20, 4);
            shade(cr, mixRgb(pal::kSlateBlue, pal::kInk, 0.6), kCx, brimY - 22, kCx, brimY);
            outline(cr);
            cairo_move_to(cr, kCx - rx * 0.9, brimY - 4);
            cairo_line_to(cr, kCx + rx * 0.9, brimY - 4);
            stroke(cr, look.accent, 2.5);
            cairo_move_to(cr, kCx - rx * 0.95, brimY - 2);
            cairo_curve_to(cr, kCx - rx * 0.6, brimY + 16, kCx + rx * 0.6, brimY + 16, kCx + rx * 0.95, brimY - 2);
            cairo_close_path(cr);
            shade(cr, pal::kInk, kCx, brimY, kCx, brimY + 14);
            outline(cr, 2);
            glint(cr, kCx - rx * 0.5, brimY + 7, kCx + rx * 0.2, brimY + 9, 1, 1.6);
            // The kestrel badge: a gilt bird with spread wings.
            cairo_move_to(cr, kCx - 12, brimY - 16);
            cairo_curve_to(cr, kCx - 6, brimY - 10, kCx - 2, brimY - 10, kCx, brimY - 12);
            cairo_curve_to(cr, kCx + 2, brimY - 10, kCx + 6, brimY - 10, kCx + 12, brimY - 16);
            cairo_line_to(cr, kCx, brimY - 6);
            cairo_close_path(cr);
            shade(cr, look.accent, kCx - 12, brimY - 16, kCx + 12, brimY - 6);
            outline(cr, 1.2);
            break;
        }
        case Headwear::HairBun:
            break;
    }
}

// Watercolour granulation: pigment settling unevenly over everything painted.
void granulate(cairo_t* cr, uint32_t seed) {
    // The grain is built on its own surface pixel by pixel and then laid over the portrait. Cairo
    // requires a flush before its pixel data is written directly and mark_dirty afterwards. The
    // xor gives the grain a different noise field from the wash while still following the
    // character's seed.
    SurfacePtr grain = makeSurface(kPortraitWidth, kPortraitHeight);
    const ValueNoise noise(seed ^ 0x5EEDu);
    unsigned char* data = cairo_image_surface_get_data(grain.get());
    const int stride = cairo_image_surface_get_stride(grain.get());
    cairo_surface_flush(grain.get());
    for (int y = 0; y < kPortraitHeight; ++y)
        for (int x = 0; x < kPortraitWidth; ++x) {
            // n mixes 70 percent smooth fbm at a 14-pixel scale with 30 percent per-pixel hash.
            // Only the part above 0.45 counts, times 0.35: for n = 0.85, a = 0.14 and alpha = 35.
            const double n = noise.fbm(x / 14.0, y / 14.0, 3) * 0.7 + noise.hash(x, y) * 0.3;
            const double a = std::max(0.0, n - 0.45) * 0.35;
            const auto alpha = static_cast<unsigned char>(a * 255);
            // Premultiplied sepia.
            unsigned char* p = data + y * stride + x * 4;
            p[0] = static_cast<unsigned char>(pal::kSepia.b * alpha);
            p[1] = static_cast<unsigned char>(pal::kSepia.g * alpha);
            p[2] = static_cast<unsigned char>(pal::kSepia.r * alpha);
            p[3] = alpha;
        }
    cairo_surface_mark_dirty(grain.get());
    cairo_save(cr);
    // ATOP keeps the portrait's alpha, so grain lands only where something was painted and
    // transparent pixels stay transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_surface(cr, grain.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

// The same look and seed feed every layer except the face, so the resting and talking images
// differ only in brows and mouth.
void paintPortrait(cairo_t* cr, const CharacterLook& look, bool talking) {
    resetPen(cr);
    paintWash(cr, look.seed);
    paintHairBehind(cr, look);
    paintBody(cr, look);
    paintHead(cr, look);
    paintHairFront(cr, look);
    paintFace(cr, look, talking);
    paintHeadwear(cr, look);
    granulate(cr, look.seed);
}
