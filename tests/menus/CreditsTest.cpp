// The credits: the roll read from hostile files, the generated roll naming the
// fonts' licences, and the screen leaving on a click or at the roll's end.
#include <fstream>

#include "game/menus/CreditsRoll.h"
#include "game/menus/CreditsScreen.h"
#include "tests/menus/ProfileStage.h"
#include "tests/support/TempDir.h"

namespace {

TEST(CreditsRollFile, BadFilesGiveNoLinesAndOddLinesAreTamed) {
    TempDir dir("cv-credits");
    struct Case {
        const char* name;
        std::string text;  // empty: the file does not exist
        bool loads;
        size_t lines;
    };
    const std::string longLine(CreditsRoll::maxLineBytes - 1, 'a');
    const Case cases[] = {
        {"missing", "", false, 0},
        {"not xml", "Credits, but not as XML", false, 0},
        {"truncated", "<Credits><Line style=\"text\" text=\"A", false, 0},
        {"other root", "<Roll><Line style=\"text\" text=\"A\"/></Roll>", false, 0},
        {"fine", "<Credits><Line style=\"title\" text=\"T\"/><Line style=\"gap\"/><Line/></Credits>", true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.at(std::string(c.name) + ".xml");
        if (!c.text.empty()) std::ofstream(path) << c.text;
        CreditsRoll roll;
        EXPECT_EQ(roll.load(path), c.loads);
        EXPECT_EQ(roll.getLines().size(), c.lines);
    }

    // An unknown style reads as text; a gap shows no words; a line too long is
    // cut before a character it would split (here a two-byte e acute).
    const std::string path = dir.at("odd.xml");
    std::ofstream(path) << "<Credits><Line style=\"shout\" text=\"Loud\"/><Line style=\"gap\" text=\"hidden\"/>"
                        << "<Line style=\"text\" text=\"" << longLine << "\xC3\xA9" << "tail\"/></Credits>";
    CreditsRoll roll;
    ASSERT_TRUE(roll.load(path));
    ASSERT_EQ(roll.getLines().size(), 3u);
    EXPECT_EQ(roll.getLines()[0].style, CreditsRoll::Text);
    EXPECT_EQ(roll.getLines()[1].text, "");
    EXPECT_EQ(roll.getLines()[2].text, longLine);
}

class Credits : public ProfileStage {};

TEST_F(Credits, TheRollNamesTheFontLicencesAndLeavesOnAClickOrAtItsEnd) {
    auto* credits = new CreditsScreen(*app);
    credits->launch(*app);
    bool licence = false, title = false;
    for (const CreditsRoll::Line& line : credits->getRoll().getLines()) {
        licence = licence || line.text.find("SIL Open Font License 1.1") != std::string::npos;
        title = title || (line.style == CreditsRoll::Title && line.text == "Corvane and Vosk");
    }
    EXPECT_TRUE(licence) << "the fonts' licences are missing from the roll";
    EXPECT_TRUE(title);
    step(600);
    const int risen = credits->getRisen();
    step(1000);
    EXPECT_NEAR(credits->getRisen() - risen, CreditsScreen::speed, 3);
    click(512, 400);
    step(600);
    EXPECT_EQ(top(), nullptr) << "a click should end the credits";

    credits = new CreditsScreen(*app);
    credits->launch(*app);
    const int rollMs = credits->getTotalRise() * 1000 / CreditsScreen::speed;
    step(500 + rollMs - 1000);
    EXPECT_EQ(top(), credits) << "left before the roll had ended";
    step(2000);
    EXPECT_EQ(top(), nullptr) << "the end of the roll should end the credits";
}

}  // namespace
