/*
 * Draws the shared pieces of generated art with cairo and wraps drawing lambdas into PictureRecipe
 * values sized in pixels. Glyph shapes are built as paths by private helpers (arrowPath,
 * circularArrow) and painted by fillWithEdge or strokeWithEdge, which both add a dark ink outline.
 * drawGlyph, drawLibraryObject and drawLettering are then composed by the button, panel and
 * backdrop recipes. Each recipe's lambda captures its arguments by value and runs only when the
 * recipe is drawn, against a context of the recipe's size. SharedPicture draws one large picture
 * on first request, and pictureTile cuts recipes from it.
 */
#include "tools/contentgen/recipes/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/art/ObjectLibrary.h"
#include "tools/contentgen/fonts/TextMask.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Adds a block arrow to the current path without painting it, centred on (cx, cy) and pointing
// along angle: 0 is +x, and -π/2 is up because y grows downward. The shape runs 0.9·s from tail to
// tip, with a head 0.8·s tall and a shaft 0.32·s tall; for s = 40 the tip is 18 px ahead of the
// centre.
void arrowPath(cairo_t* cr, double cx, double cy, double s, double angle) {
    // cairo keeps path points in device space, so the path outlives cairo_restore while the
    // translate and rotate are undone for the caller.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, s * 0.45, 0);
    cairo_line_to(cr, -s * 0.05, -s * 0.4);
    cairo_line_to(cr, -s * 0.05, -s * 0.16);
    cairo_line_to(cr, -s * 0.45, -s * 0.16);
    cairo_line_to(cr, -s * 0.45, s * 0.16);
    cairo_line_to(cr, -s * 0.05, s * 0.16);
    cairo_line_to(cr, -s * 0.05, s * 0.4);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Fills the current path in colour, then outlines the same path in ink at 85% opacity.
// fill_preserve keeps the path for the stroke, and because the stroke is centred on the outline it
// covers edge/2 of the fill.
void fillWithEdge(cairo_t* cr, Rgb colour, double edge) {
    setSourceRgb(cr, colour);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, palette::kInk, 0.85);
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
}

