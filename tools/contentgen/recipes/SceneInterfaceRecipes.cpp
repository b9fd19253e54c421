// The hidden-object scene's interface: the bottom panel, its buttons and the
// particle strips.
#include <cmath>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/recipes/ArtKit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const std::string kGui = "content/images/scenegui/";

// Dark wood rail with a paper strip for the goal list and brass corners.
Drawing bottomPanel(uint32_t seed) {
    // The rail begins 14 px below the top edge, and the drop shadow, wood fill and brass rim all
    // use that same top so their outlines line up.
    return [seed](cairo_t* cr, int w, int h) {
        const double top = 14;
        paintDropShadow(cr, 0, top, w, h - top, 6, 8, 0, -3, 0.55);
        SurfacePtr wood = makeWood(w, h, seed);
        roundedRectPath(cr, 0, top, w, h - top, 10);
        useMaterial(cr, wood.get(), 0, 0);
        cairo_fill(cr);
        strokeBrassRim(cr, 3, top + 3, w - 6, h - top - 6, 8, 4);
        // The paper holds the goal list's two rows of three names and its brass
        // count at x 552; the buttons stand on the bare wood to its right.
        const double px = 10, py = top + 2, pw = 616, ph = h - top - 14;
        paintInnerShadow(cr, px - 4, py - 4, pw + 8, ph + 8, 6, 6, 0.8);
        // XOR with 0x77u gives the paper a different seed from the wood, so the two textures do
        // not share a pattern while both stay fixed per panel.
        SurfacePtr paper = makePaper(int(pw), int(ph), seed ^ 0x77u);
        roundedRectPath(cr, px, py, pw, ph, 4);
        useMaterial(cr, paper.get(), px, py);
        cairo_fill(cr);
        // Faint ruled lines where the names go.
        setSourceRgb(cr, palette::kSepiaLight, 0.35);
        cairo_set_line_width(cr, 1);
        // Rules start at y 48 and repeat every 30 px while they stay 6 px clear of the paper's
        // bottom. For the 150 px panel the paper ends at 138, so there are lines at 48, 78 and
        // 108; the 190 px panel gets five lines, up to 168.
        for (double y = 48; y < py + ph - 6; y += 30) {
            // The half-pixel offset centres each 1 px line on a pixel row so it stays sharp rather
            // than blurring across two rows.
            cairo_move_to(cr, px + 8, y + 0.5);
            // Each rule ends at x 546, short of the brass count at 552.
            cairo_line_to(cr, px + 536, y + 0.5);
        }
        // One stroke draws every rule queued by the loop.
        cairo_stroke(cr);
    };
}

Drawing sparkle(double phase, Rgb colour, double maxRadius) {
    return [=](cairo_t* cr, int w, int h) {
        const double cx = w / 2.0, cy = h / 2.0;
        // Phase runs from 0 to 1, and sin maps it to a swell that peaks at phase 0.5. There grow
        // is 1 and r equals maxRadius; at phase 0 or 1, r falls to a quarter of maxRadius.
        const double grow = std::sin(phase * kPi);
        const double r = maxRadius * (0.25 + 0.75 * grow);
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        // The centre keeps at least 0.1 alpha, so even the faintest frame shows a dot.
        addStop(glow, 0.0, palette::kCandle, 0.9 * grow + 0.1);
        addStop(glow, 0.4, colour, 0.45 * grow);
        addStop(glow, 1.0, colour, 0.0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        // The translate and rotations stay on cr after this drawing returns, so the pickup loop
        // wraps each call in save/restore.
        cairo_translate(cr, cx, cy);
        // The starting turn grows with phase, so the rays rotate from frame to frame.
        cairo_rotate(cr, phase * kPi / 2);
        // Each pass turns a further quarter turn and adds a thin triangle with its tip at 0.9 r.
        // The four triangles are filled together below.
        for (int i = 0; i < 4; ++i) {
            cairo_rotate(cr, kPi / 2);
            cairo_move_to(cr, 0, -r * 0.9);
            cairo_line_to(cr, r * 0.08, 0);
            cairo_line_to(cr, -r * 0.08, 0);
            cairo_close_path(cr);
        }
        setSourceRgb(cr, palette::kCandle, 0.85 * grow + 0.15);
        cairo_fill(cr);
    };
}

}  // namespace

