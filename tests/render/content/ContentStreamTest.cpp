/*
 * Exercises RWFromZip and its helpers, which open game content by path as SDL_RWops. A path is
 * normalised first and then served in this order: an exact plain file, then a zip archive named
 * after a prefix of the path plus .zip, and last a plain file matched without letter case,
 * component by component. Archive members are also matched without case. Each test builds its
 * files in a fresh temporary directory, writes archives with ZipWriter, often scrambled, and reads
 * everything back through the stream.
 */
#include <SDL/SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/RWFromZip.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace fs = std::filesystem;

namespace {

class ContentStreamTest : public ::testing::Test {
protected:
    // Every path is built on root, so an empty root would put every test file under the filesystem
    // root.
    void SetUp() override { ASSERT_FALSE(root.empty()); }

    std::string at(const std::string& relative) const { return root + "/" + relative; }

    // Everything the stream yields, read in odd-sized pieces; "<null>" when it does not open.
    static std::string readAll(SDL_RWops* stream) {
        // A failed open becomes the marker "<null>", which differs from any test content and from
        // an empty file.
        if (!stream) return "<null>";
        std::string out;
        // Seven-byte reads stop partway through the data, so the stream must keep its position
        // right across many short calls.
        char piece[7];
        int got = 0;
        while ((got = SDL_RWread(stream, piece, 1, sizeof piece)) > 0) out.append(piece, size_t(got));
        SDL_RWclose(stream);
        return out;
    }

    std::string readPath(const std::string& relative) { return readAll(RWFromZip(at(relative).c_str(), "rb")); }

    TempDir dir{"cv-content"};
    // Declared after dir, so dir already exists when this reference to its path is bound.
    const std::string& root = dir.path();
};

const std::string kPicture = "\x89PNG fake picture bytes, long enough to be worth compressing compressing compressing";
const std::string kText = "<Strings><s id=\"A\">harbour</s></Strings>";

TEST_F(ContentStreamTest, PathsAreNormalisedBeforeOpening) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"content/./images/../images/a.png", "content/images/a.png"},
        {"content/images/a.png", "content/images/a.png"},
        {"../content/a.xml", "content/a.xml"},
        {"a/../../b", "b"},
        {"./a/./b/.", "a/b"},
        {"/tmp//x/./y/", "/tmp/x/y"},
        {"/../etc", "/etc"},
        {"a\\..\\b", "a\\..\\b"},
        {"..", ""},
        {"", ""},
    };
    // Normalisation drops . parts and empty parts and lets .. remove the part before it. A .. with
    // nothing before it is dropped, a leading slash is kept, and a backslash is treated as an
    // ordinary character.
    for (const auto& c : cases) EXPECT_EQ(normaliseContentPath(c.in), c.out) << c.in;

    ASSERT_TRUE(ZipWriter::writeFile(at("content/images/a.png"), kPicture));
    // The plain file is found through the unnormalised path.
    EXPECT_EQ(readPath("content/./images/../images/a.png"), kPicture);
}

TEST_F(ContentStreamTest, ArchiveMembersReadForEveryKey) {
    ZipWriter zip;
    zip.add("a.png", kPicture);
    zip.add("deep/b.xml", kText, true);
    // The key may be split over the first two bytes in any way.
    const struct {
        uint8_t key, split;
    } keys[] = {{0, 0}, {0, 0x3C}, {1, 0}, {0x50, 0x50}, {0x5A, 0x0F}, {0xFF, 0}};
    for (const auto& k : keys) {
        // Key and split are traced as one number: key 0x5A with split 0x0F shows as 90 * 256 + 15
        // = 23055.
        SCOPED_TRACE(int(k.key) * 256 + k.split);
        // The same archive is rewritten under each key. Reads must come out identical, a member
        // the archive lacks gives null, and paths are normalised before the member lookup.
        ASSERT_TRUE(ZipWriter::writeFile(at("content/images.zip"), ZipWriter::scramble(zip.bytes(), k.key, k.split)));
        EXPECT_EQ(readPath("content/images/a.png"), kPicture);
        EXPECT_EQ(readPath("content/images/deep/b.xml"), kText);
        EXPECT_EQ(readPath("content/images/./deep/../a.png"), kPicture);
        EXPECT_EQ(readPath("content/images/missing.png"), "<null>");
    }
}

