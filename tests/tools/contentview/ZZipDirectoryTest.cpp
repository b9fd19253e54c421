/*
 * Builds plain files and scrambled zip archives in a temporary folder and checks
 * ZZipDirectory::list against them. The expected listings are sorted and relative to the folder
 * asked for. An archive named after that folder, or after one of its parents, answers for it, with
 * member names matched regardless of case. Damaged archives and entries that climb or carry empty
 * or "." segments produce nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"
#include "tools/contentview/ZZipDirectory.h"

namespace {

using Files = std::vector<std::string>;

class ZZipDirectoryTest : public ::testing::Test {
protected:
    // Fails each test at once if the temporary folder has no path, so no file is ever written
    // under "/" built from an empty root.
    void SetUp() override { ASSERT_FALSE(root.empty()); }

    void write(const std::string& relative, const std::string& data = "x") {
        ASSERT_TRUE(ZipWriter::writeFile(root + "/" + relative, data));
    }
    // The archive's bytes are scrambled with key before they are written, the form the listing
    // must read.
    void writeArchive(const std::string& relative, const ZipWriter& zip, uint8_t key) {
        ASSERT_TRUE(ZipWriter::writeFile(root + "/" + relative, ZipWriter::scramble(zip.bytes(), key)));
    }
    Files list(const std::string& relative) { return ZZipDirectory::list(root + "/" + relative); }

    TempDir dir{"cv-list"};
    // Declared after dir so that it is initialized from a TempDir that already exists; reversing
    // the two members would call path() on an unbuilt object.
    const std::string root = dir.path();
};

TEST_F(ZZipDirectoryTest, PlainFolderListsNestedFilesSortedAndRelative) {
    write("content/images/menus/b.jpg");
    write("content/images/menus/a.jpg");
    write("content/images/objects/lamp.png");
    write("content/images/Z.png");
    // "Z.png" comes first because byte order puts uppercase before lowercase, and nested files
    // keep their subfolder path.
    EXPECT_EQ(list("content/images"), (Files{"Z.png", "menus/a.jpg", "menus/b.jpg", "objects/lamp.png"}));
    // A trailing slash on the folder changes nothing in the result.
    EXPECT_EQ(list("content/images/objects/"), (Files{"lamp.png"}));
}

// A scrambled archive standing in for the folder or any of its parents serves
// the listing as it serves the files, member names matched without case.
TEST_F(ZZipDirectoryTest, PackedFolderListsFromTheArchiveThatStandsInForIt) {
    ZipWriter images;
    // A bare directory entry never appears in a listing.
    images.add("objects/", "");
    images.add("objects/Lamp.png", "png", true);
    // Differs in case from "objects/", yet the objects listings below include it.
    images.add("Objects/Key.png", "png");
    images.add("menus/DefBtnN.jpg", "jpg");
    writeArchive("content/images.zip", images, 0x5A);

    ZipWriter whole;
    whole.add("fonts/Arial16.fnt", "fnt");
    whole.add("images/cursors/hand.png", "png");
    writeArchive("tree/content.zip", whole, 0x00);

    struct Case {
        const char* folder;
        Files expected;
    } cases[] = {
        {"content/images/objects", {"Key.png", "Lamp.png"}},
        {"content/images/OBJECTS", {"Key.png", "Lamp.png"}},
        {"content/images", {"Objects/Key.png", "menus/DefBtnN.jpg", "objects/Lamp.png"}},
        {"content/images/menus", {"DefBtnN.jpg"}},
        {"content/images/sounds", {}},
        {"tree/content", {"fonts/Arial16.fnt", "images/cursors/hand.png"}},
        {"tree/content/fonts", {"Arial16.fnt"}},
    };
    // The folder is streamed with a failure, so a failing case names itself.
    for (const Case& c : cases) EXPECT_EQ(list(c.folder), c.expected) << c.folder;
}

TEST_F(ZZipDirectoryTest, ArchiveInsidePlainFolderReadsAsItsSubFolder) {
    write("content/images/menus/DefBtnN.jpg");
    ZipWriter objects;
    objects.add("lamp.png", "png");
    objects.add("sub/key.png", "png");
    writeArchive("content/images/objects.zip", objects, 0x21);
    // Members of objects.zip appear under "objects/" alongside the plain files, in one sorted
    // list.
    EXPECT_EQ(list("content/images"), (Files{"menus/DefBtnN.jpg", "objects/lamp.png", "objects/sub/key.png"}));
}

// Whatever an archive or the disk holds, listing returns nothing it cannot
// stand behind and never crashes.
TEST_F(ZZipDirectoryTest, MissingDamagedAndHostileInputsListNothingUnsafe) {
    EXPECT_TRUE(list("nowhere").empty());
    // Called directly so the empty path is not turned into root + "/".
    EXPECT_TRUE(ZZipDirectory::list("").empty());

    // Begins with "PK" but is no archive.
    write("content/fonts.zip", "PK this is no archive at all");
    EXPECT_TRUE(list("content/fonts").empty());

    ZipWriter good;
    good.add("a.png", "png");
    std::vector<uint8_t> truncated = good.bytes();
    // Cut to half of a valid archive, so the central directory is missing or damaged.
    truncated.resize(truncated.size() / 2);
    ASSERT_TRUE(ZipWriter::writeFile(root + "/content/sfx.zip", truncated));
    EXPECT_TRUE(list("content/sfx").empty());

    ZipWriter hostile;
    hostile.add("../escape.png", "png");
    hostile.add("objects/../../escape.png", "png");
    hostile.add("objects//double.png", "png");
    hostile.add("objects/./dot.png", "png");
    hostile.add("objects/fine.png", "png");
    writeArchive("content/images.zip", hostile, 0x33);
    // Only the member with plain segments survives; "..", empty and "." segments drop an entry
    // whole.
    EXPECT_EQ(list("content/images"), (Files{"objects/fine.png"}));
}

}  // namespace