// Draws an outlined line: a wider ink stroke goes down first (width + 2.5, so 1.25 px of ink shows
// on each side), then the colour stroke is drawn over it on the preserved path.
void strokeWithEdge(cairo_t* cr, Rgb colour, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSourceRgb(cr, palette::kInk, 0.85);
    cairo_set_line_width(cr, width + 2.5);
    cairo_stroke_preserve(cr);
    setSourceRgb(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A ring of radius 0.32·s, open over 54 degrees (the arc spans 1.7π), with an arrowhead on the
// arc's starting end turned to the tangent there (a + π/2). Its outline width is a fixed 1.2 and
// does not scale with s.
void circularArrow(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
    const double r = s * 0.32;
    // cairo_arc draws a straight line in from any current point, so the path is cleared before the
    // ring starts.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, -kPi * 0.35, kPi * 1.35);
    strokeWithEdge(cr, colour, s * 0.1);
    const double a = -kPi * 0.35;
    arrowPath(cr, cx + r * std::cos(a), cy + r * std::sin(a), s * 0.42, a + kPi / 2);
    fillWithEdge(cr, colour, 1.2);
}

}  // namespace

// Each case builds its paths relative to (cx, cy) in multiples of s, so a glyph scales linearly
// with size. cairo_save and cairo_restore around the switch undo the source, line width, caps and
// joins that the helpers set. Glyph::None paints nothing.
void drawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double s, Rgb colour) {
    cairo_save(cr);
    // The outline thickens with size but never drops below one pixel: s = 40 gives 1.6, and s = 20
    // gives 1.0.
    const double edge = std::max(1.0, s * 0.04);
    switch (glyph) {
    case Glyph::None:
        break;
    case Glyph::ArrowLeft: arrowPath(cr, cx, cy, s, kPi); fillWithEdge(cr, colour, edge); break;
    case Glyph::ArrowRight: arrowPath(cr, cx, cy, s, 0); fillWithEdge(cr, colour, edge); break;
    case Glyph::ArrowUp: arrowPath(cr, cx, cy, s, -kPi / 2); fillWithEdge(cr, colour, edge); break;
    case Glyph::ArrowDown: arrowPath(cr, cx, cy, s, kPi / 2); fillWithEdge(cr, colour, edge); break;
    // A hook arcs from the left round past the right side and runs down to the stem foot; a
    // separate dot is then filled beneath it.
    case Glyph::Question:
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - s * 0.14, s * 0.2, -kPi, kPi * 0.35);
        cairo_line_to(cr, cx, cy + s * 0.16);
        strokeWithEdge(cr, colour, s * 0.11);
        cairo_arc(cr, cx, cy + s * 0.34, s * 0.07, 0, 2 * kPi);
        fillWithEdge(cr, colour, edge);
        break;
    case Glyph::Tick:
        cairo_move_to(cr, cx - s * 0.32, cy);
        cairo_line_to(cr, cx - s * 0.08, cy + s * 0.26);
        cairo_line_to(cr, cx + s * 0.36, cy - s * 0.28);
        strokeWithEdge(cr, colour, s * 0.13);
        break;
    case Glyph::Cross:
        cairo_move_to(cr, cx - s * 0.28, cy - s * 0.28);
        cairo_line_to(cr, cx + s * 0.28, cy + s * 0.28);
        cairo_move_to(cr, cx + s * 0.28, cy - s * 0.28);
        cairo_line_to(cr, cx - s * 0.28, cy + s * 0.28);
        strokeWithEdge(cr, colour, s * 0.12);
        break;
    // Rotate reuses the restart ring at 90% size, so the two signs differ only in scale.
    case Glyph::Restart: circularArrow(cr, cx, cy, s, colour); break;
    case Glyph::Rotate: circularArrow(cr, cx, cy, s * 0.9, colour); break;
    // Two triangles 0.3·s apart, each 0.32·s across, so they overlap by 0.02·s: the first ends at
    // cx − 0.02·s and the second starts at cx − 0.04·s.
    case Glyph::Skip:
        for (int i = 0; i < 2; ++i) {
            const double x = cx - s * 0.22 + i * s * 0.3;
            cairo_move_to(cr, x - s * 0.12, cy - s * 0.3);
            cairo_line_to(cr, x + s * 0.2, cy);
            cairo_line_to(cr, x - s * 0.12, cy + s * 0.3);
            cairo_close_path(cr);
            fillWithEdge(cr, colour, edge);
        }
        break;
    case Glyph::Move:
        // Four small arrows whose centres sit 0.24·s from the middle at 0, 90, 180 and 270
        // degrees, each pointing outward along the same angle.
        for (int i = 0; i < 4; ++i) {
            const double a = i * kPi / 2;
            arrowPath(cr, cx + std::cos(a) * s * 0.24, cy + std::sin(a) * s * 0.24, s * 0.42, a);
            fillWithEdge(cr, colour, edge);
        }
        break;
    case Glyph::Menu:
        // Three bars at −0.22·s, 0 and +0.22·s are collected into one path and stroked by a single
        // call.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx - s * 0.3, cy + i * s * 0.22);
            cairo_line_to(cr, cx + s * 0.3, cy + i * s * 0.22);
        }
        strokeWithEdge(cr, colour, s * 0.1);
        break;
    case Glyph::Magnifier:
        cairo_arc(cr, cx - s * 0.08, cy - s * 0.08, s * 0.24, 0, 2 * kPi);
        strokeWithEdge(cr, colour, s * 0.09);
        cairo_move_to(cr, cx + s * 0.1, cy + s * 0.1);
        cairo_line_to(cr, cx + s * 0.36, cy + s * 0.36);
        strokeWithEdge(cr, colour, s * 0.13);
        break;
    // Two page outlines meeting at the spine are filled together; the spine line is then stroked
    // in ink at the edge width.
    case Glyph::Book:
        cairo_move_to(cr, cx, cy - s * 0.22);
        cairo_curve_to(cr, cx - s * 0.15, cy - s * 0.32, cx - s * 0.3, cy - s * 0.3, cx - s * 0.4, cy - s * 0.24);
        cairo_line_to(cr, cx - s * 0.4, cy + s * 0.3);
        cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.24, cx - s * 0.15, cy + s * 0.24, cx, cy + s * 0.34);
        cairo_curve_to(cr, cx + s * 0.15, cy + s * 0.24, cx + s * 0.3, cy + s * 0.24, cx + s * 0.4, cy + s * 0.3);
        cairo_line_to(cr, cx + s * 0.4, cy - s * 0.24);
        cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.3, cx + s * 0.15, cy - s * 0.32, cx, cy - s * 0.22);
        cairo_close_path(cr);
        fillWithEdge(cr, colour, edge);
        cairo_move_to(cr, cx, cy - s * 0.22);
        cairo_line_to(cr, cx, cy + s * 0.34);
        setSourceRgb(cr, palette::kInk, 0.8);
        cairo_set_line_width(cr, edge);
        cairo_stroke(cr);
        break;
    // The bag body comes first, then a half-circle strap over its top edge (angles π to 2π lie
    // above the centre in y-down coordinates), then a clasp in the colour darkened to 70%.
    case Glyph::Satchel:
        roundedRectPath(cr, cx - s * 0.36, cy - s * 0.14, s * 0.72, s * 0.5, s * 0.08);
        fillWithEdge(cr, colour, edge);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - s * 0.14, s * 0.2, kPi, 2 * kPi);
        strokeWithEdge(cr, colour, s * 0.07);
        roundedRectPath(cr, cx - s * 0.08, cy - s * 0.02, s * 0.16, s * 0.14, s * 0.03);
        fillWithEdge(cr, scaleRgb(colour, 0.7), edge);
        break;
    // A speaker body and cone come first, then two sound arcs of radius 0.15·s and 0.30·s, spread
    // ±45° from the cone's front edge.
    case Glyph::Speaker:
        cairo_move_to(cr, cx - s * 0.38, cy - s * 0.12);
        cairo_line_to(cr, cx - s * 0.18, cy - s * 0.12);
        cairo_line_to(cr, cx + s * 0.04, cy - s * 0.34);
        cairo_line_to(cr, cx + s * 0.04, cy + s * 0.34);
        cairo_line_to(cr, cx - s * 0.18, cy + s * 0.12);
        cairo_line_to(cr, cx - s * 0.38, cy + s * 0.12);
        cairo_close_path(cr);
        fillWithEdge(cr, colour, edge);
        for (int i = 1; i <= 2; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, cx + s * 0.04, cy, s * 0.15 * i, -kPi / 4, kPi / 4);
            strokeWithEdge(cr, colour, s * 0.06);
        }
        break;
    case Glyph::Note:
        cairo_arc(cr, cx - s * 0.12, cy + s * 0.24, s * 0.13, 0, 2 * kPi);
        fillWithEdge(cr, colour, edge);
        cairo_move_to(cr, cx, cy + s * 0.22);
        cairo_line_to(cr, cx, cy - s * 0.36);
        cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.2, cx + s * 0.32, cy - s * 0.2, cx + s * 0.26, cy);
        strokeWithEdge(cr, colour, s * 0.07);
        break;
    // The handle is always drawn in the light wood colour; only the bristle tuft takes the colour
    // argument.
    case Glyph::Brush:
        cairo_move_to(cr, cx + s * 0.3, cy - s * 0.34);
        cairo_line_to(cr, cx - s * 0.04, cy + s * 0.02);
        strokeWithEdge(cr, palette::kWoodLight, s * 0.09);
        cairo_move_to(cr, cx - s * 0.02, cy - s * 0.04);
        cairo_curve_to(cr, cx - s * 0.34, cy + s * 0.04, cx - s * 0.34, cy + s * 0.3, cx - s * 0.36, cy + s * 0.38);
        cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.36, cx + s * 0.04, cy + s * 0.3, cx + s * 0.06, cy + s * 0.04);
        cairo_close_path(cr);
        fillWithEdge(cr, colour, edge);
        break;
    }
    cairo_restore(cr);
}

