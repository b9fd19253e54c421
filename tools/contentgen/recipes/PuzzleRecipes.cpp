// The puzzles' pictures, as rows of data. Each row names a picture by its folder
// and file stem; the looks come from the stem's suffix ("Over" lit, "Down" and
// "Pressed" sunk, "Active" and "Act" lit), and "RxC" stems are tiles of the
// folder's whole picture cut into 3 x 4 pieces. Every puzzle path the catalogue
// names is matched against these rows.
#include <cmath>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "game/catalogue/manifest/CatalogueManifest.h"
#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/recipes/Motifs.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Every path handled here starts with this prefix; addPuzzleRecipes strips it and the last four
// characters before matching rows.
const std::string kRoot = "content/images/minigames/";

// One table entry: a stem (the file name without folder or extension), the pixel size of the
// picture, and the drawing that fills it.
struct Row {
    std::string folder;  // under minigames/, "" for the folder itself, "*" for any
    std::string stem;
    int width, height;
    Drawing draw;
};

// ---- drawings shared by several rows --------------------------------------------

Drawing roundSign(Glyph glyph) {
    // Draws roundButton's normal look, sized to the shorter side, into the full box.
    return [glyph](cairo_t* cr, int w, int h) {
        roundButton(std::min(w, h), ButtonLook::Normal, glyph, 0x9100u).draw(cr, w, h);
    };
}

Drawing printCard(uint32_t seed) {
    // A 6-unit margin on each side holds the drop shadow, and paper plus a fingerprint of radius
    // 0.36 of the shorter side fill the rest. For a 130 by 160 card, the paper is 118 by 148 and
    // the print radius is 46.8.
    return [seed](cairo_t* cr, int w, int h) {
        paintDropShadow(cr, 6, 6, w - 12, h - 12, 4, 4, 0, 2, 0.5);
        SurfacePtr paper = makePaper(w - 12, h - 12, seed, palette::kPaper);
        cairo_rectangle(cr, 6, 6, w - 12, h - 12);
        useMaterial(cr, paper.get(), 6, 6);
        cairo_fill(cr);
        motif::fingerprint(cr, w / 2.0, h / 2.0, std::min(w, h) * 0.36, seed);
    };
}

Drawing markerDot(Rgb colour, double share) {
    // share is the radius as a fraction of the shorter side, so 0.4 on a 24-unit box gives 9.6.
    return [colour, share](cairo_t* cr, int w, int h) { motif::marker(cr, w / 2.0, h / 2.0, std::min(w, h) * share, colour); };
}

Drawing object(const char* id) {
    // Draws the library object in a centred square the size of the shorter side; a 260 by 160 box
    // gets a 160 square offset 50 to the right.
    return [id](cairo_t* cr, int w, int h) { drawLibraryObject(cr, id, (w - std::min(w, h)) / 2.0, (h - std::min(w, h)) / 2.0, std::min(w, h)); };
}

// A puzzle's backdrop: a ground, a framed working area and a motif inside it.
Drawing board(Ground ground, uint32_t seed, Drawing inside = nullptr) {
    // The frame sits 90 in from the sides, 80 from the top and 90 from the bottom: at 1024 by 768
    // that is 844 by 598 at (90, 80). inside is drawn within the frame's 20-unit border, clipped
    // and translated so it sees an 804 by 558 box at its own origin. Without inside, only the
    // ground and the frame are drawn.
    return [=](cairo_t* cr, int w, int h) {
        paintGround(cr, ground, seed, w, h);
        const double x = 90, y = 80, bw = w - 180, bh = h - 170;
        paintDropShadow(cr, x, y, bw, bh, 8, 12, 0, 6, 0.6);
        drawWoodFrame(cr, x, y, bw, bh, 20, seed ^ 0x55u);
        if (inside) {
            cairo_save(cr);
            cairo_rectangle(cr, x + 20, y + 20, bw - 40, bh - 40);
            cairo_clip(cr);
            cairo_translate(cr, x + 20, y + 20);
            inside(cr, int(bw - 40), int(bh - 40));
            cairo_restore(cr);
        }
    };
}

Drawing cloth(Ground ground, uint32_t seed) {
    // Fills the box with a ground only; it serves as the inside of a board.
    return [=](cairo_t* cr, int w, int h) { paintGround(cr, ground, seed, w, h); };
}

Drawing letter(uint32_t seed, Rgb ink) {
    return [=](cairo_t* cr, int w, int h) { motif::letterPage(cr, 0, 0, w, h, seed, ink); };
}

Drawing harbour(uint32_t seed, bool colour) {
    return [=](cairo_t* cr, int w, int h) { motif::harbourPicture(cr, 0, 0, w, h, seed, colour); };
}

