// The powder on the second key's tag: the desk with the bare tag, the same
// tag dusted (the layer the brush brings up), the brush's soft footprint, the
// powder jar, the arrows and Check, and the record cards of the five people
// whose prints the police hold.
#include <string>

#include "game/minigames/fingerfinder/FingerFinderArt.h"
#include "game/minigames/fingerfinder/FingerFinderCase.h"
#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/recipes/puzzles/FingerprintDrawing.h"
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

namespace pal = palette;
using namespace puzzlepaint;
using namespace FingerFinderArt;

namespace {

const std::string kFolder = "content/images/minigames/2_5_fingerprint/";
constexpr double kPi = 3.14159265358979323846;
// Every card's print and the one on the tag are the same finger with other traits.
constexpr uint32_t kPrintSeed = 0x2550u;
// The print on the tag: its centre and size, in the surface's own pixels.
constexpr double kTagPrintX = 262, kTagPrintY = 150, kTagPrintRadius = 92;

struct Person {
    const char* name;
    const char* calling;
};
// In the order of the case's cards; the first is the officer.
const Person kPeople[FingerFinderCase::kPeople] = {
    {"Ambrose Vell", "Second officer, Kestrel Line"},
    {"Jory Penhale", "Ironmonger's apprentice"},
    {"Walter Crane", "Carter, Wharf Lane"},
    {"Edwin Marsh", "Boatman, lighthouse slip"},
    {"Tam Rudd", "Lamplighter, the quays"},
};

// The tag, filling the surface with a little desk round it: japanned iron,
// dark enough for the pale powder to show, a brass eyelet and a stamped number.
void paintTag(cairo_t* cr) {
    const double x = 12, y = 14, w = kSurfaceWidth - 24, h = kSurfaceHeight - 28;
    paintDropShadow(cr, x, y, w, h, 22, 12, 4, 6, 0.7);
    roundedRectPath(cr, x, y, w, h, 22);
    cairo_pattern_t* iron = cairo_pattern_create_linear(x, y, x + w, y + h);
    cairo_pattern_add_color_stop_rgb(iron, 0, 0.20, 0.17, 0.15);
    cairo_pattern_add_color_stop_rgb(iron, 0.55, 0.12, 0.10, 0.09);
    cairo_pattern_add_color_stop_rgb(iron, 1, 0.16, 0.13, 0.11);
    cairo_set_source(cr, iron);
    cairo_fill(cr);
    cairo_pattern_destroy(iron);
    strokeBrassRim(cr, x + 3, y + 3, w - 6, h - 6, 20, 3, 0.7);
    // The eyelet the key's string runs through.
    cairo_arc(cr, x + 44, y + h / 2, 20, 0, 2 * kPi);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill(cr);
    cairo_arc(cr, x + 44, y + h / 2, 11, 0, 2 * kPi);
    setSourceRgb(cr, pal::kWoodDark);
    cairo_fill(cr);
    paintText(cr, kCapitalsFace, 26, "No. 2", x + w - 112, y + h - 22, pal::kBrassDark, 0.9);
}

void paintDesk(cairo_t* cr, int w, int h) {
    paintGround(cr, Ground::DeskWood, 0x2511u, w, h);
    paintVignette(cr, w, h, 0.55);
    paintCandleLight(cr, 300, 330, 430, 0.3);
    drawLettering(cr, "Powder on the key tag", 512, 62, 40, pal::kBrassLight, pal::kBrass);
    // The key on its string, lying off the tag's eyelet.
    cairo_move_to(cr, kSurfaceX + 56, kSurfaceY + kSurfaceHeight / 2.0);
    cairo_curve_to(cr, kSurfaceX - 20, kSurfaceY + 120, kSurfaceX - 40, kSurfaceY + 40, kSurfaceX + 10, kSurfaceY - 30);
    setSourceRgb(cr, pal::kPaperShade);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    paintObjectOnSurface(cr, "key", kSurfaceX - 20, kSurfaceY - 130, 120, -35);
    cairo_save(cr);
    cairo_translate(cr, kSurfaceX, kSurfaceY);
    paintTag(cr);
    cairo_restore(cr);
    // The trough of the gauge and its label.
    paintInnerShadow(cr, kGaugeX - 3, kGaugeY - 3, kGaugeWidth + 6, kGaugeHeight + 6, 3, 4, 0.7);
    paintText(cr, kHandFace, 20, "dusted", kGaugeX, kGaugeY - 8, pal::kPaper, 0.85);
    // The well the record cards sit in, and the slip for the page count.
    paintInnerShadow(cr, kCardX - 14, kCardY - 14, kCardWidth + 28, kCardHeight + 28, 10, 16, 0.7);
    const double sx = kCardX + kCardWidth / 2.0 - 50;
    paintDropShadow(cr, sx, kSlipY, 100, kSlipHeight, 3, 4, 1, 2, 0.5);
    drawPaperPanel(cr, sx, kSlipY, 100, kSlipHeight, 0x2512u);
    paintObjectOnSurface(cr, "magnifying_glass", 250, 610, 110, 20);
}

// The dusted tag: pale powder over the iron, heavier on the ridges of the print.
void paintPowderLayer(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, -kSurfaceX, -kSurfaceY);
    paintDesk(cr, 1024, 768);
    cairo_restore(cr);
    cairo_save(cr);
    roundedRectPath(cr, 12, 14, w - 24, h - 28, 22);
    cairo_clip(cr);
    cairo_pattern_t* haze = cairo_pattern_create_radial(w * 0.55, h * 0.5, 20, w * 0.55, h * 0.5, w * 0.6);
    cairo_pattern_add_color_stop_rgba(haze, 0, 0.86, 0.84, 0.79, 0.34);
    cairo_pattern_add_color_stop_rgba(haze, 1, 0.86, 0.84, 0.79, 0.18);
    cairo_set_source(cr, haze);
    cairo_paint(cr);
    cairo_pattern_destroy(haze);
    const FingerFinderCase& c = FingerFinderCase::keyTag();
    drawFingerprint(cr, kTagPrintX, kTagPrintY, kTagPrintRadius, PrintTraits::ofKind(c.printKinds[c.culprit]),
                    kPrintSeed, rgbHex(0xefeadf), 0.95);
    // Brush marks and a smear where a thumb slid off the edge.
    for (int i = 0; i < 9; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 70 + (i * 53) % 300, 40 + (i * 97) % 220);
        cairo_rotate(cr, 0.4 + i * 0.7);
        cairo_scale(cr, 26, 7);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.9, 0.88, 0.83, 0.16);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The brush's footprint: only its alpha is used, soft at the rim.