// Finds the first object whose id matches and draws it with its top left at (x, y), scaled from
// its 100-unit box to size: size 150 scales by 1.5. An id with no match draws nothing.
void drawLibraryObject(cairo_t* cr, const char* id, double x, double y, double size) {
    for (const DrawnObject& object : drawnObjects()) {
        if (std::strcmp(object.id, id) != 0) continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, size / 100.0, size / 100.0);
        object.draw(cr);
        cairo_restore(cr);
        return;
    }
}

// Renders the text to an alpha mask and paints it twice: first a faint dark halo from offset
// copies, then the gradient fill. A text that yields no mask draws nothing.
void drawLettering(cairo_t* cr, const char* text, double cx, double baseline, int pixelSize, Rgb top, Rgb bottom,
                   const char* face) {
    TextMask lettering = renderTextMask(face, pixelSize, text);
    if (!lettering.mask) return;
    const int w = cairo_image_surface_get_width(lettering.mask.get());
    const int h = cairo_image_surface_get_height(lettering.mask.get());
    // Positions are rounded to whole pixels so the mask is not resampled, which would blur the
    // letter edges. lettering.baseline is subtracted so that the mask's baseline row lands on the
    // requested baseline.
    const double x = std::round(cx - w / 2.0);
    const double y = std::round(baseline - lettering.baseline);
    cairo_save(cr);
    // A soft dark edge first, so the letters read on wood and on paper alike.
    for (int dy = -1; dy <= 2; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            cairo_set_source_rgba(cr, 0.08, 0.05, 0.03, 0.16);
            cairo_mask_surface(cr, lettering.mask.get(), x + dx, y + dy);
        }
    // The gradient runs over the mask's full height, from its top row in the top colour to its
    // bottom row in the bottom colour.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + h);
    addStop(fill, 0.0, top);
    addStop(fill, 1.0, bottom);
    cairo_set_source(cr, fill);
    cairo_mask_surface(cr, lettering.mask.get(), x, y);
    cairo_pattern_destroy(fill);
    cairo_restore(cr);
}

