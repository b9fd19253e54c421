#pragma once

#include <string>
#include <vector>

// The lines of the credits as content/config/Credits.xml lists them: a root
// "Credits" with "Line" children, each with a "style" ("title", "heading",
// "text" or "gap") and a "text". A file that cannot be read gives no lines; an
// unknown style reads as plain text; lines past the limits are dropped.
class CreditsRoll final {
public:
    enum Style { Title, Heading, Text, Gap };
    struct Line {
        Style style;
        std::string text;
    };

    static const char* const defaultFile;
    static constexpr size_t maxLines = 2000;
    static constexpr size_t maxLineBytes = 400;

    bool load(const std::string& path);
    const std::vector<Line>& getLines() const { return lines; }

private:
    std::vector<Line> lines;
};
