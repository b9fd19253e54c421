// What a gentleman or a lady carries or wears.
#include <cmath>

#include "tools/contentgen/art/objects/ObjectFamilies.h"

using namespace ink;
namespace pal = palette;

namespace {

// Parts are painted back to front (rear brim, crown, crown top, band, front brim lip), so each
// later fill hides the joins of the earlier ones.
void drawTopHat(cairo_t* cr) {
    const Rgb felt = mixRgb(pal::kInkSoft, pal::kSlateBlue, 0.25);
    // Back half of the brim.
    ellipse(cr, 50, 76, 44, 12);
    shade(cr, felt, 50, 64, 50, 88);
    outline(cr);
    // Tall crown, a little wider at the top.
    cairo_move_to(cr, 26, 16);
    cairo_line_to(cr, 29, 76);
    cairo_curve_to(cr, 36, 82, 64, 82, 71, 76);
    cairo_line_to(cr, 74, 16);
    cairo_close_path(cr);
    shade(cr, felt, 26, 40, 74, 40);
    outline(cr);
    ellipse(cr, 50, 16, 24, 6);
    shade(cr, mixRgb(felt, kWhite, 0.15), 30, 10, 70, 22);
    outline(cr);
    // Oxblood band round the crown.
    cairo_move_to(cr, 28.2, 60);
    cairo_curve_to(cr, 36, 66, 64, 66, 71.8, 60);
    cairo_line_to(cr, 71.3, 70);
    cairo_curve_to(cr, 64, 76, 36, 76, 28.7, 70);
    cairo_close_path(cr);
    shade(cr, pal::kOxblood, 28, 60, 72, 76);
    outline(cr, 1.8);
    // Front lip of the brim curling up.
    cairo_move_to(cr, 6, 74);
    cairo_curve_to(cr, 20, 96, 80, 96, 94, 74);
    cairo_curve_to(cr, 84, 84, 16, 84, 6, 74);
    cairo_close_path(cr);
    shade(cr, felt, 50, 80, 50, 92);
    outline(cr);
    glint(cr, 34, 22, 36, 56, -1, 3.0);
    glint(cr, 20, 88, 40, 91, 0, 1.6);
}

void drawGlove(cairo_t* cr) {
    const Rgb leather = mixRgb(pal::kSepia, pal::kSepiaLight, 0.4);
    // Fingers, each its own rounded tube behind the palm.
    const double fingers[4][4] = {{30, 18, 10, 40}, {41, 10, 10, 46}, {52, 14, 10, 42}, {63, 24, 9, 34}};
    // Each row is x, y, width, height, and a corner radius of half the width rounds the fingertip
    // fully. The fingers come before the thumb and palm so that those cover the fingers' lower
    // ends.
    for (const auto& f : fingers) {
        roundRect(cr, f[0], f[1], f[2], f[3], f[2] / 2.0);
        shade(cr, leather, f[0], f[1], f[0] + f[2], f[1]);
        outline(cr, 2.2);
    }
    // Thumb reaching out to the left.
    cairo_move_to(cr, 32, 70);
    cairo_curve_to(cr, 24, 64, 16, 54, 12, 46);
    cairo_curve_to(cr, 9, 40, 17, 35, 21, 41);
    cairo_curve_to(cr, 26, 48, 30, 52, 36, 54);
    cairo_close_path(cr);
    shade(cr, leather, 12, 40, 36, 70);
    outline(cr, 2.2);
    // Palm, outlined on its sides only so the fingers run into it.
    cairo_move_to(cr, 30, 48);
    cairo_curve_to(cr, 29, 62, 30, 72, 34, 80);
    cairo_line_to(cr, 68, 80);
    cairo_curve_to(cr, 72, 70, 72, 60, 72, 50);
    cairo_curve_to(cr, 60, 52, 40, 50, 30, 48);
    cairo_close_path(cr);
    shade(cr, leather, 30, 48, 72, 80);
    // The palm is filled but not outlined; the path is then cleared and only its two side curves
    // are retraced and outlined, so no line crosses the top where the fingers join or the bottom
    // that the cuff covers.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 48);
    cairo_curve_to(cr, 29, 62, 30, 72, 34, 80);
    cairo_move_to(cr, 68, 80);
    cairo_curve_to(cr, 72, 70, 72, 60, 72, 50);
    outline(cr, 2.2);
    // Stitched seams along the back of the hand.
    const double dash[] = {2.0, 2.0};
    // The dash stays on the context until it is cleared, so it is switched off right after the
    // seams; otherwise the cuff and button outlines would be dashed too.
    cairo_set_dash(cr, dash, 2, 0.0);
    for (double x : {44.0, 52.0, 60.0}) line(cr, x, 54, x - 1, 74);
    stroke(cr, pal::kPaperShade, 1.0);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    // Cuff.
    roundRect(cr, 30, 78, 42, 14, 4);
    shade(cr, pal::kOxblood, 30, 78, 72, 92);
    outline(cr);
    ellipse(cr, 64, 85, 2.2, 2.2);
    shade(cr, pal::kBrass, 62, 83, 66, 87);
    outline(cr, 1.0);
    glint(cr, 33, 22, 33, 46, 0, 1.6);
    glint(cr, 35, 56, 36, 72, 0, 2.0);
}

void drawSpectacles(cairo_t* cr) {
    // Open arms receding behind, as if the pair lies on a desk seen from above.
    for (int pass = 0; pass < 2; ++pass) {
        // Both arms are traced twice, first as a 4.6-wide ink stroke and then as a 2.0 brass one
        // over it, leaving 1.3 units of ink on each side of the brass.
        cairo_move_to(cr, 12, 52);
        cairo_curve_to(cr, 14, 40, 18, 26, 24, 16);
        cairo_curve_to(cr, 26, 12, 30, 12, 31, 16);
        cairo_move_to(cr, 88, 52);
        cairo_curve_to(cr, 86, 40, 82, 26, 76, 16);
        cairo_curve_to(cr, 74, 12, 70, 12, 69, 16);
        if (pass == 0) stroke(cr, pal::kInk, 4.6);
        else stroke(cr, pal::kBrass, 2.0);
    }
    for (double cx : {28.0, 72.0}) {
        ellipse(cr, cx, 56, 19, 18);
        // The gradient runs from a small circle up and left of the lens centre, at (cx − 6, 50),
        // out to radius 20 about the centre, just beyond the lens's 19 by 18 size.
        cairo_pattern_t* p = cairo_pattern_create_radial(cx - 6, 50, 1, cx, 56, 20);
        addStop(p, 0.0, kWhite, 0.8);
        addStop(p, 1.0, kGlass, 0.6);
        cairo_set_source(cr, p);
        // fill_preserve keeps the lens path for the ink rim. The pattern can be destroyed at once
        // because the context holds its own reference while the pattern is the source.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        stroke(cr, pal::kInk, 6.0);
        // The ellipse is rebuilt because the stroke consumed the path; a 3.2 brass ring over the
        // 6.0 ink leaves 1.4 units of ink on each side.
        ellipse(cr, cx, 56, 19, 18);
        stroke(cr, pal::kBrass, 3.2);
        // With y pointing down, angles 1.1π to 1.45π lie left of and above the centre, which puts
        // the highlight at the upper left of each lens.
        cairo_arc(cr, cx, 56, 12, M_PI * 1.1, M_PI * 1.45);
        stroke(cr, kWhite, 2.4, 0.9);
    }
    // Bridge.
    cairo_move_to(cr, 46, 52);
    cairo_curve_to(cr, 47, 44, 53, 44, 54, 52);
    stroke(cr, pal::kInk, 4.6);
    cairo_move_to(cr, 46, 52);
    cairo_curve_to(cr, 47, 44, 53, 44, 54, 52);
    stroke(cr, pal::kBrass, 2.0);
}

void drawPocketWatch(cairo_t* cr) {
    // A few links of chain running off to the lower right.
    for (int i = 0; i < 4; ++i) {
        // The link path is built inside save/restore, so the translation and alternating rotation
        // only place the path, and the stroke after restore uses an untransformed pen. Each link
        // is built twice, once for ink and once for brass. Link i sits at (74 + 5.5i, 74 + 6i), so
        // the fourth is at (90.5, 92).
        cairo_save(cr);
        cairo_translate(cr, 74 + i * 5.5, 74 + i * 6);
        cairo_rotate(cr, (i % 2) ? 0.9 : -0.5);
        ellipse(cr, 0, 0, 4.2, 2.6);
        cairo_restore(cr);
        stroke(cr, pal::kInk, 3.2);
        cairo_save(cr);
        cairo_translate(cr, 74 + i * 5.5, 74 + i * 6);
        cairo_rotate(cr, (i % 2) ? 0.9 : -0.5);
        ellipse(cr, 0, 0, 4.2, 2.6);
        cairo_restore(cr);
        stroke(cr, pal::kBrassLight, 1.4);
    }
    // Bow and crown on top.
    ellipse(cr, 50, 13, 9, 8);
    ellipse(cr, 50, 13, 5.5, 4.5);
    // Under the even-odd rule the inner ellipse cuts the hole in the bow, so the rule goes back to
    // winding before the crown and case are filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(cr, pal::kBrass, 42, 5, 58, 21);
    outline(cr, 2.0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundRect(cr, 45, 18, 10, 10, 2);
    shade(cr, pal::kBrass, 45, 18, 55, 28);
    outline(cr, 2.0);
    // Case and dial.
    ellipse(cr, 50, 56, 32, 32);
    shadeRound(cr, pal::kBrass, 40, 44, 40);
    outline(cr);
    ellipse(cr, 50, 56, 25, 25);
    shade(cr, kPorcelain, 30, 36, 70, 80);
    outline(cr, 1.8);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6.0;
        // Ticks end at radius 22. Every third one, at angles 0, π/2, π and 3π/2, starts at 17
        // instead of 19.5, so the quarter ticks are twice as long (5 against 2.5).
        const double r0 = (i % 3 == 0) ? 17.0 : 19.5;
        line(cr, 50 + r0 * std::cos(a), 56 + r0 * std::sin(a), 50 + 22 * std::cos(a), 56 + 22 * std::sin(a));
    }
    stroke(cr, pal::kInk, 1.6);
    // Hands at ten past ten.
    line(cr, 50, 56, 50 + 11 * std::cos(-2.6), 56 + 11 * std::sin(-2.6));
    stroke(cr, pal::kInk, 2.6);
    line(cr, 50, 56, 50 + 17 * std::cos(-0.55), 56 + 17 * std::sin(-0.55));
    stroke(cr, pal::kInk, 1.8);
    ellipse(cr, 50, 56, 2, 2);
    flat(cr, pal::kBrassDark);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 56, 20, M_PI * 1.05, M_PI * 1.4);
    stroke(cr, kWhite, 2.4, 0.8);
    glint(cr, 24, 64, 30, 80, -2, 2.4);
}