// Only bundles the size with the drawing; nothing is drawn until the recipe's draw is called.
PictureRecipe sprite(int width, int height, Drawing draw) { return PictureRecipe{width, height, std::move(draw)}; }

// Wraps any drawing with the effects of its look, and the order matters. The halo is painted first
// so it sits behind the picture. The tints come last because they use ATOP, which only colours
// pixels that are already drawn.
PictureRecipe withLook(int width, int height, ButtonLook look, Drawing draw) {
    return sprite(width, height, [look, draw](cairo_t* cr, int w, int h) {
        if (look == ButtonLook::Over) {
            // The candle halo behind the lit picture.
            cairo_save(cr);
            // The pattern is defined in a unit circle and scaled by w/2 and h/2, so the halo is an
            // ellipse touching all four edges; for 64 × 48 its radii are 32 and 24.
            cairo_translate(cr, w / 2.0, h / 2.0);
            cairo_scale(cr, w / 2.0, h / 2.0);
            cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0.2, 0, 0, 1.0);
            addStop(glow, 0.0, palette::kCandle, 0.55);
            addStop(glow, 1.0, palette::kCandleGlow, 0.0);
            cairo_set_source(cr, glow);
            cairo_paint(cr);
            cairo_pattern_destroy(glow);
            cairo_restore(cr);
        }
        cairo_save(cr);
        if (look == ButtonLook::Pressed) {
            // Shrinks the picture to 95% about the point (w/2, h/2 + 1.5), so it pulls in from its
            // edges and drops 1.5 px, as if pushed in.
            cairo_translate(cr, w / 2.0, h / 2.0 + 1.5);
            cairo_scale(cr, 0.95, 0.95);
            cairo_translate(cr, -w / 2.0, -h / 2.0);
        }
        draw(cr, w, h);
        cairo_restore(cr);
        if (look == ButtonLook::Pressed) {
            // ATOP keeps the existing alpha and blends the tint only over pixels already drawn,
            // the halo included; transparent areas stay transparent.
            cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
            cairo_set_source_rgba(cr, 0.08, 0.04, 0.02, 0.28);
            cairo_paint(cr);
        } else if (look == ButtonLook::Over) {
            cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
            setSourceRgb(cr, palette::kCandle, 0.12);
            cairo_paint(cr);
        }
    });
}

