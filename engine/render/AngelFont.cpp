#include "engine/render/AngelFont.h"

#include <SDL/SDL.h>
#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/render/GLTexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/ImageGraphics.h"
#include "engine/render/IntensityAsAlphaImageFilter.h"
#include "engine/render/SDLSurfaceImage.h"
#include "engine/render/TextEncoding.h"
#include "engine/render/Texture.h"
#include "engine/render/XmlFile.h"

namespace {

// Font metrics are 16-bit in every BMFont writer; keeping them there means no
// sum over a text can overflow, whatever a damaged file says.
constexpr int metricMin = -32768;
constexpr int metricMax = 32767;

int clampToInt(long long v) { return int(std::min<long long>(INT_MAX, std::max<long long>(INT_MIN, v))); }

// C decimal conversion: no digits give 0, out-of-range values saturate.
long long readNumber(const TiXmlElement* e, const char* name) {
    const char* text = e->Attribute(name);
    return text ? std::strtoll(text, nullptr, 10) : 0;
}

int readMetric(const TiXmlElement* e, const char* name) {
    return int(std::min<long long>(metricMax, std::max<long long>(metricMin, readNumber(e, name))));
}

// Yields the codes of a UTF-8 text.
struct Utf8Codes {
    const char* pos;
    const char* end;
    bool done() const { return pos >= end; }
    uint32_t next() { return nextTextCode(pos, end); }
};

// Yields the units of a wide text, one code each.
struct WideCodes {
    const char16_t* pos;
    const char16_t* end;
    bool done() const { return pos >= end; }
    uint32_t next() { return *pos++; }
};

// The pen walk shared by measuring and drawing. Calls visit(glyph, dx, dy) with
// the pen's offset for every glyph and returns the sum of advances and kerning
// over all lines (a line feed resets the pen, not the sum).
template <class Codes, class Visit>
long long walkText(const AngelFont& font, Codes codes, Visit visit) {
    long long dx = 0, dy = 0, total = 0;
    const Glyph* previous = nullptr;
    while (!codes.done()) {
        const uint32_t code = codes.next();
        if (code == '\r') {
            previous = nullptr;
            continue;
        }
        if (code == '\n') {
            previous = nullptr;
            dy += font.getLineHeight();
            dx = 0;
            continue;
        }
        const Glyph* glyph = font.findGlyph(code);
        if (!glyph) {
            previous = nullptr;
            continue;
        }
        if (previous && code < 256) {
            dx += previous->kerning[code];
            total += previous->kerning[code];
        }
        visit(*glyph, dx, dy);
        dx += glyph->advance();
        total += glyph->advance();
        previous = glyph;
    }
    return total;
}

RectF sourceRect(const Glyph& g) { return RectF(float(g.x), float(g.y), float(g.x + g.width), float(g.y + g.height)); }

// Null when the picture cannot be decoded. Grey (8-bit) pages become white
// glyphs whose alpha is the brightness, so the draw colour tints them; pages
// with colours of their own are kept as they are.
Texture* loadPageTexture(const std::string& path) {
    static IntensityAsAlphaImageFilter intensityAsAlpha;
    SDLSurfaceImage* picture = new SDLSurfaceImage(path);
    const SDL_Surface* surface = picture->getSurface();
    if (!surface) {
        delete picture;
        return nullptr;
    }
    const bool grey = surface->format->BitsPerPixel == 8;
    return new GLTexture(picture, grey ? &intensityAsAlpha : nullptr);
}

}  // namespace

AngelFont::AngelFont(const std::string& fontPath) {
    path = fontPath;
    load();
}

AngelFont::~AngelFont() { clear(); }

void AngelFont::clear() {
    for (Texture* page : pages) delete page;
    pages.clear();
    glyphs.clear();
    lineHeight = 0;
}

void AngelFont::load() {
    clear();
    deferred = false;
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);

    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return;
    const TiXmlElement* root = doc.FirstChildElement("font");
    if (!root) return;
    if (const TiXmlElement* common = root->FirstChildElement("common")) lineHeight = readMetric(common, "lineHeight");
    // Pages first: glyphs are checked against them whatever the element order.
    if (const TiXmlElement* e = root->FirstChildElement("pages")) loadPages(e, dir);
    if (const TiXmlElement* e = root->FirstChildElement("chars")) loadChars(e);
    if (const TiXmlElement* e = root->FirstChildElement("kernings")) loadKernings(e);
}