void drawRing(cairo_t* cr) {
    // Gold band seen at an angle: back edge, then the front over it.
    ellipse(cr, 50, 62, 36, 24);
    ellipse(cr, 50, 62, 27, 16);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(cr, pal::kBrass, 14, 40, 86, 86);
    outline(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The highlight is an arc of a unit circle scaled to 31.5 by 20, midway between the band's
    // inner and outer sizes. Restoring before the stroke keeps the 2.2 width from being stretched.
    // Angles 0.2π to 0.8π give the lower, front half.
    cairo_save(cr);
    cairo_translate(cr, 50, 62);
    cairo_scale(cr, 31.5, 20);
    cairo_arc(cr, 0, 0, 1, M_PI * 0.2, M_PI * 0.8);
    cairo_restore(cr);
    stroke(cr, pal::kBrassLight, 2.2, 0.8);
    // Claw setting and the stone.
    cairo_move_to(cr, 36, 42);
    cairo_line_to(cr, 40, 30);
    cairo_line_to(cr, 60, 30);
    cairo_line_to(cr, 64, 42);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 36, 30, 64, 42);
    outline(cr, 2.0);
    cairo_move_to(cr, 38, 30);
    cairo_line_to(cr, 44, 16);
    cairo_line_to(cr, 56, 16);
    cairo_line_to(cr, 62, 30);
    cairo_line_to(cr, 50, 38);
    cairo_close_path(cr);
    shade(cr, mixRgb(pal::kOxblood, kAppleRed, 0.5), 40, 16, 60, 36);
    outline(cr, 2.0);
    // Facets.
    cairo_move_to(cr, 38, 30);
    cairo_line_to(cr, 62, 30);
    cairo_move_to(cr, 44, 16);
    cairo_line_to(cr, 47, 30);
    cairo_line_to(cr, 50, 38);
    cairo_move_to(cr, 56, 16);
    cairo_line_to(cr, 53, 30);
    cairo_line_to(cr, 50, 38);
    stroke(cr, pal::kOxblood, 1.0);
    cairo_move_to(cr, 45, 18);
    cairo_line_to(cr, 47, 28);
    stroke(cr, kWhite, 1.6, 0.8);
    sparkle(cr, 57, 19, 1.6);
    glint(cr, 20, 60, 30, 46, 3, 2.2);
}

