// The route puzzles: the town map on the desk (the harbour, the quay, the
// lighthouse and the old boathouse, the old town's lanes, the places at their
// ends), the pictures of the docks, the Anchor and Corvane's house, the
// crossing markers (dark, lamp lit, wheel tracks), the rings, the trail's dot,
// and content/config/minigames/path/points.xml, written from the same table.
#include <tinyxml.h>

#include <cmath>
#include <string>

#include "game/minigames/pathfinding/TownMapArt.h"
#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/core/Files.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"
#include "tools/contentgen/writers/XmlWriter.h"

namespace pal = palette;
using namespace puzzlepaint;
using namespace TownMapArt;

namespace {

// Used only as a full turn (2 * kPi) for circles and as quarter and eighth turns for the compass
// points.
constexpr double kPi = 3.14159265358979323846;
// Prefix for every picture path registered below, so all the route puzzle's images land in one
// folder.
const std::string kFolder = "content/images/minigames/2_1_pathfinding/";
// The map's sheet on the desk.
constexpr double kSheetX = 34, kSheetY = 72, kSheetW = 956, kSheetH = 648;
// Shared by the water outline, the ripple band (12 to 33 px below it) and the stone edge, so
// moving the quay means changing only this value.
constexpr double kQuayY = 680;

// Draws a wall centred on cx with its foot on baseY, a gabled roof overhanging 4 px each side,
// then a door and two windows filled together in one path. Example: house(cr, 170, 672, 54, 26,
// ...) gives a wall from x 143 to 197, y 646 to 672, and a roof peak at 646 - 54 * 0.45 = 621.7.
void house(cairo_t* cr, double cx, double baseY, double w, double h, Rgb roof, Rgb wall) {
    cairo_rectangle(cr, cx - w / 2, baseY - h, w, h);
    setSourceRgb(cr, wall);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk, 0.85);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The roof's height scales with the width (w * 0.45), not the wall height, so wide low houses
    // get flatter-looking roofs.
    cairo_move_to(cr, cx - w / 2 - 4, baseY - h);
    cairo_line_to(cr, cx, baseY - h - w * 0.45);
    cairo_line_to(cr, cx + w / 2 + 4, baseY - h);
    cairo_close_path(cr);
    setSourceRgb(cr, roof);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk, 0.85);
    cairo_stroke(cr);
    // A door and two windows.
    cairo_rectangle(cr, cx - w * 0.1, baseY - h * 0.45, w * 0.2, h * 0.45);
    // Both windows share the same size and height; only their x offsets differ, mirrored about the
    // door.
    cairo_rectangle(cr, cx - w * 0.38, baseY - h * 0.8, w * 0.18, h * 0.22);
    cairo_rectangle(cr, cx + w * 0.2, baseY - h * 0.8, w * 0.18, h * 0.22);
    setSourceRgb(cr, pal::kInkSoft, 0.8);
    cairo_fill(cr);
}

