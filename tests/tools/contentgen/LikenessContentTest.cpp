// The generator's check of authored likeness descriptions: the shipped one is
// sound, and each slip an author could make is named.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tools/contentgen/text/AuthoredText.h"
#include "tools/contentgen/text/LikenessContent.h"

namespace {

// Parse failures leave no root element, so they come back as the single problem "unparsed" instead
// of reaching likenessProblems; a test expecting exactly one named problem then fails on the
// wording, not on a crash.
std::vector<std::string> problemsOf(const std::string& xml) {
    TiXmlDocument doc;
    doc.Parse(xml.c_str());
    return doc.RootElement() ? likenessProblems(*doc.RootElement()) : std::vector<std::string>{"unparsed"};
}

// Every item in the cases below points at this picture, so a missing picture is only ever the slip
// a case adds on purpose.
const char* const kHat = "content/images/minigames/1_4_likeness/HatBowler.jpg";

TEST(LikenessContent, TheShippedLikenessIsSound) {
    // Read in binary, whole file into one string; a missing file gives an empty string, which the
    // next assertion catches.
    std::ifstream in(authoredDataDirectory() + "/content/config/minigames/dolldressing/1_4.xml", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    // Comparing with an empty vector makes a failure print every problem found, not just a count.
    EXPECT_EQ(problemsOf(text), std::vector<std::string>{});
}

TEST(LikenessContent, EachSlipOfAnAuthorIsNamed) {
    const std::string hat = std::string("<Category id='hat'><Item id='bowler' path='") + kHat + "'/></Category>";
    const std::string win = "<Winning><Condition category='hat' item='bowler'/></Winning>";
    struct Case {
        std::string body;
        const char* says;
    };
    // Each case is the sound base (the bowler hat and its winning condition) with exactly one slip
    // added or the winning block removed, paired with a fragment the problem text must contain.
    const Case cases[] = {
        {hat + "<Background path='content/images/nowhere.jpg'/>" + win, "no catalogue draws"},
        {hat + "<Category id='coat'><Item id='x'/></Category>" + win, "item coat x has no picture"},
        {hat + "<Category id='hat'><Item id='cap' path='" + std::string(kHat) + "'/></Category>" + win, "given twice"},
        {hat + "<Category id='coat'/>" + win, "category coat has no items"},
        {hat + "<Defaults><Item category='hat' id='tophat'/></Defaults>" + win, "a default names hat tophat"},
        {hat + "<Winning><Condition category='boots' item='bowler'/></Winning>", "a condition names boots"},
        {hat + "<Winning><Condition category='hat' item='bowler'/><Condition category='hat' item='bowler'/></Winning>",
         "two conditions for hat"},
        {hat, "no winning condition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::vector<std::string> problems = problemsOf("<DressTheDolls>" + c.body + "</DressTheDolls>");
        // Exactly one problem per case, so a slip must not cascade into further reports nor pull
        // in unrelated ones.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems.front().find(c.says), std::string::npos) << problems.front();
    }
    // The bare base yields nothing, which shows each problem above comes from its added slip.
    EXPECT_TRUE(problemsOf("<DressTheDolls>" + hat + win + "</DressTheDolls>").empty());
}

}  // namespace