// A card of the memory game: frame 0 the flat back, frame 9 the open face.
void memoryCardFrame(cairo_t* cr, int frame, int w, int h, Rgb back) {
    // The card turns about its upright axis: the back narrows to an edge at the
    // middle of the strip, then the face widens to full.
    const double cw = 176 * std::max(0.06, std::fabs(std::cos(frame / 9.0 * kPi))), ch = 176;
    // The card width is 176·max(0.06, |cos(frame·π/9)|). Frames 0 and 9 are 176 wide, frames 4 and
    // 5 about 30.6, and the 0.06 floor would keep an edge-on card 10.6 wide. The card is centred
    // in its cell.
    const double x = (w - cw) / 2, y = (h - ch) / 2;
    paintDropShadow(cr, x, y, cw, ch, 10, 6, 0, 3, 0.5);
    roundedRectPath(cr, x, y, cw, ch, 10);
    // Frames 0 to 4 show the back and frames 5 to 9 a blank paper face; the face pictures come
    // from card_strip. The magnifier is drawn only on backs wider than 60, which means frames 0 to
    // 3.
    if (frame < 5) {
        setSourceRgb(cr, back);
        cairo_fill_preserve(cr);
        setSourceRgb(cr, palette::kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        strokeBrassRim(cr, x + 8, y + 8, cw - 16, ch - 16, 6, 2);
        if (cw > 60) drawGlyph(cr, Glyph::Magnifier, w / 2.0, h / 2.0, cw * 0.4, palette::kBrassLight);
    } else {
        setSourceRgb(cr, palette::kPaper);
        cairo_fill_preserve(cr);
        setSourceRgb(cr, palette::kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// Library object ids for each card set, indexed by memoryRows' set argument, which must be 0, 1 or
// 2.
const char* const kCardFaces[3][10] = {
    {"pocket_watch", "key", "anchor", "compass", "teacup", "lantern", "top_hat", "pipe", "spectacles", "ring"},
    {"quill", "inkwell", "candle", "coin", "bell", "feather", "hourglass", "scissors", "thimble", "whistle"},
    {"crab", "fish", "seashell", "ships_wheel", "telescope", "sextant", "rope_coil", "ship_in_bottle", "horseshoe", "umbrella"},
};

// Adds the three pictures of one memory folder: the ten-frame turning strip of backs, the back lit
// under the pointer, and the ten face pictures.
void memoryRows(std::vector<Row>& rows, const char* folder, int set, Rgb back) {
    // Ten 232-unit cells side by side, each frame drawn with its origin moved to its own cell.
    rows.push_back({folder, "cardbg_strip", 2320, 232, [back](cairo_t* cr, int, int) {
                        for (int i = 0; i < 10; ++i) {
                            cairo_save(cr);
                            cairo_translate(cr, i * 232, 0);
                            memoryCardFrame(cr, i, 232, 232, back);
                            cairo_restore(cr);
                        }
                    }});
    rows.push_back({folder, "cardbg_over", 232, 232, [back](cairo_t* cr, int w, int h) {
                        // The glow box (28, 28, 176, 176) matches the full-width card, which is
                        // centred at (232 − 176)/2 = 28.
                        paintGlow(cr, 28, 28, 176, 176, 10, 10, palette::kCandleGlow, 0.7);
                        memoryCardFrame(cr, 0, w, h, mixRgb(back, palette::kCandleGlow, 0.25));
                    }});
    rows.push_back({folder, "card_strip", 1120, 112, [set](cairo_t* cr, int, int) {
                        // Each face is a 100-unit object inset 6 into its 112-unit cell.
                        for (int i = 0; i < 10; ++i) drawLibraryObject(cr, kCardFaces[set][i], i * 112 + 6, 6, 100);
                    }});
}

// Fingerprint finder: powder, brush, prints and the choice arrows.
void fingerFinderRows(std::vector<Row>& rows, const char* folder, uint32_t seed) {
    // The inside ground uses seed + 1, so it differs from the seed of the outer ground.
    rows.push_back({folder, "Bg", 1024, 768, board(Ground::OxbloodLeather, seed, [seed](cairo_t* cr, int w, int h) {
                        paintGround(cr, Ground::DeskWood, seed + 1, w, h);
                        drawLibraryObject(cr, "teacup", w * 0.3, h * 0.25, 260);
                    })});
    rows.push_back({folder, "ArrowUp", 72, 72, roundSign(Glyph::ArrowUp)});
    rows.push_back({folder, "ArrowDown", 72, 72, roundSign(Glyph::ArrowDown)});
    rows.push_back({folder, "CheckBtn", 180, 62, [](cairo_t* cr, int w, int h) {
                        plaqueButton(w, h, ButtonLook::Normal, Glyph::None, 0x9201u, "Check").draw(cr, w, h);
                    }});
    rows.push_back({folder, "PowderBtn", 96, 96, roundSign(Glyph::Brush)});
    rows.push_back({folder, "Cursor", 64, 64, [](cairo_t* cr, int w, int h) { drawGlyph(cr, Glyph::Brush, w / 2.0, h / 2.0, w * 0.9, palette::kSepiaLight); }});
    // Radial dust that fades from alpha 0.9 at the centre to fully transparent at radius 0.42·w.
    rows.push_back({folder, "PowderOnStick", 64, 64, [](cairo_t* cr, int w, int h) {
                        cairo_arc(cr, w / 2.0, h / 2.0, w * 0.42, 0, 2 * kPi);
                        cairo_pattern_t* dust = cairo_pattern_create_radial(w / 2.0, h / 2.0, 0, w / 2.0, h / 2.0, w * 0.42);
                        cairo_pattern_add_color_stop_rgba(dust, 0, 0.85, 0.83, 0.78, 0.9);
                        cairo_pattern_add_color_stop_rgba(dust, 1, 0.85, 0.83, 0.78, 0.0);
                        cairo_set_source(cr, dust);
                        cairo_fill(cr);
                        cairo_pattern_destroy(dust);
                    }});
    // An opaque white disc on a transparent ground; everything outside the disc stays at alpha 0.
    rows.push_back({folder, "StickMask", 64, 64, [](cairo_t* cr, int w, int h) {
                        cairo_arc(cr, w / 2.0, h / 2.0, w * 0.45, 0, 2 * kPi);
                        cairo_set_source_rgba(cr, 1, 1, 1, 1);
                        cairo_fill(cr);
                    }});
    // Print1 to Print5 get the seeds seed·10 + 1 to seed·10 + 5, so each card shows a different
    // print.
    for (int i = 1; i <= 5; ++i) rows.push_back({folder, "Print" + std::to_string(i), 130, 160, printCard(seed * 10 + uint32_t(i))});
}

// Builds every row. findRow returns the first match, so an earlier row wins over a later one with
// the same folder and stem.
std::vector<Row> puzzleRows() {
    std::vector<Row> rows;
    // Shared backdrops of the puzzles without their own.
    rows.push_back({"", "BG1", 1024, 768, board(Ground::DeskWood, 0xB61u, cloth(Ground::GreenBaize, 0xB611u))});
    rows.push_back({"", "BG2", 1024, 768, board(Ground::DarkStudy, 0xB62u, cloth(Ground::OxbloodLeather, 0xB621u))});
    rows.push_back({"", "BG3", 1024, 768, board(Ground::DeskWood, 0xB63u, cloth(Ground::SlateCloth, 0xB631u))});

    memoryRows(rows, "5_2_memory", 0, palette::kBottleGreen);
    memoryRows(rows, "2_3_memory", 1, palette::kOxblood);
    memoryRows(rows, "1_1_memory", 2, palette::kSlateBlue);

    // Potion mixing: an apothecary's bench.
    const std::pair<const char*, uint32_t> mixingBackdrops[] = {
        {"mixingv1_bg", 0x3311u}, {"mixing_v2_bg", 0x3312u}, {"mixing_v3_bg", 0x3313u}};
    // Rows with folder "*" match their stem in any folder.
    for (const auto& [bg, seed] : mixingBackdrops)
        rows.push_back({"*", bg, 1024, 768, board(Ground::DarkStudy, seed, cloth(Ground::GreenBaize, 0x3301u))});
    const struct {
        const char* name;
        Rgb colour;
    } potions[] = {{"Red", rgbHex(0xb0342a)}, {"Green", rgbHex(0x3f8a4c)}, {"Blue", rgbHex(0x3a62a0)}};
    for (const auto& p : potions) {
        const Rgb c = p.colour;
        // The bottle fills the box less 10 on each side and 6 at the top and bottom.
        rows.push_back({"1_1_mixing", (std::string("Bottle") + p.name), 110, 180, [c](cairo_t* cr, int w, int h) { motif::bottle(cr, 10, 6, w - 20, h - 12, c); }});
        rows.push_back({"1_1_mixing", (std::string("Dot") + p.name), 32, 32, markerDot(c, 0.4)});
    }
    for (int t = 1; t <= 3; ++t)
        rows.push_back({"1_1_mixing", ("Tube" + std::to_string(t)), 60, 220, [](cairo_t* cr, int w, int h) {
                            roundedRectPath(cr, w * 0.25, 10, w * 0.5, h - 20, w * 0.25);
                            cairo_set_source_rgba(cr, 0.8, 0.88, 0.86, 0.45);
                            cairo_fill_preserve(cr);
                            setSourceRgb(cr, palette::kInk);
                            cairo_set_line_width(cr, 2);
                            cairo_stroke(cr);
                        }});
    rows.push_back({"1_1_mixing", "Main", 240, 300, [](cairo_t* cr, int w, int h) { motif::bottle(cr, 20, 10, w - 40, h - 20, rgbHex(0xd9d0bd)); }});
    rows.push_back({"1_1_mixing", "Playground", 700, 420, [](cairo_t* cr, int w, int h) {
                        drawPaperPanel(cr, 0, 0, w, h, 0x3302u);
                    }});
    rows.push_back({"1_1_mixing", "Target", 120, 120, [](cairo_t* cr, int w, int h) { motif::lens(cr, w / 2.0, h / 2.0, w * 0.45); }});
    rows.push_back({"1_1_mixing", "Book", 360, 420, [](cairo_t* cr, int w, int h) {
                        paintDropShadow(cr, 10, 10, w - 20, h - 20, 6, 8, 0, 4, 0.6);
                        roundedRectPath(cr, 10, 10, w - 20, h - 20, 6);
                        setSourceRgb(cr, palette::kOxblood);
                        cairo_fill(cr);
                        motif::letterPage(cr, 24, 20, w - 48, h - 40, 0x3303u, palette::kSepia);
                    }});
    rows.push_back({"6_4_mixing_diff", "Jar", 150, 190, [](cairo_t* cr, int w, int h) { motif::bottle(cr, 10, 10, w - 20, h - 20, rgbHex(0xc9a0a8)); }});
    // This is the Jar bottle with its top at 30 instead of 10 and 20 shorter, so the stopper sits
    // lower in the box.
    rows.push_back({"6_4_mixing_diff", "JarOpen", 150, 190, [](cairo_t* cr, int w, int h) { motif::bottle(cr, 10, 30, w - 20, h - 40, rgbHex(0xc9a0a8)); }});
    rows.push_back({"6_4_mixing_diff", "Petals", 200, 120, [](cairo_t* cr, int, int) {
                        // Fourteen ellipses with radii 12 by 6 are spread by (i·37) % 170 and
                        // (i·53) % 90, so petal 5 lands at (35, 105). Each is rotated by i·0.9
                        // radians and tinted with a mix factor from 0.60 to 0.72.
                        for (int i = 0; i < 14; ++i) {
                            cairo_save(cr);
                            cairo_translate(cr, 20 + (i * 37) % 170, 20 + (i * 53) % 90);
                            cairo_rotate(cr, i * 0.9);
                            cairo_scale(cr, 12, 6);
                            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                            cairo_restore(cr);
                            setSourceRgb(cr, mixRgb(palette::kOxblood, rgbHex(0xe8a0a8), 0.6 + 0.03 * (i % 5)));
                            cairo_fill(cr);
                        }
                    }});

    // Fingerprints: differences, mover.
    rows.push_back({"5_1_fingerprint", "Bg", 1024, 768, board(Ground::SlateCloth, 0x5101u, [](cairo_t* cr, int w, int h) {
                        paintGround(cr, Ground::Paper, 0x5102u, w, h);
                        // Both prints use the same seed and size, so the two halves start out
                        // identical.
                        motif::fingerprint(cr, w * 0.27, h * 0.5, h * 0.38, 0x5103u);
                        motif::fingerprint(cr, w * 0.73, h * 0.5, h * 0.38, 0x5103u);
                    })});
    rows.push_back({"5_1_fingerprint", "Mark", 60, 60, [](cairo_t* cr, int w, int h) {
                        cairo_arc(cr, w / 2.0, h / 2.0, w * 0.4, 0, 2 * kPi);
                        setSourceRgb(cr, palette::kOxblood);
                        cairo_set_line_width(cr, 4);
                        cairo_stroke(cr);
                    }});
    rows.push_back({"6_2_fingerprint", "bg", 1024, 768, board(Ground::DeskWood, 0x6201u, cloth(Ground::Paper, 0x6202u))});
    for (const auto& [stem, glyph] : std::vector<std::pair<const char*, Glyph>>{
             {"ArrowL", Glyph::ArrowLeft}, {"ArrowR", Glyph::ArrowRight}, {"ArrowU", Glyph::ArrowUp}, {"ArrowD", Glyph::ArrowDown}})
        rows.push_back({"6_2_fingerprint", stem, 72, 72, roundSign(glyph)});
    rows.push_back({"6_2_fingerprint", "Brackets", 320, 320, [](cairo_t* cr, int w, int h) {
                        for (int k = 0; k < 4; ++k) {
                            // k % 2 picks the right side and k / 2 the bottom. For example, k = 3
                            // gives the corner (w − 12, h − 12) with arms 40 long running left and
                            // up. All four corners are stroked together after the loop.
                            const double x = k % 2 ? w - 12 : 12, y = k / 2 ? h - 12 : 12;
                            const double dx = k % 2 ? -40 : 40, dy = k / 2 ? -40 : 40;
                            cairo_move_to(cr, x + dx, y);
                            cairo_line_to(cr, x, y);
                            cairo_line_to(cr, x, y + dy);
                        }
                        setSourceRgb(cr, palette::kBrass);
                        cairo_set_line_width(cr, 6);
                        cairo_stroke(cr);
                    }});
    for (int i = 1; i <= 4; ++i)
        rows.push_back({"6_2_fingerprint", ("part" + std::to_string(i)), 150, 150, [i](cairo_t* cr, int w, int h) {
                            cairo_rectangle(cr, 0, 0, w, h);
                            cairo_clip(cr);
                            // Each piece centres one shared print on one of its corners: part1 on
                            // the bottom-right, part2 the bottom-left, part3 the top-right and
                            // part4 the top-left. With the same seed, the four pieces hold the
                            // four quarters of one print.
                            motif::fingerprint(cr, i % 2 ? w : 0, i <= 2 ? h : 0, w * 0.95, 0x6210u);
                        }});
    fingerFinderRows(rows, "4_4_fingerprint", 0x4400u);

    // Letters and pictures cut into pieces: whole pictures of 480 x 360.
    rows.push_back({"1_3_letter", "tiles", 480, 360, letter(0x1301u, palette::kInk)});
    rows.push_back({"5_4_letter", "tiles", 480, 360, letter(0x5401u, palette::kOxblood)});
    rows.push_back({"6_1_letterpuzzle", "tiles", 480, 360, letter(0x6101u, palette::kSlateBlue)});
    rows.push_back({"3_2_puzzle", "tiles", 480, 360, harbour(0x3201u, false)});
    rows.push_back({"3_3_develop", "tiles", 480, 360, harbour(0x3301u, true)});
    // PicColor and PicBw use the tile seed, so they show the same scene as the pieces, in colour
    // and in sepia.
    rows.push_back({"3_3_develop", "PicColor", 480, 360, harbour(0x3301u, true)});
    rows.push_back({"3_3_develop", "PicBw", 480, 360, harbour(0x3301u, false)});
    rows.push_back({"3_3_develop", "Cursor", 96, 96, [](cairo_t* cr, int w, int h) {
                        // A white disc that fades to transparent at its rim.
                        cairo_arc(cr, w / 2.0, h / 2.0, w * 0.45, 0, 2 * kPi);
                        cairo_pattern_t* soft = cairo_pattern_create_radial(w / 2.0, h / 2.0, 0, w / 2.0, h / 2.0, w * 0.45);
                        cairo_pattern_add_color_stop_rgba(soft, 0, 1, 1, 1, 1);
                        cairo_pattern_add_color_stop_rgba(soft, 1, 1, 1, 1, 0);
                        cairo_set_source(cr, soft);
                        cairo_fill(cr);
                        cairo_pattern_destroy(soft);
                    }});

    // Points on the face comparison (the route puzzles draw their own).
    for (const auto& [stem, colour] : std::vector<std::pair<const char*, Rgb>>{
             {"Point", palette::kBrass}, {"PointOverCorrect", palette::kBottleGreen}, {"PointOverIncorrect", palette::kOxblood},
             {"PointStart", palette::kSlateBlue}, {"PointEnd", palette::kOxblood}}) {
        // Each point is a 24-unit marker disc of radius 9.6.
        rows.push_back({"6_3_compare", stem, 24, 24, markerDot(colour, 0.4)});
    }
    rows.push_back({"6_3_compare", "Bg", 1024, 768, board(Ground::OxbloodLeather, 0x6301u, [](cairo_t* cr, int w, int h) {
                        // Two identical portraits, with 4 units left clear on each side of the
                        // middle.
                        motif::portrait(cr, 0, 0, w / 2.0 - 4, h, 0x6302u);
                        motif::portrait(cr, w / 2.0 + 4, 0, w / 2.0 - 4, h, 0x6302u);
                    })});


    // Spot the differences.
    rows.push_back({"4_1_scenediff", "Bg", 1024, 768, board(Ground::DeskWood, 0x4101u, [](cairo_t* cr, int w, int h) {
                        // Both halves share a seed and so match, apart from what is drawn over
                        // them afterwards.
                        motif::harbourPicture(cr, 0, 0, w / 2.0 - 4, h, 0x4102u, true);
                        motif::harbourPicture(cr, w / 2.0 + 4, 0, w / 2.0 - 4, h, 0x4102u, true);
                        drawLibraryObject(cr, "anchor", w * 0.05, h * 0.1, 60);  // one of the differences
                    })});
    rows.push_back({"4_1_scenediff", "Mark", 70, 70, [](cairo_t* cr, int w, int h) {
                        cairo_arc(cr, w / 2.0, h / 2.0, w * 0.42, 0, 2 * kPi);
                        setSourceRgb(cr, palette::kOxblood);
                        cairo_set_line_width(cr, 4);
                        cairo_stroke(cr);
                    }});
    rows.push_back({"4_1_scenediff", "Line", 8, 8, [](cairo_t* cr, int w, int h) {
                        // An 8 by 8 solid square.
                        cairo_rectangle(cr, 0, 0, w, h);
                        setSourceRgb(cr, palette::kOxblood);
                        cairo_fill(cr);
                    }});

    // Music box: three cylinders and the dancer, as frame strips.
    rows.push_back({"4_2_musicbox", "Bg", 1024, 768, board(Ground::DarkStudy, 0x4201u, cloth(Ground::OxbloodLeather, 0x4202u))});
    for (int c = 1; c <= 3; ++c)
        rows.push_back({"4_2_musicbox", ("Cyl" + std::to_string(c) + "Strip"), 8 * 100, 160, [c](cairo_t* cr, int, int h) {
                            // Eight 100-unit frames per cylinder. Pin x is fixed per cylinder at
                            // 20 + (p·17 + 11·c) mod 60, while pin y steps down 3·c per frame and
                            // wraps within the band from 16 to 16 + (h − 32). For c = 2 and f = 1,
                            // pin 0 sits at (42, 22).
                            for (int f = 0; f < 8; ++f) {
                                cairo_save(cr);
                                cairo_translate(cr, f * 100, 0);
                                roundedRectPath(cr, 10, 6, 80, h - 12, 10);
                                cairo_pattern_t* brass = cairo_pattern_create_linear(10, 0, 90, 0);
                                addStop(brass, 0, palette::kBrassDark);
                                addStop(brass, 0.4, palette::kBrassLight);
                                addStop(brass, 1, palette::kBrassDark);
                                cairo_set_source(cr, brass);
                                cairo_fill(cr);
                                cairo_pattern_destroy(brass);
                                for (int p = 0; p < 6; ++p) {
                                    const double y = 16 + std::fmod(p * 23.0 + f * 3.0 * c, h - 32);
                                    cairo_arc(cr, 20 + std::fmod(p * 17.0 + c * 11, 60), y, 3, 0, 2 * kPi);
                                    setSourceRgb(cr, palette::kInk);
                                    cairo_fill(cr);
                                }
                                cairo_restore(cr);
                            }
                        }});
    rows.push_back({"4_2_musicbox", "BalStrip", 8 * 100, 200, [](cairo_t* cr, int, int h) {
                        for (int f = 0; f < 8; ++f) {
                            cairo_save(cr);
                            cairo_translate(cr, f * 100 + 50, h - 10);
                            // Each frame tilts the dancer by 0.2·sin(f·π/4), one full swing over
                            // the eight frames, with the feet 10 above the bottom.
                            cairo_rotate(cr, std::sin(f * kPi / 4) * 0.2);
                            motif::figure(cr, 0, 0, h - 30, palette::kOxblood, false);
                            cairo_restore(cr);
                        }
                    }});
    rows.push_back({"4_2_musicbox", "Button", 120, 120, roundSign(Glyph::Rotate)});
    rows.push_back({"4_2_musicbox", "ButtonUp", 120, 120, roundSign(Glyph::Rotate)});
    rows.push_back({"4_2_musicbox", "BoxOpen", 420, 320, [](cairo_t* cr, int w, int h) {
                        // One wood surface feeds both the body and the lid, each placed at the box
                        // origin, so their grain lines up.
                        SurfacePtr wood = makeWood(w, h, 0x4203u);
                        cairo_rectangle(cr, 20, h * 0.45, w - 40, h * 0.5);
                        useMaterial(cr, wood.get(), 0, 0);
                        cairo_fill(cr);
                        cairo_rectangle(cr, 20, 10, w - 40, h * 0.35);
                        useMaterial(cr, wood.get(), 0, 0);
                        cairo_fill(cr);
                        strokeBrassRim(cr, 20, h * 0.45, w - 40, h * 0.5, 4, 4);
                        motif::figure(cr, w / 2.0, h * 0.5, h * 0.4, palette::kSlateBlue, false);
                    }});

    // The doll stage and its cast.
    const struct {
        const char* name;
        Rgb coat;
    } cast[] = {{"Ansel", palette::kSlateBlue}, {"Brody", palette::kBottleGreen}, {"Fenwick", palette::kOxblood},
                {"Tamsin", rgbHex(0x7b5a82)}, {"Harlan", palette::kSepia}};
    for (const auto& [folder, seed] : {std::pair<const char*, uint32_t>{"4_3_dollstage", 0x4311u}, {"6_1_dollstage", 0x6111u}}) {
        // Both stages get the same inside ground, whose seed is fixed in the lambda; their own
        // seed varies only the outer ground and the frame.
        rows.push_back({folder, "Bg", 1024, 768, board(Ground::DarkStudy, seed, [](cairo_t* cr, int w, int h) {
                            paintGround(cr, Ground::DeskWood, 0x4301u, w, h);
                            cairo_rectangle(cr, 0, 0, w, h * 0.15);
                            setSourceRgb(cr, palette::kOxblood);
                            cairo_fill(cr);
                        })});
        for (const auto& person : cast) {
            const Rgb coat = person.coat;
            // The figure in the wings ("Up"), lit under the pointer ("Over").
            for (const char* state : {"Up", ""})
                rows.push_back({folder, std::string(person.name) + state, 90, 180, [coat](cairo_t* cr, int w, int h) { motif::figure(cr, w / 2.0, h - 6, h - 16, coat, false); }});
            // The standing figure's coat is mixed 20% toward ink.
            rows.push_back({folder, (std::string(person.name) + "Standing"), 90, 180, [coat](cairo_t* cr, int w, int h) { motif::figure(cr, w / 2.0, h - 6, h - 16, mixRgb(coat, palette::kInk, 0.2), false); }});
            // The sitting box is 20 wider and the figure is moved 10 to the left, because the
            // seated legs reach 1.6 units right of centre.
            rows.push_back({folder, (std::string(person.name) + "Sitting"), 110, 180, [coat](cairo_t* cr, int w, int h) { motif::figure(cr, w / 2.0 - 10, h - 6, h - 16, coat, true); }});
            // An ellipse inset 3 units inside the 64 by 40 box, in the coat colour at 60% opacity.
            rows.push_back({folder, (std::string(person.name) + "Marker"), 64, 40, [coat](cairo_t* cr, int w, int h) {
                                cairo_save(cr);
                                cairo_translate(cr, w / 2.0, h / 2.0);
                                cairo_scale(cr, w / 2.0 - 3, h / 2.0 - 3);
                                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                                cairo_restore(cr);
                                setSourceRgb(cr, coat, 0.6);
                                cairo_fill(cr);
                            }});
        }
        rows.push_back({folder, "Coach", 260, 160, object("ships_wheel")});
    }

    // The door lock.
    rows.push_back({"6_5_doorlock", "Bg", 1024, 768, board(Ground::DeskWood, 0x6501u, cloth(Ground::DarkStudy, 0x6502u))});
    rows.push_back({"6_5_doorlock", "Board", 600, 500, [](cairo_t* cr, int w, int h) {
                        SurfacePtr brass = makeBrass(w, h, 0x6503u);
                        roundedRectPath(cr, 6, 6, w - 12, h - 12, 12);
                        useMaterial(cr, brass.get(), 0, 0);
                        cairo_fill(cr);
                        strokeBrassRim(cr, 6, 6, w - 12, h - 12, 12, 4);
                    }});
    for (const char* stem : {"CasingClosed", "CasingOpen", "CasingOpenDoor"})
        rows.push_back({"6_5_doorlock", stem, 200, 160, [stem](cairo_t* cr, int w, int h) {
                            SurfacePtr wood = makeWood(w, h, 0x6504u);
                            roundedRectPath(cr, 6, 6, w - 12, h - 12, 8);
                            useMaterial(cr, wood.get(), 0, 0);
                            cairo_fill(cr);
                            strokeBrassRim(cr, 6, 6, w - 12, h - 12, 8, 3);
                            // The three casings share one drawing, and all but CasingClosed show a
                            // 10-tooth cog in the middle.
                            if (std::string(stem) != "CasingClosed") motif::cog(cr, w / 2.0, h / 2.0, h * 0.3, 10);
                        }});
    rows.push_back({"6_5_doorlock", "Cog", 120, 120, [](cairo_t* cr, int w, int h) { motif::cog(cr, w / 2.0, h / 2.0, w * 0.45, 12); }});
    rows.push_back({"6_5_doorlock", "Wheel", 160, 160, [](cairo_t* cr, int w, int h) { motif::cog(cr, w / 2.0, h / 2.0, w * 0.46, 24); }});
    rows.push_back({"6_5_doorlock", "Cross", 100, 100, [](cairo_t* cr, int w, int h) { drawGlyph(cr, Glyph::Cross, w / 2.0, h / 2.0, w * 0.9, palette::kBrass); }});
    rows.push_back({"6_5_doorlock", "Screw", 48, 48, [](cairo_t* cr, int w, int h) { motif::screw(cr, w / 2.0, h / 2.0, w * 0.4, 0.5); }});
    rows.push_back({"6_5_doorlock", "Doorbrace", 300, 40, [](cairo_t* cr, int w, int h) {
                        SurfacePtr brass = makeBrass(w, h, 0x6505u);
                        roundedRectPath(cr, 2, 6, w - 4, h - 12, 6);
                        useMaterial(cr, brass.get(), 0, 0);
                        cairo_fill(cr);
                    }});
    rows.push_back({"6_5_doorlock", "Lock", 180, 200, object("padlock")});
    rows.push_back({"6_5_doorlock", "LockPiece", 80, 80, object("key")});
    return rows;
}

// Maps a stem suffix to the button look applied to the row of the stem without it.
struct Look {
    const char* suffix;
    ButtonLook look;
};
// Scanned in order, and the first suffix whose remaining stem has a row wins. Down and Pressed
// both give the pressed look, while Active and Act both light the picture.
const Look kLooks[] = {{"Over", ButtonLook::Over},   {"Down", ButtonLook::Pressed}, {"Pressed", ButtonLook::Pressed},
                       {"Active", ButtonLook::Over}, {"Act", ButtonLook::Over}};

// A linear search that returns the first row whose stem matches and whose folder is equal or "*",
// and nullptr when none does.
const Row* findRow(const std::vector<Row>& rows, const std::string& folder, const std::string& stem) {
    for (const Row& row : rows) {
        if (stem == row.stem && (row.folder == "*" || folder == row.folder)) return &row;
    }
    return nullptr;
}

}  // namespace

// Walks every catalogue and gives each texture under kRoot that still lacks a recipe the first fit
// out of three: a tile of the folder's tiles picture, a row with the same stem, or a row for the
// stem less a look suffix. Paths that fit none of these get no recipe here.
void addPuzzleRecipes(RecipeRegistry& registry) {
    const std::vector<Row> rows = puzzleRows();
    // One SharedPicture per folder, created on the folder's first tile and passed to every tile of
    // that folder.
    std::map<std::string, std::shared_ptr<SharedPicture>> wholePictures;  // by folder
    // Matches whole stems such as 2x3 or puzzle32_2x3. The two digits, 1 to 3 and then 1 to 4, are
    // passed to pictureTile in that order.
    const std::regex tile("(?:puzzle32_)?([1-3])x([1-4])");
    for (size_t c = 0; c < kCatalogueCount; ++c) {
        for (const CatalogueEntry& entry : allCatalogues()[c]) {
            const std::string path = entry.path;
            if (entry.kind != ResourceKind::Texture || path.compare(0, kRoot.size(), kRoot) != 0) continue;
            // Skips paths that an earlier family or an earlier catalogue entry already covered, so
            // a path listed under several ids is added once and not reported as a repeat.
            if (registry.find(path)) continue;
            // Drops the prefix and a four-character extension such as .jpg, so
            // "content/images/minigames/6_5_doorlock/Cog.jpg" gives folder 6_5_doorlock and stem
            // Cog. A file directly under the root gets folder "".
            const std::string rest = path.substr(kRoot.size(), path.size() - kRoot.size() - 4);
            const size_t slash = rest.rfind('/');
            const std::string folder = slash == std::string::npos ? "" : rest.substr(0, slash);
            const std::string stem = slash == std::string::npos ? rest : rest.substr(slash + 1);
            std::smatch m;
            if (std::regex_match(stem, m, tile)) {
                if (const Row* whole = findRow(rows, folder, "tiles")) {
                    std::shared_ptr<SharedPicture>& picture = wholePictures[folder];
                    if (!picture) picture = std::make_shared<SharedPicture>(whole->width, whole->height, whole->draw);
                    registry.add(path, pictureTile(picture, 3, 4, std::stoi(m[1]), std::stoi(m[2])));
                }
                // A tile stem never falls through to the other matches, even when its folder has
                // no tiles row.
                continue;
            }
            // Exact stems are tried before suffixes, so ArrowDown in 4_4_fingerprint finds its own
            // row and is never read as Arrow plus Down.
            if (const Row* row = findRow(rows, folder, stem)) {
                registry.add(path, sprite(row->width, row->height, row->draw));
                continue;
            }
            for (const Look& look : kLooks) {
                const size_t n = std::string(look.suffix).size();
                // The size check skips stems that are only the suffix, which would leave an empty
                // stem to look up.
                if (stem.size() <= n || stem.compare(stem.size() - n, n, look.suffix) != 0) continue;
                if (const Row* row = findRow(rows, folder, stem.substr(0, stem.size() - n))) {
                    registry.add(path, withLook(row->width, row->height, look.look, row->draw));
                    // The first suffix that leads to a row ends the search, so CheckBtnPressed
                    // becomes CheckBtn with the pressed look.
                    break;
                }
            }
        }
    }
}
