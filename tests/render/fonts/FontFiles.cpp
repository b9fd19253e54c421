/*
 * Writes the files the font tests read: any text into a temporary folder, a BMFont XML
 * description, an 8-bit grey BMP saved through SDL, and an RGBA PNG assembled by hand. The PNG
 * path turns pixels into scanlines, each led by a zero filter byte, deflates them with zlib's
 * compress, and wraps them in IHDR, IDAT and IEND chunks. Each chunk has a big-endian length and a
 * CRC.
 */
#include "tests/render/fonts/FontFiles.h"

#include <SDL/SDL.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>

std::string writeText(const TempDir& dir, const std::string& name, const std::string& content) {
    const std::string full = dir.at(name);
    // The temporary stream is closed at the end of the line; write errors are not reported and the
    // path is returned anyway.
    std::ofstream(full, std::ios::binary) << content;
    return full;
}

std::string fontXml(int lineHeight, const std::vector<std::string>& pageFiles, const std::vector<CharSpec>& chars,
                    const std::vector<KerningSpec>& kernings) {
    std::string xml = "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"Test\" size=\"16\"/>\n";
    // The pages count and the page ids 0, 1, ... both follow the order of pageFiles.
    xml += "  <common lineHeight=\"" + std::to_string(lineHeight) + "\" pages=\"" +
           std::to_string(pageFiles.size()) + "\"/>\n  <pages>\n";
    for (size_t i = 0; i < pageFiles.size(); ++i)
        xml += "    <page id=\"" + std::to_string(i) + "\" file=\"" + pageFiles[i] + "\"/>\n";
    xml += "  </pages>\n  <chars count=\"" + std::to_string(chars.size()) + "\">\n";
    for (const CharSpec& c : chars) {
        char line[256];
        // Nine ints at full width add at most 99 characters to about 89 of template, so 256 bytes
        // hold the line.
        std::snprintf(line, sizeof line,
                      "    <char id=\"%d\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" xoffset=\"%d\" "
                      "yoffset=\"%d\" xadvance=\"%d\" page=\"%d\"/>\n",
                      c.id, c.x, c.y, c.width, c.height, c.xoffset, c.yoffset, c.xadvance, c.page);
        xml += line;
    }
    xml += "  </chars>\n";
    // The kernings element is left out entirely when there are none.
    if (!kernings.empty()) {
        xml += "  <kernings>\n";
        for (const KerningSpec& k : kernings)
            xml += "    <kerning first=\"" + std::to_string(k[0]) + "\" second=\"" + std::to_string(k[1]) +
                   "\" amount=\"" + std::to_string(k[2]) + "\"/>\n";
        xml += "  </kernings>\n";
    }
    return xml + "</font>\n";
}

bool writeGreyBmp(const std::string& path, int w, int h, const std::vector<uint8_t>& greys) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0);
    if (!s) return false;
    SDL_Color palette[256];
    // Palette index i is grey (i, i, i), so each pixel byte stored below is its own grey level.
    for (int i = 0; i < 256; ++i) palette[i] = SDL_Color{Uint8(i), Uint8(i), Uint8(i), 0};
    SDL_SetColors(s, palette, 0, 256);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = greys[size_t(y * w + x)];
    const bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

namespace {

void put32(std::string& out, uint32_t v) {
    // Big-endian, as PNG requires: 13 is written as 00 00 00 0D.
    for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
}

void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, uint32_t(data.size()));
    // The CRC covers the four type bytes and the data but not the length.
    const std::string body = std::string(type, 4) + data;
    out += body;
    put32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

}  // namespace

bool writeRgbaPng(const std::string& path, int w, int h, const std::vector<Color>& pixels) {
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw += char(0);  // no row filter
        for (int x = 0; x < w; ++x) {
            const Color& c = pixels[size_t(y * w + x)];
            raw += char(c.r);
            raw += char(c.g);
            raw += char(c.b);
            raw += char(c.a);
        }
    }
    // compressBound gives the worst-case size, and compress replaces packedSize with the real one.
    // For a 16 x 8 page, 8 rows of 1 + 64 bytes give 520 raw bytes.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                 uLong(raw.size())) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put32(header, uint32_t(w));
    put32(header, uint32_t(h));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", std::string());
    std::ofstream out(path, std::ios::binary);
    out << png;
    // Reports whether the stream was still good after the PNG bytes were written.
    return bool(out);
}
