// The likeness description reader against files as authors get them wrong and
// as an attacker would write them: each loads with the bad parts left out, or
// is refused whole with a reason, and nothing refused leaves half a description.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/minigames/dressthedoll/DollDescriptionReader.h"
#include "tests/support/TempDir.h"

namespace {

// A small well-formed description: two drawers of two items each, with `extra`
// inside the root and `winning` as the Winning element's children.
std::string description(const std::string& extra = "",
                        const std::string& winning = "<Condition category='hat' item='cap'/>") {
    // The Coat items carry no label attribute, and extra goes after both categories, so any drawer
    // it adds comes third.
    return "<DressTheDolls tutorialLabel='TUT' witnessLabel='WIT'>"
           "<Background path='content/images/bg.jpg'/>"
           "<Category id='hat' label='HAT' x='10' y='20'>"
           "<Item id='bowler' label='B' path='content/images/bowler.jpg'/>"
           "<Item id='cap' label='C' path='content/images/cap.jpg'/></Category>"
           "<Category id='coat' label='COAT' x='30' y='40'>"
           "<Item id='frock' path='content/images/frock.jpg'/>"
           "<Item id='oilskin' path='content/images/oilskin.jpg'/></Category>" +
           extra + "<Winning>" + winning + "</Winning></DressTheDolls>";
}

// One reader outcome: whether it was accepted, what was kept, and the reason given.
struct Read {
    bool ok;
    DollDescription d;
    std::string why;
};

Read readText(const std::string& xml) {
    // Starts refused and empty, so the checks on d see only what read writes into it.
    Read r{false, {}, ""};
    TiXmlDocument doc;
    doc.Parse(xml.c_str());
    r.ok = DollDescriptionReader::read(doc.RootElement(), r.d, r.why);
    return r;
}

// Item ids in stored order, to compare which items survived and in what order.
std::vector<std::string> itemIds(const DollCategory& c) {
    std::vector<std::string> ids;
    for (const DollItem& i : c.items) ids.push_back(i.id);
    return ids;
}

TEST(DollDescriptionReader, RefusesWhatCannotBeWonAndSaysWhy) {
    struct Case {
        const char* what;
        std::string xml;
        const char* because;
    };
    // Each case names a piece of the reason the reader must give.
    const Case cases[] = {
        {"another root", "<DressTheDoll><Category id='a'/></DressTheDoll>", "root"},
        {"no categories", "<DressTheDolls><Winning><Condition category='a' item='b'/></Winning></DressTheDolls>",
         "nothing to dress"},
        {"categories without items",
         "<DressTheDolls><Category id='a'/><Category id='b'><Item id='x'/></Category></DressTheDolls>",
         "nothing to dress"},
        {"no winning element", description() .substr(0, description().find("<Winning>")) + "</DressTheDolls>",
         "no winning condition"},
        {"a condition for an item not there", description("", "<Condition category='hat' item='tophat'/>"), "not there"},
        {"a condition for a drawer not there", description("", "<Condition category='boots' item='cap'/>"), "not there"},
        {"two items for one drawer",
         description("", "<Condition category='hat' item='cap'/><Condition category='hat' item='bowler'/>"),
         "different hat"},
        {"conditions lacking attributes only", description("", "<Condition category='hat'/><Condition item='cap'/>"),
         "no winning condition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Read r = readText(c.xml);
        EXPECT_FALSE(r.ok);
        // The reason is matched as a substring, so its wording around that piece may change.
        EXPECT_NE(r.why.find(c.because), std::string::npos) << r.why;
        // A refused read must leave the description empty, not half filled.
        EXPECT_TRUE(r.d.categories.empty()) << "a refused description keeps nothing";
        EXPECT_TRUE(r.d.wanted.empty());
    }
}

TEST(DollDescriptionReader, SkipsElementsLackingWhatTheyNeedAndKeepsTheRest) {
    const Read r = readText(description(
        "<Category label='no id'><Item id='x' path='content/x.jpg'/></Category>"
        "<Category id='hat'><Item id='again' path='content/again.jpg'/></Category>"
        "<Category id='empty'/>"
        "<Category id='boots' x='12px' y='99999999999' layer='-3'>"
        "<Item id='sea' path='content/sea.jpg'/>"
        "<Item path='content/no-id.jpg'/>"
        "<Item id='nopath'/>"
        "<Item id='sea' path='content/second-sea.jpg'/>"
        "<Item id='abs' path='/etc/passwd'/>"
        "<Item id='up' path='content/../../etc/passwd'/>"
        "<Item id='double' path='content/images//x.jpg'/>"
        "<Item id='outside' path='images/x.jpg'/>"
        "<Item id='back' path='content\\images\\x.jpg'/>"
        "<Item id='hob' path='content/hob.jpg'/></Category>"
        "<Defaults><Item category='coat' id='oilskin'/><Item category='hat' id='nothing'/>"
        "<Item category='nowhere' id='cap'/><Item id='frock'/></Defaults>"));
    ASSERT_TRUE(r.ok) << r.why;
    // The drawer without an id, the second Hat and the itemless drawer are dropped, leaving Hat,
    // Coat and Boots.
    ASSERT_EQ(r.d.categories.size(), 3u);
    EXPECT_EQ(r.d.categories[2].id, "boots");
    // Of the Boots items, only sea and hob keep both an id and a path inside content/ that has no
    // parent step, double slash or backslash; the second sea is a duplicate.
    EXPECT_EQ(itemIds(r.d.categories[2]), (std::vector<std::string>{"sea", "hob"}));
    EXPECT_EQ(r.d.categories[2].items[0].picture, "content/sea.jpg") << "the first of two same ids is kept";
    EXPECT_EQ(r.d.categories[2].x, 12) << "leading digits count";
    EXPECT_EQ(r.d.categories[2].y, 4096) << "far numbers are held near the screen";
    EXPECT_EQ(r.d.categories[2].layer, -3);
    EXPECT_EQ(r.d.categories[0].layer, 0) << "without a layer, document order";
    EXPECT_EQ(r.d.categories[1].layer, 1);
    // Defaults per drawer: Hat names no item it has, Coat's oilskin is its item 1, and the
    // defaults without a known drawer are ignored.
    EXPECT_EQ(r.d.defaults, (std::vector<int>{DollDescription::kNoItem, 1, DollDescription::kNoItem}));
    EXPECT_EQ(r.d.wanted, (std::vector<int>{1, DollDescription::kNoItem, DollDescription::kNoItem}));
    EXPECT_EQ(r.d.tutorialLabel, "TUT");
    EXPECT_EQ(r.d.witnessLabel, "WIT");
    // Drawers drawn in ascending layer: Boots at -3, then Hat at 0 and Coat at 1.
    EXPECT_EQ(r.d.drawingOrder(), (std::vector<int>{2, 0, 1}));
}

TEST(DollDescriptionReader, HoldsNoMoreDrawersAndItemsThanTheScreenShows) {
    std::string many;
    for (int c = 0; c < 9; ++c) {
        many += "<Category id='extra" + std::to_string(c) + "'>";
        for (int i = 0; i < 20; ++i)
            many += "<Item id='i" + std::to_string(i) + "' path='content/p" + std::to_string(i) + ".jpg'/>";
        many += "</Category>";
    }
    const Read r = readText(description(many));
    ASSERT_TRUE(r.ok) << r.why;
    // Nine extra drawers of twenty items each overflow both caps.
    ASSERT_EQ(int(r.d.categories.size()), DollDescriptionReader::kMaxCategories);
    EXPECT_EQ(int(r.d.categories.back().items.size()), DollDescriptionReader::kMaxItems);
    // One background, two items in each base drawer, and a full tray in each of three extras, so
    // the cap must leave room for exactly three drawers beside the two base ones.
    EXPECT_EQ(r.d.pictures().size(), 1u + 2 + 2 + 3 * DollDescriptionReader::kMaxItems);
}

TEST(DollDescriptionReader, DamagedFilesAreRefusedWithoutCrashing) {
    TempDir folder("cv-likeness");
    const std::string whole = "<?xml version='1.0'?>\n" + description();
    const std::string bigGarbage(200000, '<');
    const std::vector<std::pair<std::string, std::string>> files = {
        {"empty.xml", ""},
        {"truncated.xml", whole.substr(0, whole.size() / 2)},
        {"binary.xml", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"garbage.xml", bigGarbage},
        {"unclosed.xml", "<DressTheDolls><Category id='a'><Item id='b' path='content/b.jpg'>"},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        // Written in binary mode so the bytes land in the file unchanged.
        std::ofstream(folder.at(name), std::ios::binary) << bytes;
        DollDescription d;
        std::string why;
        EXPECT_FALSE(DollDescriptionReader::read(folder.at(name), d, why));
        EXPECT_FALSE(why.empty());
        EXPECT_TRUE(d.categories.empty());
    }
    DollDescription d;
    std::string why;
    // A file that does not exist is refused as well; only the result is checked.
    EXPECT_FALSE(DollDescriptionReader::read(folder.at("missing.xml"), d, why));
    std::ofstream(folder.at("whole.xml"), std::ios::binary) << whole;
    EXPECT_TRUE(DollDescriptionReader::read(folder.at("whole.xml"), d, why)) << why;
    // The background is the first picture listed.
    EXPECT_EQ(d.pictures().front(), "content/images/bg.jpg");
}

}  // namespace