// The plate is inset 5 px on each side and 2 px more at the foot, leaving room for the shadow: a
// 200 × 58 picture gets a 190 × 46 plate at (5, 5). The glow, shadow, plate and then the lettering
// or glyph are drawn in that order, each over the last.
PictureRecipe plaqueButton(int width, int height, ButtonLook look, Glyph glyph, uint32_t seed, const char* caption) {
    return sprite(width, height, [=](cairo_t* cr, int w, int h) {
        const double margin = 5;
        const double bw = w - 2 * margin;
        const double bh = h - 2 * margin - 2;
        if (look == ButtonLook::Over) paintGlow(cr, margin, margin, bw, bh, 12, 8, palette::kCandleGlow, 0.55);
        // The shadow's two look-dependent arguments are smaller for the pressed look: 3 and 1
        // instead of 6 and 3.
        paintDropShadow(cr, margin, margin, bw, bh, 12, look == ButtonLook::Pressed ? 3 : 6, 0,
                        look == ButtonLook::Pressed ? 1 : 3, 0.55);
        drawButtonPlate(cr, margin, margin, bw, bh, look, seed);
        const Rgb ink = look == ButtonLook::Over ? palette::kCandle : palette::kBrassLight;
        // Pressed lowers the caption or glyph by one pixel to match the sunken plate.
        const double sink = look == ButtonLook::Pressed ? 1.0 : 0.0;
        if (caption) {
            // The lettering is half the plate height, and the baseline sits 0.36 of that size
            // below the plate's middle: with bh = 46 the size is 23 and the baseline is 5 + 23 +
            // 8.28 = 36.28.
            const int size = int(bh * 0.5);
            drawLettering(cr, caption, w / 2.0, margin + sink + bh * 0.5 + size * 0.36, size, ink,
                          look == ButtonLook::Over ? palette::kCandleGlow : palette::kBrass);
        } else {
            // With no caption, the glyph is 62% of the plate's shorter side: 0.62 × 46 ≈ 28.5 for
            // a 190 × 46 plate. Glyph::None leaves the plate bare.
            drawGlyph(cr, glyph, w / 2.0, margin + sink + bh / 2, std::min(bw, bh) * 0.62, ink);
        }
    });
}