void paintBrushMask(cairo_t* cr, int w, int h) {
    cairo_pattern_t* soft = cairo_pattern_create_radial(w / 2.0, h / 2.0, 0, w / 2.0, h / 2.0, w * 0.47);
    cairo_pattern_add_color_stop_rgba(soft, 0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(soft, 0.6, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(soft, 1, 1, 1, 1, 0);
    cairo_arc(cr, w / 2.0, h / 2.0, w * 0.47, 0, 2 * kPi);
    cairo_set_source(cr, soft);
    cairo_fill(cr);
    cairo_pattern_destroy(soft);
}

// The brush in the hand: a squirrel-hair mop on a turned handle, powder on its tip.
void paintCursor(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, w * 0.55, h * 0.45);
    cairo_line_to(cr, w * 0.95, h * 0.05);
    setSourceRgb(cr, pal::kWood);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.52, h * 0.48);
    cairo_line_to(cr, w * 0.62, h * 0.38);
    setSourceRgb(cr, pal::kBrass);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.4, h * 0.6);
    cairo_rotate(cr, -kPi / 4);
    cairo_scale(cr, 12, 20);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setSourceRgb(cr, pal::kSepia);
    cairo_fill(cr);
    cairo_arc(cr, w * 0.5, h * 0.5, w * 0.12, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.9, 0.88, 0.83, 0.85);
    cairo_fill(cr);
}

// The powder jar: a squat glass jar of grey powder, the brush standing in it
// (taken out when pressed).
Drawing jar(ButtonLook look) {
    return [look](cairo_t* cr, int w, int h) {
        if (look == ButtonLook::Over) paintGlow(cr, 6, 10, w - 12, h - 14, 14, 10, pal::kCandleGlow, 0.7);
        const bool brushOut = look == ButtonLook::Pressed;
        paintContactShadow(cr, w / 2.0, h - 10, w * 0.36, 6, 0.6);
        roundedRectPath(cr, w * 0.18, h * 0.42, w * 0.64, h * 0.5, 10);
        cairo_set_source_rgba(cr, 0.78, 0.8, 0.78, 0.55);
        cairo_fill_preserve(cr);
        setSourceRgb(cr, pal::kInkSoft);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        roundedRectPath(cr, w * 0.22, h * 0.6, w * 0.56, h * 0.29, 6);
        cairo_set_source_rgb(cr, 0.86, 0.84, 0.8);
        cairo_fill(cr);
        roundedRectPath(cr, w * 0.14, h * 0.36, w * 0.72, h * 0.09, 3);
        setSourceRgb(cr, pal::kBrass);
        cairo_fill(cr);
        if (!brushOut) {
            cairo_save(cr);
            cairo_translate(cr, w * 0.05, -h * 0.12);
            paintCursor(cr, int(w * 0.9), int(h * 0.9));
            cairo_restore(cr);
        }
        paintTextCentred(cr, kPrintBoldFace, 13, "POWDER", w / 2.0, h * 0.82, pal::kInk);
    };
}

