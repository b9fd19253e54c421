// The likeness puzzle: the artist's easel with the bare figure, each garment of
// chapter one's likeness at its place on the figure, the note card, the drawer
// tabs and tray cards with their looks, the crosses of a wrong comparison, the
// stamp of a finished likeness, and its tile in the puzzles menu.
#include <cmath>
#include <string>

#include "tools/contentgen/art/Buttons.h"
#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/recipes/puzzles/LikenessFigure.h"
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

namespace pal = palette;
using namespace puzzlepaint;
using namespace likeness;

namespace {

const std::string kShared = "content/images/minigames/dolldressing/";
const std::string kFirst = "content/images/minigames/1_4_likeness/";
constexpr int kTabW = 70, kTabH = 46;
constexpr int kSlotW = 172, kSlotH = 128;

// A garment drawn in screen coordinates, cut to its category's box.
PictureRecipe garment(const Box& box, std::function<void(cairo_t*)> paint) {
    return PictureRecipe{int(box.w), int(box.h), [box, paint](cairo_t* cr, int, int) {
                             cairo_translate(cr, -box.x, -box.y);
                             paint(cr);
                         }};
}

// The desk, the easel board with the figure on paper, the drawers' tray and the title.
void paintEasel(cairo_t* cr, int w, int h) {
    paintGround(cr, Ground::DeskWood, 0x14A1u, w, h);
    paintCandleLight(cr, 480, 300, 560, 0.25);
    // The drawing board on its easel legs.
    cairo_move_to(cr, 372, 728);
    cairo_line_to(cr, 352, 768);
    cairo_move_to(cr, 588, 728);
    cairo_line_to(cr, 608, 768);
    setSourceRgb(cr, pal::kWoodDark);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    paintDropShadow(cr, 326, 62, 308, 668, 4, 12, 4, 6, 0.6);
    drawWoodFrame(cr, 318, 56, 324, 680, 12, 0x14A2u);
    SurfacePtr paper = makePaper(300, 656, 0x14A3u);
    cairo_rectangle(cr, 330, 68, 300, 656);
    useMaterial(cr, paper.get(), 330, 68);
    cairo_fill(cr);
    // Pencil guide lines of the artist, faint behind the figure.
    for (double y : {157.0, 262.0, 470.0, 707.0}) {
        cairo_move_to(cr, 344, y);
        cairo_line_to(cr, 616, y);
    }
    setSourceRgb(cr, pal::kSepia, 0.18);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    paintBareFigure(cr);
    // The drawers: a dark tray the tabs stand above and the cards lie in.
    paintDropShadow(cr, 644, 140, 374, 418, 8, 10, 0, 4, 0.6);
    roundedRectPath(cr, 644, 140, 374, 418, 8);
    SurfacePtr baize = makeCloth(374, 418, 0x14A4u, scaleRgb(pal::kBottleGreen, 0.75));
    useMaterial(cr, baize.get(), 644, 140);
    cairo_fill(cr);
    paintInnerShadow(cr, 644, 140, 374, 418, 8, 12, 0.7);
    strokeBrassRim(cr, 644, 140, 374, 418, 8, 4);
    // A paper strip under the tray for the piece's name and the witness's verdict.
    drawPaperPanel(cr, 644, 562, 374, 126, 0x14A5u);
    drawLettering(cr, "The Likeness", 480, 44, 34, pal::kBrassLight, pal::kBrass);
}

void paintNoteCard(cairo_t* cr, int w, int h) {
    paintDropShadow(cr, 8, 10, w - 18, h - 18, 3, 8, 3, 5, 0.6);
    SurfacePtr paper = makePaper(w - 18, h - 18, 0x14B1u, mixRgb(pal::kPaper, rgbHex(0xfff6e0), 0.4));
    cairo_rectangle(cr, 8, 8, w - 18, h - 18);
    useMaterial(cr, paper.get(), 8, 8);
    cairo_fill(cr);
    for (double y = 78; y < h - 20; y += 27) {
        cairo_move_to(cr, 22, y);
        cairo_line_to(cr, w - 24, y);
    }
    setSourceRgb(cr, pal::kSlateBlue, 0.18);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, 40, 14);
    cairo_line_to(cr, 40, h - 14);
    setSourceRgb(cr, pal::kOxblood, 0.25);
    cairo_stroke(cr);
    // A brass pin holds it to the desk.
    cairo_arc(cr, w / 2.0, 22, 8, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, w / 2.0 - 2.5, 19.5, 2.5, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kBrassLight);
    cairo_fill(cr);
}

