/*
 * Paints a full-length pen-and-wash figure on a cairo context: a bare body, then separate hat,
 * hair, face, coat and boot layers chosen by enum. Most shapes are built as a path and then passed
 * to washAndInk, which fills the path with a horizontal gradient and strokes it in ink, so the
 * path must be complete before that call. All coordinates are fixed canvas positions around the
 * centre line kCx. Left and right pairs are drawn once and flipped about that line. Later fills
 * cover earlier ones, so the bare figure goes down before the layers meant to sit over it.
 */
#include "tools/contentgen/recipes/puzzles/LikenessFigure.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "tools/contentgen/art/Palette.h"

namespace likeness {
namespace {

namespace pal = palette;

constexpr double kPi = 3.14159265358979323846;
// Centre line for every flip: translate by 2*kCx and scale x by -1 maps x to 960 - x, so 410 lands
// on 550.
constexpr double kCx = 480;
// Head ellipse centre and radii; the ears, brows, eyes, mouth and neck are placed relative to
// these.
constexpr double kHeadY = 198, kHeadRx = 33, kHeadRy = 41;
constexpr double kShoulderY = 262, kWaistY = 470, kAnkleY = 690;
const Rgb kSkin = rgbHex(0xe8cfae);
const Rgb kWhiskerBrown = rgbHex(0x4a3426);

// Strokes the pending path in ink and consumes it, so the next shape starts from an empty path.
// Round joins and caps stay set on the context afterwards.
void inkLine(cairo_t* cr, double width, double alpha = 0.9) {
    setSourceRgb(cr, pal::kInk, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Fills the current path with a wash lit from the left, then inks its outline.
void washAndInk(cairo_t* cr, Rgb colour, double x0, double x1, double lineWidth = 2.2) {
    // The gradient runs from x0 to x1 in user space, so callers pass the shape's left and right
    // extent. The stops are a paper-mixed tint at the left, the plain colour at 0.55, and the
    // colour scaled by 0.7 at the right.
    cairo_pattern_t* wash = cairo_pattern_create_linear(x0, 0, x1, 0);
    addStop(wash, 0.0, mixRgb(colour, pal::kPaper, 0.25));
    addStop(wash, 0.55, colour);
    addStop(wash, 1.0, scaleRgb(colour, 0.7));
    cairo_set_source(cr, wash);
    // fill_preserve keeps the path so inkLine can outline the same shape. The pattern is released
    // after the fill because the context holds its own reference.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wash);
    inkLine(cr, lineWidth);
}

// The scale applies only while the path is built; the stroke happens later under the restored
// matrix, so the outline width is not stretched. new_sub_path stops a joining line from any
// earlier point, which lets two ellipses share one path.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// Fills at once, and that fill includes anything already pending, so call this only when the
// current path is empty.
void dot(cairo_t* cr, double x, double y, double r, Rgb colour, double alpha = 1.0) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    setSourceRgb(cr, colour, alpha);
    cairo_fill(cr);
}

// Short pen hatching across a box, for shade and texture.
void hatch(cairo_t* cr, double x, double y, double w, double h, double step, double slope, double alpha) {
    // The clip keeps the strokes inside the box, and save/restore drops it again. Each line runs
    // from the bottom edge to the top, offset by h*slope. Sweeping from x - h covers the left
    // corner for slopes up to 1. Example for the flat cap (x 440, w 84, h 40, step 6): t runs 400,
    // 406, ..., 520, which is 21 lines.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (double t = x - h; t < x + w; t += step) {
        cairo_move_to(cr, t, y + h);
        cairo_line_to(cr, t + h * slope, y);
    }
    inkLine(cr, 0.8, alpha);
    cairo_restore(cr);
}

// Draws half, then draws it again mirrored about kCx. Because half is a plain function pointer,
// only capture-free lambdas can be passed.
void mirrored(cairo_t* cr, void (*half)(cairo_t*)) {
    half(cr);
    cairo_save(cr);
    cairo_translate(cr, 2 * kCx, 0);
    cairo_scale(cr, -1, 1);
    half(cr);
    cairo_restore(cr);
}

// ---- the bare figure ----

void armPath(cairo_t* cr) {
    // Left arm from shoulder to wrist, ending at x 384–404 near y 460; the right arm comes from
    // mirroring.
    cairo_move_to(cr, 410, kShoulderY + 2);
    cairo_curve_to(cr, 396, 300, 390, 380, 384, 458);
    cairo_line_to(cr, 404, 460);
    cairo_curve_to(cr, 410, 390, 418, 320, 428, 290);
    cairo_close_path(cr);
}

void hand(cairo_t* cr) {
    // Sits just below the arm's end at about y 459 and spans y 458–486, covering the open wrist.
    ellipsePath(cr, 393, 472, 11, 14);
    washAndInk(cr, kSkin, 382, 404, 1.6);
}

// Tapers to the ankle by insetting 4 on the left and 2 on the right.
void leg(cairo_t* cr, double left, double right) {
    cairo_move_to(cr, left, kWaistY);
    cairo_line_to(cr, left + 4, kAnkleY);
    cairo_line_to(cr, right - 2, kAnkleY);
    cairo_line_to(cr, right, kWaistY);
    cairo_close_path(cr);
    washAndInk(cr, rgbHex(0x6a6259), left, right, 2);
}

void head(cairo_t* cr) {
    // Ears first, the head over them.
    ellipsePath(cr, kCx - kHeadRx + 1, kHeadY + 2, 7, 11);
    // Both ears go into one path and share one gradient across kCx ± 40, which covers their extent
    // of 441–519. The head ellipse then covers their inner halves.
    ellipsePath(cr, kCx + kHeadRx - 1, kHeadY + 2, 7, 11);
    washAndInk(cr, kSkin, kCx - 40, kCx + 40, 1.6);
    ellipsePath(cr, kCx, kHeadY, kHeadRx, kHeadRy);
    washAndInk(cr, kSkin, kCx - kHeadRx, kCx + kHeadRx, 2.2);
    // Brows, eyes and nose; the mouth belongs to the face drawer.
    for (double side : {-1.0, 1.0}) {
        // side = ±1 mirrors each brow (from 20 to 6 px out, around y 185) and eye (13 px out, y
        // 193). The brow is stroked before dot because dot fills whatever path is pending.
        cairo_move_to(cr, kCx + side * 20, kHeadY - 13);
        cairo_curve_to(cr, kCx + side * 15, kHeadY - 17, kCx + side * 9, kHeadY - 16, kCx + side * 6, kHeadY - 13);
        inkLine(cr, 2.2);
        dot(cr, kCx + side * 13, kHeadY - 5, 2.6, pal::kInk);
    }
    // Nose runs from y 192 to y 210, bowing to the figure's right.
    cairo_move_to(cr, kCx - 1, kHeadY - 6);
    cairo_curve_to(cr, kCx - 5, kHeadY + 6, kCx - 7, kHeadY + 10, kCx + 1, kHeadY + 12);
    inkLine(cr, 1.6);
}

}  // namespace

void paintBareFigure(cairo_t* cr) {
    // Trousers, stockinged feet, shirt, arms, neck, head.
    leg(cr, 410, 478);
    leg(cr, 482, 550);
    // The sign test pushes each foot outward by 4 px, so 443 becomes 439 and 517 becomes 521. Both
    // are centred at y 698, below the trouser hems.
    for (double x : {443.0, 517.0}) {
        ellipsePath(cr, x + (x < kCx ? -4 : 4), kAnkleY + 8, 24, 9);
        washAndInk(cr, rgbHex(0xcfc3ad), x - 28, x + 28, 1.6);
    }
    // Shirt widens from 412–548 at the shoulders to 406–554 at y 474, overlapping the trouser tops
    // by 4 px.
    cairo_move_to(cr, 412, kShoulderY);
    cairo_line_to(cr, 548, kShoulderY);
    cairo_line_to(cr, 554, kWaistY + 4);
    cairo_line_to(cr, 406, kWaistY + 4);
    cairo_close_path(cr);
    washAndInk(cr, rgbHex(0xeee6d6), 406, 554, 2);
    // Faint placket with buttons at y 290, 324, ..., 460, stopping short of the waist at 470.
    cairo_move_to(cr, kCx, kShoulderY + 6);
    cairo_line_to(cr, kCx, kWaistY);
    inkLine(cr, 1, 0.5);
    for (double y = 290; y < kWaistY; y += 34) dot(cr, kCx, y, 2, pal::kInkSoft);
    // Each half draws its arm, then its hand, so the hand covers the sleeve end.
    mirrored(cr, [](cairo_t* c) {
        armPath(c);
        washAndInk(c, rgbHex(0xeee6d6), 384, 428, 2);
        hand(c);
    });
    // Neck spans y 228 to 264, just past the shoulder line. It is painted before the head so the
    // chin, whose bottom is at y 239, covers its top.
    cairo_rectangle(cr, kCx - 11, kHeadY + 30, 22, kShoulderY - kHeadY - 28);
    washAndInk(cr, kSkin, kCx - 11, kCx + 11, 1.6);
    head(cr);
}

// ---- hats: the brim sits on the brow at y 178 ----

void paintHat(cairo_t* cr, Hat hat) {
    // 20 px above the head centre.
    constexpr double brim = 178;
    switch (hat) {
    // Crown, then a dark band filled without outline, then the brim ellipse over the crown's base,
    // then a low-alpha paper stroke as shine.
    case Hat::Bowler: {
        const Rgb felt = rgbHex(0x2a2522);
        cairo_move_to(cr, kCx - 34, brim - 2);
        cairo_curve_to(cr, kCx - 36, 128, kCx - 20, 112, kCx, 112);
        cairo_curve_to(cr, kCx + 20, 112, kCx + 36, 128, kCx + 34, brim - 2);
        cairo_close_path(cr);
        washAndInk(cr, felt, kCx - 36, kCx + 36);
        cairo_rectangle(cr, kCx - 34, brim - 14, 68, 9);
        setSourceRgb(cr, rgbHex(0x15110f));
        cairo_fill(cr);
        ellipsePath(cr, kCx, brim, 50, 8);
        washAndInk(cr, felt, kCx - 50, kCx + 50);
        cairo_move_to(cr, kCx - 18, 126);
        cairo_curve_to(cr, kCx - 24, 138, kCx - 25, 150, kCx - 24, 160);
        setSourceRgb(cr, pal::kPaper, 0.35);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        break;
    }
    // Tall crown tapering up to y 86, with a lighter top ellipse. An oxblood band covers y 156–168
    // above the brim.
    case Hat::TopHat: {
        const Rgb silk = rgbHex(0x1f1b19);
        cairo_move_to(cr, kCx - 31, brim - 2);
        cairo_line_to(cr, kCx - 35, 86);
        cairo_curve_to(cr, kCx - 20, 80, kCx + 20, 80, kCx + 35, 86);
        cairo_line_to(cr, kCx + 31, brim - 2);
        cairo_close_path(cr);
        washAndInk(cr, silk, kCx - 35, kCx + 35);
        ellipsePath(cr, kCx, 86, 35, 6);
        washAndInk(cr, rgbHex(0x3a3431), kCx - 35, kCx + 35, 1.8);
        cairo_rectangle(cr, kCx - 32, brim - 22, 64, 12);
        setSourceRgb(cr, pal::kOxblood, 0.9);
        cairo_fill(cr);
        ellipsePath(cr, kCx, brim, 48, 7);
        washAndInk(cr, silk, kCx - 48, kCx + 48);
        cairo_move_to(cr, kCx - 20, 94);
        cairo_line_to(cr, kCx - 18, brim - 26);
        setSourceRgb(cr, pal::kPaper, 0.3);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        break;
    }
    // Hatching is clipped to the box 440–524 × 138–178, not to the cap curve.
    case Hat::FlatCap: {
        const Rgb tweed = rgbHex(0x7a6248);
        cairo_move_to(cr, kCx - 38, brim);
        cairo_curve_to(cr, kCx - 44, 150, kCx - 24, 136, kCx + 4, 136);
        cairo_curve_to(cr, kCx + 34, 136, kCx + 46, 152, kCx + 38, brim);
        cairo_close_path(cr);
        washAndInk(cr, tweed, kCx - 44, kCx + 46);
        hatch(cr, kCx - 40, 138, 84, 40, 6, 0.6, 0.25);
        // The peak sits 4 px lower than the brim line and uses a darkened copy of the tweed.
        ellipsePath(cr, kCx, brim + 4, 40, 9);
        washAndInk(cr, scaleRgb(tweed, 0.75), kCx - 40, kCx + 40);
        dot(cr, kCx + 2, 140, 3, pal::kInkSoft);
        break;
    }
    // The crown reaches 2 px below the brim line, so the cap sits lower than the others.
    case Hat::KnitCap: {
        const Rgb wool = rgbHex(0x3f5670);
        cairo_move_to(cr, kCx - 36, brim + 2);
        cairo_curve_to(cr, kCx - 40, 140, kCx - 22, 126, kCx, 126);
        cairo_curve_to(cr, kCx + 22, 126, kCx + 40, 140, kCx + 36, brim + 2);
        cairo_close_path(cr);
        washAndInk(cr, wool, kCx - 40, kCx + 40);
        // The turned-up cuff, ribbed.
        cairo_move_to(cr, kCx - 38, brim - 16);
        cairo_curve_to(cr, kCx - 12, brim - 21, kCx + 12, brim - 21, kCx + 38, brim - 16);
        cairo_line_to(cr, kCx + 37, brim + 4);
        cairo_curve_to(cr, kCx + 12, brim, kCx - 12, brim, kCx - 37, brim + 4);
        cairo_close_path(cr);
        washAndInk(cr, scaleRgb(wool, 0.85), kCx - 38, kCx + 38);
        // Ribs every 6 px from 447 to 513 (12 lines), stroked together.
        for (double x = kCx - 33; x <= kCx + 33; x += 6) {
            cairo_move_to(cr, x, brim - 15);
            cairo_line_to(cr, x, brim + 1);
        }
        inkLine(cr, 1, 0.45);
        // Seven crown lines from x 456 to 504. The lower end is pulled 4% toward the centre line,
        // for example 456 becomes 456.96, so the lines lean in slightly.
        for (double x = kCx - 24; x <= kCx + 24; x += 8) {
            cairo_move_to(cr, x, 134);
            cairo_line_to(cr, x * 0.96 + kCx * 0.04, brim - 20);
        }
        inkLine(cr, 0.8, 0.3);
        break;
    }
    }
}

// ---- hair: over the crown and down past the ears ----

void paintHair(cairo_t* cr, Hair hair) {
    // Indexed by the enum's underlying value, so this order must follow the Hair enumerators and
    // hair must be one of the first four.
    const Rgb colours[] = {rgbHex(0x231d19), rgbHex(0xa4482a), rgbHex(0x928d86), rgbHex(0xcaa862)};
    const Rgb colour = colours[int(hair)];
    // The outer edge arcs over the crown from (444, 212) to (516, 212). The inner hairline returns
    // across the forehead at about y 174–188, leaving the face open.
    cairo_move_to(cr, kCx - 36, 212);
    cairo_curve_to(cr, kCx - 44, 176, kCx - 38, 150, kCx - 10, 150);
    cairo_curve_to(cr, kCx + 18, 146, kCx + 44, 158, kCx + 36, 212);
    cairo_line_to(cr, kCx + 30, 212);
    cairo_curve_to(cr, kCx + 30, 190, kCx + 24, 178, kCx + 8, 174);
    cairo_curve_to(cr, kCx - 6, 182, kCx - 24, 178, kCx - 30, 188);
    cairo_line_to(cr, kCx - 30, 212);
    cairo_close_path(cr);
    washAndInk(cr, colour, kCx - 40, kCx + 40, 1.8);
    // Strands, lighter on the fair and grey heads.
    for (int i = 0; i < 9; ++i) {
        const double x = kCx - 30 + i * 7.5;
        cairo_move_to(cr, x, 156 + std::abs(i - 4) * 2);
        cairo_curve_to(cr, x + 3, 166, x + 2, 174, x - 1, 180);
    }
    // 0.25 for Black, 0.45 for every other colour.
    inkLine(cr, 0.9, hair == Hair::Black ? 0.25 : 0.45);
}

// ---- faces: the mouth and what grows around it ----

void paintFace(cairo_t* cr, Face face) {
    // y 220.
    const double mouth = kHeadY + 22;
    // Only builds the path, so it can be filled once and then rebuilt as a clip. It runs from the
    // temple at ±33, y 196, down to ±20, y 236.
    auto whiskerPatch = [cr](double side) {
        cairo_move_to(cr, kCx + side * 33, 196);
        cairo_curve_to(cr, kCx + side * 34, 214, kCx + side * 30, 228, kCx + side * 20, 236);
        cairo_curve_to(cr, kCx + side * 17, 226, kCx + side * 20, 212, kCx + side * 24, 196);
        cairo_close_path(cr);
    };
    // The outer jaw goes down to the chin at y 264 and back; the upper edge at y 214 leaves the
    // mouth area bare. Hatching starts just below, at y 216.
    if (face == Face::Beard) {
        cairo_move_to(cr, kCx - 33, 196);
        cairo_curve_to(cr, kCx - 36, 236, kCx - 20, 262, kCx, 264);
        cairo_curve_to(cr, kCx + 20, 262, kCx + 36, 236, kCx + 33, 196);
        cairo_curve_to(cr, kCx + 26, 206, kCx + 22, 214, kCx + 14, 214);
        cairo_line_to(cr, kCx - 14, 214);
        cairo_curve_to(cr, kCx - 22, 214, kCx - 26, 206, kCx - 33, 196);
        cairo_close_path(cr);
        washAndInk(cr, kWhiskerBrown, kCx - 36, kCx + 36, 1.8);
        hatch(cr, kCx - 34, 216, 68, 46, 4, -0.3, 0.35);
    }
    if (face == Face::Whiskers) {
        for (double side : {-1.0, 1.0}) {
            whiskerPatch(side);
            // min/max keeps the gradient left to right on both sides: side -1 gives 446–463 and
            // side +1 gives 497–514.
            washAndInk(cr, kWhiskerBrown, kCx + std::min(side * 34, side * 17), kCx + std::max(side * 34, side * 17), 1.6);
            // Clips the hatching to the patch itself; restore lifts the clip before the next side.
            cairo_save(cr);
            whiskerPatch(side);
            cairo_clip(cr);
            hatch(cr, kCx - 40, 196, 80, 42, 3.5, 0.2, 0.4);
            cairo_restore(cr);
        }
        // The bare chin, shaded once so it reads as bare on purpose.
        cairo_move_to(cr, kCx - 10, 234);
        cairo_curve_to(cr, kCx - 4, 238, kCx + 4, 238, kCx + 10, 234);
        inkLine(cr, 1.2, 0.5);
    }
    // Drawn after the beard so it sits on top of it.
    if (face == Face::Moustache || face == Face::Beard) {
        cairo_move_to(cr, kCx, mouth - 7);
        cairo_curve_to(cr, kCx - 10, mouth - 10, kCx - 20, mouth - 6, kCx - 24, mouth + 2);
        cairo_curve_to(cr, kCx - 14, mouth - 1, kCx - 6, mouth - 1, kCx, mouth - 2);
        cairo_curve_to(cr, kCx + 6, mouth - 1, kCx + 14, mouth - 1, kCx + 24, mouth + 2);
        cairo_curve_to(cr, kCx + 20, mouth - 6, kCx + 10, mouth - 10, kCx, mouth - 7);
        cairo_close_path(cr);
        washAndInk(cr, scaleRgb(kWhiskerBrown, 0.85), kCx - 24, kCx + 24, 1.6);
    }
    // The mouth, under a moustache only its middle.
    cairo_move_to(cr, kCx - (face == Face::Shaven || face == Face::Whiskers ? 11 : 7), mouth + 1);
    cairo_curve_to(cr, kCx - 4, mouth + 4, kCx + 4, mouth + 4, kCx + (face == Face::Shaven || face == Face::Whiskers ? 11 : 7),
                   mouth + 1);
    inkLine(cr, 2);
    if (face == Face::Shaven) {
        cairo_move_to(cr, kCx - 12, 234);
        cairo_curve_to(cr, kCx - 4, 239, kCx + 4, 239, kCx + 12, 234);
        inkLine(cr, 1.2, 0.45);
    }
}

// ---- coats: over the shirt and the arms, down to their hems ----

namespace {

// paintCoat builds these positionally, so the field order here fixes what each literal means.
struct CoatStyle {
    Rgb cloth;
    double hem;        // y of the hem
    double flare;      // how far the hem spreads past the hips
    bool doubleBreasted;
    bool lapels;
    bool check;        // a tweed's check
    bool sheen;        // an oilskin's wet shine
    bool tails;        // a frock coat's split skirt
};

// Wider than armPath (376–432 against 384–428) and starting 4 px higher, so it hides the shirt
// sleeve underneath.
void sleeve(cairo_t* cr) {
    cairo_move_to(cr, 404, kShoulderY - 4);
    cairo_curve_to(cr, 388, 300, 380, 380, 376, 460);
    cairo_line_to(cr, 410, 462);
    cairo_curve_to(cr, 414, 392, 420, 330, 432, 296);
    cairo_close_path(cr);
}

// Shoulders at 404–556 rise slightly between them. The hem spans 402 - flare to 558 + flare; the
// oilskin (flare 18, hem 596) runs 384–576.
void coatBody(cairo_t* cr, const CoatStyle& s) {
    cairo_move_to(cr, 404, kShoulderY - 4);
    cairo_curve_to(cr, 440, kShoulderY - 12, 520, kShoulderY - 12, 556, kShoulderY - 4);
    cairo_curve_to(cr, 560, 340, 556, 420, 558 + s.flare, s.hem);
    cairo_line_to(cr, 402 - s.flare, s.hem);
    cairo_curve_to(cr, 404, 420, 400, 340, 404, kShoulderY - 4);
    cairo_close_path(cr);
}

void paintCoatStyle(cairo_t* cr, const CoatStyle& s) {
    // Sleeves under the body's edge, then the body.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        // Flipped inline rather than through mirrored, because washAndInk needs s.cloth and a
        // capturing lambda cannot become a function pointer.
        if (side > 0) {
            cairo_translate(cr, 2 * kCx, 0);
            cairo_scale(cr, -1, 1);
        }
        sleeve(cr);
        washAndInk(cr, s.cloth, 376, 432);
        // Cuff seam near the sleeve end.
        cairo_move_to(cr, 377, 446);
        cairo_line_to(cr, 410, 448);
        inkLine(cr, 1.4, 0.6);
        cairo_restore(cr);
    }
    coatBody(cr, s);
    washAndInk(cr, s.cloth, 400 - s.flare, 560 + s.flare);
    // The body path is rebuilt as a clip, and a 14 px grid from x 396 and y 268 is stroked in one
    // go inside it.
    if (s.check) {
        cairo_save(cr);
        coatBody(cr, s);
        cairo_clip(cr);
        for (double x = 396; x < 570; x += 14) {
            cairo_move_to(cr, x, kShoulderY);
            cairo_line_to(cr, x, s.hem);
        }
        for (double y = kShoulderY + 6; y < s.hem; y += 14) {
            cairo_move_to(cr, 390, y);
            cairo_line_to(cr, 570, y);
        }
        setSourceRgb(cr, rgbHex(0x3b2a1c), 0.35);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Centre split from the waist at 470 down to the hem, plus a waist seam.
    if (s.tails) {
        cairo_move_to(cr, kCx, 470);
        cairo_line_to(cr, kCx, s.hem);
        inkLine(cr, 2);
        cairo_move_to(cr, 420, 470);
        cairo_curve_to(cr, 450, 476, 510, 476, 540, 470);
        inkLine(cr, 1.4, 0.6);
    }
    // Three paper highlights ending 20 px above the hem, plus a faint band at y 520.
    if (s.sheen) {
        for (double x : {424.0, 452.0, 522.0}) {
            cairo_move_to(cr, x, 300);
            cairo_curve_to(cr, x - 4, 380, x - 2, 460, x - 8, s.hem - 20);
        }
        setSourceRgb(cr, pal::kPaper, 0.3);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, 404, 520);
        cairo_line_to(cr, 556, 520);
        inkLine(cr, 1, 0.35);
    }
    // The opening down the front, collar and lapels.
    const double closedTo = s.doubleBreasted ? kCx + 14 : kCx;
    cairo_move_to(cr, closedTo, 330);
    // With tails the front edge stops at the waist; the split below comes from the tails block.
    cairo_line_to(cr, closedTo, s.tails ? 470 : s.hem);
    inkLine(cr, 1.8);
    cairo_move_to(cr, kCx - 26, kShoulderY - 8);
    cairo_line_to(cr, kCx, 330);
    cairo_line_to(cr, kCx + 26, kShoulderY - 8);
    cairo_close_path(cr);
    // The frock coat shows a pale shirt in the V; other coats show a darkened copy of the cloth.
    setSourceRgb(cr, s.tails ? rgbHex(0xf1ebde) : scaleRgb(s.cloth, 0.55));
    cairo_fill_preserve(cr);
    inkLine(cr, 1.6);
    if (s.tails) {
        // A dark cravat in the opening.
        cairo_move_to(cr, kCx - 8, kShoulderY - 6);
        cairo_line_to(cr, kCx + 8, kShoulderY - 6);
        cairo_line_to(cr, kCx + 4, 300);
        cairo_line_to(cr, kCx - 4, 300);
        cairo_close_path(cr);
        setSourceRgb(cr, rgbHex(0x2b2624));
        cairo_fill(cr);
    }
    if (s.lapels) {
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, kCx + side * 26, kShoulderY - 8);
            cairo_line_to(cr, kCx + side * 44, 282);
            cairo_line_to(cr, kCx + side * 30, 290);
            cairo_line_to(cr, kCx + side * 2, 332);
            inkLine(cr, 1.8);
        }
    } else {
        // A collar turned up against the weather.
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, kCx + side * 14, kShoulderY - 22);
            cairo_line_to(cr, kCx + side * 34, kShoulderY - 18);
            cairo_line_to(cr, kCx + side * 40, kShoulderY + 4);
            cairo_line_to(cr, kCx + side * 22, kShoulderY + 2);
            cairo_close_path(cr);
            washAndInk(cr, scaleRgb(s.cloth, 0.9), kCx - 40, kCx + 40, 1.6);
        }
    }
    const Rgb button = s.sheen ? rgbHex(0x2e2a22) : pal::kBrass;
    // The row ends at 450 with tails, otherwise 30 above the hem, capped at 560. The step is a
    // third of the span: the pea coat runs 344 to 462 in steps of about 39.3, and the oilskin's
    // 566 is capped to 560.
    const double rowTop = 344, rowBottom = s.tails ? 450 : std::min(s.hem - 30, 560.0);
    for (double y = rowTop; y <= rowBottom; y += (rowBottom - rowTop) / 3) {
        // The button column is 7 px left of the front edge: 473 single-breasted, 487 double. The
        // second column at 466 sits opposite it.
        dot(cr, closedTo - 7, y, 3.6, button);
        if (s.doubleBreasted) dot(cr, kCx - 14, y, 3.6, button);
    }
}

}  // namespace