void addSceneInterfaceRecipes(RecipeRegistry& r) {
    r.add(kGui + "BottomPanelSmall.jpg", sprite(1024, 150, bottomPanel(0x5C01u)));
    r.add(kGui + "BottomPanelMed.jpg", sprite(1024, 190, bottomPanel(0x5C02u)));
    r.add(kGui + "ItemsBg.jpg", sprite(220, 40, [](cairo_t* cr, int w, int h) {
              paintDropShadow(cr, 4, 4, w - 8, h - 8, 3, 3, 0, 2, 0.4);
              SurfacePtr paper = makePaper(w, h, 0x1735u, palette::kPaperShade);
              roundedRectPath(cr, 4, 4, w - 8, h - 8, 3);
              useMaterial(cr, paper.get(), 0, 0);
              cairo_fill(cr);
          }));
    // With w 56, c is 28. This gives a brass disc of radius 25 with its highlight offset up and
    // left, and a dark inner disc of radius 19 that leaves a 6 px brass ring.
    r.add(kGui + "ItemsNumberBg.jpg", sprite(56, 56, [](cairo_t* cr, int w, int) {
              const double c = w / 2.0;
              cairo_arc(cr, c, c, c - 3, 0, 2 * kPi);
              cairo_pattern_t* brass = cairo_pattern_create_radial(c - 8, c - 10, 2, c, c, c);
              addStop(brass, 0.0, palette::kBrassLight);
              addStop(brass, 0.6, palette::kBrass);
              addStop(brass, 1.0, palette::kBrassDark);
              cairo_set_source(cr, brass);
              // Keeping the path lets the same circle be stroked in ink after the fill.
              cairo_fill_preserve(cr);
              cairo_pattern_destroy(brass);
              setSourceRgb(cr, palette::kInk);
              cairo_set_line_width(cr, 1.5);
              cairo_stroke(cr);
              cairo_arc(cr, c, c, c - 9, 0, 2 * kPi);
              setSourceRgb(cr, palette::kWoodDark, 0.85);
              cairo_fill(cr);
          }));
    struct ButtonRow {
        const char* name;
        Glyph glyph;
        uint32_t seed;
    };
    const ButtonRow buttons[] = {
        {"Menu", Glyph::Menu, 0xB101u},
        {"Hint", Glyph::Magnifier, 0xB102u},
        {"Journal", Glyph::Book, 0xB103u},
        {"Inventory", Glyph::Satchel, 0xB104u},
    };
    // Both states of a button share one seed, so the normal and hover images match apart from
    // their look.
    for (const ButtonRow& b : buttons) {
        r.add(kGui + b.name + "ButtonNormal.jpg", roundButton(96, ButtonLook::Normal, b.glyph, b.seed));
        r.add(kGui + b.name + "ButtonOver.jpg", roundButton(96, ButtonLook::Over, b.glyph, b.seed));
    }
    // The hint sparkle: eight frames of 64 x 64 that swell and fade.
    r.add("content/images/particles/HintStrip.jpg", frameStrip(8, 64, 64, [](cairo_t* cr, int i, int w, int h) {
              // Frame i gets phase (i + 0.5) / 8, from 0.0625 to 0.9375, so the peak falls between
              // frames 3 and 4. At its largest the radius of 30 still fits the 64 px frame.
              sparkle((i + 0.5) / 8.0, palette::kCandleGlow, 30)(cr, w, h);
          }));
    // The pickup burst: 30 frames of 128 x 128, four columns of eight, read down
    // each column first as the frame strip plays them.
    r.add("content/images/particles/ItemPickup.jpg", sprite(512, 1024, [](cairo_t* cr, int, int) {
              for (int i = 0; i < 30; ++i) {
                  cairo_save(cr);
                  // Frame i sits in column i / 8, row i % 8. For example, frame 9 lands at (128,
                  // 128), and frames 24 to 29 fill rows 0 to 5 of the last column.
                  cairo_translate(cr, (i / 8) * 128, (i % 8) * 128);
                  const double t = i / 29.0;
                  for (int k = 0; k < 8; ++k) {
                      // There are eight sparks, 45 degrees apart, and the whole ring turns by t
                      // radians as it spreads outward from 10 to 60 px.
                      const double a = k * kPi / 4 + t;
                      const double d = 10 + 50 * t;
                      cairo_save(cr);
                      cairo_translate(cr, 64 + std::cos(a) * d - 16, 64 + std::sin(a) * d - 16);
                      cairo_rectangle(cr, 0, 0, 32, 32);
                      // Without this clip, the sparkle's cairo_paint glow would cover the whole
                      // sheet instead of its 32 px box.
                      cairo_clip(cr);
                      // Phase moves from 0.5 to 0.95, so each spark fades from full glow while its
                      // radius shrinks from 17 to 3.
                      sparkle(0.5 + 0.45 * t, palette::kBrassLight, 14 * (1 - t) + 3)(cr, 32, 32);
                      cairo_restore(cr);
                  }
                  cairo_restore(cr);
              }
          }));
}
