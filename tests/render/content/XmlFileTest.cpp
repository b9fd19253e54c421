/*
 * Tests for loadXmlDocument and saveXmlDocument, each in its own temporary folder. Loading is
 * checked from plain files, from files that start with a byte order mark, and from a scrambled zip
 * archive. Saving is checked with and without the mark, through a temporary ".saving" file. A save
 * must be refused when its output would not load back the same, and a failed save must leave the
 * old file as it was. Damaged, missing or oversized input must load as false with no root element.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/XmlFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace fs = std::filesystem;

namespace {

class XmlFileTest : public ::testing::Test {
protected:
    // Every path comes from at(), so an empty root would turn them into paths under the file
    // system root.
    void SetUp() override { ASSERT_FALSE(root.empty()); }
    std::string at(const std::string& relative) const { return root + "/" + relative; }
    static std::string fileText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file in binary so the three mark bytes reach the comparisons unchanged;
        // a missing file reads as "".
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempDir dir{"cv-xml"};
    // Bound to dir's path, which works because members are initialised in declaration order and
    // dir comes first.
    const std::string& root = dir.path();
};

const char* kLabels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<Strings><String id=\"MENU_PLAY\" text=\"Begin \xC3\xA9tude\"/></Strings>\n";

const char* labelText(const TiXmlDocument& doc) {
    const TiXmlElement* root = doc.RootElement();
    const TiXmlElement* s = root ? root->FirstChildElement("String") : nullptr;
    // Returns "" instead of null so EXPECT_STREQ reports a readable mismatch when the root, the
    // String element or its text is absent.
    return s && s->Attribute("text") ? s->Attribute("text") : "";
}

TEST_F(XmlFileTest, LoadsFromPlainFilesAndScrambledArchives) {
    ZipWriter zip;
    zip.add("Labels.XML", kLabels, true);
    // The archive sits at content/labels.zip but the test loads content/labels/labels.xml, so it
    // expects the loader to look inside the archive for the folder and match the entry
    // "Labels.XML" whatever its case.
    ASSERT_TRUE(ZipWriter::writeFile(at("content/labels.zip"), ZipWriter::scramble(zip.bytes(), 0x9D)));
    // The leading mark bytes must be skipped by the loader, or the label text would not match.
    ASSERT_TRUE(ZipWriter::writeFile(at("content/config/plain.xml"), std::string("\xEF\xBB\xBF") + kLabels));

    for (const char* path : {"content/labels/labels.xml", "content/config/plain.xml"}) {
        SCOPED_TRACE(path);
        TiXmlDocument doc;
        ASSERT_TRUE(loadXmlDocument(doc, at(path)));
        EXPECT_STREQ(labelText(doc), "Begin \xC3\xA9tude");
    }
}

TEST_F(XmlFileTest, SavedDocumentsReloadWithAndWithoutMark) {
    TiXmlDocument original;
    ASSERT_TRUE(ZipWriter::writeFile(at("in.xml"), std::string(kLabels)));
    ASSERT_TRUE(loadXmlDocument(original, at("in.xml")));

    for (bool bom : {false, true}) {
        SCOPED_TRACE(bom);
        const std::string path = at("out.xml");
        ASSERT_TRUE(saveXmlDocument(original, path, bom));
        const std::string bytes = fileText(path);
        // The first three bytes are the mark exactly when it was asked for, and the document's '<'
        // comes straight after it.
        EXPECT_EQ(bytes.compare(0, 3, "\xEF\xBB\xBF") == 0, bom);
        EXPECT_EQ(bytes[bom ? 3 : 0], '<');
        EXPECT_FALSE(fs::exists(path + ".saving"));

        TiXmlDocument again;
        ASSERT_TRUE(loadXmlDocument(again, path));
        EXPECT_STREQ(labelText(again), "Begin \xC3\xA9tude");
    }
}

// Declaration values are printed as they were read, so a stray quote inside a
// single-quoted value used to save as a declaration that loads differently.
TEST_F(XmlFileTest, SaveWritesOnlyWhatLoadsBackTheSame) {
    const std::string body = "\n<Strings><String id=\"QUAY\" text=\"lamp\"/></Strings>\n";
    const struct {
        const char* declaration;
        bool saved;
    } cases[] = {
        {"<?xml version='1.0' encoding='UTF-8'?>", true},
        {"<?xml version=\"1.0\" standalone=\"yes\"?>", true},
        {"<?xml version='1.0' encoding='UTF\"8'?>", false},
        {"<?xml version='1\".0' encoding='UTF-8'?>", false},
        {"<?xml version='1.0' standalone='y\"es'?>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declaration);
        ASSERT_TRUE(ZipWriter::writeFile(at("in.xml"), std::string(c.declaration) + body));
        TiXmlDocument doc;
        ASSERT_TRUE(loadXmlDocument(doc, at("in.xml")));
        // Seeding out.xml with "old" before each save lets a refused save be told apart from one
        // that wrote.
        ASSERT_TRUE(ZipWriter::writeFile(at("out.xml"), std::string("old")));
        EXPECT_EQ(saveXmlDocument(doc, at("out.xml"), false), c.saved);
        if (!c.saved) {
            EXPECT_EQ(fileText(at("out.xml")), "old");
            continue;
        }
        TiXmlDocument again;
        ASSERT_TRUE(loadXmlDocument(again, at("out.xml")));
        // Compares the printed forms of both documents, so the declaration must come back with the
        // same values as well.
        TiXmlPrinter first, second;
        doc.Accept(&first);
        again.Accept(&second);
        EXPECT_STREQ(second.CStr(), first.CStr());
    }

    // Nothing to load back: a document without a root element.
    TiXmlDocument empty;
    // A declaration alone: the last case above was refused, so out.xml still holds "old" here.
    empty.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    EXPECT_FALSE(saveXmlDocument(empty, at("out.xml"), true));
    EXPECT_EQ(fileText(at("out.xml")), "old");
}

TEST_F(XmlFileTest, FailedSaveKeepsTheOldFile) {
    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlElement("Strings"));
    // The parent folders are missing, and the save must not create them.
    EXPECT_FALSE(saveXmlDocument(doc, at("missing/dir/out.xml"), false));
    EXPECT_FALSE(fs::exists(at("missing")));

    // The target is a directory: the rename fails and the directory stays as it was.
    fs::create_directories(at("busy/keep"));
    EXPECT_FALSE(saveXmlDocument(doc, at("busy"), false));
    EXPECT_TRUE(fs::is_directory(at("busy/keep")));
    // The temporary file is removed even when the rename fails.
    EXPECT_FALSE(fs::exists(at("busy.saving")));
}

TEST_F(XmlFileTest, DamagedDocumentsLoadAsFalseAndEmpty) {
    // The strings with an embedded NUL pass explicit lengths (10 + 1 + 7 = 18, 9 + 1 + 10 = 20) so
    // the bytes after the NUL survive.
    const std::string cases[] = {
        "",
        "\xEF\xBB\xBF",
        "not xml at all",
        "<Strings>",
        "<Strings></Other>",
        "<?xml version=\"1.0\"?>\n<!-- only a comment -->",
        std::string("<Strings/>\0<More/>", 18),
        std::string("<Strings>\0</Strings>", 20),
        "<Strings attr=\"unterminated/>",
        "<Strings>\xEF",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(ZipWriter::writeFile(at("bad.xml"), text));
        TiXmlDocument doc;
        // A stale root makes sure a failed load clears the earlier contents instead of keeping
        // them.
        doc.LinkEndChild(new TiXmlElement("Stale"));
        EXPECT_FALSE(loadXmlDocument(doc, at("bad.xml")));
        EXPECT_EQ(doc.RootElement(), nullptr);
    }
    TiXmlDocument doc;
    EXPECT_FALSE(loadXmlDocument(doc, at("absent.xml")));
}

TEST_F(XmlFileTest, OversizedDocumentIsRefused) {
    {
        // The inner block closes the stream, so the file is complete before it is loaded.
        std::ofstream out(at("huge.xml"), std::ios::binary);
        out << "<Strings>";
        // 64 blocks of 1 << 20 spaces give over 64 MiB of otherwise well-formed XML, so only its
        // size can make the load fail.
        const std::string spaces(1 << 20, ' ');
        for (int i = 0; i < 64; ++i) out << spaces;
        out << "</Strings>";
    }
    TiXmlDocument doc;
    EXPECT_FALSE(loadXmlDocument(doc, at("huge.xml")));
}

}  // namespace