// Only the width is used, and the sprite is square. For size 64 the centre is 32, the ring radius
// 25.6, the wooden face 20.48 and the glyph 24.6. The ring is filled as a full disc and the face
// is drawn over it, so brass shows only in the outer 20%.
PictureRecipe roundButton(int size, ButtonLook look, Glyph glyph, uint32_t seed) {
    return sprite(size, size, [=](cairo_t* cr, int w, int) {
        const double c = w / 2.0;
        const double r = w * 0.4;
        const bool over = look == ButtonLook::Over;
        const bool pressed = look == ButtonLook::Pressed;
        if (over) paintGlow(cr, c - r, c - r, 2 * r, 2 * r, r, w * 0.08, palette::kCandleGlow, 0.6);
        paintDropShadow(cr, c - r, c - r, 2 * r, 2 * r, r, pressed ? 2 : 4, 0, pressed ? 1 : 3, 0.6);
        // Brass ring, wood face.
        cairo_arc(cr, c, c, r, 0, 2 * kPi);
        cairo_pattern_t* ring = cairo_pattern_create_linear(0, c - r, 0, c + r);
        addStop(ring, 0.0, over ? palette::kCandle : palette::kBrassLight);
        addStop(ring, 0.5, palette::kBrass);
        addStop(ring, 1.0, palette::kBrassDark);
        cairo_set_source(cr, ring);
        cairo_fill(cr);
        cairo_pattern_destroy(ring);
        const double face = r * 0.8;
        // The wood texture is cut 2 px larger than the face's diameter (42 px for face 20.48) and
        // anchored at the face's top left. The extra pixels also cover the one-pixel drop of the
        // pressed face.
        SurfacePtr wood = makeWood(int(2 * face) + 2, int(2 * face) + 2, seed,
                                   pressed ? scaleRgb(palette::kWoodDark, 0.8) : palette::kWoodDark,
                                   over ? mixRgb(palette::kWoodLight, palette::kCandleGlow, 0.3) : palette::kWood);
        cairo_arc(cr, c, c + (pressed ? 1 : 0), face, 0, 2 * kPi);
        useMaterial(cr, wood.get(), c - face, c - face);
        // fill_preserve keeps the face disc, so the lighting gradient below fills exactly the same
        // area.
        cairo_fill_preserve(cr);
        // Light falls from a point up and left of the centre. Normal and over get a warm wash that
        // fades to a 30% dark rim, with the wash stronger for over (35% against 20%); pressed
        // instead shades the whole face darker.
        cairo_pattern_t* light = cairo_pattern_create_radial(c - face * 0.3, c - face * 0.4, 0, c, c, face);
        if (pressed) {
            cairo_pattern_add_color_stop_rgba(light, 0, 0, 0, 0, 0.4);
            cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.1);
        } else {
            cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.9, 0.7, over ? 0.35 : 0.2);
            cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.3);
        }
        cairo_set_source(cr, light);
        cairo_fill(cr);
        cairo_pattern_destroy(light);
        // The ink outline is drawn at r − 0.5, which keeps most of the 1.2-px line inside the
        // ring's edge.
        cairo_arc(cr, c, c, r - 0.5, 0, 2 * kPi);
        setSourceRgb(cr, palette::kInk, 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        drawGlyph(cr, glyph, c, c + (pressed ? 1 : 0), face * 1.2,
                  over ? palette::kCandle : (pressed ? palette::kBrass : palette::kBrassLight));
    });
}

// The panel is inset 8 px all round; the optional title is 44-px lettering, centred across on a
// baseline at y 70.
PictureRecipe paperPanel(int width, int height, uint32_t seed, const char* title) {
    return sprite(width, height, [=](cairo_t* cr, int w, int h) {
        drawPaperPanel(cr, 8, 8, w - 16, h - 16, seed);
        if (title) drawLettering(cr, title, w / 2.0, 70, 44, palette::kInkSoft, palette::kInk);
    });
}

