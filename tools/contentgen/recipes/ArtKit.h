#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "tools/contentgen/art/Buttons.h"
#include "tools/contentgen/art/Palette.h"
#include "tools/contentgen/recipes/PictureRecipe.h"

// Building blocks the recipe families share, so 441 pictures are rows of data.

using Drawing = std::function<void(cairo_t* cr, int width, int height)>;

// Small signs drawn on buttons and icons.
enum class Glyph {
    None, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Question, Tick, Restart, Skip, Menu, Magnifier, Book,
    Satchel, Rotate, Move, Speaker, Note, Brush, Cross,
};

// A glyph centred on (cx, cy), `size` across, in the colour with a dark edge.
void drawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size, Rgb colour);

// One of the drawn hidden objects (art/ObjectLibrary) by id, in the square (x, y, size).
void drawLibraryObject(cairo_t* cr, const char* id, double x, double y, double size);

// A line of lettering centred on cx with its baseline at y, filled from `top` to
// `bottom`, with a soft dark edge. Faces are those under /usr/share/fonts.
void drawLettering(cairo_t* cr, const char* text, double cx, double baseline, int pixelSize, Rgb top, Rgb bottom,
                   const char* face = "opentype/linux-libertine/LinLibertine_RB.otf");

// A picture drawn in three looks: over adds a candle halo, pressed sinks and darkens.
PictureRecipe withLook(int width, int height, ButtonLook look, Drawing draw);

// A wood plaque button with a brass rim and a glyph or a caption.
PictureRecipe plaqueButton(int width, int height, ButtonLook look, Glyph glyph, uint32_t seed,
                           const char* caption = nullptr);
// A round brass-rimmed button with a glyph.
PictureRecipe roundButton(int size, ButtonLook look, Glyph glyph, uint32_t seed);

// A paper panel in a thin wood-and-brass border, filling the picture.
PictureRecipe paperPanel(int width, int height, uint32_t seed, const char* title = nullptr);

// Full-screen grounds. The motif, when given, is drawn over the ground.
enum class Ground { DeskWood, GreenBaize, OxbloodLeather, SlateCloth, Paper, DarkStudy };
PictureRecipe backdrop(Ground ground, uint32_t seed, Drawing motif = nullptr, int width = 1024, int height = 768);
void paintGround(cairo_t* cr, Ground ground, uint32_t seed, int width, int height);

// A whole picture drawn once, on first use, and shared by the recipes cut from it
// (whichever worker asks first draws it).
class SharedPicture final {
public:
    SharedPicture(int width, int height, Drawing draw);
    cairo_surface_t* surface();
    int width() const { return w; }
    int height() const { return h; }

private:
    int w, h;
    Drawing draw;
    std::once_flag drawn;
    SurfacePtr picture;
};

// Tile (row, column), 1-based, of a picture cut into rows x columns equal pieces.
PictureRecipe pictureTile(std::shared_ptr<SharedPicture> picture, int rows, int columns, int row, int column);
// A horizontal strip of `frames` equal frames, each drawn by frame(cr, index, w, h).
PictureRecipe frameStrip(int frames, int frameWidth, int frameHeight,
                         std::function<void(cairo_t*, int frame, int w, int h)> frame);
// Any drawing of the given size.
PictureRecipe sprite(int width, int height, Drawing draw);
