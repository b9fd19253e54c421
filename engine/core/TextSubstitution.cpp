/*
 * Copies the pattern one character at a time and replaces each placeholder that isTextPlaceholder
 * accepts, skipping its second character; the arguments are taken in order, so "%d%%" with 7 gives
 * "7%".
 */
#include "engine/core/TextSubstitution.h"

std::string substituteText(const std::string& pattern, const TextArgument* arguments, size_t count) {
    std::string out;
    out.reserve(pattern.size());
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (!isTextPlaceholder(pattern, i)) {
            out += c;
            continue;
        }
        // isTextPlaceholder returned true, so i + 1 lies inside the pattern.
        const char conversion = pattern[i + 1];
        if (conversion == '%') {
            out += '%';
            ++i;
        } else if (arguments && next < count) {
            out += arguments[next++].text();
            ++i;
        } else {
            // Not ours to fill, or no argument left: shown as written.
            out += c;
        }
    }
    return out;
}
