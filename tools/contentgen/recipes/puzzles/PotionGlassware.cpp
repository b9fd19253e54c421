// The potion puzzle's glass: the three bottles the player pours from, the
// tubes that carry each colour to the flask, the flask and the sample glass the
// game tints with the mixture and the target, and the jar of petals.
#include <cmath>
#include <string>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/art/objects/InkDrawing.h"
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

namespace pal = palette;
using namespace puzzlepaint;

namespace {

// Most of the glass pictures go in the first mixing folder; only the jar and petal pictures use
// the second.
const std::string kMixing = "content/images/minigames/1_1_mixing/";
const std::string kMixingJar = "content/images/minigames/6_4_mixing_diff/";

// Pure enough to read as red, green and blue at a glance, dulled to sit in the palette.
constexpr Rgb kLiquidRed = rgbHex(0xa8221d);
constexpr Rgb kLiquidGreen = rgbHex(0x2f8040);
constexpr Rgb kLiquidBlue = rgbHex(0x2b50a0);
// Deeper than the liquids, so petals do not read as the red tincture.
constexpr Rgb kPetal = rgbHex(0x9c2a3a);
// Used for every glass outline through strokeEdge and for the tubes' dark edge.
constexpr Rgb kGlassEdge = rgbHex(0x2c3936);

// One entry per bottle: name builds file names such as BottleRed.jpg and DotRed.jpg, and colour
// drives the liquid, the label's inner rule and the dot.
struct Liquid {
    const char* name;     // file-name part
    const char* label;    // on the bottle
    Rgb colour;
};
const Liquid kLiquids[] = {
    {"Red", "Rubra", kLiquidRed}, {"Green", "Viridis", kLiquidGreen}, {"Blue", "Caerulea", kLiquidBlue}};

// Glass over whatever is behind: a faint tint, darker rims and a long glint.
void paintGlass(cairo_t* cr, double x0, double x1) {
    // Fills the current path and keeps it (fill_preserve) so the caller can stroke the same
    // outline next. The horizontal gradient runs dark and half opaque at both rims, lightest at 20
    // % across and faintest at 60 %.
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 0.16, 0.22, 0.2, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.2, 0.75, 0.85, 0.82, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.55, 0.66, 0.63, 0.12);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0.1, 0.14, 0.13, 0.55);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

// Like paintGlass it keeps the path. Stops are the colour scaled by 0.45, 1.15 and 0.5, each times
// brightness. Example: the Over bottle passes 1.25, giving 0.5625, 1.4375 and 0.625.
void paintLiquid(cairo_t* cr, Rgb colour, double x0, double x1, double brightness) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    addStop(g, 0.0, scaleRgb(colour, 0.45 * brightness));
    addStop(g, 0.35, scaleRgb(colour, 1.15 * brightness));
    addStop(g, 1.0, scaleRgb(colour, 0.5 * brightness));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

