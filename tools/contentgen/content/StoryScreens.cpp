// The pictures of the story's picture and text screens, and the "still to come"
// cover the puzzles menu lays over a tile whose puzzle the game cannot play yet.
#include <cmath>
#include <string>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/CairoHandles.h"
#include "tools/contentgen/core/Files.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/recipes/Motifs.h"
#include "tools/contentgen/writers/JpegWriter.h"
#include "tools/contentgen/writers/PngWriter.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Both story screens are drawn at this size. The drawing functions place everything in absolute
// pixels inside it.
constexpr int kW = 1024;
constexpr int kH = 768;
// Font files passed as the face argument to drawLettering.
const char* const kSerif = "opentype/linux-libertine/LinLibertine_R.otf";
const char* const kSerifBold = "opentype/linux-libertine/LinLibertine_RB.otf";
const char* const kSerifItalic = "opentype/linux-libertine/LinLibertine_RI.otf";
const char* const kTitling = "opentype/linux-libertine/LinLibertine_RZ.otf";

// Each call builds, strokes and clears its own path, so segments never join. alpha defaults to
// fully opaque ink.
void inkLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, double alpha = 1.0) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setSourceRgb(cr, palette::kInk, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Every printed line shares the ink colour, with the soft ink as its second colour.
void print(cairo_t* cr, const char* text, double cx, double baseline, int size, const char* face) {
    drawLettering(cr, text, cx, baseline, size, palette::kInk, palette::kInkSoft, face);
}

// A column of body text: the report as the paper printed it, one line a row.
void column(cairo_t* cr, const char* const* lines, int count, double cx, double top, int size) {
    // Rows sit size + 5 apart. At size 14 that is 19 px, so the 16-row report runs 285 px below
    // its first baseline. An empty string still takes a row, which gives a paragraph gap.
    for (int i = 0; i < count; ++i) print(cr, lines[i], cx, top + i * (size + 5), size, kSerif);
}

// Fog laid over a picture in soft horizontal banks.
void fogBanks(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, double strength) {
    // For a given seed the banks always fall in the same places. Each property reads hash with its
    // own second index, and the code uses the result as a fraction.
    const ValueNoise noise(seed);
    for (int i = 0; i < 14; ++i) {
        // For hash values from 0 to 1, a bank's centre falls between a quarter and 0.95 of the
        // height down. Its half-width runs from 0.25w to 0.55w, and its half-height is a flat 6 %
        // of h.
        const double cx = x + noise.hash(i, 1) * w, cy = y + h * (0.25 + 0.7 * noise.hash(i, 2));
        const double rx = w * (0.25 + 0.3 * noise.hash(i, 3)), ry = h * 0.06;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Scaling the unit circle by rx and ry makes an ellipse. The radial pattern, set while
        // this scale is active, stretches with it. It fades from strength at the centre to nothing
        // at the rim.
        cairo_scale(cr, rx, ry);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        addStop(p, 0, palette::kPaper, strength);
        addStop(p, 1, palette::kPaper, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // Restoring here keeps one bank's translate and scale from compounding into the next.
        cairo_restore(cr);
    }
}

// The morning paper on the desk: the clerk's disappearance on the front page,
// with an engraving of the quay where his hat was found.
void harbourGazette(cairo_t* cr) {
    paintGround(cr, Ground::DeskWood, 0x5A11u, kW, kH);
    // A 724 px sheet at x 150 leaves 150 px on each side of the 1024 canvas (150 + 724 + 150). At
    // y 22 it leaves 22 px above and below.
    const double px = 150, py = 22, pw = 724, ph = 724;
    cairo_save(cr);
    // Everything up to the matching restore is turned about the canvas centre by -0.025 rad, so
    // the sheet and its print tilt together.
    cairo_translate(cr, kW / 2.0, kH / 2.0);
    cairo_rotate(cr, -0.025);
    cairo_translate(cr, -kW / 2.0, -kH / 2.0);
    // The shadow is painted before the sheet so that the sheet covers all but its offset edge.
    paintDropShadow(cr, px, py, pw, ph, 2, 14, 6, 8, 0.7);
    SurfacePtr paper = makePaper(int(pw), int(ph), 0x5A12u, rgbHex(0xe9dcbc));
    cairo_rectangle(cr, px, py, pw, ph);
    // The texture is anchored at the sheet's corner so it lines up with the rectangle being
    // filled.
    useMaterial(cr, paper.get(), px, py);
    cairo_fill(cr);
    // A fold across the middle, from the paper boy's bundle.
    cairo_pattern_t* fold = cairo_pattern_create_linear(0, py + ph / 2 - 10, 0, py + ph / 2 + 10);
    // The band is 20 px tall, centred on the sheet's middle. It is darkest, at 0.22, along its
    // centre line and clear at both edges.
    addStop(fold, 0, palette::kSepia, 0);
    addStop(fold, 0.5, palette::kSepia, 0.22);
    addStop(fold, 1, palette::kSepia, 0);
    cairo_rectangle(cr, px, py + ph / 2 - 10, pw, 20);
    cairo_set_source(cr, fold);
    cairo_fill(cr);
    cairo_pattern_destroy(fold);

    // Margins are 30 px inside the sheet, so left is 180 and right is 844 before rotation.
    const double cx = px + pw / 2, left = px + 30, right = px + pw - 30;
    print(cr, "The Harbour Gazette", cx, py + 78, 62, kTitling);
    inkLine(cr, left, py + 96, right, py + 96, 2.5);
    print(cr, "WEDNESDAY MORNING", left + 90, py + 114, 13, kSerifBold);
    print(cr, "FOUNDED FOR THE PORT AND ITS PEOPLE", cx, py + 114, 13, kSerif);
    print(cr, "ONE PENNY", right - 60, py + 114, 13, kSerifBold);
    inkLine(cr, left, py + 122, right, py + 122, 1);
    inkLine(cr, left, py + 126, right, py + 126, 1);

    print(cr, "CLERK VANISHES FROM PIER FOUR", cx, py + 178, 38, kSerifBold);
    print(cr, "Wet hat and an unsigned letter found on the quay at first light", cx, py + 214, 22, kSerifItalic);
    inkLine(cr, cx - 120, py + 230, cx + 120, py + 230, 1);

    // The engraving: the quay in fog, the hat on the planks.
    const double ex = left, ey = py + 248, ew = 372, eh = 268;
    // The picture fills the left column, 372 × 268, from 248 px below the sheet top.
    motif::harbourPicture(cr, ex, ey, ew, eh, 0x5A13u, false);
    // Fog goes on before the hat, so the hat stays clear of it.
    fogBanks(cr, ex, ey, ew, eh, 0x5A14u, 0.55);
    cairo_save(cr);
    cairo_rectangle(cr, ex, ey, ew, eh);
    // The clip keeps the hat, placed low and right in the frame at size 84, from spilling past the
    // picture. The restore removes the clip before the border is drawn.
    cairo_clip(cr);
    drawLibraryObject(cr, "top_hat", ex + ew * 0.58, ey + eh * 0.68, 84);
    cairo_restore(cr);
    // The frame is stroked last so it covers the edges of the fog and the hat.
    cairo_rectangle(cr, ex, ey, ew, eh);
    setSourceRgb(cr, palette::kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    print(cr, "The quay at Pier Four, where the hat was found.", ex + ew / 2, ey + eh + 20, 14, kSerifItalic);

    // The report breaks off mid-sentence. The continuation array below carries it on under the
    // full-width rule.
    static const char* const report[] = {
        "Mr Silas Penhallow, clerk these eleven",
        "years to the Kestrel Line, did not come",
        "to his desk on Tuesday morning, and has",
        "not been seen since he locked the office",
        "at nine the night before.",
        "",
        "At first light the harbourmaster, Mr",
        "Tobias Marl, found the clerk's hat on the",
        "planks of Pier Four, soaked through, and",
        "beside it a letter in a plain hand that",
        "bears no name at its foot.",
        "",
        "Those who know Mr Penhallow say he",
        "was afraid of the water and never once",
        "went aboard a boat. Inspector Vosk of",
        "the harbour police has the matter in hand",
    };
    // With left 180 and the picture 372 wide, colX is 578 and colW is 266, so the lines centre on
    // x 711.
    const double colX = ex + ew + 26, colW = right - colX;
    column(cr, report, int(sizeof report / sizeof *report), colX + colW / 2, ey + 14, 14);
    // A vertical rule 12 px left of the column runs from the picture's top to py + 566. That is
    // below the last report row at py + 547.
    inkLine(cr, colX - 12, ey, colX - 12, py + 566, 1);

    inkLine(cr, left, py + 574, right, py + 574, 1);
    static const char* const more[] = {
        "and is said to have asked the help of Mr Corvane, the private gentleman of",
        "Rope Walk. Anyone who saw a light on the shingle on Tuesday night is asked",
        "to send word to the harbour office. The fog is expected to hold until Friday.",
    };
    // At size 15 the rows sit 20 px apart, at py + 598, 618 and 638, which fits before the rule at
    // py + 652. The count 3 must match the array.
    column(cr, more, 3, cx, py + 598, 15);
    inkLine(cr, left, py + 652, right, py + 652, 1);
    print(cr, "SHIPPING:  The Kestrel Line's packet sails Thursday, fog permitting.", cx, py + 675, 14, kSerif);
    print(cr, "TIDES:  High water at the harbour mouth 6.12 morning, 6.40 evening.", cx, py + 697, 14, kSerif);
    cairo_restore(cr);

    // The detective's things, half on the paper.
    drawLibraryObject(cr, "magnifying_glass", 836, 560, 170);
    drawLibraryObject(cr, "pocket_watch", 20, 600, 130);
}

// A figure against the light from behind: Corvane tall and narrow in his top
// hat, Vosk broad in his bowler. `width` is the shoulders' share of the height.
void silhouette(cairo_t* cr, double cx, double feetY, double height, double width, bool topHat) {
    // Proportions come from height: the head radius is 7.5 % of it and the neck sits 80 % up. For
    // Corvane (250, 0.26) that gives shoulders 65, head 18.75 and neckY 200 above the feet.
    const double shoulders = height * width, head = height * 0.075, neckY = feetY - height * 0.8;
    // The body narrows from 0.55 of the shoulders, a tenth of the height below the neck, to 0.42
    // at the feet. Two curves round it into the neck.
    cairo_move_to(cr, cx - shoulders * 0.42, feetY);
    cairo_line_to(cr, cx - shoulders * 0.55, neckY + height * 0.1);
    cairo_curve_to(cr, cx - shoulders * 0.5, neckY, cx - shoulders * 0.2, neckY, cx, neckY);
    cairo_curve_to(cr, cx + shoulders * 0.2, neckY, cx + shoulders * 0.5, neckY, cx + shoulders * 0.55,
                   neckY + height * 0.1);
    cairo_line_to(cr, cx + shoulders * 0.42, feetY);
    cairo_close_path(cr);
    // The head sits 0.9 of its radius above the neck. The brim is a 6 px bar 3.2 heads wide, 1.5
    // heads above the neck.
    cairo_arc(cr, cx, neckY - head * 0.9, head, 0, 2 * kPi);
    const double brimY = neckY - head * 1.5;
    cairo_rectangle(cr, cx - head * 1.6, brimY - 3, head * 3.2, 6);
    // The top hat is a 2.1 × 2.4-head block standing on the brim. Otherwise a dome is drawn,
    // closed along the brim line.
    if (topHat) {
        cairo_rectangle(cr, cx - head * 1.05, brimY - head * 2.4, head * 2.1, head * 2.4);
    } else {
        cairo_move_to(cr, cx - head * 1.1, brimY);
        cairo_curve_to(cr, cx - head * 1.1, brimY - head * 1.6, cx + head * 1.1, brimY - head * 1.6, cx + head * 1.1,
                       brimY);
        cairo_close_path(cr);
    }
    // All subpaths fill in one call, so places where the head, brim and crown overlap are painted
    // once at 0.92 rather than built up.
    setSourceRgb(cr, palette::kInk, 0.92);
    cairo_fill(cr);
}

// The harbour at dawn after the fog: the town across the water, the lighthouse
// on its headland, Corvane and Vosk on the quay; a dark band across the middle
// carries the closing line.
void harbourDawn(cairo_t* cr) {
    // 0.56 × 768 puts the horizon at 430.08.
    const double horizon = kH * 0.56;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
    addStop(sky, 0, rgbHex(0x3a4658));
    addStop(sky, 0.55, rgbHex(0x9a8a78));
    addStop(sky, 1, rgbHex(0xe8c48a));
    cairo_rectangle(cr, 0, 0, kW, horizon);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // The sun just up behind the town.
    cairo_pattern_t* sun = cairo_pattern_create_radial(700, horizon - 30, 0, 700, horizon - 30, 360);
    addStop(sun, 0, palette::kCandle, 0.9);
    addStop(sun, 0.12, palette::kCandle, 0.6);
    addStop(sun, 1, palette::kCandleGlow, 0);
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_set_source(cr, sun);
    cairo_fill(cr);
    cairo_pattern_destroy(sun);

    // The town across the bay: roofs, chimneys and the church spire in soft ink.
    const ValueNoise noise(0x5A23u);
    const Rgb town = rgbHex(0x4a4040);
    double x = -10;
    // The loop ends on x, not i. Each house advances by its width plus a 2 px gap until x reaches
    // 640, where the headland starts and covers any overhang.
    for (int i = 0; x < 640; ++i) {
        const double w = 38 + 40 * noise.hash(i, 1), h = 40 + 60 * noise.hash(i, 2);
        cairo_move_to(cr, x, horizon);
        cairo_line_to(cr, x, horizon - h);
        // The gable peak rises 18 to 28 px above the walls.
        cairo_line_to(cr, x + w / 2, horizon - h - 18 - 10 * noise.hash(i, 3));
        cairo_line_to(cr, x + w, horizon - h);
        cairo_line_to(cr, x + w, horizon);
        cairo_close_path(cr);
        setSourceRgb(cr, town, 0.85);
        cairo_fill(cr);
        if (noise.hash(i, 4) > 0.4) {
            // The fill reuses the town colour still set from the house.
            cairo_rectangle(cr, x + w * 0.7, horizon - h - 22, 6, 16);
            cairo_fill(cr);
        }
        x += w + 2;
    }
    // The spire stands between x 300 and 324 and peaks 190 px above the horizon.
    cairo_move_to(cr, 300, horizon - 80);
    cairo_line_to(cr, 312, horizon - 190);
    cairo_line_to(cr, 324, horizon - 80);
    cairo_close_path(cr);
    setSourceRgb(cr, town, 0.9);
    cairo_fill(cr);

    // Headland and lighthouse on the right.
    cairo_move_to(cr, 640, horizon);
    cairo_curve_to(cr, 720, horizon - 70, 860, horizon - 96, kW, horizon - 104);
    cairo_line_to(cr, kW, horizon);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x3c4236));
    cairo_fill(cr);
    // The tower tapers from 44 px at the headland's height to 28 px at its top. fill_preserve
    // keeps the path for the ink outline.
    cairo_move_to(cr, 872, horizon - 96);
    cairo_line_to(cr, 880, horizon - 230);
    cairo_line_to(cr, 908, horizon - 230);
    cairo_line_to(cr, 916, horizon - 96);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0xd9cbb0));
    cairo_fill_preserve(cr);
    setSourceRgb(cr, palette::kInk, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Two oxblood bands, 50 px apart, are drawn with the second one narrower.
    for (int band = 0; band < 2; ++band) {
        cairo_rectangle(cr, 877 + band * 1.5, horizon - 200 + band * 50, 34 - band * 3, 14);
        setSourceRgb(cr, palette::kOxblood, 0.85);
        cairo_fill(cr);
    }
    // The lamp room sits on top of the tower, from 230 up to 252 px above the horizon.
    cairo_rectangle(cr, 876, horizon - 252, 36, 22);
    setSourceRgb(cr, palette::kCandle, 0.8);
    cairo_fill(cr);

    // The sea, with the sun's road on it.
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, horizon, 0, kH);
    addStop(sea, 0, rgbHex(0x8a8478));
    addStop(sea, 1, rgbHex(0x2c3440));
    cairo_rectangle(cr, 0, horizon, kW, kH - horizon);
    cairo_set_source(cr, sea);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    // Squaring t crowds the streaks toward the horizon. The spread, length and width grow with t
    // while the alpha falls. At t = 0.5 a streak sits about 90.5 px below the horizon, within 110
    // px of x 700, at alpha 0.375 and width 2.5.
    for (int i = 0; i < 120; ++i) {
        const double t = noise.hash(i, 5);
        const double ry = horizon + 6 + (kH - horizon) * t * t;
        const double spread = 30 + 160 * t;
        const double rx = 700 + (noise.hash(i, 6) - 0.5) * 2 * spread;
        cairo_move_to(cr, rx, ry);
        cairo_line_to(cr, rx + 14 + 30 * t, ry);
        setSourceRgb(cr, palette::kCandle, 0.55 - 0.35 * t);
        cairo_set_line_width(cr, 1.5 + 2 * t);
        cairo_stroke(cr);
    }
    // The fog runs from 160 px above the horizon to 100 px below it.
    fogBanks(cr, 0, horizon - 160, kW, 260, 0x5A22u, 0.3);

    // The quay in the foreground, planks in perspective, with two figures.
    cairo_move_to(cr, 0, kH - 150);
    cairo_line_to(cr, 420, kH - 150);
    cairo_line_to(cr, 520, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    setSourceRgb(cr, palette::kWoodDark);
    cairo_fill(cr);
    // Spacing grows as i², giving 5.2, 20.8, 46.8, 83.2 and 130 px below the top edge. Each line
    // ends on the slanted side, for example 420 + 130 × 100 / 150 ≈ 506.7.
    for (int i = 1; i < 6; ++i) {
        const double y = kH - 150 + i * i * 5.2;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 420 + (y - (kH - 150)) * 100 / 150, y);
        setSourceRgb(cr, palette::kInk, 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The post spans 40 px down to 4 px below the quay's top edge, near its right end.
    cairo_rectangle(cr, 388, kH - 186, 22, 40);
    setSourceRgb(cr, palette::kInk);
    cairo_fill(cr);
    // Corvane is taller and narrower in his top hat. Vosk is shorter and broader in his bowler,
    // with his feet 4 px lower.
    silhouette(cr, 170, kH - 52, 250, 0.26, true);
    silhouette(cr, 262, kH - 48, 214, 0.36, false);

    // Sepia wash over everything, as in the scenes.
    cairo_rectangle(cr, 0, 0, kW, kH);
    setSourceRgb(cr, palette::kSepia, 0.14);
    cairo_fill(cr);
    // The band is 120 px tall, centred on the canvas, and holds 0.7 ink over its middle 48 px
    // (from 0.3 to 0.7). It fades to clear at both edges.
    cairo_pattern_t* band = cairo_pattern_create_linear(0, kH / 2.0 - 60, 0, kH / 2.0 + 60);
    addStop(band, 0, palette::kInk, 0);
    addStop(band, 0.3, palette::kInk, 0.7);
    addStop(band, 0.7, palette::kInk, 0.7);
    addStop(band, 1, palette::kInk, 0);
    cairo_rectangle(cr, 0, kH / 2.0 - 60, kW, 120);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
}

// Laid over a tile that is reached but cannot be played yet: the tile greyed
// under a wash, a paper slip pinned across it.
void comingCover(cairo_t* cr, int w, int h) {
    // The wash stays 28 px inside each edge. For the 250 × 230 cover that is a 194 × 174
    // rectangle.
    cairo_rectangle(cr, 28, 28, w - 56, h - 56);
    cairo_set_source_rgba(cr, 0.12, 0.09, 0.06, 0.5);
    cairo_fill(cr);
    cairo_save(cr);
    // The slip and pin are drawn centred on the origin, turned by -0.12 rad.
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, -0.12);
    const double sw = 196, sh = 62;
    // The shadow is painted first so that the slip covers it.
    paintDropShadow(cr, -sw / 2, -sh / 2, sw, sh, 3, 5, 2, 3, 0.6);
    SurfacePtr slip = makePaper(int(sw), int(sh), 0x5A31u);
    cairo_rectangle(cr, -sw / 2, -sh / 2, sw, sh);
    useMaterial(cr, slip.get(), -sw / 2, -sh / 2);
    cairo_fill(cr);
    cairo_rectangle(cr, -sw / 2 + 5, -sh / 2 + 5, sw - 10, sh - 10);
    setSourceRgb(cr, palette::kOxblood, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The baseline is 9 px below the slip's centre, which sits 26-size lettering near the middle.
    drawLettering(cr, "In preparation", 0, 9, 26, palette::kOxblood, scaleRgb(palette::kOxblood, 0.7), kSerifBold);
    // The brass pin holding the slip.
    cairo_arc(cr, -sw / 2 + 14, -sh / 2 + 12, 5, 0, 2 * kPi);
    setSourceRgb(cr, palette::kBrass);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, palette::kBrassDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The callback receives the same w and h as the surface. alpha chooses PNG, which keeps
// transparency for the cover laid over tiles, or JPEG.
bool writeDrawn(const std::string& path, int w, int h, bool alpha, void (*draw)(cairo_t*, int, int)) {
    SurfacePtr surface = makeSurface(w, h);
    {
        ContextPtr cr = makeContext(surface.get());
        // The context is destroyed at the closing brace, before the flush and write.
        draw(cr.get(), w, h);
    }
    // Flushing finishes pending drawing before the writer reads the pixels.
    cairo_surface_flush(surface.get());
    return alpha ? writePng(surface.get(), path) : writeJpeg(surface.get(), path);
}

}  // namespace

bool writeStoryScreens(const std::string& contentRoot) {
    // Both output folders are made first. If either fails, nothing is drawn.
    if (!makeDirectories(contentRoot + "/images/story") || !makeDirectories(contentRoot + "/images/menus/MiniGamesMenu"))
        return false;
    // The captureless lambdas convert to the function pointer and ignore w and h, because the two
    // story screens draw at kW × kH directly. && stops at the first failed write.
    return writeDrawn(contentRoot + "/images/story/HarbourGazette.jpg", kW, kH, false,
                      [](cairo_t* cr, int, int) { harbourGazette(cr); }) &&
           writeDrawn(contentRoot + "/images/story/HarbourDawn.jpg", kW, kH, false,
                      [](cairo_t* cr, int, int) { harbourDawn(cr); }) &&
           writeDrawn(contentRoot + "/images/menus/MiniGamesMenu/Coming.png", 250, 230, true, comingCover);
}