TEST_F(ContentStreamTest, ArchiveLookupRules) {
    // Member names compare without case.
    ZipWriter upper;
    upper.add("A.PNG", kPicture);
    upper.add("Sub/Note.TXT", kText, true);
    ASSERT_TRUE(ZipWriter::writeFile(at("content/images.zip"), ZipWriter::scramble(upper.bytes(), 0x2C)));
    EXPECT_EQ(readPath("content/images/a.png"), kPicture);
    EXPECT_EQ(readPath("content/images/sub/note.txt"), kText);

    // A plain file wins over the archive standing in for its directory.
    ASSERT_TRUE(ZipWriter::writeFile(at("content/images/a.png"), std::string("plain")));
    // content/images/a.png now exists both as a plain file and inside content/images.zip, and the
    // plain file is served.
    EXPECT_EQ(readPath("content/images/a.png"), "plain");
    // A plain file is never unscrambled, even when it starts like a scrambled archive.
    ASSERT_TRUE(ZipWriter::writeFile(at("content/images/z.bin"), std::string("\x05K\x10\x20", 4)));
    EXPECT_EQ(readPath("content/images/z.bin"), std::string("\x05K\x10\x20", 4));

    // A shorter prefix stands in for a whole subtree.
    ZipWriter whole;
    whole.add("config/game.xml", kText, true);
    ASSERT_TRUE(ZipWriter::writeFile(at("tree/content.zip"), ZipWriter::scramble(whole.bytes(), 0x77)));
    // tree/content.zip stands for the whole tree/content folder, so its member config/game.xml is
    // read through the longer path.
    EXPECT_EQ(readPath("tree/content/config/game.xml"), kText);
    EXPECT_EQ(readPath("tree/content/config/other.xml"), "<null>");
    EXPECT_EQ(readPath("nowhere/a.png"), "<null>");
}

// Content made on a case-blind system names files with other letter case; a
// plain folder must serve them as an archive would.
TEST_F(ContentStreamTest, PlainFilesAreFoundWithoutRegardToCase) {
    ASSERT_TRUE(ZipWriter::writeFile(at("content/Fonts/page_1.png"), std::string("page one")));
    ASSERT_TRUE(ZipWriter::writeFile(at("content/images/bg_.jpg"), std::string("mask")));
    ASSERT_TRUE(ZipWriter::writeFile(at("content/images/a.png"), std::string("lower")));
    ASSERT_TRUE(ZipWriter::writeFile(at("content/images/A.png"), std::string("upper")));
    ASSERT_TRUE(ZipWriter::writeFile(at("content/images/B.png"), std::string("upper B")));
    ASSERT_TRUE(ZipWriter::writeFile(at("content/images/b.png"), std::string("lower b")));
    const struct {
        const char* asked;
        const char* content;
    } cases[] = {
        {"content/fonts/Page_1.png", "page one"},
        {"CONTENT/FONTS/PAGE_1.PNG", "page one"},
        {"content/./FONTS/../Fonts/page_1.PNG", "page one"},
        {"content/images/bg_.JPG", "mask"},
        {"content/images/a.png", "lower"},  // exact names win
        {"content/images/A.png", "upper"},
        {"content/IMAGES/a.png", "lower"},  // component by component
        {"content/IMAGES/A.PNG", "upper"},  // several in other case: the first in byte order
        {"content/images/B.PNG", "upper B"},
        {"content/fonts/page_2.png", "<null>"},
        {"content/fonts", "<null>"},        // a folder is no file
        {"content/fonts/page_1.png/x", "<null>"},
    };
    // Where A and a both exist, the exact spelling decides. Where only a case-blind match exists,
    // names compare in byte order, where A (0x41) and B (0x42) come before a and b, giving upper
    // and upper B.
    for (const auto& c : cases) EXPECT_EQ(readPath(c.asked), c.content) << c.asked;

    // A file added after a lookup in its folder is found: the listing follows the folder.
    EXPECT_EQ(readPath("content/fonts/Page_3.png"), "<null>");
    ASSERT_TRUE(ZipWriter::writeFile(at("content/Fonts/page_3.png"), std::string("page three")));
    EXPECT_EQ(readPath("content/fonts/Page_3.png"), "page three");

    // Archives keep precedence over a plain file that matches only without case.
    ZipWriter zip;
    zip.add("Page_1.png", "from the archive");
    ASSERT_TRUE(ZipWriter::writeFile(at("content/fonts.zip"), zip.bytes()));
    // This fonts.zip is written unscrambled and still wins over content/Fonts/page_1.png, which
    // matches the request only without case.
    EXPECT_EQ(readPath("content/fonts/page_1.png"), "from the archive");
}