// The stroke consumes the path, so anything drawn after this must build a new one.
void strokeEdge(cairo_t* cr, double width, double alpha = 0.9) {
    setSourceRgb(cr, kGlassEdge, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Draws a highlight that bows 2 px left at its thirds, with round caps; callers pass its width and
// alpha.
void glassGlint(cairo_t* cr, double x0, double y0, double x1, double y1, double width, double alpha) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 - 2, (y0 * 2 + y1) / 3, x1 - 2, (y0 + y1 * 2) / 3, x1, y1);
    cairo_set_source_rgba(cr, 1, 0.98, 0.9, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Bottle outline in a 140 x 250 box: cork, lip, long neck, broad shoulders.
void bottlePath(cairo_t* cr) {
    // The neck runs from y 40 to 78 between x 54 and 86, the shoulders flare to x 16 to 124 by y
    // 128, and the body ends in a rounded base at y 246. Closing the path draws the top edge under
    // the lip.
    cairo_move_to(cr, 54, 40);
    cairo_line_to(cr, 54, 78);
    cairo_curve_to(cr, 54, 92, 16, 96, 16, 128);
    cairo_line_to(cr, 16, 232);
    cairo_curve_to(cr, 16, 242, 22, 246, 32, 246);
    cairo_line_to(cr, 108, 246);
    cairo_curve_to(cr, 118, 246, 124, 242, 124, 232);
    cairo_line_to(cr, 124, 128);
    cairo_curve_to(cr, 124, 96, 86, 92, 86, 78);
    cairo_line_to(cr, 86, 40);
    cairo_close_path(cr);
}

// Builds the bottle in layers: the optional halo, a contact shadow, the liquid clipped to the
// bottle, a lighter surface ellipse, glass over the liquid, the outline, the lip, cork and pits,
// the label, the glints, and the optional candle light.
void paintBottle(cairo_t* cr, const Liquid& liquid, bool over) {
    if (over) {
        // The halo stays outside the glass, or the bottle would look filled with it.
        cairo_save(cr);
        // Under even-odd, the full box with the bottle and lip rectangle inside it leaves a clip
        // of the box minus the glass. The cork is not cut out; it is painted later over any halo
        // there.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, 0, 0, 140, 250);
        bottlePath(cr);
        cairo_rectangle(cr, 49, 32, 42, 10);
        cairo_clip(cr);
        paintGlow(cr, 14, 20, 112, 228, 40, 18, pal::kCandleGlow, 0.8);
        cairo_restore(cr);
    }
    paintContactShadow(cr, 76, 244, 62, 8, 0.55);
    // The liquid, up to the shoulders.
    cairo_save(cr);
    bottlePath(cr);
    cairo_clip(cr);
    // The liquid rectangle starts at y 112 and the bottle clip trims it, so the liquid fills the
    // shoulders and body but not the neck.
    cairo_rectangle(cr, 0, 112, 140, 140);
    paintLiquid(cr, liquid.colour, 16, 124, over ? 1.25 : 1.0);
    // Drops the rectangle that paintLiquid left on the path; otherwise the ellipse would join it
    // and the fill would cover the whole liquid again.
    cairo_new_path(cr);
    cairo_save(cr);
    // A unit circle scaled by 54 by 5 gives an ellipse from x 16 to 124, the body's full width, at
    // the liquid's surface line.
    cairo_translate(cr, 70, 112);
    cairo_scale(cr, 54, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, mixRgb(liquid.colour, ink::kWhite, 0.3), 0.9);
    cairo_fill(cr);
    // Lifts the bottle clip before the outline, so the edge stroke is not cut in half.
    cairo_restore(cr);
    // The glass fill goes over the liquid, darkening it towards the rims; then the outline is
    // stroked at 2.5 px.
    bottlePath(cr);
    paintGlass(cr, 16, 124);
    strokeEdge(cr, 2.5);
    // Lip and cork.
    roundedRectPath(cr, 49, 32, 42, 10, 3);
    // The lip reuses the glass gradient, spread only across its own 42 px width.
    paintGlass(cr, 49, 91);
    strokeEdge(cr, 2);
    roundedRectPath(cr, 56, 6, 28, 30, 4);
    cairo_pattern_t* cork = cairo_pattern_create_linear(56, 0, 84, 0);
    addStop(cork, 0.0, rgbHex(0x7a5532));
    addStop(cork, 0.4, rgbHex(0xc69a63));
    addStop(cork, 1.0, rgbHex(0x6a4628));
    cairo_set_source(cr, cork);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cork);
    strokeEdge(cr, 1.8);
    // The same seed is used for all three bottles' cork pits.
    const ValueNoise pits(0xC0CC);
    for (int i = 0; i < 12; ++i) {
        cairo_arc(cr, 60 + pits.hash(i, 0) * 20, 10 + pits.hash(i, 1) * 22, 0.9, 0, 2 * M_PI);
        setSourceRgb(cr, rgbHex(0x4a2e18), 0.7);
        cairo_fill(cr);
    }
    // The apothecary's label.
    roundedRectPath(cr, 32, 160, 76, 46, 3);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kSepia, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    roundedRectPath(cr, 35.5, 163.5, 69, 39, 2);
    setSourceRgb(cr, liquid.colour, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    paintTextCentred(cr, kHandFace, 19, liquid.label, 70, 190, pal::kInk);
    // The body glint is brighter under the pointer (0.75 against 0.55); the neck glint stays at
    // 0.5.
    glassGlint(cr, 27, 130, 25, 225, 4, over ? 0.75 : 0.55);
    glassGlint(cr, 60, 46, 60, 84, 2.5, 0.5);
    if (over) paintCandleLight(cr, 70, 150, 80, 0.18);
}

// The three tubes from their funnels down into the flask's neck, in each tube's
// own box (the game places them at (247, 77), (280, 54) and (280, 48)).
struct Tube {
    // width and height give the picture's size for the recipe.
    int width, height;
    double funnelX;  // centre of the funnel's mouth, whose rim is at y = 4
    // Builds the tube's open centreline; it is called again before each stroke, because every
    // stroke clears the path.
    void (*path)(cairo_t* cr);
    Rgb colour;
};

// Runs straight down from the funnel's stem at y 34, then curves right to (56, 172), near the foot
// of its 70 by 175 box.
void tube1Path(cairo_t* cr) {
    cairo_move_to(cr, 23, 34);
    cairo_line_to(cr, 23, 120);
    cairo_curve_to(cr, 23, 150, 54, 146, 56, 172);
}
void tube2Path(cairo_t* cr) {
    cairo_move_to(cr, 30, 34);
    cairo_line_to(cr, 30, 150);
    cairo_curve_to(cr, 30, 172, 40, 176, 40, 197);
}
void tube3Path(cairo_t* cr) {
    cairo_move_to(cr, 175, 34);
    cairo_line_to(cr, 175, 86);
    cairo_curve_to(cr, 175, 132, 58, 116, 55, 170);
    cairo_line_to(cr, 54, 202);
}

// Each funnelX equals its path's starting x (23, 30, 175), so the funnel's stem ends on top of the
// tube at y 34. The list order gives the names Tube1 to Tube3 and the red, green and blue colours.
const Tube kTubes[] = {
    {70, 175, 23, tube1Path, kLiquidRed},
    {60, 200, 30, tube2Path, kLiquidGreen},
    {200, 205, 175, tube3Path, kLiquidBlue},
};

// The mouth spans cx - 19 to cx + 19 at y 4 and narrows to a stem 10 px wide at y 34.
void funnelPath(cairo_t* cr, double cx) {
    cairo_move_to(cr, cx - 19, 4);
    cairo_curve_to(cr, cx - 19, 14, cx - 6, 20, cx - 5, 34);
    cairo_line_to(cr, cx + 5, 34);
    cairo_curve_to(cr, cx + 6, 20, cx + 19, 14, cx + 19, 4);
    cairo_close_path(cr);
}

// Draws a 12 px dark stroke, then an 8 px stroke in the tube's colour (or pale glass when
// inactive), leaving a 2 px dark edge each side. A 2 px highlight, the funnel, its rim ellipse
// and, when active, falling drops follow.
void paintTube(cairo_t* cr, const Tube& tube, bool active) {
    // Butt caps end the tube squarely at the funnel's stem and at the box edge, instead of adding
    // rounded ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    tube.path(cr);
    setSourceRgb(cr, kGlassEdge, 0.8);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    tube.path(cr);
    if (active) {
        setSourceRgb(cr, tube.colour, 1.0);
    } else {
        cairo_set_source_rgba(cr, 0.72, 0.8, 0.78, 0.55);
    }
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    tube.path(cr);
    cairo_set_source_rgba(cr, 1, 0.98, 0.9, active ? 0.45 : 0.6);
    cairo_set_line_width(cr, 2);
    cairo_save(cr);
    cairo_translate(cr, -2, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
    funnelPath(cr, tube.funnelX);
    // An active funnel is filled with the liquid and an idle one with plain glass, both across the
    // mouth's full 38 px width.
    if (active)
        paintLiquid(cr, tube.colour, tube.funnelX - 19, tube.funnelX + 19, 1.1);
    else
        paintGlass(cr, tube.funnelX - 19, tube.funnelX + 19);
    strokeEdge(cr, 2);
    // A 19 by 3.5 ellipse at y 4 forms the open mouth's rim.
    cairo_save(cr);
    cairo_translate(cr, tube.funnelX, 4);
    cairo_scale(cr, 19, 3.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    if (active)
        setSourceRgb(cr, mixRgb(tube.colour, ink::kWhite, 0.35));
    else
        cairo_set_source_rgba(cr, 0.2, 0.25, 0.24, 0.5);
    cairo_fill_preserve(cr);
    strokeEdge(cr, 1.5);
    if (active) {
        // Drops on their way down.
        for (int i = 0; i < 3; ++i) {
            // The three drops sit at funnelX - 8, funnelX and funnelX + 8, alternating y 11 and
            // 15.
            cairo_arc(cr, tube.funnelX - 8 + 8 * i, 11 + (i % 2) * 4, 2.2, 0, 2 * M_PI);
            setSourceRgb(cr, mixRgb(tube.colour, ink::kWhite, 0.5), 0.9);
            cairo_fill(cr);
        }
    }
}

// The flask and the sample glass are drawn white: the game tints them with the
// mixture and the target colour, so the centres show those colours exactly and
// the two can be compared side by side.
void paintFlask(cairo_t* cr, int, int) {
    // Neck of clear glass above the liquid.
    cairo_rectangle(cr, 66, 8, 38, 60);
    // The neck is only partly opaque, so it stays clear glass after the game's tint.
    cairo_set_source_rgba(cr, 0.9, 0.92, 0.92, 0.45);
    cairo_fill(cr);
    // The liquid fills the round body.
    cairo_arc(cr, 85, 122, 73, 0, 2 * M_PI);
    // The gradient's inner circle sits up and left of the body's centre. It stays fully opaque:
    // white, 0.97 grey at 70 %, and 0.72 at the rim, so the tint darkens only towards the edge.
    cairo_pattern_t* body = cairo_pattern_create_radial(70, 105, 10, 85, 122, 76);
    cairo_pattern_add_color_stop_rgba(body, 0.0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(body, 0.7, 0.97, 0.97, 0.97, 1);
    cairo_pattern_add_color_stop_rgba(body, 1.0, 0.72, 0.72, 0.72, 1);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // Outline of the whole flask.
    cairo_move_to(cr, 66, 8);
    cairo_line_to(cr, 66, 52);
    // Runs the long way round, from just left of the top, down the left side, across the bottom
    // and up the right. The gap at the top matches the neck: 75 * sin(0.26) is about 19.3, so the
    // arc ends near x 65.7 and 104.3, beside the neck walls at 66 and 104.
    cairo_arc_negative(cr, 85, 122, 75, -M_PI / 2 - 0.26, -M_PI / 2 + 0.26);
    cairo_line_to(cr, 104, 8);
    cairo_set_source_rgba(cr, 0.22, 0.22, 0.22, 1);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The lip band spans x 60 to 110, 6 px wider than the neck on each side.
    roundedRectPath(cr, 60, 2, 50, 9, 3);
    cairo_set_source_rgba(cr, 0.85, 0.85, 0.85, 0.8);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.22, 0.22, 0.22, 1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Scale marks etched on the glass.
    for (int i = 0; i < 4; ++i) {
        // Four marks 18 px apart, at y 96 to 150, on the body's right side, which reaches x 158.
        cairo_move_to(cr, 126, 96 + i * 18);
        cairo_line_to(cr, 138, 96 + i * 18);
    }
    cairo_set_source_rgba(cr, 0.3, 0.3, 0.3, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Uses the same white-centred, fully opaque gradient as the flask, on a disc of radius 50 in a 110
// px box. A fainter inner ring at radius 44 frames the compared colour.
void paintSampleGlass(cairo_t* cr, int, int) {
    cairo_arc(cr, 55, 55, 50, 0, 2 * M_PI);
    cairo_pattern_t* disc = cairo_pattern_create_radial(45, 45, 8, 55, 55, 52);
    cairo_pattern_add_color_stop_rgba(disc, 0.0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(disc, 0.7, 0.97, 0.97, 0.97, 1);
    cairo_pattern_add_color_stop_rgba(disc, 1.0, 0.74, 0.74, 0.74, 1);
    cairo_set_source(cr, disc);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(disc);
    cairo_set_source_rgba(cr, 0.22, 0.22, 0.22, 1);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, 55, 55, 44, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 0.5);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void paintDot(cairo_t* cr, Rgb colour) {
    // The bead fills a 28 px box with 3 px to spare; its highlight starts up and left at (10, 10).
    cairo_arc(cr, 14, 14, 11, 0, 2 * M_PI);
    cairo_pattern_t* bead = cairo_pattern_create_radial(10, 10, 1, 14, 14, 12);
    addStop(bead, 0.0, mixRgb(colour, ink::kWhite, 0.6));
    addStop(bead, 0.5, colour);
    addStop(bead, 1.0, scaleRgb(colour, 0.5));
    cairo_set_source(cr, bead);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(bead);
    strokeEdge(cr, 1.5);
}

// Traces a pointed leaf along +x from its base at the origin to its tip at length, symmetric about
// the x axis, so the caller sets position and angle with a transform.
void petalPath(cairo_t* cr, double length) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.45, -length * 0.5, length, -length * 0.3, length, 0);
    cairo_curve_to(cr, length, length * 0.3, length * 0.45, length * 0.5, 0, 0);
    cairo_close_path(cr);
}

// Rotates about the petal's base. The gradient runs dark at the base, brightest at 60 % and pale
// at the tip, and a faint midrib runs from 2 px out to 70 % of the length.
void paintPetal(cairo_t* cr, double x, double y, double length, double degrees, double shade) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * M_PI / 180.0);
    petalPath(cr, length);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, length, 0);
    addStop(g, 0.0, scaleRgb(kPetal, 0.55 * shade));
    addStop(g, 0.6, scaleRgb(kPetal, 1.15 * shade));
    addStop(g, 1.0, mixRgb(kPetal, ink::kWhite, 0.25));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setSourceRgb(cr, pal::kInk, 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, length * 0.7, 0);
    setSourceRgb(cr, pal::kInk, 0.3);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Petals heaped inside the rectangle, placed from a fixed seed.
void paintPetalHeap(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed) {
    // Each petal draws five hash channels: position within the w by h box, length from 14, angle
    // in degrees and shade from 0.75.
    const ValueNoise noise(seed);
    for (int i = 0; i < count; ++i)
        paintPetal(cr, x + noise.hash(i, 0) * w, y + noise.hash(i, 1) * h, 14 + noise.hash(i, 2) * 10,
                   noise.hash(i, 3) * 360, 0.75 + noise.hash(i, 4) * 0.4);
}

// The jar body with its top-left corner at (x, y): 92 x 92.
void paintJarBody(cairo_t* cr, double x, double y, bool open) {
    // The petals are clipped to the jar's rounded body. The heap's box starts 6 px left of the jar
    // and 22 px down, so the clip trims its overhang.
    paintContactShadow(cr, x + 48, y + 90, 50, 8, 0.55);
    cairo_save(cr);
    roundedRectPath(cr, x, y, 92, 92, 14);
    cairo_clip(cr);
    paintPetalHeap(cr, x - 6, y + 22, 100, 74, 40, 0xFE7A1);
    cairo_restore(cr);
    roundedRectPath(cr, x, y, 92, 92, 14);
    paintGlass(cr, x, x + 92);
    strokeEdge(cr, 2.5);
    // The neck of the jar.
    roundedRectPath(cr, x + 8, y - 8, 76, 12, 4);
    paintGlass(cr, x + 8, x + 84);
    strokeEdge(cr, 2);
    // An open jar shows a dark mouth: a 36 by 5 ellipse centred on the 76 px neck, at x + 46.
    if (open) {
        cairo_save(cr);
        cairo_translate(cr, x + 46, y - 2);
        cairo_scale(cr, 36, 5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.04, 0.75);
        cairo_fill(cr);
    }
    glassGlint(cr, x + 12, y + 16, x + 11, y + 76, 3.5, 0.55);
}

// Draws the lid centred on (cx, cy) and turned by degrees. It is a 100 by 20 brass band with nine
// knurl lines from -42 to 42 and a knob on top spanning y -20 to -8.
void paintJarLid(cairo_t* cr, double cx, double cy, double degrees) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * M_PI / 180.0);
    roundedRectPath(cr, -50, -10, 100, 20, 5);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -10, 0, 10);
    addStop(g, 0.0, pal::kBrassLight);
    addStop(g, 0.5, pal::kBrass);
    addStop(g, 1.0, pal::kBrassDark);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setSourceRgb(cr, pal::kInk, 0.85);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    for (int i = -4; i <= 4; ++i) {
        cairo_move_to(cr, i * 10.5, -8);
        cairo_line_to(cr, i * 10.5, 8);
    }
    setSourceRgb(cr, pal::kBrassDark, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundedRectPath(cr, -12, -20, 24, 12, 4);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk, 0.85);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintClosedJar(cairo_t* cr, int, int) {
    // In the 120 by 130 picture the body spans x 14 to 106 and y 34 to 126; the lid's centre x 60
    // equals the body's centre, 14 + 46.
    paintJarBody(cr, 14, 34, false);
    paintJarLid(cr, 60, 22, 0);
}

// Open, the jar stands where the closed one did: the game puts it 11 pixels
// left and 29 up, and the lid leans against it.
void paintOpenJar(cairo_t* cr, bool over) {
    // The clip is the box minus a rounded rectangle from y 55, covering both the neck (which
    // starts 8 px above the body) and the body, so the halo stays outside the glass.
    if (over) {
        cairo_save(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, 0, 0, 140, 160);
        roundedRectPath(cr, 25, 55, 92, 100, 14);
        cairo_clip(cr);
        paintGlow(cr, 18, 40, 104, 120, 20, 18, pal::kCandleGlow, 0.85);
        cairo_restore(cr);
    }
    // Matches the closed jar: with the picture moved 11 px left and 29 up, (25, 63) lands on (14,
    // 34), where the closed body sits.
    paintJarBody(cr, 25, 63, true);
    // The lid is drawn after the body at 28 degrees, so it overlaps the jar's right shoulder as it
    // leans.
    paintJarLid(cr, 84, 30, 28);
    if (over) {
        // Under the pointer, two petals lift out of the open mouth.
        paintPetal(cr, 58, 44, 18, -70, 1.1);
        paintPetal(cr, 72, 36, 16, -110, 1.0);
        paintCandleLight(cr, 70, 90, 70, 0.2);
    }
}

// A single hash t sets both height and spread, so petals near the top stay close together and
// lower ones scatter. Example at w 150, h 110: t = 0 gives y 8 within 20 px of x 67; t = 0.5 gives
// y 48 within 44.5 px.
void paintPetalsPouring(cairo_t* cr, int w, int h) {
    // A stream of petals falling into the flask, denser towards its mouth.
    const ValueNoise noise(0x9E7A15);
    for (int i = 0; i < 26; ++i) {
        const double t = noise.hash(i, 0);
        const double spread = 20 + t * (w / 2.0 - 26);
        const double x = w / 2.0 + (noise.hash(i, 1) - 0.5) * 2 * spread - 8;
        const double y = 8 + t * (h - 30);
        paintPetal(cr, x, y, 12 + noise.hash(i, 2) * 9, noise.hash(i, 3) * 360, 0.8 + noise.hash(i, 4) * 0.35);
    }
}

void add(RecipeRegistry& registry, const std::string& path, int w, int h,
         std::function<void(cairo_t*, int, int)> draw) {
    // Moves the drawing function into the recipe, so callers can pass lambdas or plain functions
    // alike.
    registry.add(path, PictureRecipe{w, h, std::move(draw)});
}

}  // namespace

// Registers three pictures per liquid, plain and Active pictures per tube, then the flask, the
// sample glass, the jars and the falling petals.
void addPotionGlasswareRecipes(RecipeRegistry& registry) {
    for (const Liquid& liquid : kLiquids) {
        // The lambdas hold pointers into the namespace-scope array, which lives for the whole
        // program, so the pointers stay valid whenever a recipe runs.
        const Liquid* l = &liquid;
        add(registry, kMixing + "Bottle" + liquid.name + ".jpg", 140, 250,
            [l](cairo_t* cr, int, int) { paintBottle(cr, *l, false); });
        add(registry, kMixing + "Bottle" + liquid.name + "Over.jpg", 140, 250,
            [l](cairo_t* cr, int, int) { paintBottle(cr, *l, true); });
        add(registry, kMixing + "Dot" + liquid.name + ".jpg", 28, 28,
            [l](cairo_t* cr, int, int) { paintDot(cr, l->colour); });
    }
    // The count of 3 matches the three entries of kTubes; i + 1 gives the names Tube1 to Tube3.
    for (int i = 0; i < 3; ++i) {
        const Tube* t = &kTubes[i];
        const std::string name = kMixing + "Tube" + std::to_string(i + 1);
        add(registry, name + ".jpg", t->width, t->height, [t](cairo_t* cr, int, int) { paintTube(cr, *t, false); });
        add(registry, name + "Active.jpg", t->width, t->height,
            [t](cairo_t* cr, int, int) { paintTube(cr, *t, true); });
    }
    add(registry, kMixing + "Playground.jpg", 170, 200, paintFlask);
    add(registry, kMixing + "Target.jpg", 110, 110, paintSampleGlass);
    // The closed jar is smaller (120 by 130) than the open ones (140 by 160), which need room for
    // the leaning lid and the halo.
    add(registry, kMixingJar + "Jar.jpg", 120, 130, paintClosedJar);
    add(registry, kMixingJar + "JarOpen.jpg", 140, 160, [](cairo_t* cr, int, int) { paintOpenJar(cr, false); });
    add(registry, kMixingJar + "JarOver.jpg", 140, 160, [](cairo_t* cr, int, int) { paintOpenJar(cr, true); });
    add(registry, kMixingJar + "Petals.jpg", 150, 110, paintPetalsPouring);
}