void drawUmbrella(cairo_t* cr) {
    // Shaft and crook handle.
    line(cr, 50, 20, 50, 80);
    stroke(cr, pal::kInk, 5.0);
    line(cr, 50, 20, 50, 80);
    stroke(cr, kSteel, 2.4);
    cairo_move_to(cr, 50, 74);
    cairo_line_to(cr, 50, 84);
    cairo_arc_negative(cr, 42, 84, 8, 0.0, M_PI);
    stroke(cr, pal::kInk, 8.0);
    cairo_move_to(cr, 50, 74);
    cairo_line_to(cr, 50, 84);
    cairo_arc_negative(cr, 42, 84, 8, 0.0, M_PI);
    stroke(cr, pal::kWood, 4.6);
    // Canopy with a scalloped hem between the ribs.
    const int panels = 6;
    cairo_move_to(cr, 8, 52);
    cairo_curve_to(cr, 10, 26, 30, 12, 50, 12);
    cairo_curve_to(cr, 70, 12, 90, 26, 92, 52);
    // The hem runs from the canopy's right end at (92, 52) back leftward, one scallop per panel.
    // With six panels, i = 6 ends at x1 = 78 with controls around xm = 85, and i = 1 ends at x1 =
    // 8, where close_path meets the start.
    for (int i = panels; i > 0; --i) {
        const double x1 = 8 + 84.0 * (i - 1) / panels;
        const double xm = 8 + 84.0 * (i - 0.5) / panels;
        cairo_curve_to(cr, xm + 4, 45, xm - 4, 45, x1, 52);
    }
    cairo_close_path(cr);
    shade(cr, pal::kSlateBlue, 20, 14, 80, 52);
    outline(cr);
    // Ribs fanning from the tip.
    for (int i = 1; i < panels; ++i) {
        // Ribs fall on the inner panel boundaries, x = 22, 36, 50, 64 and 78. The middle one has
        // both control points at x 50, so it drops straight.
        const double x = 8 + 84.0 * i / panels;
        cairo_move_to(cr, 50, 13);
        cairo_curve_to(cr, 50 + (x - 50) * 0.5, 18, x - (x - 50) * 0.05, 34, x, 52);
    }
    stroke(cr, scaleRgb(pal::kSlateBlue, 0.55), 1.4);
    line(cr, 50, 12, 50, 5);
    stroke(cr, pal::kInk, 3.0);
    glint(cr, 18, 40, 36, 20, 3, 2.4);
}

