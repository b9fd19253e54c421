#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

// One value put into a text: a player name, an item name or a count.
class TextArgument final {
public:
    TextArgument(const std::string& text) : value(text) {}
    TextArgument(const char* text) : value(text ? text : "") {}
    TextArgument(int number) : value(std::to_string(number)) {}

    const std::string& text() const { return value; }

private:
    std::string value;
};

// Fills the placeholders of a text that comes from content (dialog lines, goal
// formats), which must never be handed to printf as a format: "%s", "%d" and
// "%i" each take the next argument, "%%" is a percent sign. Anything else after
// a percent sign (widths, precisions, other conversions, a lone "%" at the end)
// and placeholders beyond the last argument are kept as written.
std::string substituteText(const std::string& pattern, const TextArgument* arguments, size_t count);

// True when the percent sign at `at` begins one of the placeholders above
// ("%s", "%d", "%i" or "%%"). Content checks use it to refuse every other use
// of a percent sign, which the text would show as written.
inline bool isTextPlaceholder(const std::string& text, size_t at) {
    if (at + 1 >= text.size() || text[at] != '%') return false;
    const char c = text[at + 1];
    return c == 's' || c == 'd' || c == 'i' || c == '%';
}

inline std::string substituteText(const std::string& pattern, std::initializer_list<TextArgument> arguments) {
    return substituteText(pattern, arguments.begin(), arguments.size());
}