void paintCoat(cairo_t* cr, Coat coat) {
    switch (coat) {
    case Coat::Oilskin:
        // Literal order: cloth, hem, flare, doubleBreasted, lapels, check, sheen, tails.
        paintCoatStyle(cr, {rgbHex(0x8c7a36), 596, 18, false, false, false, true, false});
        break;
    case Coat::PeaCoat:
        paintCoatStyle(cr, {rgbHex(0x34445a), 492, 6, true, true, false, false, false});
        break;
    case Coat::Tweed:
        paintCoatStyle(cr, {rgbHex(0x7d6046), 486, 4, false, true, true, false, false});
        break;
    case Coat::FrockCoat:
        paintCoatStyle(cr, {rgbHex(0x262220), 606, 10, false, true, false, false, true});
        break;
    }
}

// ---- boots: drawn for the right foot, toe outwards, and mirrored for the left ----

namespace {

// Local x = 0 is the foot centre and +x is the toe side. paintBoots places and flips this, so
// local x 40 lands at 557 on the right foot and 403 on the left.
void paintBoot(cairo_t* cr, Boots boots) {
    switch (boots) {
    case Boots::SeaBoots:
        // Tall boot from y 574 to 707, with a wider band at its top and a shine stroke down the
        // shaft.
        cairo_move_to(cr, -36, 574);
        cairo_line_to(cr, 36, 574);
        cairo_line_to(cr, 32, 686);
        cairo_curve_to(cr, 46, 688, 50, 704, 40, 707);
        cairo_line_to(cr, -32, 707);
        cairo_close_path(cr);
        washAndInk(cr, rgbHex(0x24221f), -36, 40);
        cairo_rectangle(cr, -37, 572, 74, 12);
        washAndInk(cr, rgbHex(0x3a3733), -37, 37, 1.6);
        cairo_move_to(cr, -18, 594);
        cairo_line_to(cr, -16, 676);
        setSourceRgb(cr, pal::kPaper, 0.3);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        break;
    case Boots::Hobnails:
        cairo_move_to(cr, -30, 650);
        cairo_line_to(cr, 28, 650);
        cairo_line_to(cr, 28, 682);
        cairo_curve_to(cr, 42, 684, 48, 696, 40, 700);
        cairo_line_to(cr, -30, 700);
        cairo_close_path(cr);
        washAndInk(cr, rgbHex(0x4b3424), -30, 44);
        // Lacing crosses at y 658, 666, 674 and 682.
        for (double y = 658; y < 686; y += 8) {
            cairo_move_to(cr, -7, y);
            cairo_line_to(cr, 7, y + 4);
            cairo_move_to(cr, 7, y);
            cairo_line_to(cr, -7, y + 4);
        }
        inkLine(cr, 1.2, 0.7);
        // The thick sole and its row of nails, what the witness heard.
        cairo_rectangle(cr, -32, 699, 76, 7);
        washAndInk(cr, rgbHex(0x2a1f18), -32, 44, 1.4);
        // Nine nails at x -28 to about 39, just under the sole at 699–706.
        for (int i = 0; i < 9; ++i) dot(cr, -28 + i * 8.4, 708, 1.7, rgbHex(0xa6a6a2));
        break;
    case Boots::Shoes:
        // Low shoe with a paper highlight across the toe.
        cairo_move_to(cr, -28, 684);
        cairo_line_to(cr, 22, 684);
        cairo_curve_to(cr, 40, 686, 48, 700, 40, 704);
        cairo_line_to(cr, -30, 704);
        cairo_close_path(cr);
        washAndInk(cr, rgbHex(0x1c1917), -30, 44);
        cairo_move_to(cr, 14, 690);
        cairo_line_to(cr, 34, 694);
        setSourceRgb(cr, pal::kPaper, 0.6);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    case Boots::Clogs:
        // Rounded wooden upper with two faint grain lines.
        cairo_move_to(cr, -30, 676);
        cairo_curve_to(cr, -10, 668, 14, 668, 28, 676);
        cairo_curve_to(cr, 46, 682, 50, 704, 40, 707);
        cairo_line_to(cr, -32, 707);
        cairo_close_path(cr);
        washAndInk(cr, rgbHex(0xb48a52), -32, 48);
        for (double y : {684.0, 694.0}) {
            cairo_move_to(cr, -24, y);
            cairo_line_to(cr, 30, y + 1);
        }
        inkLine(cr, 0.8, 0.35);
        break;
    }
}

}  // namespace

void paintBoots(cairo_t* cr, Boots boots) {
    // Centres at 443 and 517, matching the stockinged feet in paintBareFigure. Scaling by side
    // flips only the left boot.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, kCx + side * 37, 0);
        cairo_scale(cr, side, 1);
        paintBoot(cr, boots);
        cairo_restore(cr);
    }
}

}  // namespace likeness