TEST_F(ContentStreamTest, ReadEntryUnscramblesAtAnyOffset) {
    ZipWriter zip;
    zip.add("a.png", kPicture);
    const std::vector<uint8_t> plain = zip.bytes();
    const std::string path = at("raw.zip");
    // readScrambledArchive is given a raw descriptor already seeked to an offset, so it must
    // unscramble correctly from that offset alone.
    ASSERT_TRUE(ZipWriter::writeFile(path, ZipWriter::scramble(plain, 0xA5, 0x1E)));
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);

    const struct {
        off_t from;
        unsigned long length;
    } reads[] = {{0, 10}, {1, 4}, {5, 3}, {2, 1}, {off_t(plain.size() - 3), 10}};
    for (const auto& r : reads) {
        SCOPED_TRACE(r.from);
        ASSERT_EQ(::lseek(fd, r.from, SEEK_SET), r.from);
        unsigned char buffer[16] = {};
        const long got = readScrambledArchive(fd, buffer, r.length);
        // A read near the end is short: starting 3 bytes before the end and asking for 10 returns
        // 3.
        const long expected = long(std::min<size_t>(r.length, plain.size() - size_t(r.from)));
        ASSERT_EQ(got, expected);
        for (long i = 0; i < got; ++i) EXPECT_EQ(buffer[i], plain[size_t(r.from + i)]) << i;
        EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), r.from + got);  // the key probe leaves the position alone
    }
    ::close(fd);
}

TEST_F(ContentStreamTest, StreamOperations) {
    ZipWriter zip;
    zip.add("stored.bin", "0123456789");
    zip.add("packed.bin", "0123456789", true);
    ASSERT_TRUE(ZipWriter::writeFile(at("c/data.zip"), ZipWriter::scramble(zip.bytes(), 0x41)));
    ASSERT_TRUE(ZipWriter::writeFile(at("c/data/plain.bin"), std::string("0123456789")));

    // The same checks run on a stored member, a packed member and a plain file, so all three
    // stream kinds must give the same object counts and seek results.
    for (const char* name : {"c/data/stored.bin", "c/data/packed.bin", "c/data/plain.bin"}) {
        SCOPED_TRACE(name);
        SDL_RWops* s = RWFromZip(at(name).c_str(), "rb");
        ASSERT_NE(s, nullptr);
        char buffer[16] = {};
        // Whole objects only: 10 bytes hold two objects of 4.
        EXPECT_EQ(SDL_RWread(s, buffer, 4, 3), 2);
        EXPECT_EQ(std::string(buffer, 8), "01234567");
        // A zero or negative object size, or a zero count, reads nothing.
        EXPECT_EQ(SDL_RWread(s, buffer, 0, 3), 0);
        EXPECT_EQ(SDL_RWread(s, buffer, 4, 0), 0);
        EXPECT_EQ(SDL_RWread(s, buffer, -4, 3), 0);

        // Seeking 3 back from the end of 10 bytes lands on 7, which leaves 789 to read. Seeks
        // before the start, or with an unknown whence, return -1.
        EXPECT_EQ(SDL_RWseek(s, -3, RW_SEEK_END), 7);
        EXPECT_EQ(SDL_RWread(s, buffer, 1, 16), 3);
        EXPECT_EQ(std::string(buffer, 3), "789");
        EXPECT_EQ(SDL_RWseek(s, 2, RW_SEEK_SET), 2);
        EXPECT_EQ(SDL_RWseek(s, 3, RW_SEEK_CUR), 5);
        EXPECT_EQ(SDL_RWread(s, buffer, 1, 2), 2);
        EXPECT_EQ(std::string(buffer, 2), "56");
        EXPECT_EQ(SDL_RWtell(s), 7);
        EXPECT_EQ(SDL_RWseek(s, -1, RW_SEEK_SET), -1);
        EXPECT_EQ(SDL_RWseek(s, 0, 42), -1);

        // Content streams are read-only, and say so.
        EXPECT_EQ(SDL_RWwrite(s, "xx", 1, 2), 0);
        EXPECT_EQ(SDL_RWclose(s), 0);
    }
    // Reopening the plain file shows the refused write left it unchanged.
    EXPECT_EQ(readPath("c/data/plain.bin"), "0123456789");
}

TEST_F(ContentStreamTest, WriteModeCreatesThePlainFileAtTheNormalisedPath) {
    fs::create_directories(at("out"));
    // The dotted path is normalised to out/saved.xml before the file is created. Its folder must
    // already exist, since the missing no/such/dir case returns null.
    SDL_RWops* s = RWFromZip(at("out/./sub/../saved.xml").c_str(), "w");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SDL_RWwrite(s, "<a/>", 1, 4), 4);
    SDL_RWclose(s);
    std::ifstream in(at("out/saved.xml"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<a/>");
    EXPECT_EQ(RWFromZip(at("no/such/dir/x.xml").c_str(), "w"), nullptr);
    EXPECT_EQ(RWFromZip(nullptr, "rb"), nullptr);
}

}  // namespace
