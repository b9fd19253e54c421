/*
 * Renders one line of Latin-1 text into an A8 Cairo surface in two passes over the same FreeType
 * face. The first pass sums advances and kerning to size the surface. The second pass blits each
 * glyph's coverage at a running pen. The library and face are created and freed inside the call.
 * On failure the mask stays null.
 */
#include "tools/contentgen/fonts/TextMask.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

#include "tools/contentgen/fonts/FontCatalogue.h"

TextMask renderTextMask(const char* faceFile, int pixelSize, const std::string& latin1) {
    TextMask result;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const std::string path = std::string(kFontDirectory) + faceFile;
    if (FT_Init_FreeType(&library) != 0) return result;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) {
        std::printf("contentgen: cannot open font face %s\n", path.c_str());
        if (face) FT_Done_Face(face);
        FT_Done_FreeType(library);
        return result;
    }
    // Metrics are 26.6 fixed point, and adding 63 before shifting by 6 rounds up: 1000 (15.625 px)
    // becomes 16.
    const int ascender = int((face->size->metrics.ascender + 63) >> 6);
    // Two spare rows: one above the ascender, since the baseline is ascender + 1, and one below.
    const int height = int((face->size->metrics.height + 63) >> 6) + 2;
    // First pass measures, second pass draws.
    int width = 2;
    FT_UInt previous = 0;
    for (unsigned char c : latin1) {
        // Each byte is read as unsigned, so codes 160 to 255 reach FreeType as the Unicode values
        // Latin-1 shares.
        const FT_UInt index = FT_Get_Char_Index(face, c);
        FT_Vector kern{0, 0};
        // Kerning is only asked for from the second glyph on, because previous is 0 before the
        // first.
        if (previous && FT_HAS_KERNING(face)) FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern);
        // Here kern and advance are summed before rounding, while the drawing pass rounds them
        // apart, so the two passes can differ by a pixel per glyph. The clipping below keeps any
        // excess inside the surface.
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0) width += int((face->glyph->advance.x + kern.x + 32) >> 6);
        previous = index;
    }
    width += 4;
    result.mask = makeSurface(width, height, CAIRO_FORMAT_A8);
    result.baseline = ascender + 1;
    cairo_surface_flush(result.mask.get());
    unsigned char* data = cairo_image_surface_get_data(result.mask.get());
    const int stride = cairo_image_surface_get_stride(result.mask.get());
    // Rows are stride bytes wide, so the whole buffer is zeroed, padding included, before any
    // glyph is drawn.
    std::fill(data, data + size_t(stride) * size_t(height), 0);
    int pen = 2;
    previous = 0;
    for (unsigned char c : latin1) {
        const FT_UInt index = FT_Get_Char_Index(face, c);
        FT_Vector kern{0, 0};
        if (previous && FT_HAS_KERNING(face)) FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern);
        pen += int((kern.x + 32) >> 6);
        previous = index;
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            continue;
        const FT_Bitmap& bm = face->glyph->bitmap;
        // bitmap_left and bitmap_top place the bitmap relative to the pen and the baseline. Top is
        // measured upward, hence the subtraction.
        const int ox = pen + face->glyph->bitmap_left;
        const int oy = result.baseline - face->glyph->bitmap_top;
        for (int y = 0; y < int(bm.rows); ++y)
            for (int x = 0; x < int(bm.width); ++x) {
                const int tx = ox + x, ty = oy + y;
                // Pixels outside the surface are dropped rather than written out of bounds.
                if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
                unsigned char& d = data[size_t(ty) * size_t(stride) + size_t(tx)];
                // Max rather than overwrite, so where kerned neighbours overlap the stronger
                // coverage wins.
                d = std::max(d, bm.buffer[std::ptrdiff_t(y) * bm.pitch + x]);
            }
        pen += int((face->glyph->advance.x + 32) >> 6);
    }
    // Tells Cairo its pixels were changed directly.
    cairo_surface_mark_dirty(result.mask.get());
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return result;
}
