#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RWFromZip.h"
#include "tests/fuzz/FuzzSeeds.h"
#include "tests/support/Mutator.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

// What a damaged archive may still serve: the members of every seed, and one
// that none has.
const char* const kMembers[] = {"a.png",     "deep/b.xml",   "c.txt",           "page_0.png", "fonts/labels.xml",
                                "pictures/rgba.png", "notes/journal.xml", "missing.png"};

std::vector<uint8_t> baseArchive() {
    std::string picture;
    for (int i = 0; i < 300; ++i) picture += char(i * 7);
    std::string notes;
    for (int i = 0; i < 200; ++i) notes += "Vosk saw the lamp by the quay. ";
    ZipWriter zip;
    zip.add("a.png", picture);
    zip.add("Deep/B.xml", "<Scene><Item id=\"LAMP\" x=\"10\" y=\"20\"/></Scene>", true);
    zip.add("C.TXT", notes, true);
    return zip.bytes();
}

// Offsets of the size, count and offset fields of every zip record, where a
// planted extreme value hurts most.
std::vector<size_t> headerFields(const std::vector<uint8_t>& zip) {
    std::vector<size_t> fields;
    for (size_t i = 0; i + 4 <= zip.size(); ++i) {
        if (zip[i] != 'P' || zip[i + 1] != 'K') continue;
        if (zip[i + 2] == 3 && zip[i + 3] == 4)
            for (size_t f : {8, 18, 22, 26, 28}) fields.push_back(i + f);
        else if (zip[i + 2] == 1 && zip[i + 3] == 2)
            for (size_t f : {10, 20, 24, 28, 30, 32, 42}) fields.push_back(i + f);
        else if (zip[i + 2] == 5 && zip[i + 3] == 6)
            for (size_t f : {8, 10, 12, 16, 20}) fields.push_back(i + f);
    }
    return fields;
}

// Opens every member and reads it to the end with a few seeks in between.
// Returns how many members opened.
int readEverything(const std::string& dir) {
    int opened = 0;
    std::vector<char> buffer(4096);
    for (const char* member : kMembers) {
        SDL_RWops* s = RWFromZip((dir + "/" + member).c_str(), "rb");
        if (!s) continue;
        ++opened;
        size_t total = 0;
        int got = 0;
        while (total < (1u << 22) && (got = SDL_RWread(s, buffer.data(), 1, int(buffer.size()))) > 0) total += size_t(got);
        SDL_RWseek(s, -5, RW_SEEK_END);
        SDL_RWread(s, buffer.data(), 4, 8);
        SDL_RWseek(s, 3, RW_SEEK_SET);
        SDL_RWread(s, buffer.data(), 1, 64);
        SDL_RWseek(s, 1 << 30, RW_SEEK_CUR);
        SDL_RWread(s, buffer.data(), 1, 64);
        SDL_RWclose(s);
    }
    return opened;
}

TEST(FuzzArchives, DamagedArchivesNeverCrashTheReader) {
    const std::unique_ptr<TempDir> folder = TempDir::inMemory("cv-fuzz-zip");
    const TempDir& scratch = *folder;
    ASSERT_FALSE(scratch.path().empty());
    const std::string archive = scratch.at("content/images.zip");
    const std::string dir = scratch.at("content/images");

    // Ours, one made by Info-ZIP's zip (folder entry, upper-case names) and one by Python's zipfile.
    const std::vector<std::vector<uint8_t>> seeds = {baseArchive(), readSeed("other/zip_tool.zip"),
                                                     readSeed("other/python_zipfile.zip")};
    std::vector<std::vector<size_t>> fields;
    for (const std::vector<uint8_t>& seed : seeds) {
        fields.push_back(headerFields(seed));
        ASSERT_GT(fields.back().size(), 10u);
        // Every undamaged seed reads in full, so the damaged runs below start from a working reader.
        ASSERT_TRUE(ZipWriter::writeFile(archive, ZipWriter::scramble(seed, 0x6B)));
        ASSERT_GE(readEverything(dir), 2);
    }

    Mutator mutator(Mutator::seed(20261207));
    int reachedMembers = 0;
    const int iterations = Mutator::iterations(3000);
    for (int i = 0; i < iterations; ++i) {
        const size_t which = mutator.below(uint32_t(seeds.size()));
        const std::vector<uint8_t>& plain = seeds[which];
        const uint8_t key = uint8_t(mutator.below(4) == 0 ? 0 : mutator.next());
        std::vector<uint8_t> bytes;
        switch (mutator.below(4)) {
        case 0:  // damage the zip structure, then scramble as the packer would
            bytes = ZipWriter::scramble(mutator.mutate(plain), key);
            break;
        case 1: {  // extreme values in sizes, counts and offsets
            std::vector<uint8_t> damaged = plain;
            const uint32_t plants = 1 + mutator.below(3);
            for (uint32_t p = 0; p < plants; ++p)
                mutator.plantHugeValueAt(damaged, fields[which][mutator.below(uint32_t(fields[which].size()))]);
            bytes = ZipWriter::scramble(damaged, key);
            break;
        }
        case 2:  // damage the stored bytes themselves
            bytes = mutator.mutate(ZipWriter::scramble(plain, key));
            break;
        default:  // a wrong key: the first two bytes disagree with the rest
            bytes = ZipWriter::scramble(plain, key);
            bytes[mutator.below(2)] ^= uint8_t(1 + mutator.below(255));
            break;
        }
        ASSERT_TRUE(ZipWriter::writeFile(archive, bytes));
        reachedMembers += readEverything(dir) > 0 ? 1 : 0;
    }
    // Most damage still leaves a parsable directory; a fuzz run that never
    // got past the archive header would prove nothing.
    EXPECT_GT(reachedMembers, iterations / 10);
}

}  // namespace