void AngelFont::loadPages(const TiXmlElement* pagesElement, const std::string& dir) {
    for (const TiXmlElement* e = pagesElement->FirstChildElement("page"); e; e = e->NextSiblingElement("page")) {
        // A page that cannot be loaded keeps its slot so later pages keep their indices.
        const char* file = e->Attribute("file");
        pages.push_back(file && *file ? loadPageTexture(dir + file) : nullptr);
    }
}

void AngelFont::loadChars(const TiXmlElement* charsElement) {
    for (const TiXmlElement* e = charsElement->FirstChildElement("char"); e; e = e->NextSiblingElement("char")) {
        if (!e->Attribute("id")) continue;
        const long long id = readNumber(e, "id");
        const long long page = readNumber(e, "page");
        // Codes are 16-bit; a glyph on a page the font does not have could never be drawn.
        if (id < 0 || id > 0xFFFF || page < 0 || page >= (long long)pages.size()) continue;
        Glyph g;
        g.id = uint32_t(id);
        g.page = int(page);
        g.x = readMetric(e, "x");
        g.y = readMetric(e, "y");
        g.width = std::max(0, readMetric(e, "width"));
        g.height = std::max(0, readMetric(e, "height"));
        g.xoffset = readMetric(e, "xoffset");
        g.yoffset = readMetric(e, "yoffset");
        g.xadvance = readMetric(e, "xadvance");
        // Keep the rectangle on its page so that no draw reads outside the picture.
        if (const Texture* tex = pages[g.page]) {
            const int w = std::max(0, tex->getWidth()), h = std::max(0, tex->getHeight());
            g.x = std::min(std::max(g.x, 0), w);
            g.y = std::min(std::max(g.y, 0), h);
            g.width = std::min(g.width, w - g.x);
            g.height = std::min(g.height, h - g.y);
        }
        glyphs[uint16_t(id)] = g;
    }
}

void AngelFont::loadKernings(const TiXmlElement* kerningsElement) {
    for (const TiXmlElement* e = kerningsElement->FirstChildElement("kerning"); e;
         e = e->NextSiblingElement("kerning")) {
        const long long first = readNumber(e, "first");
        const long long second = readNumber(e, "second");
        // Amounts are kept only for following codes below 256.
        if (first < 0 || first > 0xFFFF || second < 0 || second >= 256) continue;
        auto it = glyphs.find(uint16_t(first));
        if (it == glyphs.end()) continue;
        it->second.kerning[second] = int16_t(readMetric(e, "amount"));
    }
}

const Glyph* AngelFont::findGlyph(uint32_t code) const {
    if (code > 0xFFFF) return nullptr;
    auto it = glyphs.find(uint16_t(code));
    return it == glyphs.end() ? nullptr : &it->second;
}

int AngelFont::getTextWidth(const std::string& text) {
    const Utf8Codes codes{text.data(), text.data() + text.size()};
    return clampToInt(walkText(*this, codes, [](const Glyph&, long long, long long) {}));
}

int AngelFont::getTextWidth(const std::u16string& text) {
    const WideCodes codes{text.data(), text.data() + text.size()};
    return clampToInt(walkText(*this, codes, [](const Glyph&, long long, long long) {}));
}

void AngelFont::drawString(Graphics& target, int x, int y, const std::string& text, const Color& color) {
    target.setBlending(true);
    const Utf8Codes codes{text.data(), text.data() + text.size()};
    walkText(*this, codes, [&](const Glyph& g, long long dx, long long dy) {
        Texture* page = pages[size_t(g.page)];
        if (!page || g.width == 0 || g.height == 0) return;
        target.drawImageRegion(clampToInt(x + dx + g.xoffset), clampToInt(y + dy + g.yoffset), page, sourceRect(g),
                               color);
    });
}

void AngelFont::drawString(ImageGraphics& target, int x, int y, const std::string& text, const Color&,
                           bool blend) {
    const Utf8Codes codes{text.data(), text.data() + text.size()};
    walkText(*this, codes, [&](const Glyph& g, long long dx, long long dy) {
        Texture* page = pages[size_t(g.page)];
        Image* picture = page ? page->getImage() : nullptr;
        if (!picture || g.width == 0 || g.height == 0) return;
        target.drawImage(clampToInt(x + dx + g.xoffset), clampToInt(y + dy + g.yoffset), picture, sourceRect(g),
                         blend);
    });
}

void AngelFont::restore() {
    for (Texture* page : pages)
        if (page) page->restore();
}

void AngelFont::release() {
    for (Texture* page : pages)
        if (page) page->release();
}
