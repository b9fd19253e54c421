#include "engine/render/XmlFile.h"

#include <SDL/SDL.h>
#include <tinyxml.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/RWFromZip.h"

namespace {

// No content document comes near this; a larger one is damaged or hostile.
const size_t kMaxXmlBytes = 64u * 1024u * 1024u;

bool readWholeStream(SDL_RWops* stream, std::vector<char>& text) {
    const size_t chunk = 64 * 1024;
    for (;;) {
        const size_t used = text.size();
        text.resize(used + chunk);
        const int got = SDL_RWread(stream, text.data() + used, 1, int(chunk));
        if (got < 0) return false;
        text.resize(used + size_t(got));
        if (text.size() > kMaxXmlBytes) return false;
        if (got == 0) return true;
    }
}

// Parses a whole file's bytes (an optional UTF-8 mark first) by the loading
// rules. `text` gets a terminating NUL.
bool parseDocument(TiXmlDocument& doc, std::vector<char>& text) {
    size_t start = 0;
    if (text.size() >= 3 && (unsigned char)text[0] == 0xEF && (unsigned char)text[1] == 0xBB &&
        (unsigned char)text[2] == 0xBF)
        start = 3;
    // The parser stops at a NUL byte and would quietly accept whatever came
    // before it; XML never contains one, so such a file is damaged.
    if (std::memchr(text.data() + start, '\0', text.size() - start)) return false;
    text.push_back('\0');

    doc.Parse(text.data() + start, nullptr, TIXML_ENCODING_UTF8);
    if (doc.Error() || !doc.RootElement()) {
        doc.Clear();
        return false;
    }
    return true;
}

// The printer writes declaration values as they are, so a damaged one (a quote
// inside a single-quoted encoding) prints as text that parses to a different
// document. Saving checks that the text loads back to what was printed.
bool loadsBackTheSame(const char* printed, size_t size) {
    std::vector<char> text(printed, printed + size);
    TiXmlDocument again;
    if (!parseDocument(again, text)) return false;
    TiXmlPrinter reprinted;
    again.Accept(&reprinted);
    return reprinted.Size() == size && std::memcmp(reprinted.CStr(), printed, size) == 0;
}

}  // namespace

bool loadXmlDocument(TiXmlDocument& doc, const std::string& path) {
    doc.Clear();
    SDL_RWops* stream = RWFromZip(path.c_str(), "rb");
    if (!stream) return false;
    std::vector<char> text;
    const bool complete = readWholeStream(stream, text);
    SDL_RWclose(stream);
    if (!complete) return false;
    doc.SetValue(path.c_str());
    return parseDocument(doc, text);
}

bool saveXmlDocument(const TiXmlDocument& doc, const std::string& path, bool utf8Bom) {
    TiXmlPrinter printer;
    doc.Accept(&printer);
    const size_t size = printer.Size();
    if (size > size_t(INT_MAX)) return false;
    if (!loadsBackTheSame(printer.CStr(), size)) {
        std::printf("XML not saved, it would not load back the same: %s\n", path.c_str());
        return false;
    }

    // Written beside the target and renamed over it, so a failed save never
    // leaves a half-written document where a good one was.
    const std::string target = normaliseContentPath(path);
    if (target.empty()) return false;
    const std::string temporary = target + ".saving";
    SDL_RWops* stream = RWFromZip(temporary.c_str(), "w");
    if (!stream) return false;
    bool ok = true;
    if (utf8Bom) {
        static const unsigned char bom[3] = {0xEF, 0xBB, 0xBF};
        ok = SDL_RWwrite(stream, bom, 1, 3) == 3;
    }
    if (ok && size > 0) ok = SDL_RWwrite(stream, printer.CStr(), 1, int(size)) == int(size);
    ok = SDL_RWclose(stream) == 0 && ok;
    if (ok) ok = std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}