void paintSlot(cairo_t* cr, int w, int h, bool over) {
    if (over) paintGlow(cr, 4, 4, w - 8, h - 8, 6, 6, pal::kCandleGlow, 0.8);
    paintDropShadow(cr, 6, 6, w - 12, h - 12, 5, 4, 0, 2, 0.55);
    roundedRectPath(cr, 6, 6, w - 12, h - 12, 5);
    SurfacePtr paper = makePaper(w - 12, h - 12, over ? 0x14C2u : 0x14C1u);
    useMaterial(cr, paper.get(), 6, 6);
    cairo_fill(cr);
    if (over) {
        roundedRectPath(cr, 6, 6, w - 12, h - 12, 5);
        setSourceRgb(cr, pal::kCandle, 0.18);
        cairo_fill(cr);
    }
    strokeBrassRim(cr, 6, 6, w - 12, h - 12, 5, 2, over ? 1.2 : 0.8);
}

// A ring of oxblood ink round the card of what is worn, with a tick in its corner.
void paintWornRing(cairo_t* cr, int w, int h) {
    roundedRectPath(cr, 3, 3, w - 6, h - 6, 7);
    setSourceRgb(cr, pal::kOxblood, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, w - 20, 20, 12, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kOxblood);
    cairo_fill(cr);
    drawGlyph(cr, Glyph::Tick, w - 20, 20, 16, pal::kPaper);
}

void paintTab(cairo_t* cr, int w, int h, ButtonLook look) {
    if (look == ButtonLook::Over) paintGlow(cr, 2, 2, w - 4, h - 4, 6, 3, pal::kCandleGlow, 0.7);
    drawButtonPlate(cr, 3, 3, w - 6, h - 6, look, 0x14D1u);
}

// The open drawer's tab: a bright brass frame round it and a notch pointing down at the tray.
void paintOpenTab(cairo_t* cr, int w, int h) {
    strokeBrassRim(cr, 1.5, 1.5, w - 3, h - 3, 6, 3.5, 1.4);
    cairo_move_to(cr, w / 2.0 - 7, h - 2);
    cairo_line_to(cr, w / 2.0 + 7, h - 2);
    cairo_line_to(cr, w / 2.0, h + 6);
    setSourceRgb(cr, pal::kBrassLight);
    cairo_fill(cr);
}

void paintCross(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, 6, 7);
    cairo_curve_to(cr, 12, 12, 18, 19, w - 5, h - 6);
    cairo_move_to(cr, w - 7, 5);
    cairo_curve_to(cr, 18, 12, 11, 19, 5, h - 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSourceRgb(cr, pal::kPaper, 0.9);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    setSourceRgb(cr, rgbHex(0xa3241b));
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
}

