/*
 * Turns UTF-8 text into character codes one sequence at a time, taking any byte that does not open
 * a complete, valid sequence by its own value, and utf8ToFontCodes keeps only the codes that fit
 * in 16 bits.
 */
#include "engine/render/TextEncoding.h"

#include <utf8.h>

namespace {

// Length of the sequence a lead byte announces, 0 when it cannot lead one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x06) return 2;
    if ((lead >> 4) == 0x0E) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

}  // namespace

uint32_t nextTextCode(const char*& pos, const char* end) {
    const unsigned char lead = static_cast<unsigned char>(*pos);
    const int length = sequenceLength(lead);
    // A lone 0xE9 as the text's last byte announces three bytes but has only one left, so it comes
    // back as 0xE9 and pos moves one byte.
    if (length > 1 && end - pos >= length && utf8::is_valid(pos, pos + length))
        return utf8::unchecked::next(pos);
    ++pos;
    return lead;
}

std::u16string utf8ToFontCodes(const std::string& text) {
    std::u16string codes;
    codes.reserve(text.size());
    const char* pos = text.data();
    const char* end = pos + text.size();
    while (pos < end) {
        const uint32_t code = nextTextCode(pos, end);
        if (code <= 0xFFFF) codes.push_back(static_cast<char16_t>(code));
    }
    return codes;
}
