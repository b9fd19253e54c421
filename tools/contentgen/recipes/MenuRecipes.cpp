// Menus, journal, intro and the puzzle frame's buttons: the screens players see first.
#include <cstdio>
#include <string>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/recipes/Motifs.h"

namespace {

const std::string kMenus = "content/images/menus/";
// The journal's tick button stands at y 710 and must end within the 768 rows.
const int kJournalOkHeight = 58;

// A file-name suffix and the look it is drawn in. The loops below add one recipe per entry, so
// kNormalOver gives two files and kAllLooks three.
struct Looks {
    const char* suffix;
    ButtonLook look;
};
const Looks kNormalOver[] = {{"", ButtonLook::Normal}, {"Over", ButtonLook::Over}};
const Looks kAllLooks[] = {{"", ButtonLook::Normal}, {"Over", ButtonLook::Over}, {"Pressed", ButtonLook::Pressed}};

// Wood-panelled study at night: the name card with the greeting (top left), a
// framed harbour painting, candle light, and the paper board the menu's entries
// stand on (383..703 across, from y 396 down).
void mainMenuScene(cairo_t* cr, int, int) {
    // The painting sits inside the frame's 26-px border: the frame is at (560, 90), 400 × 300, and
    // the picture at (586, 116), 348 × 248. The rule under the greeting runs from x 110 to 398,
    // centred on the greeting's x of 254. The board panel spans x 363..723 and y 392..756.
    drawWoodFrame(cr, 560, 90, 400, 300, 26, 0xF4A3u);
    motif::harbourPicture(cr, 586, 116, 348, 248, 0x4A7Bu, false);
    drawPaperPanel(cr, 24, 50, 460, 240, 0x9A51u);
    drawLettering(cr, "Corvane & Vosk", 254, 118, 46, palette::kInkSoft, palette::kInk);
    cairo_move_to(cr, 110, 140);
    cairo_line_to(cr, 398, 140);
    setSourceRgb(cr, palette::kSepia, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawPaperPanel(cr, 363, 392, 360, 364, 0x9A52u);
    drawLibraryObject(cr, "candle", 820, 470, 150);
    drawLibraryObject(cr, "pocket_watch", 70, 470, 120);
    drawLibraryObject(cr, "magnifying_glass", 180, 540, 150);
}

// Emblems of the puzzle tiles, by the tile's running number.
const char* const kTileEmblems[30] = {
    "playing_card", "magnifying_glass", "letter", "top_hat", "perfume_bottle",     // chapter 1
    "map", "rope_coil", "playing_card", "glove", "magnifying_glass",               // chapter 2
    "compass", "letter", "lantern", "telescope", "umbrella",                       // chapter 3
    "spectacles", "bell", "chess_knight", "magnifying_glass", "pocket_watch",      // chapter 4
    "magnifying_glass", "playing_card", "sextant", "letter", "ring",               // chapter 5
    "quill", "inkwell", "spectacles", "bottle", "key",                             // chapter 6
};

// Tile n shows emblem kTileEmblems[(n − 1) % 30] and the label "chapter - place", five tiles per
// chapter: n = 7 gives emblem index 6 and the label 2 - 2. The seeds are offset by n, so each
// tile's frame and paper grain differ.
Drawing puzzleTile(int number, bool over) {
    return [number, over](cairo_t* cr, int w, int h) {
        // On a 250 × 230 tile, glow and shadow go under a frame at (12, 12), 226 × 206, with a
        // 16-px border. The paper fills the inside from (28, 28), 194 × 174. The 140-px emblem
        // starts at x 55, y 38 and ends at y 178, and the label's baseline is at y 192.
        if (over) paintGlow(cr, 10, 10, w - 20, h - 20, 8, 10, palette::kCandleGlow, 0.7);
        paintDropShadow(cr, 12, 12, w - 24, h - 24, 6, 6, 0, 4, 0.6);
        drawWoodFrame(cr, 12, 12, w - 24, h - 24, 16, 0x7100u + uint32_t(number));
        SurfacePtr paper = makePaper(w - 56, h - 56, 0x7200u + uint32_t(number));
        cairo_rectangle(cr, 28, 28, w - 56, h - 56);
        useMaterial(cr, paper.get(), 28, 28);
        cairo_fill(cr);
        drawLibraryObject(cr, kTileEmblems[(number - 1) % 30], w / 2.0 - 70, 38, 140);
        const std::string label = std::to_string((number - 1) / 5 + 1) + " - " + std::to_string((number - 1) % 5 + 1);
        drawLettering(cr, label.c_str(), w / 2.0, h - 38, 24, palette::kInkSoft, palette::kInk);
        // The over tint is laid only on the paper area, after the emblem and label, so it warms
        // them too and leaves the frame and glow as they are.
        if (over) {
            cairo_rectangle(cr, 28, 28, w - 56, h - 56);
            setSourceRgb(cr, palette::kCandle, 0.14);
            cairo_fill(cr);
        }
    };
}

// A dark rounded groove 12 px tall sits on the centre line with a brass rim just inside it, and
// eleven ticks go below. Tick i is at x = 14 + (w − 28)·i/10, so 14 to 286 in steps of 27.2 on the
// 300-px rail; every fifth tick (i = 0, 5, 10) is 8 px long and the rest are 4.
void slider(cairo_t* cr, int w, int h) {
    roundedRectPath(cr, 4, h / 2.0 - 6, w - 8, 12, 6);
    setSourceRgb(cr, palette::kWoodDark);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, palette::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    strokeBrassRim(cr, 5, h / 2.0 - 5, w - 10, 10, 5, 2);
    for (int i = 0; i <= 10; ++i) {
        const double x = 14 + (w - 28) * i / 10.0;
        cairo_move_to(cr, x, h / 2.0 + 10);
        cairo_line_to(cr, x, h / 2.0 + (i % 5 == 0 ? 18 : 14));
    }
    setSourceRgb(cr, palette::kSepia);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The tick is oxblood at 70% of the width, 28 px on the 40-px box, whose paper face spans 6..34.
void checkbox(cairo_t* cr, int w, int h, bool on) {
    paintInnerShadow(cr, 6, 6, w - 12, h - 12, 4, 4, 0.6);
    roundedRectPath(cr, 6, 6, w - 12, h - 12, 4);
    setSourceRgb(cr, palette::kPaper);
    cairo_fill(cr);
    strokeBrassRim(cr, 6, 6, w - 12, h - 12, 4, 3);
    if (on) drawGlyph(cr, Glyph::Tick, w / 2.0, h / 2.0, w * 0.7, palette::kOxblood);
}

// A 90-px-tall brass plate with its caption. The plate spans y 8..80, 10 px shorter at the foot to
// leave room for the shadow, and the 38-px lettering sits on y 55.
void titlePlaque(RecipeRegistry& r, const std::string& path, const char* text, int width, uint32_t seed) {
    r.add(path, sprite(width, 90, [text, seed](cairo_t* cr, int w, int h) {
              paintDropShadow(cr, 8, 8, w - 16, h - 18, 10, 6, 0, 3, 0.55);
              drawButtonPlate(cr, 8, 8, w - 16, h - 18, ButtonLook::Normal, seed);
              drawLettering(cr, text, w / 2.0, h / 2.0 + 10, 38, palette::kBrassLight, palette::kBrass);
          }));
}

}  // namespace

// Registers the menu, options, profile, journal, puzzle-frame and intro pictures in r, each under
// its file path. Each recipe only captures values; drawing happens when a recipe's draw is called.
void addMenuRecipes(RecipeRegistry& r) {
    // The default button every screen uses for captioned buttons.
    r.add(kMenus + "DefBtnN.jpg", sprite(200, 58, [](cairo_t* cr, int w, int h) {
              // renderButton draws into its own surface, which is then painted at the origin of
              // the 200 × 58 sprite.
              SurfacePtr b = renderButton(w, h, ButtonLook::Normal, 0xB077u);
              cairo_set_source_surface(cr, b.get(), 0, 0);
              cairo_paint(cr);
          }));
    r.add(kMenus + "DefBtnO.jpg", sprite(200, 58, [](cairo_t* cr, int w, int h) {
              SurfacePtr b = renderButton(w, h, ButtonLook::Over, 0xB077u);
              cairo_set_source_surface(cr, b.get(), 0, 0);
              cairo_paint(cr);
          }));

    // Main menu and credits share the study.
    r.add(kMenus + "mainmenu/Anim/BG.jpg", backdrop(Ground::DarkStudy, 0x3A1Au, mainMenuScene));
    // A glow with no button. The radial gradient is scaled to an ellipse with radii 160 and 32:
    // bright candle in the middle, 20% glow at 0.7 of the radius and clear at the rim.
    r.add(kMenus + "mainmenu/ButtonOver.jpg", sprite(320, 64, [](cairo_t* cr, int w, int h) {
              cairo_save(cr);
              cairo_translate(cr, w / 2.0, h / 2.0);
              cairo_scale(cr, w / 2.0, h / 2.0);
              cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
              addStop(glow, 0, palette::kCandle, 0.55);
              addStop(glow, 0.7, palette::kCandleGlow, 0.2);
              addStop(glow, 1, palette::kCandleGlow, 0);
              cairo_set_source(cr, glow);
              cairo_paint(cr);
              cairo_pattern_destroy(glow);
              cairo_restore(cr);
          }));
    titlePlaque(r, kMenus + "CreditsTitle.jpg", "Credits", 360, 0xC7E1u);

    // Mini-games menu: a green baize board, the padlock and thirty tiles.
    r.add(kMenus + "MiniGamesMenuBG.jpg", backdrop(Ground::GreenBaize, 0x6A3Eu, [](cairo_t* cr, int w, int h) {
              // A 40-px wood frame runs round the whole 1024 × 768 board.
              drawWoodFrame(cr, 0, 0, w, h, 40, 0x6A3Fu);
              drawLettering(cr, "Puzzles", w / 2.0, 84, 50, palette::kBrassLight, palette::kBrass);
              // The card the chapter's title is written on in black ink (from x 440, y 103).
              drawPaperPanel(cr, 405, 96, 222, 52, 0x6A40u);
          }));
    r.add(kMenus + "MiniGamesMenu/Lock.jpg", sprite(250, 230, [](cairo_t* cr, int w, int h) {
              // Darkens the same 28-px inset that the tiles' paper occupies. The 120-px padlock is
              // then centred across (x 65..185) and placed 6 px above the vertical centre (y
              // 49..169).
              cairo_rectangle(cr, 28, 28, w - 56, h - 56);
              cairo_set_source_rgba(cr, 0.06, 0.04, 0.03, 0.55);
              cairo_fill(cr);
              drawLibraryObject(cr, "padlock", w / 2.0 - 60, h / 2.0 - 66, 120);
          }));
    // 27 of the 30 numbers get a normal and an over picture here, named with two digits: n = 7
    // gives 07_N.jpg and 07_O.jpg.
    for (int n = 1; n <= 30; ++n) {
        // The likeness and the deflectors draw their own tiles (LikenessRecipes.cpp, DeflectorRecipes.cpp).
        if (n == 4 || n == 14 || n == 23) continue;
        // Eight bytes hold the two digits and the terminator; snprintf truncates rather than
        // writing past the buffer.
        char name[8];
        std::snprintf(name, sizeof name, "%02d", n);
        r.add(kMenus + "MiniGamesMenu/" + name + "_N.jpg", sprite(250, 230, puzzleTile(n, false)));
        r.add(kMenus + "MiniGamesMenu/" + name + "_O.jpg", sprite(250, 230, puzzleTile(n, true)));
    }

    // Options (the pause menu reuses its window).
    const std::string options = kMenus + "options/";
    r.add(options + "OptionsWindow.jpg", paperPanel(560, 480, 0x0F71u));
    titlePlaque(r, options + "Title.jpg", "Options", 320, 0x0F72u);
    // The thumb is a round button with Glyph::None: the brass ring and lit wood face with nothing
    // drawn on them.
    r.add(options + "SliderThumb.jpg", roundButton(40, ButtonLook::Normal, Glyph::None, 0x0F73u));
    r.add(options + "SliderRail.jpg", sprite(300, 40, slider));
    r.add(options + "SoundIcon.jpg", sprite(48, 48, [](cairo_t* cr, int w, int h) {
              drawGlyph(cr, Glyph::Speaker, w / 2.0, h / 2.0, w * 0.9, palette::kSepia);
          }));
    r.add(options + "MusicIcon.jpg", sprite(48, 48, [](cairo_t* cr, int w, int h) {
              drawGlyph(cr, Glyph::Note, w / 2.0, h / 2.0, w * 0.9, palette::kSepia);
          }));
    // Two looks for each button give ButtonOk.jpg, ButtonOkOver.jpg, ButtonCredits.jpg and
    // ButtonCreditsOver.jpg.
    for (const Looks& l : kNormalOver) {
        r.add(options + "ButtonOk" + l.suffix + ".jpg", plaqueButton(160, 58, l.look, Glyph::None, 0x0F74u, "OK"));
        r.add(options + "ButtonCredits" + l.suffix + ".jpg",
              plaqueButton(200, 58, l.look, Glyph::None, 0x0F75u, "Credits"));
    }
    r.add(options + "CheckboxOff.jpg", sprite(40, 40, [](cairo_t* cr, int w, int h) { checkbox(cr, w, h, false); }));
    r.add(options + "CheckboxOn.jpg", sprite(40, 40, [](cairo_t* cr, int w, int h) { checkbox(cr, w, h, true); }));
    titlePlaque(r, kMenus + "pause/PauseLabel.jpg", "Paused", 300, 0x0F76u);

    // Player profiles: the register, the name dialog and the scroll arrows.
    const std::string profiles = kMenus + "profiles/";
    r.add(profiles + "Bg.jpg", paperPanel(600, 560, 0x0A01u));
    titlePlaque(r, profiles + "Title.jpg", "Detectives", 380, 0x0A02u);
    r.add(profiles + "NameBg.jpg", paperPanel(520, 300, 0x0A03u));
    titlePlaque(r, profiles + "NameTitle.jpg", "Your name", 340, 0x0A04u);
    r.add(profiles + "NameInput.jpg", sprite(400, 56, [](cairo_t* cr, int w, int h) {
              // A sunken paper field: the inner shadow first, then the paper texture inside the
              // same 4-px-inset rounded rectangle, then a thin brass rim on top.
              paintInnerShadow(cr, 4, 4, w - 8, h - 8, 5, 5, 0.7);
              SurfacePtr paper = makePaper(w - 8, h - 8, 0x0A05u, palette::kPaper);
              roundedRectPath(cr, 4, 4, w - 8, h - 8, 5);
              useMaterial(cr, paper.get(), 4, 4);
              cairo_fill(cr);
              strokeBrassRim(cr, 4, 4, w - 8, h - 8, 5, 2);
          }));
    // Three looks for each arrow, named with no suffix, Over and Pressed, for example ArrowUp.jpg,
    // ArrowUpOver.jpg and ArrowUpPressed.jpg.
    for (const Looks& l : kAllLooks) {
        const std::string look = l.look == ButtonLook::Pressed ? "Pressed" : l.suffix;
        r.add(profiles + "ArrowUp" + look + ".jpg", roundButton(64, l.look, Glyph::ArrowUp, 0x0A06u));
        r.add(profiles + "ArrowDown" + look + ".jpg", roundButton(64, l.look, Glyph::ArrowDown, 0x0A07u));
    }

    // The journal: an open book on the desk and its page buttons.
    const std::string journal = "content/images/journal/";
    r.add(journal + "JournalBG.jpg", backdrop(Ground::DeskWood, 0x10A1u, [](cairo_t* cr, int w, int h) {
              // On 1024 × 768 this draws an oxblood cover from (44, 42) to (980, 710) and two 444
              // × 628 paper pages from y 60, one at x 64 and one at x 516. A 28-px gutter shadow
              // then crosses the join at x 498..526, darkest on the centre line.
              paintDropShadow(cr, 52, 50, w - 104, h - 110, 16, 14, 0, 8, 0.7);
              roundedRectPath(cr, 44, 42, w - 88, h - 100, 14);
              setSourceRgb(cr, palette::kOxblood);
              cairo_fill(cr);
              for (int side = 0; side < 2; ++side) {
                  const double x = side == 0 ? 64 : w / 2.0 + 4;
                  SurfacePtr paper = makePaper(w / 2 - 68, h - 140, 0x10A2u + uint32_t(side));
                  cairo_rectangle(cr, x, 60, w / 2.0 - 68, h - 140);
                  useMaterial(cr, paper.get(), x, 60);
                  cairo_fill(cr);
              }
              cairo_rectangle(cr, w / 2.0 - 14, 60, 28, h - 140);
              cairo_pattern_t* gutter = cairo_pattern_create_linear(w / 2.0 - 14, 0, w / 2.0 + 14, 0);
              cairo_pattern_add_color_stop_rgba(gutter, 0, 0, 0, 0, 0);
              cairo_pattern_add_color_stop_rgba(gutter, 0.5, 0.1, 0.05, 0.02, 0.5);
              cairo_pattern_add_color_stop_rgba(gutter, 1, 0, 0, 0, 0);
              cairo_set_source(cr, gutter);
              cairo_fill(cr);
              cairo_pattern_destroy(gutter);
          }));
    // pressedLook false skips the pressed picture, so the two chapter buttons get two files each
    // and the others three, 13 in all. The pressed file is named Down rather than Pressed.
    struct JournalButton {
        const char* name;
        Glyph glyph;
        bool pressedLook;
    };
    const JournalButton journalButtons[] = {
        {"BtnPrev", Glyph::ArrowLeft, true},         {"BtnNext", Glyph::ArrowRight, true},
        {"BtnOk", Glyph::Tick, true},                {"BtnChapterPrev", Glyph::Skip, false},
        {"BtnChapterNext", Glyph::Skip, false},
    };
    for (const JournalButton& b : journalButtons) {
        for (const Looks& l : kAllLooks) {
            if (l.look == ButtonLook::Pressed && !b.pressedLook) continue;
            const std::string look = l.look == ButtonLook::Pressed ? "Down" : l.suffix;
            // Every journal button starts as a 72-px round button with the same seed; the two
            // cases below replace or wrap its drawing.
            PictureRecipe recipe = roundButton(72, l.look, b.glyph, 0x10B0u);
            if (std::string(b.name) == "BtnOk") {
                // The tick sits at the foot of the spread (y 710): a 58-pixel
                // disc on the usual 72-pixel width ends on the screen's last row.
                const PictureRecipe small = roundButton(kJournalOkHeight, l.look, b.glyph, 0x10B0u);
                Drawing draw = small.draw;
                // roundButton's drawing uses only the width. Drawing the 58-px button with (h, h)
                // after a shift of (72 − 58) / 2 = 7 px centres a 58-px disc on the 72 × 58
                // sprite.
                recipe = sprite(72, kJournalOkHeight, [draw](cairo_t* cr, int w, int h) {
                    cairo_translate(cr, (w - h) / 2.0, 0);
                    draw(cr, h, h);
                });
            }
            if (std::string(b.name) == "BtnChapterPrev") {
                // The chapter arrows point back by mirroring the skip sign.
                Drawing draw = recipe.draw;
                // Translating by w and flipping x maps each x to w − x, which turns the
                // right-pointing skip triangles to the left; this applies to every look of that
                // button.
                recipe.draw = [draw](cairo_t* cr, int w, int h) {
                    cairo_translate(cr, w, 0);
                    cairo_scale(cr, -1, 1);
                    draw(cr, w, h);
                };
            }
            r.add(journal + b.name + look + ".jpg", recipe);
        }
    }

    // The puzzle frame's own buttons.
    const std::string mg = "content/images/minigames/";
    // The help and plaque buttons come in normal and over looks only, and each pair shares one
    // seed.
    r.add(mg + "HelpBtnN.jpg", roundButton(80, ButtonLook::Normal, Glyph::Question, 0x4E1Fu));
    r.add(mg + "HelpBtnO.jpg", roundButton(80, ButtonLook::Over, Glyph::Question, 0x4E1Fu));
    r.add(mg + "RestartBtnN.jpg", plaqueButton(200, 58, ButtonLook::Normal, Glyph::Restart, 0x4E20u));
    r.add(mg + "RestartBtnO.jpg", plaqueButton(200, 58, ButtonLook::Over, Glyph::Restart, 0x4E20u));
    r.add(mg + "SkipBtnN.jpg", plaqueButton(200, 58, ButtonLook::Normal, Glyph::Skip, 0x4E21u));
    r.add(mg + "SkipBtnO.jpg", plaqueButton(200, 58, ButtonLook::Over, Glyph::Skip, 0x4E21u));
    r.add(mg + "OkBigNormal.jpg", plaqueButton(180, 66, ButtonLook::Normal, Glyph::None, 0x4E22u, "OK"));
    r.add(mg + "OkBigOver.jpg", plaqueButton(180, 66, ButtonLook::Over, Glyph::None, 0x4E22u, "OK"));

    // The intro's title card.
    r.add("content/images/intro/Logo.jpg", sprite(640, 320, [](cairo_t* cr, int w, int h) {
              // On 640 × 320, the frame runs from 20 to 620 with a 22-px border and the paper is
              // inset to 42..598. The two 120-px objects sit 70 px in from each side (x 70..190
              // and 450..570). The two lines of lettering stand on baselines 150 and 230, and a
              // rule runs from x 180 to 460 at y 262.
              paintDropShadow(cr, 20, 20, w - 40, h - 40, 16, 12, 0, 6, 0.6);
              drawWoodFrame(cr, 20, 20, w - 40, h - 40, 22, 0x1060u);
              SurfacePtr paper = makePaper(w - 84, h - 84, 0x1061u);
              cairo_rectangle(cr, 42, 42, w - 84, h - 84);
              useMaterial(cr, paper.get(), 42, 42);
              cairo_fill(cr);
              drawLibraryObject(cr, "magnifying_glass", 70, 80, 120);
              drawLibraryObject(cr, "pocket_watch", w - 190, 80, 120);
              drawLettering(cr, "Corvane", w / 2.0, 150, 64, palette::kInkSoft, palette::kInk);
              drawLettering(cr, "& Vosk", w / 2.0, 230, 64, palette::kOxblood, scaleRgb(palette::kOxblood, 0.7));
              cairo_move_to(cr, 180, 262);
              cairo_line_to(cr, w - 180, 262);
              setSourceRgb(cr, palette::kSepia);
              cairo_set_line_width(cr, 2);
              cairo_stroke(cr);
          }));
}