void paintCard(cairo_t* cr, int w, int h, int person) {
    SurfacePtr paper = makePaper(w, h, 0x2540u + uint32_t(person), rgbHex(0xf3e8cf));
    roundedRectPath(cr, 2, 2, w - 4, h - 4, 6);
    useMaterial(cr, paper.get(), 0, 0);
    cairo_fill(cr);
    roundedRectPath(cr, 9.5, 9.5, w - 19, h - 19, 4);
    setSourceRgb(cr, pal::kSlateBlue, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    paintTextCentred(cr, kPrintBoldFace, 17, "HARBOUR POLICE", w / 2.0, 36, pal::kSlateBlue);
    paintTextCentred(cr, kPrintFace, 14, "Record of prints", w / 2.0, 54, pal::kSlateBlue);
    paintTextCentred(cr, kHandFace, 26, kPeople[person].name, w / 2.0, 86, pal::kInk);
    paintTextCentred(cr, kHandFace, 17, kPeople[person].calling, w / 2.0, 108, pal::kSepia);
    const FingerFinderCase& c = FingerFinderCase::keyTag();
    cairo_rectangle(cr, kCardPrintX - 4.5, kCardPrintY - 4.5, kCardPrintWidth + 9, kCardPrintHeight + 9);
    setSourceRgb(cr, pal::kSlateBlue, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    drawFingerprint(cr, kCardPrintX + kCardPrintWidth / 2.0, kCardPrintY + kCardPrintHeight / 2.0,
                    kCardPrintHeight * 0.46, PrintTraits::ofKind(c.printKinds[person]), kPrintSeed);
    paintText(cr, kPrintFace, 14, ("No. " + std::to_string(2071 + person * 13)).c_str(), 22, h - 28, pal::kSlateBlue);
    paintText(cr, kPrintFace, 14, "Right forefinger", w - 130, h - 28, pal::kSlateBlue);
}

void addButton(RecipeRegistry& registry, const std::string& stem, Glyph glyph, uint32_t seed) {
    const ButtonLook looks[] = {ButtonLook::Normal, ButtonLook::Over, ButtonLook::Pressed};
    const char* suffixes[] = {"", "Over", "Pressed"};
    for (int i = 0; i < 3; ++i) registry.add(kFolder + stem + suffixes[i] + ".jpg", roundButton(kArrowSize, looks[i], glyph, seed));
}

}  // namespace

void addFingerFinderRecipes(RecipeRegistry& registry) {
    registry.add(kFolder + "Bg.jpg", PictureRecipe{1024, 768, paintDesk});
    registry.add(kFolder + "PowderOnStick.jpg", PictureRecipe{kSurfaceWidth, kSurfaceHeight, paintPowderLayer});
    registry.add(kFolder + "StickMask.jpg", PictureRecipe{kBrushSize, kBrushSize, paintBrushMask});
    registry.add(kFolder + "Cursor.jpg", PictureRecipe{kBrushSize, kBrushSize, paintCursor});
    registry.add(kFolder + "PowderBtn.jpg", PictureRecipe{kJarSize, kJarSize, jar(ButtonLook::Normal)});
    registry.add(kFolder + "PowderBtnOver.jpg", PictureRecipe{kJarSize, kJarSize, jar(ButtonLook::Over)});
    registry.add(kFolder + "PowderBtnDown.jpg", PictureRecipe{kJarSize, kJarSize, jar(ButtonLook::Pressed)});
    addButton(registry, "ArrowUp", Glyph::ArrowUp, 0x2521u);
    addButton(registry, "ArrowDown", Glyph::ArrowDown, 0x2522u);
    const ButtonLook looks[] = {ButtonLook::Normal, ButtonLook::Over, ButtonLook::Pressed};
    const char* suffixes[] = {"", "Over", "Pressed"};
    for (int i = 0; i < 3; ++i)
        registry.add(kFolder + "CheckBtn" + suffixes[i] + ".jpg",
                     plaqueButton(kCheckWidth, kCheckHeight, looks[i], Glyph::Tick, 0x2523u, "Check"));
    for (int p = 0; p < FingerFinderCase::kPeople; ++p)
        registry.add(kFolder + "Print" + std::to_string(p + 1) + ".jpg",
                     PictureRecipe{kCardWidth, kCardHeight, [p](cairo_t* cr, int w, int h) { paintCard(cr, w, h, p); }});
}
