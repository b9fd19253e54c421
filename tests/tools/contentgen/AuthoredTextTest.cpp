// Authored labels are refused when the game could not show them as written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/contentgen/text/AuthoredText.h"
#include "tools/contentgen/text/LabelsContent.h"

namespace {

TEST(AuthoredText, LabelsTheGameCannotShowAreRefusedWithTheirId) {
    struct Case {
        const char* xml;
        const char* problem;  // substring of the one expected problem; empty for none
    };
    // Each case expects either no problem or exactly one. "%%%" fails because, after the pair, a
    // lone percent sign is left.
    const Case cases[] = {
        {"<Strings><L A=\"Fine\"/><L B=\"Two&#x0A;lines\"/></Strings>", ""},
        {"<Strings><L A=\"caf\xC3\xA9\"/></Strings>", ""},
        {"<Strings><L A=\"100% sure\"/></Strings>", "A: a percent sign"},
        // Exactly the placeholders the game fills in pass; printf's others do not.
        {"<Strings><L A=\"Well done, %s: %d of %i, 100%%\"/></Strings>", ""},
        {"<Strings><L A=\"%x marks it\"/></Strings>", "A: a percent sign"},
        {"<Strings><L A=\"%5d left\"/></Strings>", "A: a percent sign"},
        {"<Strings><L A=\"%n\"/></Strings>", "A: a percent sign"},
        {"<Strings><L A=\"all of it %\"/></Strings>", "A: a percent sign"},
        {"<Strings><L A=\"%%%\"/></Strings>", "A: a percent sign"},
        {"<Strings><L A=\"x\"/><L A=\"y\"/></Strings>", "A: given twice"},
        {"<Strings><L A=\"x\" B=\"y\"/></Strings>", "A: only the first attribute"},
        {"<Strings><L A=\"\xE2\x82\xAC\"/></Strings>", "A: a character beyond Latin-1"},
        {"<Strings><L A=\"bad \xC3\"/></Strings>", "not well-formed"},  // TinyXML refuses it first
        {"<Strings><L A=\"tab&#x09;here\"/></Strings>", "A: a control character"},
        {"<Strings><L A=\"\"/></Strings>", "A: empty text"},
        {"<Strings><L/></Strings>", "without a label"},
        {"<Labels><L A=\"x\"/></Labels>", "no \"Strings\" root"},
        {"<Strings><L A=\"x\"></Strings>", "not well-formed"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = labelsProblems(c.xml);
        // An empty expectation means the labels must pass. On failure, the first problem found is
        // printed.
        if (!*c.problem) {
            EXPECT_TRUE(problems.empty()) << c.xml << ": " << (problems.empty() ? "" : problems[0]);
            continue;
        }
        // The message is matched by substring, so the label id and the reason must appear while
        // the wording around them may change.
        ASSERT_EQ(problems.size(), 1u) << c.xml;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.xml << " gave " << problems[0];
    }
}

// Checks the authored English labels against the same rules, then checks that generation copies
// them byte for byte.
TEST(AuthoredText, TheLabelsInTheSourceTreePassAndReachTheTreeUnchanged) {
    std::ifstream source(authoredDataDirectory() + "/content/config/Labels_EN.xml", std::ios::binary);
    ASSERT_TRUE(source);
    std::stringstream text;
    text << source.rdbuf();
    EXPECT_TRUE(labelsProblems(text.str()).empty());
    // CV_CONTENT names the generated tree. When it is unset or empty, "../content" relative to the
    // working folder is used.
    const char* env = std::getenv("CV_CONTENT");
    std::ifstream generated(std::string(env && *env ? env : "../content") + "/config/Labels_EN.xml", std::ios::binary);
    std::stringstream copy;
    copy << generated.rdbuf();
    // Compared in binary, so even a change in line endings or encoding made while generating fails
    // here.
    EXPECT_EQ(copy.str(), text.str());
}

}  // namespace
