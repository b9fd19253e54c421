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
        {"%s found %d of %i", {"Ann", 3, 12}, "Ann found 3 of 12"},
        {"100%% sure, %%s", {"Ann"}, "100% sure, %s"},
        {"%s%s%s", {"Ann"}, "Ann%s%s"},
        {"%n%n", {"Ann"}, "%n%n"},
        {"ends with %", {"Ann"}, "ends with %"},
        {"%999999d", {7}, "%999999d"},
        {"%.*s", {5, "Ann"}, "%.*s"},
        {"%-5d|%ld|%x|%p", {1, 2, 3, 4}, "%-5d|%ld|%x|%p"},
        {"%s", {"%s%d%%"}, "%s%d%%"},
        {"%s and %s", {static_cast<const char*>(nullptr), "Bob"}, " and Bob"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(substituteText(c.pattern, c.arguments.data(), c.arguments.size()), c.expected) << c.pattern;
    EXPECT_EQ(substituteText("%s and %d", nullptr, 3), "%s and %d");
}

}  // namespace
