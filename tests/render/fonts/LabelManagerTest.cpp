/*
 * Checks that LabelManager::load reads label texts from an XML file with a Strings root. It also
 * checks that getLabel returns either the stored text or a fixed not-found string.
 */
#include <gtest/gtest.h>

#include "engine/render/LabelManager.h"
#include "tests/render/fonts/FontFiles.h"

namespace {

// What getLabel returns for any id it does not hold, including the empty id.
const char* const notFound = "error::label not found!";

// Only the first attribute of each child element becomes a label, whatever the element is called.
// A later element with the same id replaces the earlier text, and an element without attributes
// adds nothing.
TEST(LabelManager, LaterIdsWinAndElementsWithoutAttributesAreSkipped) {
    TempDir dir{"cv-fonts"};
    const std::string path = writeText(dir, "strings.xml",
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<Strings>\n"
                                       "  <s MENU_PLAY=\"Play\"/>\n"
                                       "  <!-- the element's name is free -->\n"
                                       "  <whatever MENU_QUIT=\"Quit\" extra=\"ignored\"/>\n"
                                       "  <s/>\n"
                                       "  <s MENU_PLAY=\"Play again\"/>\n"
                                       "  <s NAME_ZOE=\"Zo\xC3\xAB &amp; Vosk\"/>\n"
                                       "</Strings>\n");
    LabelManager labels;
    ASSERT_TRUE(labels.load(path));
    EXPECT_EQ(labels.getLabel("MENU_PLAY"), "Play again");
    EXPECT_EQ(labels.getLabel("MENU_QUIT"), "Quit");
    EXPECT_EQ(labels.getLabel("extra"), notFound);
    // The &amp; entity comes back as a plain ampersand, while the escaped bytes pass through
    // unchanged.
    EXPECT_EQ(labels.getLabel("NAME_ZOE"), "Zo\xC3\xAB & Vosk");
    EXPECT_EQ(labels.getLabel("NEVER_LOADED"), notFound);
    EXPECT_EQ(labels.getLabel(""), notFound);
}

// Each case loads a good file first, so that clearing is visible. A failed load (empty, malformed,
// another root or missing file) returns false and leaves no earlier label behind.
TEST(LabelManager, UnreadableFilesLeaveNoLabelsBehind) {
    TempDir dir{"cv-fonts"};
    const std::string good = writeText(dir, "good.xml", "<Strings><s A=\"a\"/></Strings>");
    const struct {
        const char* name;
        const char* content;
    } cases[] = {
        {"empty.xml", ""},
        {"broken.xml", "<Strings><s A=\"b\"/><s B=\"unterminated"},
        {"otherroot.xml", "<Labels><s A=\"b\"/></Labels>"},
    };
    for (const auto& c : cases) {
        LabelManager labels;
        ASSERT_TRUE(labels.load(good));
        EXPECT_FALSE(labels.load(writeText(dir, c.name, c.content))) << c.name;
        EXPECT_EQ(labels.getLabel("A"), notFound) << c.name;
    }
    LabelManager labels;
    ASSERT_TRUE(labels.load(good));
    EXPECT_FALSE(labels.load(dir.at("missing.xml")));
    EXPECT_EQ(labels.getLabel("A"), notFound);
}

}  // namespace
