#include "engine/render/XmlFile.h"

#include <SDL/SDL.h>
#include <tinyxml.h>

#include <vector>

#include "engine/render/RWFromZip.h"

bool loadXmlDocument(TiXmlDocument& doc, const std::string& path) {
    SDL_RWops* stream = RWFromZip(path.c_str(), "rb");
    if (!stream) return false;
    std::vector<char> text;
    char chunk[4096];
    int got = 0;
    while ((got = SDL_RWread(stream, chunk, 1, sizeof chunk)) > 0) text.insert(text.end(), chunk, chunk + got);
    SDL_RWclose(stream);
    text.push_back('\0');
    doc.Clear();
    doc.Parse(text.data(), nullptr, TIXML_ENCODING_UTF8);
    return !doc.Error();
}

bool saveXmlDocument(const TiXmlDocument& doc, const std::string& path, bool utf8Bom) {
    TiXmlPrinter printer;
    doc.Accept(&printer);
    SDL_RWops* stream = RWFromZip(path.c_str(), "w");
    if (!stream) return false;
    bool ok = true;
    if (utf8Bom) {
        static const unsigned char bom[3] = {0xEF, 0xBB, 0xBF};
        ok = SDL_RWwrite(stream, bom, 1, 3) == 3;
    }
    const size_t size = printer.Size();
    if (ok && size > 0) ok = SDL_RWwrite(stream, printer.CStr(), 1, int(size)) == int(size);
    SDL_RWclose(stream);
    return ok;
}