void drawPipe(cairo_t* cr) {
    // Curling smoke.
    cairo_move_to(cr, 72, 30);
    cairo_curve_to(cr, 64, 22, 80, 18, 72, 10);
    cairo_move_to(cr, 80, 28);
    cairo_curve_to(cr, 76, 22, 88, 16, 82, 8);
    stroke(cr, pal::kSepiaLight, 1.8, 0.8);
    // Stem from the mouthpiece, curving down to the bowl.
    cairo_move_to(cr, 8, 52);
    // The stem goes down first, so the bowl drawn later covers its right end at x 60 and the bit
    // drawn next covers its mouth end.
    cairo_curve_to(cr, 24, 52, 40, 68, 60, 70);
    cairo_line_to(cr, 60, 78);
    cairo_curve_to(cr, 38, 76, 22, 62, 8, 60);
    cairo_close_path(cr);
    shade(cr, pal::kWoodLight, 8, 52, 8, 62);
    outline(cr);
    // Vulcanite bit at the mouth end.
    cairo_move_to(cr, 8, 52);
    cairo_curve_to(cr, 14, 52, 20, 54, 24, 56);
    cairo_line_to(cr, 22, 64);
    cairo_curve_to(cr, 18, 62, 12, 60, 8, 60);
    cairo_close_path(cr);
    shade(cr, pal::kInkSoft, 8, 52, 24, 64);
    outline(cr, 2.0);
    // Bowl.
    cairo_move_to(cr, 60, 38);
    cairo_line_to(cr, 60, 76);
    cairo_curve_to(cr, 62, 90, 88, 90, 90, 76);
    cairo_line_to(cr, 90, 38);
    cairo_close_path(cr);
    shade(cr, pal::kWood, 60, 40, 90, 40);
    outline(cr);
    ellipse(cr, 75, 38, 15, 5);
    shade(cr, pal::kWoodLight, 60, 33, 90, 43);
    outline(cr, 2.2);
    ellipse(cr, 75, 38.5, 11, 3.2);
    shadeRound(cr, pal::kCandleGlow, 75, 38, 10);
    cairo_new_path(cr);
    ellipse(cr, 75, 39, 9, 2.4);
    flat(cr, pal::kInkSoft, 0.7);
    cairo_new_path(cr);
    // Grain and a band.
    for (double x : {68.0, 78.0, 84.0}) {
        cairo_move_to(cr, x, 46);
        cairo_curve_to(cr, x - 2, 58, x + 2, 68, x, 80);
    }
    stroke(cr, pal::kWoodDark, 1.0, 0.7);
    glint(cr, 64, 46, 64, 74, 0, 2.4);
    glint(cr, 28, 60, 44, 68, 0, 1.6);
}

