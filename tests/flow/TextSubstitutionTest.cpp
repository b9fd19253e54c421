#include <gtest/gtest.h>

#include <vector>

#include "engine/core/TextSubstitution.h"

namespace {

// Content texts are data: a hostile or careless one must come out as text, and
// nothing may be read beyond the arguments given.
TEST(TextSubstitution, FillsOnlyWhatItWasGivenAndKeepsTheRestAsWritten) {
    const struct {
        const char* pattern;
        std::vector<TextArgument> arguments;
        const char* expected;
    } cases[] = {
        {"Good evening, %s.", {"Ann"}, "Good evening, Ann."},
        {"%d of %i found", {3, 12}, "3 of 12 found"},
        {"%s found %d clues", {"Ann", 4}, "Ann found 4 clues"},
        {"100%% sure", {}, "100% sure"},
        {"%%s is not a placeholder", {"Ann"}, "%s is not a placeholder"},
        {"%s%s%s", {"Ann"}, "Ann%s%s"},
        {"%s%s%s", {}, "%s%s%s"},
        {"%n%n", {"Ann"}, "%n%n"},
        {"ends with %", {"Ann"}, "ends with %"},
        {"%", {}, "%"},
        {"%999999d", {7}, "%999999d"},
        {"%.*s", {5, "Ann"}, "%.*s"},
        {"%-5d|%05i|%ld|%x|%p", {1, 2, 3, 4, 5}, "%-5d|%05i|%ld|%x|%p"},
        {"%s, then %s", {"", "Bob"}, ", then Bob"},
        {"%s", {"%s%d%%"}, "%s%d%%"},
        {"%d", {-2147483647 - 1}, "-2147483648"},
        {"", {"Ann"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(substituteText(c.pattern, c.arguments.data(), c.arguments.size()), c.expected) << c.pattern;
}

TEST(TextSubstitution, NullArgumentsAreNoArguments) {
    EXPECT_EQ(substituteText("%s and %d", nullptr, 3), "%s and %d");
    EXPECT_EQ(substituteText("%s", {static_cast<const char*>(nullptr)}), "");
}

}  // namespace