// The constable's stamp, slightly askew, in patchy oxblood ink.
void paintStamp(cairo_t* cr, int w, int h) {
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, -0.12);
    const double rx = w / 2.0 - 14, ry = h / 2.0 - 12;
    cairo_save(cr);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, pal::kPaper, 0.55);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kOxblood, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_scale(cr, rx - 9, ry - 9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    paintTextCentred(cr, kCapitalsFace, 34, "LIKENESS", 0, 4, pal::kOxblood, 0.95);
    paintTextCentred(cr, kCapitalsFace, 15, "HARBOUR POLICE", 0, 30, pal::kOxblood, 0.9);
    // Worn patches where the ink did not take.
    const ValueNoise noise(0x14E1u);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    for (int i = 0; i < 40; ++i) {
        const double x = (noise.hash(i, 1) - 0.5) * 2 * rx, y = (noise.hash(i, 2) - 0.5) * 2 * ry;
        cairo_arc(cr, x, y, 1.5 + 3 * noise.hash(i, 3), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
        cairo_fill(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// The figure in the witness's likeness, as the puzzles menu's tile shows it.
void paintFinishedLikeness(cairo_t* cr) {
    paintBareFigure(cr);
    paintHair(cr, Hair::Red);
    paintFace(cr, Face::Whiskers);
    paintCoat(cr, Coat::Oilskin);
    paintBoots(cr, Boots::Hobnails);
    paintHat(cr, Hat::KnitCap);
}

Drawing likenessTile(bool over) {
    return [over](cairo_t* cr, int w, int h) {
        if (over) paintGlow(cr, 10, 10, w - 20, h - 20, 8, 10, pal::kCandleGlow, 0.7);
        paintDropShadow(cr, 12, 12, w - 24, h - 24, 6, 6, 0, 4, 0.6);
        drawWoodFrame(cr, 12, 12, w - 24, h - 24, 16, 0x7104u);
        SurfacePtr paper = makePaper(w - 56, h - 56, 0x7204u);
        cairo_rectangle(cr, 28, 28, w - 56, h - 56);
        useMaterial(cr, paper.get(), 28, 28);
        cairo_fill(cr);
        // The figure, from the cap's crown at y 126 to the soles at 710, shrunk
        // into the card above its number.
        cairo_save(cr);
        cairo_rectangle(cr, 28, 28, w - 56, h - 56);
        cairo_clip(cr);
        const double scale = 0.22;
        cairo_translate(cr, w / 2.0 - 480 * scale, 40 - 126 * scale);
        cairo_scale(cr, scale, scale);
        paintFinishedLikeness(cr);
        cairo_restore(cr);
        drawLettering(cr, "1 - 4", w / 2.0, h - 38, 24, pal::kInkSoft, pal::kInk);
        if (over) {
            cairo_rectangle(cr, 28, 28, w - 56, h - 56);
            setSourceRgb(cr, pal::kCandle, 0.14);
            cairo_fill(cr);
        }
    };
}

}  // namespace

void addLikenessRecipes(RecipeRegistry& r) {
    r.add(kShared + "Note.jpg", sprite(290, 470, paintNoteCard));
    r.add(kShared + "Tab.jpg", sprite(kTabW, kTabH, [](cairo_t* cr, int w, int h) { paintTab(cr, w, h, ButtonLook::Normal); }));
    r.add(kShared + "TabOver.jpg", sprite(kTabW, kTabH, [](cairo_t* cr, int w, int h) { paintTab(cr, w, h, ButtonLook::Over); }));
    r.add(kShared + "TabOpen.jpg", sprite(kTabW, kTabH + 8, paintOpenTab));
    r.add(kShared + "Slot.jpg", sprite(kSlotW, kSlotH, [](cairo_t* cr, int w, int h) { paintSlot(cr, w, h, false); }));
    r.add(kShared + "SlotOver.jpg", sprite(kSlotW, kSlotH, [](cairo_t* cr, int w, int h) { paintSlot(cr, w, h, true); }));
    r.add(kShared + "SlotWorn.jpg", sprite(kSlotW, kSlotH, paintWornRing));
    r.add(kShared + "Wrong.jpg", sprite(30, 30, paintCross));
    r.add(kShared + "Stamp.jpg", sprite(300, 130, paintStamp));

    r.add(kFirst + "Bg.jpg", PictureRecipe{1024, 768, paintEasel});
    const std::pair<const char*, Hat> hats[] = {
        {"Bowler", Hat::Bowler}, {"TopHat", Hat::TopHat}, {"FlatCap", Hat::FlatCap}, {"KnitCap", Hat::KnitCap}};
    for (const auto& [name, hat] : hats)
        r.add(kFirst + "Hat" + name + ".jpg", garment(kHatBox, [hat = hat](cairo_t* cr) { paintHat(cr, hat); }));
    const std::pair<const char*, Hair> hair[] = {
        {"Black", Hair::Black}, {"Red", Hair::Red}, {"Grey", Hair::Grey}, {"Fair", Hair::Fair}};
    for (const auto& [name, head] : hair)
        r.add(kFirst + "Hair" + name + ".jpg", garment(kHairBox, [head = head](cairo_t* cr) { paintHair(cr, head); }));
    const std::pair<const char*, Face> faces[] = {
        {"Shaven", Face::Shaven}, {"Moustache", Face::Moustache}, {"Beard", Face::Beard}, {"Whiskers", Face::Whiskers}};
    for (const auto& [name, face] : faces)
        r.add(kFirst + "Face" + name + ".jpg", garment(kFaceBox, [face = face](cairo_t* cr) { paintFace(cr, face); }));
    const std::pair<const char*, Coat> coats[] = {
        {"Oilskin", Coat::Oilskin}, {"PeaCoat", Coat::PeaCoat}, {"Tweed", Coat::Tweed}, {"FrockCoat", Coat::FrockCoat}};
    for (const auto& [name, coat] : coats)
        r.add(kFirst + "Coat" + name + ".jpg", garment(kCoatBox, [coat = coat](cairo_t* cr) { paintCoat(cr, coat); }));
    const std::pair<const char*, Boots> boots[] = {
        {"SeaBoots", Boots::SeaBoots}, {"Hobnails", Boots::Hobnails}, {"Shoes", Boots::Shoes}, {"Clogs", Boots::Clogs}};
    for (const auto& [name, pair] : boots)
        r.add(kFirst + "Boots" + name + ".jpg", garment(kBootsBox, [pair = pair](cairo_t* cr) { paintBoots(cr, pair); }));

    r.add("content/images/menus/MiniGamesMenu/04_N.jpg", sprite(250, 230, likenessTile(false)));
    r.add("content/images/menus/MiniGamesMenu/04_O.jpg", sprite(250, 230, likenessTile(true)));
}