void drawPerfumeBottle(cairo_t* cr) {
    // Rubber bulb on a silk cord, joined to the atomiser nozzle.
    cairo_move_to(cr, 58, 24);
    cairo_curve_to(cr, 70, 20, 72, 30, 78, 34);
    stroke(cr, pal::kInk, 4.0);
    cairo_move_to(cr, 58, 24);
    cairo_curve_to(cr, 70, 20, 72, 30, 78, 34);
    stroke(cr, pal::kBrassLight, 1.6);
    ellipse(cr, 82, 44, 9, 11);
    shadeRound(cr, pal::kOxblood, 79, 40, 12);
    outline(cr);
    // Tassel hanging from the bulb.
    line(cr, 82, 55, 82, 62);
    stroke(cr, pal::kBrassDark, 1.4);
    cairo_move_to(cr, 82, 60);
    cairo_line_to(cr, 77, 80);
    cairo_line_to(cr, 87, 80);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 77, 60, 87, 80);
    outline(cr, 1.6);
    for (double x : {79.5, 82.0, 84.5}) line(cr, 82, 64, x, 79);
    stroke(cr, pal::kBrassDark, 0.8);
    // Faceted glass body holding a rose-tinted scent.
    cairo_move_to(cr, 34, 40);
    cairo_line_to(cr, 58, 40);
    cairo_line_to(cr, 72, 58);
    cairo_line_to(cr, 64, 88);
    cairo_line_to(cr, 28, 88);
    cairo_line_to(cr, 20, 58);
    cairo_close_path(cr);
    shade(cr, mixRgb(kGlass, pal::kSlateBlue, 0.35), 20, 40, 72, 88);
    outline(cr);
    // The scent's corners sit inside the glass. At y 64 the left edge, running from (20, 58) to
    // (28, 88), is at x 21.6, so the fill's x 22 stays within it.
    cairo_move_to(cr, 22, 64);
    cairo_line_to(cr, 70, 64);
    cairo_line_to(cr, 64, 86);
    cairo_line_to(cr, 28, 86);
    cairo_close_path(cr);
    flat(cr, mixRgb(kShell, pal::kOxblood, 0.3), 0.65);
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 40);
    cairo_line_to(cr, 40, 58);
    cairo_line_to(cr, 52, 58);
    cairo_line_to(cr, 58, 40);
    cairo_move_to(cr, 20, 58);
    cairo_line_to(cr, 72, 58);
    cairo_move_to(cr, 40, 58);
    cairo_line_to(cr, 36, 88);
    cairo_move_to(cr, 52, 58);
    cairo_line_to(cr, 56, 88);
    stroke(cr, pal::kSlateBlue, 1.0, 0.8);
    // Brass collar and nozzle.
    roundRect(cr, 38, 28, 16, 13, 2);
    shade(cr, pal::kBrass, 38, 28, 54, 41);
    outline(cr, 2.2);
    roundRect(cr, 52, 21, 8, 6, 1.5);
    shade(cr, pal::kBrass, 52, 21, 60, 27);
    outline(cr, 1.6);
    glint(cr, 26, 60, 30, 80, 0, 2.6);
    glint(cr, 36, 44, 40, 54, 0, 1.8);
    sparkle(cr, 78, 39, 1.6);
}

}  // namespace

// Each entry wraps its draw function in guardedDraw, so the functions above may change the
// transform, source, dash or fill rule without putting them back for the caller.
void addPersonalObjects(std::vector<DrawnObject>& out) {
    out.push_back({"top_hat", "Top hat", guardedDraw<drawTopHat>});
    out.push_back({"glove", "Glove", guardedDraw<drawGlove>});
    out.push_back({"spectacles", "Spectacles", guardedDraw<drawSpectacles>});
    out.push_back({"pocket_watch", "Pocket watch", guardedDraw<drawPocketWatch>});
    out.push_back({"ring", "Ring", guardedDraw<drawRing>});
    out.push_back({"umbrella", "Umbrella", guardedDraw<drawUmbrella>});
    out.push_back({"pipe", "Pipe", guardedDraw<drawPipe>});
    out.push_back({"perfume_bottle", "Perfume bottle", guardedDraw<drawPerfumeBottle>});
}
