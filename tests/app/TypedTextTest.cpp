#include <gtest/gtest.h>

#include "engine/app/TypedText.h"

namespace {

// Typed characters are kept as UTF-8, the form every text of the game is drawn
// from; codes that are no character must leave the text untouched (and never
// throw, which the checked UTF-8 writer would do for them).
TEST(TypedText, AppendsTypedCharactersAsUtf8AndRefusesNonCharacters) {
    const struct {
        uint32_t code;
        bool accepted;
        std::string bytes;
    } cases[] = {
        {'a', true, "a"},
        {0xE9, true, "\xC3\xA9"},  // é
        {0xF6, true, "\xC3\xB6"},  // ö
        {0xD6, true, "\xC3\x96"},  // Ö
        {0x20AC, true, "\xE2\x82\xAC"},
        {0x1F600, true, "\xF0\x9F\x98\x80"},
        {0, false, ""},
        {0xD800, false, ""},
        {0xDFFF, false, ""},
        {0x110000, false, ""},
    };
    for (const auto& c : cases) {
        std::string text = "Zo";
        EXPECT_EQ(appendTypedCharacter(text, c.code), c.accepted) << std::hex << c.code;
        EXPECT_EQ(text, "Zo" + c.bytes) << std::hex << c.code;
    }
}

}  // namespace
