#pragma once

#include <string>
#include <vector>

// The rules a detective's name follows, whether typed or read back from the
// store: printable Latin-1 characters (kept as UTF-8), no blanks at either end,
// at most `maxLength` characters.
class ProfileName final {
public:
    static constexpr int maxLength = 16;
    // For a stored name with nothing readable left.
    static constexpr const char* fallback = "Detective";

    // Latin-1 characters with a visible form, or the space: not C0, DEL or C1.
    static bool isPrintableLatin1(unsigned code);
    // Without blanks (spaces and no-break spaces) at either end.
    static std::string trimmed(const std::string& utf8);
    // `stored` made to follow the rules: characters that are not printable
    // Latin-1 dropped (a lone byte that is not UTF-8 read as Latin-1), trimmed,
    // cut to the length limit. Empty when nothing is left.
    static std::string readable(const std::string& stored);
    // `wanted` when no name in `taken` is exactly that, else the first free of
    // "wanted 2", "wanted 3", ... shortened to stay within the limit.
    static std::string unique(const std::string& wanted, const std::vector<std::string>& taken);
};
