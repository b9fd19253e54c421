// The lamp room's signal board: the slate board and its sockets, the glass
// prisms in their four orientations (at rest, lit and pressed), the pivot
// screws, the lamp's start lens and the goal lens, the spark where the beam
// stops and the glows; chapter five's larger board with its iron obstacles.
#include <cmath>
#include <string>
#include <utility>

#include "game/minigames/deflector/DeflectorArt.h"
#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/recipes/Motifs.h"
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

namespace pal = palette;
using namespace puzzlepaint;
using namespace DeflectorArt;

namespace {

// kSmall holds the 6x5 board and its separate pieces. kLarge holds the 8x6 board, drawn as its own
// Painting.jpg, and its element strip.
const std::string kSmall = "content/images/minigames/3_4_deflector/";
const std::string kLarge = "content/images/minigames/5_3_deflector/";
// Rest, Lit and Pressed become the file suffixes "", "Over" and "Down" for prisms and screws.
enum class Look { Rest, Lit, Pressed };

// The slate board with an engraved grid, in a brass rim.
void paintSlateBoard(cairo_t* cr, double x, double y, int columns, int rows, uint32_t seed) {
    // The board measures columns by rows cells of kCell. Its frame reaches 16 beyond each side,
    // and grid lines are drawn only between cells, stopping 4 short of the edges.
    const double w = columns * kCell, h = rows * kCell;
    paintDropShadow(cr, x - 14, y - 14, w + 28, h + 28, 6, 12, 3, 7, 0.6);
    drawWoodFrame(cr, x - 16, y - 16, w + 32, h + 32, 16, seed);
    cairo_rectangle(cr, x, y, w, h);
    setSourceRgb(cr, mixRgb(pal::kSlateBlue, pal::kInk, 0.62));
    cairo_fill(cr);
    paintInnerShadow(cr, x, y, w, h, 2, 10, 0.7);
    cairo_set_line_width(cr, 1);
    for (int c = 1; c < columns; ++c) {
        cairo_move_to(cr, x + c * kCell + 0.5, y + 4);
        cairo_line_to(cr, x + c * kCell + 0.5, y + h - 4);
    }
    for (int r = 1; r < rows; ++r) {
        cairo_move_to(cr, x + 4, y + r * kCell + 0.5);
        cairo_line_to(cr, x + w - 4, y + r * kCell + 0.5);
    }
    setSourceRgb(cr, pal::kBrassDark, 0.55);
    cairo_stroke(cr);
}

void paintRoom(cairo_t* cr, int w, int h, uint32_t seed, const char* title) {
    paintGround(cr, Ground::DarkStudy, seed, w, h);
    paintCandleLight(cr, 512, 380, 560, 0.3);
    paintVignette(cr, w, h, 0.55);
    paintTextCentred(cr, kCapitalsFace, 30, title, 512, 92, pal::kBrassLight);
}

// One prism, its square corner in the corner between the two sides its mirror
// does not face: north-west for orientation 0, then a quarter clockwise each.
void paintPrism(cairo_t* cr, double ox, int orientation, Look look) {
    // The corners run clockwise from top-left, each inset 9. Corner a is the square corner for the
    // orientation, b the next clockwise and c the previous, so b-c is the mirror. For orientation
    // 1, a is top-right, b bottom-right and c top-left.
    const double inset = 9, s = kCell;
    // A pressed prism is shifted 2 down and right, as if pushed in.
    const double sink = look == Look::Pressed ? 2 : 0;
    const double corners[4][2] = {{inset, inset}, {s - inset, inset}, {s - inset, s - inset}, {inset, s - inset}};
    const double* a = corners[orientation];
    const double* b = corners[(orientation + 1) % 4];
    const double* c = corners[(orientation + 3) % 4];
    cairo_save(cr);
    cairo_translate(cr, ox + sink, sink);
    cairo_move_to(cr, a[0], a[1]);
    cairo_line_to(cr, b[0], b[1]);
    cairo_line_to(cr, c[0], c[1]);
    cairo_close_path(cr);
    // The glass shades from the square corner toward the middle of the mirror, getting lighter.
    // Lit raises both stops by 0.25, giving 0.6 to 0.95; Pressed lowers them by 0.15, giving 0.2
    // to 0.55.
    cairo_pattern_t* glass = cairo_pattern_create_linear(a[0], a[1], (b[0] + c[0]) / 2, (b[1] + c[1]) / 2);
    const double lift = look == Look::Lit ? 0.25 : look == Look::Pressed ? -0.15 : 0;
    addStop(glass, 0, mixRgb(pal::kSlateBlue, pal::kPaper, 0.35 + lift), 0.95);
    addStop(glass, 1, mixRgb(pal::kSlateBlue, pal::kPaper, 0.7 + lift), 0.95);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    // The pattern can be destroyed after the fill because cairo_set_source holds its own
    // reference.
    cairo_pattern_destroy(glass);
    setSourceRgb(cr, look == Look::Lit ? pal::kBrassLight : pal::kBrass);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The silvered face the beam turns on.
    cairo_move_to(cr, b[0], b[1]);
    cairo_line_to(cr, c[0], c[1]);
    // A pressed prism's silvered face is dimmed to 70%.
    setSourceRgb(cr, pal::kPaper, look == Look::Pressed ? 0.7 : 1.0);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

PictureRecipe prismStrip(Look look) {
    // Frame o is drawn at x = o*kCell with orientation o, so the frame index is the orientation
    // the game asks for.
    return PictureRecipe{kCell * kPrismFrames, kCell, [look](cairo_t* cr, int, int) {
                             for (int o = 0; o < kPrismFrames; ++o) paintPrism(cr, o * kCell, o, look);
                         }};
}

PictureRecipe screwHead(Look look) {
    return PictureRecipe{kScrew, kScrew, [look](cairo_t* cr, int w, int h) {
                             // A lit screw gets a translucent candle disc of radius 0.45 of the
                             // width over the head.
                             motif::screw(cr, w / 2.0, h / 2.0, w * 0.42, look == Look::Pressed ? 1.2 : 0.5);
                             if (look == Look::Lit) {
                                 cairo_arc(cr, w / 2.0, h / 2.0, w * 0.45, 0, 6.2832);
                                 setSourceRgb(cr, pal::kCandle, 0.45);
                                 cairo_fill(cr);
                             }
                         }};
}

void paintSocket(cairo_t* cr, double cx, double cy) {
    // A brass ring of radius 0.4 cell is drawn with a darker, 0.36 radius hollow inside it.
    cairo_arc(cr, cx, cy, kCell * 0.4, 0, 6.2832);
    setSourceRgb(cr, pal::kBrassDark, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, kCell * 0.36, 0, 6.2832);
    setSourceRgb(cr, pal::kInk, 0.35);
    cairo_fill(cr);
}

// A lens: the lamp's in a brass mount, the goal's in bottle green.
void paintLens(cairo_t* cr, double cx, double cy, bool goal) {
    // The lens motif has radius 0.4 cell, ringed at 0.43 by a 5-wide stroke: green for the goal,
    // candle glow for the lamp.
    motif::lens(cr, cx, cy, kCell * 0.4);
    cairo_arc(cr, cx, cy, kCell * 0.43, 0, 6.2832);
    setSourceRgb(cr, goal ? pal::kBottleGreen : pal::kCandleGlow, 0.95);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void paintLampGlow(cairo_t* cr, double cx, double cy, double r) {
    // The glow is brightest at the centre and fades to fully clear at r, so the square picture's
    // corners stay empty.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(glow, 0, pal::kCandle, 0.9);
    addStop(glow, 0.45, pal::kCandleGlow, 0.45);
    addStop(glow, 1, pal::kCandleGlow, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, r, 0, 6.2832);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

void paintSpark(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 8; ++i) {
        // There are eight rays 45 degrees apart, with odd ones at 55% length. All are stroked at
        // once, then an oxblood core of 0.3 r is filled.
        const double angle = i * 0.7854, len = i % 2 ? r * 0.55 : r;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + len * std::cos(angle), cy + len * std::sin(angle));
    }
    setSourceRgb(cr, pal::kCandleGlow, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.3, 0, 6.2832);
    setSourceRgb(cr, pal::kOxblood, 0.85);
    cairo_fill(cr);
}

void paintObstacle(cairo_t* cr, double x, double y) {
    roundedRectPath(cr, x + 8, y + 8, kCell - 16, kCell - 16, 4);
    setSourceRgb(cr, mixRgb(pal::kInk, pal::kSlateBlue, 0.3));
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kBrassDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // Rivets sit 17 in from each corner: i%2 chooses the right side and i/2 the bottom.
        cairo_arc(cr, x + (i % 2 ? kCell - 17 : 17), y + (i / 2 ? kCell - 17 : 17), 3, 0, 6.2832);
        setSourceRgb(cr, pal::kBrass);
        cairo_fill(cr);
    }
    cairo_move_to(cr, x + 24, y + 24);
    cairo_line_to(cr, x + kCell - 24, y + kCell - 24);
    cairo_move_to(cr, x + kCell - 24, y + 24);
    cairo_line_to(cr, x + 24, y + kCell - 24);
    setSourceRgb(cr, pal::kOxblood, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The puzzles-menu tile: a small board, the beam turned twice into the goal lens.
Drawing boardTile(int number, bool over) {
    return [number, over](cairo_t* cr, int w, int h) {
        if (over) paintGlow(cr, 10, 10, w - 20, h - 20, 8, 10, pal::kCandleGlow, 0.7);
        paintDropShadow(cr, 12, 12, w - 24, h - 24, 6, 6, 0, 4, 0.6);
        drawWoodFrame(cr, 12, 12, w - 24, h - 24, 16, 0x7100u + uint32_t(number));
        SurfacePtr paper = makePaper(w - 56, h - 56, 0x7200u + uint32_t(number));
        cairo_rectangle(cr, 28, 28, w - 56, h - 56);
        useMaterial(cr, paper.get(), 28, 28);
        cairo_fill(cr);
        // The 4x3 cell board is drawn at 0.42 scale and centred across the tile by moving two
        // scaled cells left of the middle.
        const double scale = 0.42, left = w / 2.0 - 2 * kCell * scale, top = 44;
        cairo_save(cr);
        cairo_translate(cr, left, top);
        cairo_scale(cr, scale, scale);
        cairo_rectangle(cr, 0, 0, 4 * kCell, 3 * kCell);
        setSourceRgb(cr, mixRgb(pal::kSlateBlue, pal::kInk, 0.62));
        cairo_fill(cr);
        // Each entry is column, row and orientation, in cells of the unscaled board.
        const int prisms[4][3] = {{1, 1, 2}, {1, 0, 0}, {2, 2, 1}, {3, 1, 3}};
        for (const auto& p : prisms) {
            cairo_save(cr);
            cairo_translate(cr, p[0] * kCell, p[1] * kCell);
            paintPrism(cr, 0, p[2], Look::Rest);
            cairo_restore(cr);
        }
        // The beam enters half a cell left of the board on row 1.5 and runs to column 1.5. It
        // turns up to row 0.5, then runs out to x = 4.5 cells, where the goal lens sits.
        cairo_move_to(cr, -kCell / 2.0, 1.5 * kCell);
        cairo_line_to(cr, 1.5 * kCell, 1.5 * kCell);
        cairo_line_to(cr, 1.5 * kCell, 0.5 * kCell);
        cairo_line_to(cr, 4.5 * kCell, 0.5 * kCell);
        setSourceRgb(cr, pal::kCandle, 0.95);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        paintLens(cr, -kCell / 2.0, 1.5 * kCell, false);
        paintLens(cr, 4.5 * kCell, 0.5 * kCell, true);
        cairo_restore(cr);
        // The label splits the number into groups of five: 14 gives "3 - 4" and 23 gives "5 - 3".
        const std::string label = std::to_string((number - 1) / 5 + 1) + " - " + std::to_string((number - 1) % 5 + 1);
        drawLettering(cr, label.c_str(), w / 2.0, h - 38, 24, pal::kInkSoft, pal::kInk);
        // The hover wash goes on last, over the paper only, so the frame keeps its own glow.
        if (over) {
            cairo_rectangle(cr, 28, 28, w - 56, h - 56);
            setSourceRgb(cr, pal::kCandle, 0.14);
            cairo_fill(cr);
        }
    };
}

}  // namespace

void addDeflectorRecipes(RecipeRegistry& registry) {
    // Each tile number gets an _N image, without the hover look, and an _O image, with it.
    for (const auto& [number, name] : {std::pair<int, const char*>{14, "14"}, {23, "23"}}) {
        registry.add(std::string("content/images/menus/MiniGamesMenu/") + name + "_N.jpg", sprite(250, 230, boardTile(number, false)));
        registry.add(std::string("content/images/menus/MiniGamesMenu/") + name + "_O.jpg", sprite(250, 230, boardTile(number, true)));
    }
    registry.add(kSmall + "Bg.jpg", PictureRecipe{1024, 768, [](cairo_t* cr, int w, int h) {
                                          paintRoom(cr, w, h, 0x3411u, "The Lamp Room Signal");
                                          // The small room's background has its board built in,
                                          // placed by boardLeft and boardTop for 6 columns and 5
                                          // rows.
                                          paintSlateBoard(cr, boardLeft(6), boardTop(5), 6, 5, 0x3412u);
                                      }});
    registry.add(kLarge + "Bg.jpg", PictureRecipe{1024, 768, [](cairo_t* cr, int w, int h) {
                                          paintRoom(cr, w, h, 0x5311u, "The Harbour Signal");
                                      }});
    registry.add(kLarge + "Painting.jpg", PictureRecipe{8 * kCell, 6 * kCell, [](cairo_t* cr, int, int) {
                                               paintSlateBoard(cr, 0, 0, 8, 6, 0x5312u);
                                               // Every square of the large board gets a socket,
                                               // centred in its cell.
                                               for (int r = 0; r < 6; ++r)
                                                   for (int c = 0; c < 8; ++c)
                                                       paintSocket(cr, c * kCell + kCell / 2.0, r * kCell + kCell / 2.0);
                                           }});
    registry.add(kLarge + "Elements.jpg", PictureRecipe{kElements * kCell, kCell, [](cairo_t* cr, int, int) {
                                               // Each element sits in the cell at its own index in
                                               // the strip, so the strip is kElements cells wide.
                                               const double c = kCell / 2.0;
                                               paintLens(cr, StartLens * kCell + c, c, false);
                                               paintLens(cr, GoalLens * kCell + c, c, true);
                                               paintObstacle(cr, Obstacle * kCell, 0);
                                               paintSpark(cr, Spark * kCell + c, c, kSpark / 2.0);
                                               paintLampGlow(cr, Glow * kCell + c, c, c);
                                           }});
    registry.add(kSmall + "Holders.jpg", PictureRecipe{kCell, kCell, [](cairo_t* cr, int w, int h) { paintSocket(cr, w / 2.0, h / 2.0); }});
    registry.add(kSmall + "StartLens.jpg", PictureRecipe{kCell, kCell, [](cairo_t* cr, int w, int h) { paintLens(cr, w / 2.0, h / 2.0, false); }});
    registry.add(kSmall + "GoalLens.jpg", PictureRecipe{kCell, kCell, [](cairo_t* cr, int w, int h) { paintLens(cr, w / 2.0, h / 2.0, true); }});
    registry.add(kSmall + "Collisions.jpg", PictureRecipe{kSpark, kSpark, [](cairo_t* cr, int w, int h) { paintSpark(cr, w / 2.0, h / 2.0, w / 2.0); }});
    // Light1.jpg and Light2.jpg are painted by one identical recipe.
    for (const char* light : {"Light1.jpg", "Light2.jpg"})
        registry.add(kSmall + light, PictureRecipe{2 * kCell, 2 * kCell, [](cairo_t* cr, int w, int h) { paintLampGlow(cr, w / 2.0, h / 2.0, w / 2.0); }});
    registry.add(kSmall + "Triangle.jpg", prismStrip(Look::Rest));
    registry.add(kSmall + "TriangleOver.jpg", prismStrip(Look::Lit));
    registry.add(kSmall + "TriangleDown.jpg", prismStrip(Look::Pressed));
    registry.add(kSmall + "Screw.jpg", screwHead(Look::Rest));
    registry.add(kSmall + "ScrewOver.jpg", screwHead(Look::Lit));
    registry.add(kSmall + "ScrewDown.jpg", screwHead(Look::Pressed));
    // The lamp's clockwork, kept in the catalogue for the room's furniture.
    registry.add(kSmall + "FilmMechanism.jpg", PictureRecipe{240, 120, [](cairo_t* cr, int w, int h) {
                                                    motif::cog(cr, w * 0.3, h / 2.0, h * 0.45, 12);
                                                    motif::cog(cr, w * 0.7, h / 2.0, h * 0.35, 9, 0.3);
                                                }});
    registry.add(kSmall + "BottomMechanism.jpg", PictureRecipe{600, 100, [](cairo_t* cr, int w, int h) {
                                                      // The five cogs are spaced evenly, with centres from
                                                      // 60 to w-60.
                                                      for (int i = 0; i < 5; ++i) motif::cog(cr, 60 + i * (w - 120) / 4.0, h / 2.0, h * 0.42, 10, i);
                                                  }});
    registry.add(kSmall + "Scopes.jpg", PictureRecipe{200, 80, [](cairo_t* cr, int w, int h) {
                                             // The telescope is drawn in an h-sized square centred
                                             // across the picture.
                                             drawLibraryObject(cr, "telescope", (w - h) / 2.0, 0, h);
                                         }});
}
