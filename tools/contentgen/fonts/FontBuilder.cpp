#include "tools/contentgen/fonts/FontBuilder.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/contentgen/core/CairoHandles.h"
#include "tools/contentgen/writers/FntWriter.h"
#include "tools/contentgen/writers/PngWriter.h"

namespace {

constexpr int kMaxPage = 512;
constexpr int kSpacing = 1;

// One rendered glyph cell: coverage of the glyph itself and of its outline.
struct Cell {
    int code = 0;
    int width = 0, height = 0;
    int yoffset = 0, xadvance = 0;
    int baselineY = 0;  // row of the baseline inside the cell
    int overhang = 0;   // pixels the glyph reaches left of its pen position
    std::vector<unsigned char> fill, edge;
    int page = 0, x = 0, y = 0;
};

struct FreeTypeFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FreeTypeFace() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

int ceil26(FT_Pos v) { return int((v + 63) >> 6); }
int round26(FT_Pos v) { return int((v + 32) >> 6); }

bool renderCell(FT_Face face, int code, const FontDef& def, int base, Cell& cell) {
    cell.code = code;
    FT_UInt index = FT_Get_Char_Index(face, FT_ULong(code));
    // A code the face lacks still gets a glyph (the face's own placeholder).
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    const int r = def.outline;
    cell.xadvance = round26(slot->advance.x) + r;
    if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) {
        cell.width = cell.height = 0;
        cell.yoffset = 0;
        return bm.width == 0 || bm.rows == 0;
    }
    // The reader draws a glyph at the pen without its left bearing, so a positive
    // bearing becomes empty columns in the cell. A negative one (italic f, j) is
    // made good by kerning every pair that ends in this glyph (see buildFont).
    const int bw = int(bm.width), bh = int(bm.rows);
    int bearing = slot->bitmap_left;
    if (round26(slot->advance.x) <= 0) {
        // Some faces map spacing accents (^ ` ~ and the like) to zero-width marks;
        // as text characters they need their own room.
        bearing = 1;
        cell.xadvance = bw + 2 + 2 * r;
    }
    const int left = std::max(0, bearing);
    cell.overhang = std::max(0, -bearing);
    cell.xadvance += cell.overhang;
    cell.width = left + bw + 2 * r;
    cell.height = bh + 2 * r;
    cell.yoffset = base - slot->bitmap_top - r;
    cell.baselineY = slot->bitmap_top + r;
    cell.fill.assign(size_t(cell.width) * size_t(cell.height), 0);
    for (int y = 0; y < bh; ++y) {
        const unsigned char* src = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
        for (int x = 0; x < bw; ++x) cell.fill[size_t(y + r) * size_t(cell.width) + size_t(x + left + r)] = src[x];
    }
    if (r > 0) {
        // Outline coverage: the glyph dilated by a disc of radius r, soft at its rim.
        struct Tap {
            int dx, dy;
            double weight;
        };
        std::vector<Tap> taps;
        for (int dy = -r - 1; dy <= r + 1; ++dy)
            for (int dx = -r - 1; dx <= r + 1; ++dx) {
                const double w = std::clamp(r + 0.5 - std::sqrt(double(dx * dx + dy * dy)), 0.0, 1.0);
                if (w > 0) taps.push_back({dx, dy, w});
            }
        cell.edge.assign(cell.fill.size(), 0);
        for (int y = 0; y < cell.height; ++y)
            for (int x = 0; x < cell.width; ++x) {
                double best = 0;
                for (const Tap& t : taps) {
                    const int sx = x + t.dx, sy = y + t.dy;
                    if (sx < 0 || sy < 0 || sx >= cell.width || sy >= cell.height) continue;
                    best = std::max(best, cell.fill[size_t(sy) * size_t(cell.width) + size_t(sx)] * t.weight);
                }
                cell.edge[size_t(y) * size_t(cell.width) + size_t(x)] = static_cast<unsigned char>(std::lround(best));
            }
    }
    return true;
}

// Shelf packing into pages of the given size; false if a glyph cannot fit at all
// or (when onePage) if more than one page would be needed.
bool pack(std::vector<Cell*>& order, int pageW, int pageH, bool onePage, int& pageCount) {
    int page = 0, x = kSpacing, y = kSpacing, shelf = 0;
    for (Cell* c : order) {
        if (c->width + 2 * kSpacing > pageW || c->height + 2 * kSpacing > pageH) return false;
        if (c->width == 0 || c->height == 0) {
            c->page = 0;
            c->x = c->y = 0;
            continue;
        }
        if (x + c->width + kSpacing > pageW) {
            x = kSpacing;
            y += shelf + kSpacing;
            shelf = 0;
        }
        if (y + c->height + kSpacing > pageH) {
            if (onePage) return false;
            ++page;
            x = y = kSpacing;
            shelf = 0;
        }
        c->page = page;
        c->x = x;
        c->y = y;
        x += c->width + kSpacing;
        shelf = std::max(shelf, c->height);
    }
    pageCount = page + 1;
    return true;
}