// Outlines the water from the sheet's left edge at y 330, down the headland in two curves to the
// quay, along the quay to the right edge, then round the sheet's bottom. It relies on the caller's
// clip to the sheet for the parts on its border.
void paintWater(cairo_t* cr) {
    // The harbour below the quay, and the sea round the western headland.
    cairo_move_to(cr, kSheetX, 330);
    // The two curves shape the headland; the shoreline rocks in paintPlaces sit near its x 70 to
    // 126 at y 445.
    cairo_curve_to(cr, 80, 380, 60, 440, 78, 520);
    cairo_curve_to(cr, 90, 570, 60, 600, 60, kQuayY - 20);
    cairo_line_to(cr, 120, kQuayY);
    cairo_line_to(cr, kSheetX + kSheetW, kQuayY);
    cairo_line_to(cr, kSheetX + kSheetW, kSheetY + kSheetH);
    cairo_line_to(cr, kSheetX, kSheetY + kSheetH);
    cairo_close_path(cr);
    setSourceRgb(cr, pal::kSlateBlue, 0.38);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInkSoft, 0.9);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Ripples hatched in ink.
    for (int i = 0; i < 26; ++i) {
        // Scatters ripples with modular steps instead of randomness: x = 150 + (i * 97) % 800
        // gives 150, 247, 344, ... and wraps (i = 9 gives 223), and (i * 13) % 22 keeps y between
        // 12 and 33 px below the quay.
        const double x = 150 + (i * 97) % 800, y = kQuayY + 12 + (i * 13) % 22;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 8, y - 4, x + 16, y + 4, x + 24, y);
        setSourceRgb(cr, pal::kInkSoft, 0.45);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The quay's stone edge.
    cairo_move_to(cr, 120, kQuayY);
    // The stone edge starts at x 120, where the water outline meets the quay after the headland,
    // and runs to the sheet's right edge.
    cairo_line_to(cr, kSheetX + kSheetW, kQuayY);
    setSourceRgb(cr, pal::kSepia, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// Builds the tower as a trapezoid from y 660 up to 568, three oxblood bands narrowing upwards, a
// candle-coloured lamp disc and an ink cap, then its label and the boathouse below.
void paintLighthouse(cairo_t* cr) {
    const double x = 78, base = 660;
    cairo_move_to(cr, x - 14, base);
    cairo_line_to(cr, x - 8, base - 92);
    cairo_line_to(cr, x + 8, base - 92);
    cairo_line_to(cr, x + 14, base);
    cairo_close_path(cr);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    for (int band = 0; band < 3; ++band) {
        // Bands step 26 px upwards and lose 3 px of width each: band 0 spans y 631 to 640 at 24 px
        // wide, band 2 spans y 579 to 588 at 18 px.
        const double y = base - 20 - band * 26;
        cairo_rectangle(cr, x - 12 + band * 1.5, y - 9, 24 - band * 3, 9);
        setSourceRgb(cr, pal::kOxblood, 0.85);
        cairo_fill(cr);
    }
    // The lamp sits 8 px above the tower top (base - 92), with the cap from 108 to 120 above the
    // base.
    cairo_arc(cr, x, base - 100, 9, 0, 2 * kPi);
    setSourceRgb(cr, pal::kCandle);
    cairo_fill(cr);
    cairo_move_to(cr, x - 11, base - 108);
    cairo_line_to(cr, x, base - 120);
    cairo_line_to(cr, x + 11, base - 108);
    setSourceRgb(cr, pal::kInk);
    cairo_fill(cr);
    // The label sits above the cap, shifted 4 px right of the tower's axis.
    paintTextCentred(cr, kHandFace, 15, "Lighthouse", x + 4, base - 126, pal::kInk);
    // The old boathouse below it, on the water's edge.
    house(cr, 170, 672, 54, 26, pal::kWoodLight, pal::kPaperShade);
    paintTextCentred(cr, kHandFace, 16, "the old boathouse", 175, 710, pal::kInk);
}

// Draws every lane twice between its two crossings: a 17 px sepia stroke, then a 12 px paper
// stroke on top, leaving a 2.5 px border each side. Round caps let lanes that meet at a crossing
// join without square corners.
void paintLanes(cairo_t* cr) {
    for (const Lane& lane : kLanes) {
        // lane.a and lane.b index kPoints, so every lane must name two valid crossing indices.
        const Crossing& a = kPoints[lane.a];
        const Crossing& b = kPoints[lane.b];
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            setSourceRgb(cr, pass == 0 ? pal::kSepia : pal::kPaper, pass == 0 ? 0.9 : 1.0);
            cairo_set_line_width(cr, pass == 0 ? 17 : 12);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
}

// Lays roofs on a 4 by 6 grid 138 px apart; odd rows shift 14 px right, and rows 2 and 3 are
// lifted 60 px. Example rows start at y 285, 349, 353 and 417.
void paintBlocks(cairo_t* cr) {
    // Roofs of the old town between the lanes, hatched in sepia.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col) {
            // The last column reaches x 940 + 14 + 60 = 1014, past the sheet's right edge at 990;
            // the caller's clip trims it.
            const double x = 250 + col * 138 + (row % 2) * 14, y = 285 + row * 64 - (row > 1) * 60;
            if (y > 600) continue;
            cairo_rectangle(cr, x + 8, y, 52, 30);
            setSourceRgb(cr, pal::kSepiaLight, 0.35);
            cairo_fill_preserve(cr);
            setSourceRgb(cr, pal::kSepia, 0.6);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            // Five diagonal hatch strokes per roof are gathered into one path and stroked once at
            // a lighter alpha.
            for (int k = 0; k < 5; ++k) {
                cairo_move_to(cr, x + 12 + k * 10, y + 28);
                cairo_line_to(cr, x + 20 + k * 10, y + 3);
            }
            setSourceRgb(cr, pal::kSepia, 0.35);
            cairo_stroke(cr);
        }
}

// Places three houses at fixed spots and five rocks along the headland's foot; the rocks alternate
// 8 px up and down.
void paintPlaces(cairo_t* cr) {
    // The places the game does not draw itself, each just above its point.
    house(cr, 120, 232, 46, 30, pal::kBottleGreen, pal::kPaperShade);  // the drugstore
    house(cr, 330, 112, 62, 34, pal::kOxblood, pal::kPaperShade);     // the post office
    house(cr, 600, 107, 58, 32, pal::kSlateBlue, pal::kPaperShade);   // the hardware store
    // The shoreline: rocks at the headland's foot.
    for (int i = 0; i < 5; ++i) {
        // The radius reads as 8 + (i % 3) * 2, so rocks cycle through radii 8, 10 and 12.
        cairo_arc(cr, 70 + i * 14, 445 + (i % 2) * 8, 8 + i % 3 * 2, 0, 2 * kPi);
        setSourceRgb(cr, pal::kInkSoft, 0.55);
        cairo_fill(cr);
    }
}

// Builds four thin triangles, each from a tip at radius r to a point a quarter of r out at 45
// degrees and back to the centre, then fills them in one go; the N label sits 4 px above the top
// tip.
void paintCompass(cairo_t* cr, double cx, double cy, double r) {
    for (int k = 0; k < 4; ++k) {
        // Starting at -pi/2 puts the first tip straight up, because y grows downwards: k = 0 gives
        // (cx, cy - r).
        const double a = k * kPi / 2 - kPi / 2;
        cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        cairo_line_to(cr, cx + std::cos(a + kPi / 4) * r * 0.25, cy + std::sin(a + kPi / 4) * r * 0.25);
        cairo_line_to(cr, cx, cy);
        cairo_close_path(cr);
    }
    setSourceRgb(cr, pal::kInk, 0.8);
    cairo_fill(cr);
    paintTextCentred(cr, kCapitalsFace, 16, "N", cx, cy - r - 4, pal::kInk);
}

// Paints the desk, vignette and sheet shadow, fills the sheet with a paper surface made to its
// size, then draws the map layers under a clip to the sheet. The layer order puts lanes over roofs
// and places over lanes; the border and the candle light come after the clip is lifted.
void paintBackground(cairo_t* cr, int w, int h) {
    paintGround(cr, Ground::DeskWood, 0x2111u, w, h);
    paintVignette(cr, w, h, 0.45);
    paintDropShadow(cr, kSheetX, kSheetY, kSheetW, kSheetH, 4, 8, 2, 6, 0.55);
    // The paper surface is made exactly the sheet's size and anchored at the sheet's corner, so it
    // covers the filled rectangle with no repeat.
    SurfacePtr paper = makePaper(int(kSheetW), int(kSheetH), 0x2112u);
    cairo_rectangle(cr, kSheetX, kSheetY, kSheetW, kSheetH);
    useMaterial(cr, paper.get(), kSheetX, kSheetY);
    cairo_fill(cr);
    // The save/restore pair scopes the clip; without it the border and candle light below would
    // also be clipped.
    cairo_save(cr);
    cairo_rectangle(cr, kSheetX, kSheetY, kSheetW, kSheetH);
    cairo_clip(cr);
    // Water comes first so the later layers are drawn over it.
    paintWater(cr);
    paintBlocks(cr);
    paintLanes(cr);
    paintPlaces(cr);
    paintLighthouse(cr);
    paintCompass(cr, 780, 150, 30);
    cairo_restore(cr);
    // The border sits 6.5 px inside each edge of the sheet, so it is 13 px smaller in both width
    // and height.
    cairo_rectangle(cr, kSheetX + 6.5, kSheetY + 6.5, kSheetW - 13, kSheetH - 13);
    setSourceRgb(cr, pal::kSepia, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Drawn last so the warm light falls over the desk and the map alike.
    paintCandleLight(cr, 512, 380, 560, 0.18);
}

// The places the game draws over the map, lit warm under the pointer.
void paintDocks(cairo_t* cr, int w, int h, bool over) {
    // The glow is painted first so the docks are drawn over it, not tinted by it.
    if (over) paintCandleLight(cr, w / 2.0, h / 2.0, w / 2.0, 0.5);
    // The pier band spans 62 % to 78 % of the height; the crane mast and crates stand on its top
    // edge.
    cairo_rectangle(cr, 12, h * 0.62, w - 24, h * 0.16);
    setSourceRgb(cr, pal::kWood);
    cairo_fill(cr);
    // A crane over stacked crates.
    cairo_move_to(cr, 30, h * 0.62);
    cairo_line_to(cr, 30, 14);
    cairo_line_to(cr, w - 18, 22);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The hook line hangs from 6 px short of the jib's end, straight down 22 px.
    cairo_move_to(cr, w - 24, 22);
    cairo_line_to(cr, w - 24, 44);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        // The middle crate (i == 1) is lifted 14 px, stacking it above the other two; crates sit
        // at x 44, 59 and 74.
        cairo_rectangle(cr, 44 + i * 15, h * 0.62 - 16 - (i == 1) * 14, 15, 16);
        setSourceRgb(cr, over ? pal::kBrassLight : pal::kSepiaLight);
        cairo_fill_preserve(cr);
        setSourceRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// Draws the Anchor as a house set 6 px left of centre, whose wall turns candle-coloured under the
// pointer, with a sign arm and a green board carrying the anchor drawing.
void paintPub(cairo_t* cr, int w, int h, bool over) {
    if (over) paintCandleLight(cr, w / 2.0, h / 2.0, w / 2.0, 0.5);
    house(cr, w / 2.0 - 6, h * 0.78, 60, 40, pal::kOxblood, over ? pal::kCandle : pal::kPaperShade);
    // The hanging sign with its anchor.
    cairo_move_to(cr, w / 2.0 + 24, h * 0.42);
    cairo_line_to(cr, w / 2.0 + 40, h * 0.42);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, w / 2.0 + 30, h * 0.44, 18, 16);
    setSourceRgb(cr, pal::kBottleGreen);
    cairo_fill(cr);
    drawLibraryObject(cr, "anchor", w / 2.0 + 31, h * 0.44 + 1, 16);
}

// Under the pointer both the glow and the candle-coloured wall change; the door lamp is the same
// in both states.
void paintCorvaneHouse(cairo_t* cr, int w, int h, bool over) {
    if (over) paintCandleLight(cr, w / 2.0, h / 2.0, w / 2.0, 0.5);
    house(cr, w / 2.0, h * 0.8, 46, 56, pal::kInkSoft, over ? pal::kCandle : pal::kPaper);
    // A lamp burning at the door.
    cairo_arc(cr, w / 2.0 + 20, h * 0.6, 4, 0, 2 * kPi);
    setSourceRgb(cr, pal::kCandleGlow);
    cairo_fill(cr);
}

// Draws crossing marker frames: frame 0 is the plain disc, 1 adds a lit lamp, 2 fills the disc
// sepia and adds wheel ruts and an outer ring. Any other frame value draws only the plain disc.
void paintMarker(cairo_t* cr, double cx, double cy, int frame) {
    // Every crossing: a paper disc ringed in ink.
    cairo_arc(cr, cx, cy, 12, 0, 2 * kPi);
    setSourceRgb(cr, frame == 2 ? pal::kSepiaLight : pal::kPaper);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    if (frame == 1) {
        // A lit street lamp: warm glow, a post and its lantern.
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy - 4, 0, cx, cy - 4, 19);
        addStop(glow, 0, pal::kCandle, 0.95);
        addStop(glow, 1, pal::kCandleGlow, 0.0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, cx, cy - 4, 19, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        cairo_move_to(cr, cx, cy + 10);
        cairo_line_to(cr, cx, cy - 2);
        setSourceRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        cairo_rectangle(cr, cx - 5, cy - 11, 10, 10);
        setSourceRgb(cr, pal::kCandle);
        cairo_fill_preserve(cr);
        setSourceRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    } else if (frame == 2) {
        // Two wheel ruts crossing the disc, with tread marks.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, cx - 11, cy + side * 5 - 3);
            cairo_curve_to(cr, cx - 3, cy + side * 5 + 2, cx + 3, cy + side * 5 - 2, cx + 11, cy + side * 5 + 3);
            setSourceRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // Tread marks across each rut.
            for (int k = -2; k <= 2; ++k) {
                // Five ticks at k * 4.5 px, from -9 to +9, slant across each rut and are stroked
                // together.
                cairo_move_to(cr, cx + k * 4.5 - 1, cy + side * 5 - 3);
                cairo_line_to(cr, cx + k * 4.5 + 1, cy + side * 5 + 3);
            }
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        // Radius 13.5 lies just outside the disc's 12 px ink edge, ringing the rutted crossing in
        // sepia.
        cairo_arc(cr, cx, cy, 13.5, 0, 2 * kPi);
        setSourceRgb(cr, pal::kSepia);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// Insets the ring 4 px so its 4 px stroke stays inside the picture: the outer edge lands at w / 2
// - 2. With cross set, an X from 30 % to 70 % of the box is added in the same colour.
void paintRing(cairo_t* cr, int w, int h, Rgb colour, bool cross) {
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 4, 0, 2 * kPi);
    setSourceRgb(cr, colour);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    if (!cross) return;
    cairo_move_to(cr, w * 0.3, h * 0.3);
    cairo_line_to(cr, w * 0.7, h * 0.7);
    cairo_move_to(cr, w * 0.7, h * 0.3);
    cairo_line_to(cr, w * 0.3, h * 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Reuses the plain marker (frame 0), adds a coloured centre dot of radius 7, and with flag set
// fills a pennant from y 2 to 14, starting just right of centre and reaching out to w - 4.
void paintFlagPoint(cairo_t* cr, int w, int h, Rgb colour, bool flag) {
    paintMarker(cr, w / 2.0, h / 2.0, 0);
    cairo_arc(cr, w / 2.0, h / 2.0, 7, 0, 2 * kPi);
    setSourceRgb(cr, colour);
    cairo_fill(cr);
    if (!flag) return;
    cairo_move_to(cr, w / 2.0 + 2, h / 2.0 - 2);
    cairo_line_to(cr, w / 2.0 + 2, 2);
    cairo_line_to(cr, w - 4, 8);
    cairo_line_to(cr, w / 2.0 + 2, 14);
    setSourceRgb(cr, colour);
    cairo_fill(cr);
}

}  // namespace

// Registers the background, a plain and an Over picture for each of the three places, the marker
// strip, the two rings, the start and end points, and the trail's dot.
void addPathfindingRecipes(RecipeRegistry& registry) {
    registry.add(kFolder + "Bg.jpg", PictureRecipe{1024, 768, paintBackground});
    // Each lambda captures over by value, so every registered recipe keeps its own flag after the
    // loop ends.
    for (bool over : {false, true}) {
        const std::string tail = over ? "Over.jpg" : ".jpg";
        registry.add(kFolder + "Docks" + tail,
                     PictureRecipe{kPlaceIcon, kPlaceIcon, [over](cairo_t* cr, int w, int h) { paintDocks(cr, w, h, over); }});
        registry.add(kFolder + "Pub" + tail,
                     PictureRecipe{kPlaceIcon, kPlaceIcon, [over](cairo_t* cr, int w, int h) { paintPub(cr, w, h, over); }});
        registry.add(kFolder + "CorvaneHouse" + tail, PictureRecipe{kPlaceIcon, kPlaceIcon, [over](cairo_t* cr, int w, int h) {
                                                                        paintCorvaneHouse(cr, w, h, over);
                                                                    }});
    }
    // Lays the frames side by side in one strip, each kMarker wide, with frame f centred at
    // kMarker * f + kMarker / 2. paintMarker only draws distinct art for frames 1 and 2.
    registry.add(kFolder + "Point.jpg", PictureRecipe{kMarker * kMarkerFrames, kMarker, [](cairo_t* cr, int, int h) {
                                                          for (int f = 0; f < kMarkerFrames; ++f)
                                                              paintMarker(cr, kMarker * f + kMarker / 2.0, h / 2.0, f);
                                                      }});
    // The rings are 8 px larger than a marker, so they can surround it with 4 px to spare on each
    // side.
    registry.add(kFolder + "PointOverCorrect.jpg", PictureRecipe{kMarker + 8, kMarker + 8, [](cairo_t* cr, int w, int h) {
                                                                     paintRing(cr, w, h, pal::kBottleGreen, false);
                                                                 }});
    registry.add(kFolder + "PointOverIncorrect.jpg", PictureRecipe{kMarker + 8, kMarker + 8, [](cairo_t* cr, int w, int h) {
                                                                       paintRing(cr, w, h, pal::kOxblood, true);
                                                                   }});
    registry.add(kFolder + "PointStart.jpg", PictureRecipe{kMarker, kMarker, [](cairo_t* cr, int w, int h) {
                                                               paintFlagPoint(cr, w, h, pal::kSlateBlue, false);
                                                           }});
    registry.add(kFolder + "PointEnd.jpg", PictureRecipe{kMarker, kMarker, [](cairo_t* cr, int w, int h) {
                                                             paintFlagPoint(cr, w, h, pal::kOxblood, true);
                                                         }});
    // White, so the game tints the trail ink, and brass for the flourish.
    registry.add(kFolder + "Dot.jpg", PictureRecipe{kDot, kDot, [](cairo_t* cr, int w, int h) {
                                                        // The radius leaves a 1 px margin so the circle's
                                                        // antialiased edge stays inside the picture.
                                                        cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 1, 0, 2 * kPi);
                                                        cairo_set_source_rgb(cr, 1, 1, 1);
                                                        cairo_fill(cr);
                                                    }});
}

// Writes points.xml with one Point per crossing in index order, so an element's position in the
// file matches the indices that links refer to. It returns false if the folder cannot be made;
// otherwise it returns writeXml's result.
bool writePathPoints(const std::string& contentRoot) {
    const std::string folder = contentRoot + "/config/minigames/path";
    if (!makeDirectories(folder)) return false;
    TiXmlDocument doc;
    startXmlDocument(doc);
    // Each element made with new is handed to LinkEndChild, and TinyXML then owns it and frees it
    // with the document.
    auto* root = new TiXmlElement("PathPoints");
    for (int p = 0; p < kPointCount; ++p) {
        auto* point = new TiXmlElement("Point");
        point->SetAttribute("position", std::to_string(kPoints[p].x) + "," + std::to_string(kPoints[p].y));
        std::string links;
        for (const Lane& lane : kLanes)
            if (lane.a == p || lane.b == p) links += (links.empty() ? "" : " ") + std::to_string(lane.a == p ? lane.b : lane.a);
        point->SetAttribute("links", links);
        // final is written only when nonzero, carrying its own value; start is written as 1 only
        // for start points.
        if (kPoints[p].final) point->SetAttribute("final", kPoints[p].final);
        if (kPoints[p].start) point->SetAttribute("start", 1);
        root->LinkEndChild(point);
    }
    doc.LinkEndChild(root);
    return writeXml(doc, folder + "/points.xml");
}