// The ground's material fills the whole picture; a lighting pass then tints it toward the candle
// near the upper left and darkens it toward the edges.
void paintGround(cairo_t* cr, Ground ground, uint32_t seed, int w, int h) {
    // Grounds are drawn at half size and scaled up: full-screen materials are
    // the slowest part of generation, and the softer grain suits a backdrop.
    const int mw = (w + 1) / 2, mh = (h + 1) / 2;
    SurfacePtr material;
    switch (ground) {
    case Ground::DeskWood: material = makeWood(mw, mh, seed); break;
    case Ground::GreenBaize: material = makeCloth(mw, mh, seed, palette::kBottleGreen); break;
    case Ground::OxbloodLeather: material = makeCloth(mw, mh, seed, palette::kOxblood); break;
    case Ground::SlateCloth: material = makeCloth(mw, mh, seed, palette::kSlateBlue); break;
    case Ground::Paper: material = makePaper(mw, mh, seed); break;
    case Ground::DarkStudy:
        material = makeWood(mw, mh, seed, scaleRgb(palette::kWoodDark, 0.7), palette::kWood);
        break;
    }
    cairo_save(cr);
    cairo_scale(cr, 2, 2);
    cairo_set_source_surface(cr, material.get(), 0, 0);
    // Bilinear filtering softens the 2× magnification, and PAD repeats the edge pixels so the
    // border does not fade to transparent when sampled.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
    // Candle light from the upper left, darkness in the corners.
    cairo_save(cr);
    // The light's centre is at 40% and 35% of the picture, with a radius of 80% of each side: an
    // ellipse of 819 × 614 px on 1024 × 768. The candle tint (0.08 on paper, 0.14 elsewhere) fades
    // out by 0.55 of the radius, then black builds to 0.5 (0.7 for DarkStudy) at the rim. cairo
    // pads gradients past the last stop, so the far corners keep that darkness.
    cairo_translate(cr, w * 0.4, h * 0.35);
    cairo_scale(cr, w * 0.8, h * 0.8);
    cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 0.05, 0, 0, 1.0);
    addStop(light, 0.0, palette::kCandle, ground == Ground::Paper ? 0.08 : 0.14);
    cairo_pattern_add_color_stop_rgba(light, 0.55, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 1.0, 0, 0, 0, ground == Ground::DarkStudy ? 0.7 : 0.5);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(light);
}

// The motif runs after the ground in the same coordinates, so it draws on top; the default size is
// 1024 × 768.
PictureRecipe backdrop(Ground ground, uint32_t seed, Drawing motif, int width, int height) {
    return sprite(width, height, [=](cairo_t* cr, int w, int h) {
        paintGround(cr, ground, seed, w, h);
        if (motif) motif(cr, w, h);
    });
}

SharedPicture::SharedPicture(int width, int height, Drawing draw) : w(width), h(height), draw(std::move(draw)) {}

// call_once runs the drawing on the first call only; any thread that calls meanwhile waits until
// it finishes. Every call returns the same surface, which this object holds. The flush completes
// pending drawing before callers read the pixels.
cairo_surface_t* SharedPicture::surface() {
    std::call_once(drawn, [this] {
        picture = makeSurface(w, h);
        ContextPtr cr = makeContext(picture.get());
        draw(cr.get(), w, h);
        cairo_surface_flush(picture.get());
    });
    return picture.get();
}

// Tile sizes use integer division, so leftover pixels at the right or bottom are never shown: a
// 1000-px-wide picture in 3 columns gives 333-px tiles. The captured shared_ptr keeps the picture
// alive as long as the recipe. The picture itself is drawn only when a tile is first drawn.
PictureRecipe pictureTile(std::shared_ptr<SharedPicture> picture, int rows, int columns, int row, int column) {
    const int tw = picture->width() / columns;
    const int th = picture->height() / rows;
    return sprite(tw, th, [=](cairo_t* cr, int, int) {
        // Shifting the whole picture left and up by the tiles before this one puts tile (row,
        // column) at the origin; column 2 of 333-px tiles starts at −333.
        cairo_set_source_surface(cr, picture->surface(), -(column - 1) * tw, -(row - 1) * th);
        cairo_paint(cr);
    });
}

// Lays frames side by side: frame i (counted from 0) occupies x from i·frameWidth to (i +
// 1)·frameWidth.
PictureRecipe frameStrip(int frames, int frameWidth, int frameHeight,
                         std::function<void(cairo_t*, int, int, int)> frame) {
    return sprite(frames * frameWidth, frameHeight, [=](cairo_t* cr, int, int) {
        for (int i = 0; i < frames; ++i) {
            cairo_save(cr);
            // The clip stops a frame from spilling into its neighbours, and the translate lets
            // each frame draw from (0, 0). Save and restore reset both before the next frame.
            cairo_rectangle(cr, i * frameWidth, 0, frameWidth, frameHeight);
            cairo_clip(cr);
            cairo_translate(cr, i * frameWidth, 0);
            frame(cr, i, frameWidth, frameHeight);
            cairo_restore(cr);
        }
    });
}
