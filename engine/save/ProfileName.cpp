/*
 * Applies the profile name rules by decoding a name into Latin-1 codes, filtering and cutting the
 * code list, and encoding it back to UTF-8. Only two-byte sequences led by C2 or C3 are decoded,
 * so every code lies in 0 to 0xFF and re-encodes in one or two bytes. unique builds its numbered
 * candidates from the same code list, so the length limit counts characters, not bytes.
 */
#include "engine/save/ProfileName.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr unsigned kNoBreakSpace = 0xA0;

// The Latin-1 code at `at` and the bytes it takes; a byte that does not start
// a two-byte UTF-8 sequence of a Latin-1 code stands for itself.
unsigned latin1At(const std::string& s, size_t at, size_t& length) {
    const uint8_t lead = uint8_t(s[at]);
    // C2 and C3 are the only leads for codes 0x80 to 0xFF; C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    if ((lead == 0xC2 || lead == 0xC3) && at + 1 < s.size() && (uint8_t(s[at + 1]) & 0xC0) == 0x80) {
        length = 2;
        return (unsigned(lead & 0x1F) << 6) | (uint8_t(s[at + 1]) & 0x3F);
    }
    // Any other byte, including a lead without its continuation, counts as one code.
    length = 1;
    return lead;
}

void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out.push_back(char(code));
        return;
    }
    // Reached only for codes 0x80 to 0xFF; 0xE9 becomes C3 A9.
    out.push_back(char(0xC0 | (code >> 6)));
    out.push_back(char(0x80 | (code & 0x3F)));
}

bool isBlank(unsigned code) { return code == ' ' || code == kNoBreakSpace; }

std::vector<unsigned> codesOf(const std::string& utf8) {
    std::vector<unsigned> codes;
    for (size_t at = 0, length = 0; at < utf8.size(); at += length) codes.push_back(latin1At(utf8, at, length));
    return codes;
}

std::string utf8Of(std::vector<unsigned>::const_iterator begin, std::vector<unsigned>::const_iterator end) {
    std::string out;
    for (auto it = begin; it != end; ++it) appendUtf8(out, *it);
    return out;
}

}  // namespace

// Drops C0 controls below 0x20, DEL, the C1 range 0x80 to 0x9F and anything above 0xFF; the space
// and 0xA0 pass.
bool ProfileName::isPrintableLatin1(unsigned c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c <= 0xFF; }

std::string ProfileName::trimmed(const std::string& utf8) {
    size_t begin = 0, end = utf8.size();
    // Works on bytes: a blank is a space or the pair C2 A0, and nothing else is decoded here.
    auto blankAt = [&](size_t i) -> size_t {
        if (utf8[i] == ' ') return 1;
        if (uint8_t(utf8[i]) == 0xC2 && i + 1 < utf8.size() && uint8_t(utf8[i + 1]) == 0xA0) return 2;
        return 0;
    };
    auto blankEndingAt = [&](size_t e) -> size_t {
        if (utf8[e - 1] == ' ') return 1;
        if (e >= 2 && uint8_t(utf8[e - 2]) == 0xC2 && uint8_t(utf8[e - 1]) == 0xA0) return 2;
        return 0;
    };
    while (begin < end) {
        const size_t n = blankAt(begin);
        if (!n) break;
        begin += n;
    }
    while (end > begin) {
        const size_t n = blankEndingAt(end);
        if (!n) break;
        end -= n;
    }
    return utf8.substr(begin, end - begin);
}

std::string ProfileName::readable(const std::string& stored) {
    std::vector<unsigned> codes = codesOf(stored);
    codes.erase(std::remove_if(codes.begin(), codes.end(), [](unsigned c) { return !isPrintableLatin1(c); }),
                codes.end());
    auto begin = std::find_if_not(codes.begin(), codes.end(), isBlank);
    auto end = codes.end();
    while (end != begin && isBlank(*(end - 1))) --end;
    // The limit counts codes, so a name of 20 letters keeps its first 16.
    if (end - begin > maxLength) end = begin + maxLength;
    // Cutting may leave a blank at the end.
    while (end != begin && isBlank(*(end - 1))) --end;
    return utf8Of(begin, end);
}

std::string ProfileName::unique(const std::string& wanted, const std::vector<std::string>& taken) {
    auto isTaken = [&](const std::string& name) { return std::find(taken.begin(), taken.end(), name) != taken.end(); };
    if (!isTaken(wanted)) return wanted;
    const std::vector<unsigned> codes = codesOf(wanted);
    for (int number = 2;; ++number) {
        const std::string suffix = " " + std::to_string(number);
        // The suffix is ASCII, so its byte count is its character count: " 2" leaves room for 14
        // characters.
        const size_t room = size_t(maxLength) - suffix.size();
        auto end = codes.begin() + long(std::min(codes.size(), room));
        while (end != codes.begin() && isBlank(*(end - 1))) --end;
        const std::string candidate = utf8Of(codes.begin(), end) + suffix;
        // Numbers are tried in turn until one is free: with "Detective" and "Detective 2" taken,
        // "Detective 3" is returned.
        if (!isTaken(candidate)) return candidate;
    }
}