double channel(uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

SurfacePtr paintPage(const std::vector<Cell>& cells, int page, int pageW, int pageH, const FontDef& def,
                     int capHeight) {
    SurfacePtr surface = makeSurface(pageW, pageH, def.tinted ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32);
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::fill(data, data + size_t(stride) * size_t(pageH), 0);
    const double oa = ((def.outlineArgb >> 24) & 0xFF) / 255.0;
    for (const Cell& c : cells) {
        if (c.page != page || c.width == 0) continue;
        for (int y = 0; y < c.height; ++y) {
            unsigned char* row = data + size_t(stride) * size_t(c.y + y);
            // Vertical fill gradient from the capital height down to the baseline.
            const double t = std::clamp(1.0 - double(c.baselineY - y) / std::max(1, capHeight), 0.0, 1.0);
            double fill[3];
            for (int k = 0; k < 3; ++k) {
                const int shift = 16 - 8 * k;
                fill[k] = channel(def.fillTop, shift) + (channel(def.fillBottom, shift) - channel(def.fillTop, shift)) * t;
            }
            for (int x = 0; x < c.width; ++x) {
                const size_t i = size_t(y) * size_t(c.width) + size_t(x);
                const double a = c.fill[i] / 255.0;
                if (def.tinted) {
                    row[c.x + x] = c.fill[i];
                    continue;
                }
                const double e = c.edge.empty() ? 0.0 : c.edge[i] / 255.0 * oa;
                const double alpha = a + e * (1.0 - a);
                uint32_t px = uint32_t(std::lround(alpha * 255.0)) << 24;
                for (int k = 0; k < 3; ++k) {
                    const double premul = fill[k] * a + channel(def.outlineArgb, 16 - 8 * k) * e * (1.0 - a);
                    px |= uint32_t(std::lround(std::clamp(premul, 0.0, alpha) * 255.0)) << (16 - 8 * k);
                }
                reinterpret_cast<uint32_t*>(row)[c.x + x] = px;
            }
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace

bool buildFont(const FontDef& def, const std::string& fontsDir) {
    const std::string facePath = std::string(kFontDirectory) + def.faceFile;
    FreeTypeFace ft;
    if (FT_Init_FreeType(&ft.library) != 0 || FT_New_Face(ft.library, facePath.c_str(), 0, &ft.face) != 0 ||
        FT_Set_Pixel_Sizes(ft.face, 0, FT_UInt(def.pixelSize)) != 0) {
        std::printf("contentgen: cannot open font face %s for %s\n", facePath.c_str(), def.name);
        return false;
    }
    FT_Face face = ft.face;
    const int ascender = ceil26(face->size->metrics.ascender);
    const int base = ascender + def.outline;
    const int lineHeight = ceil26(face->size->metrics.height) + def.outline;

    std::vector<Cell> cells;
    for (int code = 0; code < 256; ++code) {
        if (!isFontCode(code)) continue;
        Cell cell;
        if (!renderCell(face, code, def, base, cell)) {
            std::printf("contentgen: %s: cannot render code %d\n", def.name, code);
            return false;
        }
        cells.push_back(std::move(cell));
    }
    int capHeight = def.pixelSize * 7 / 10;
    for (const Cell& c : cells)
        if (c.code == 'H' && c.height > 0) capHeight = c.baselineY - def.outline;

    std::vector<Cell*> order;
    for (Cell& c : cells) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(), [](const Cell* a, const Cell* b) {
        return a->height != b->height ? a->height > b->height : a->code < b->code;
    });
    static const int sizes[][2] = {{128, 128}, {256, 128}, {256, 256}, {512, 256}, {512, 512}};
    int pageW = kMaxPage, pageH = kMaxPage, pageCount = 0;
    bool packed = false;
    for (const auto& s : sizes) {
        if (pack(order, s[0], s[1], true, pageCount)) {
            pageW = s[0];
            pageH = s[1];
            packed = true;
            break;
        }
    }
    if (!packed && !pack(order, kMaxPage, kMaxPage, false, pageCount)) {
        std::printf("contentgen: %s: a glyph is larger than a page\n", def.name);
        return false;
    }

    FntDescription fnt;
    fnt.face = face->family_name ? face->family_name : def.name;
    fnt.size = def.pixelSize;
    fnt.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    fnt.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    fnt.outline = def.outline;
    fnt.lineHeight = lineHeight;
    fnt.base = base;
    fnt.scaleW = pageW;
    fnt.scaleH = pageH;
    for (int p = 0; p < pageCount; ++p) {
        const std::string file = std::string(def.name) + "_" + std::to_string(p) + ".png";
        SurfacePtr page = paintPage(cells, p, pageW, pageH, def, capHeight);
        if (!writePng(page.get(), fontsDir + "/" + file)) return false;
        fnt.pages.push_back(file);
    }
    for (const Cell& c : cells) {
        FntGlyph g;
        g.id = c.code;
        g.x = c.x;
        g.y = c.y;
        g.width = c.width;
        g.height = c.height;
        g.xoffset = 0;
        g.yoffset = c.yoffset;
        g.xadvance = c.xadvance;
        g.page = c.page;
        fnt.glyphs.push_back(g);
    }
    // Pairs from the face's kerning table, plus the pull-back of glyphs that reach
    // left of their pen: such a glyph is drawn `overhang` further left after any
    // other glyph and carries the same amount in its advance, so the text that
    // follows stays where the face puts it.
    const bool faceKerns = FT_HAS_KERNING(face);
    for (const Cell& a : cells) {
        const FT_UInt ia = FT_Get_Char_Index(face, FT_ULong(a.code));
        for (const Cell& b : cells) {
            int amount = -b.overhang;
            FT_Vector delta;
            const FT_UInt ib = FT_Get_Char_Index(face, FT_ULong(b.code));
            if (faceKerns && ia != 0 && ib != 0 && FT_Get_Kerning(face, ia, ib, FT_KERNING_DEFAULT, &delta) == 0)
                amount += round26(delta.x);
            if (amount != 0) fnt.kernings.push_back({a.code, b.code, amount});
        }
    }
    return writeFnt(fnt, fontsDir + "/" + def.name + ".fnt");
}
