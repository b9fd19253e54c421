/*
 * Fuzzes the XML load and save helpers with mutated copies of four seed documents. Each round's
 * bytes go to a scratch file. A failed load must leave the document without a root. A loaded one
 * is saved over a placeholder file: a refused save must leave the placeholder untouched, and a
 * successful one must load back and print the same through TinyXML's printer.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/XmlFile.h"
#include "tests/support/Mutator.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

// The seeds carry a leading byte-order mark, entities, a comment, CDATA, a DOCTYPE and numeric
// character references, so mutations start near those parser paths.
const char* const kSeeds[] = {
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Strings>\n  <String id=\"MENU_PLAY\" text=\"Begin &amp; \xC3\xA9tude\"/>\n"
    "  <String id=\"MENU_QUIT\">Leave the &lt;harbour&gt;</String>\n</Strings>\n",
    "<Scene name=\"quay\"><!-- lamp first --><Item id=\"LAMP\" x=\"10\" y=\"-20\">"
    "<Frame t=\"0\" a=\"1.5\"/><Frame t=\"100\"/></Item><![CDATA[raw <text> here]]></Scene>",
    "<?xml version=\"1.0\"?><!DOCTYPE Journal><Journal><Page n=\"1\">&#x41;&#66; ink</Page></Journal>",
    // As Python's ElementTree writes it: single quotes in the declaration.
    "<?xml version='1.0' encoding='utf-8'?>\n<Journal><Page n='2' title=\"Quay &amp; ledger\" /></Journal>",
};

// Fragments that steer mutations into the parser's less common states.
const char* const kTokens[] = {"<", "</", ">", "/>", "=\"", "\"", "&", "&#", "&#x", ";", "<!--", "-->",
                               "<![CDATA[", "]]>", "<?", "?>", "\xEF\xBB\xBF", "\xC3", "\xEF", "\xF0\x9F"};

// Printer output is compared rather than file bytes, so the round trip checks the tree's content
// and not its formatting.
std::string printed(const TiXmlDocument& doc) {
    TiXmlPrinter printer;
    doc.Accept(&printer);
    return printer.CStr();
}

TEST(FuzzXml, DamagedDocumentsNeverCrashTheLoader) {
    const std::unique_ptr<TempDir> folder = TempDir::inMemory("cv-fuzz-xml");
    const TempDir& scratch = *folder;
    ASSERT_FALSE(scratch.path().empty());
    const std::string in = scratch.at("in.xml");
    const std::string out = scratch.at("out.xml");
    const uint32_t seedCount = sizeof kSeeds / sizeof kSeeds[0];

    Mutator mutator(Mutator::seed(7031));
    int loaded = 0, saved = 0;
    const int iterations = Mutator::iterations(3000);
    for (int i = 0; i < iterations; ++i) {
        // The result of below(n) indexes an array of n entries, so it falls in 0 to n-1.
        const std::string seed = kSeeds[mutator.below(seedCount)];
        std::vector<uint8_t> bytes(seed.begin(), seed.end());
        // Half the rounds mutate bytes generically. The rest splice 1 to 3 fragments at offsets
        // from 0 to size.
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
        // On a refusal the document must hold no root element, so callers never get a partial
        // tree.
        if (!loadXmlDocument(doc, in)) {
            EXPECT_EQ(doc.RootElement(), nullptr);
            continue;
        }
        ++loaded;
        ASSERT_NE(doc.RootElement(), nullptr);
        // Whatever loads either saves as text that loads back as the same
        // document, or is refused and leaves the old file alone.
        ASSERT_TRUE(ZipWriter::writeFile(out, std::string("old")));
        // The third argument alternates with round parity, so both of its settings are exercised.
        if (!saveXmlDocument(doc, out, i % 2 == 0)) {
            std::ifstream kept(out, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
            continue;
        }
        ++saved;
        TiXmlDocument again;
        // The mutated input is printed on failure so the round can be reproduced.
        ASSERT_TRUE(loadXmlDocument(again, out)) << std::string(bytes.begin(), bytes.end());
        EXPECT_EQ(printed(again), printed(doc)) << std::string(bytes.begin(), bytes.end());
    }
    // More than one round in twenty must load (for example, above 150 of 3000), or too few
    // documents reach the save checks.
    EXPECT_GT(loaded, iterations / 20);
    // At least half of the loaded documents must also save.
    EXPECT_GE(saved * 2, loaded);
}

}  // namespace
