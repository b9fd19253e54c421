#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/XmlFile.h"
#include "tests/support/Mutator.h"
#include "tests/support/ZipWriter.h"

namespace fs = std::filesystem;

namespace {

const char* const kSeeds[] = {
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Strings>\n  <String id=\"MENU_PLAY\" text=\"Begin &amp; \xC3\xA9tude\"/>\n"
    "  <String id=\"MENU_QUIT\">Leave the &lt;harbour&gt;</String>\n</Strings>\n",
    "<Scene name=\"quay\"><!-- lamp first --><Item id=\"LAMP\" x=\"10\" y=\"-20\">"
    "<Frame t=\"0\" a=\"1.5\"/><Frame t=\"100\"/></Item><![CDATA[raw <text> here]]></Scene>",
    "<?xml version=\"1.0\"?><!DOCTYPE Journal><Journal><Page n=\"1\">&#x41;&#66; ink</Page></Journal>",
};

// Fragments that steer mutations into the parser's less common states.
const char* const kTokens[] = {"<", "</", ">", "/>", "=\"", "\"", "&", "&#", "&#x", ";", "<!--", "-->",
                               "<![CDATA[", "]]>", "<?", "?>", "\xEF\xBB\xBF", "\xC3", "\xEF", "\xF0\x9F"};

TEST(FuzzXml, DamagedDocumentsNeverCrashTheLoader) {
    char pattern[] = "/tmp/cv-fuzz-xml-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    const std::string in = root + "/in.xml";
    const std::string out = root + "/out.xml";

    Mutator mutator(7031);
    int loaded = 0;
    const int iterations = Mutator::iterations(3000);
    for (int i = 0; i < iterations; ++i) {
        const std::string seed = kSeeds[mutator.below(3)];
        std::vector<uint8_t> bytes(seed.begin(), seed.end());
        if (mutator.below(2) == 0) {
            bytes = mutator.mutate(bytes);
        } else {
            const uint32_t inserts = 1 + mutator.below(3);
            for (uint32_t k = 0; k < inserts; ++k) {
                const std::string token = kTokens[mutator.below(sizeof kTokens / sizeof kTokens[0])];
                bytes.insert(bytes.begin() + long(mutator.below(uint32_t(bytes.size()) + 1)), token.begin(), token.end());
            }
        }
        ASSERT_TRUE(ZipWriter::writeFile(in, bytes));

        TiXmlDocument doc;
        if (!loadXmlDocument(doc, in)) {
            EXPECT_EQ(doc.RootElement(), nullptr);
            continue;
        }
        ++loaded;
        // Whatever loads must survive a save and load unchanged at the root.
        ASSERT_NE(doc.RootElement(), nullptr);
        ASSERT_TRUE(saveXmlDocument(doc, out, i % 2 == 0));
        TiXmlDocument again;
        ASSERT_TRUE(loadXmlDocument(again, out)) << std::string(bytes.begin(), bytes.end());
        EXPECT_STREQ(again.RootElement()->Value(), doc.RootElement()->Value());
    }
    EXPECT_GT(loaded, iterations / 20);

    std::error_code ignored;
    fs::remove_all(root, ignored);
}

}  // namespace
