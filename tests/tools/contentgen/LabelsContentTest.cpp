// The generated English labels file, read through the game's own label manager.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/TextSubstitution.h"
#include "engine/render/LabelManager.h"

namespace {

std::string labelsPath() {
    const char* env = std::getenv("CV_CONTENT");
    return std::string(env && *env ? env : "../content") + "/config/Labels_EN.xml";
}

const char* const kNotFound = "error::label not found!";

// Every label id the game asks for by a fixed name.
const char* const kFixedIds[] = {
    "LABEL_PLAY", "LABEL_PLAYER_PROFILE", "LABEL_STORY_SO_FAR", "LABEL_OPTIONS", "LABEL_PUZZLES",
    "LABEL_EXIT_GAME", "LABEL_WELCOME_INSPECTOR", "MESSAGE_RESUME", "MESSAGE_RESTART", "MESSAGE_QUIT",
    "LABEL_YES", "LABEL_NO", "LABEL_OK", "LABEL_CANCEL", "LABEL_CONTINUE", "LABEL_MAIN_MENU", "LABEL_NEXT",
    "LABEL_PREVIOUS", "LABEL_CREATE", "LABEL_RENAME", "LABEL_DELETE", "ENTER_YOUR_NAME",
    "MESSAGE_DELETE_PROFILE", "MESSAGE_NAME_IN_USE", "LABEL_CREDITS", "LABEL_FULL_SCREEN",
    "LABEL_HARDWARE_CURSOR", "LABEL_MUSIC", "LABEL_SOUND", "LABEL_VERSION", "LABEL_PAUSE", "LABEL_MENU",
    "LABEL_HINT", "LABEL_JOURNAL", "TUTORIAL_20SEC_IDLE", "TUTORIAL_HINT", "LABEL_NEXT_CHAPTER",
    "LABEL_PREV_CHAPTER", "MSG_CHAPTER", "MSG_MAIN_MENU", "MSG_MG_RESTART", "MSG_MG_CANCEL", "MSG_MG_SKIP",
    "MINIGAME_WON", "MSG_POWDER_FIRST", "MSG_INCORRECT", "MSG_DOCKS", "MSG_PUB", "MSG_SHORELINE",
    "MSG_HARDWARE_STORE", "MSG_DRUGSTORE", "MSG_POST_OFFICE", "MSG_CORVANES_HOUSE", "POTIONS_V1", "POTIONS_V2",
    "INTRO_TEXT_1", "INTRO_TEXT_2", "INTRO_TEXT_3",
    // One tutorial per puzzle folder (chapter_number).
    "MINIGAME_TUTORIAL_1_1", "MINIGAME_TUTORIAL_1_2", "MINIGAME_TUTORIAL_1_3", "MINIGAME_TUTORIAL_1_5",
    "MINIGAME_TUTORIAL_2_1", "MINIGAME_TUTORIAL_2_2", "MINIGAME_TUTORIAL_2_3", "MINIGAME_TUTORIAL_2_5",
    "MINIGAME_TUTORIAL_3_1", "MINIGAME_TUTORIAL_3_2", "MINIGAME_TUTORIAL_3_3", "MINIGAME_TUTORIAL_3_4",
    "MINIGAME_TUTORIAL_4_1", "MINIGAME_TUTORIAL_4_2", "MINIGAME_TUTORIAL_4_3", "MINIGAME_TUTORIAL_4_4",
    "MINIGAME_TUTORIAL_5_1", "MINIGAME_TUTORIAL_5_2", "MINIGAME_TUTORIAL_5_3", "MINIGAME_TUTORIAL_5_4",
    "MINIGAME_TUTORIAL_6_1", "MINIGAME_TUTORIAL_6_2", "MINIGAME_TUTORIAL_6_3", "MINIGAME_TUTORIAL_6_4",
    "MINIGAME_TUTORIAL_6_5",
};

TEST(LabelsContent, EveryFixedIdHasText) {
    LabelManager labels;
    ASSERT_TRUE(labels.load(labelsPath()));
    for (const char* id : kFixedIds) {
        const std::string text = labels.getLabel(id);
        EXPECT_NE(text, kNotFound) << id;
        EXPECT_FALSE(text.empty()) << id;
    }
    // Line breaks in the recipe poems must survive the attribute round trip,
    // or the book shows one run-on line.
    EXPECT_NE(labels.getLabel("POTIONS_V1").find('\n'), std::string::npos);
    EXPECT_NE(labels.getLabel("POTIONS_V2").find('\n'), std::string::npos);
}

// Decodes one UTF-8 sequence; false when malformed.
bool nextCodePoint(const std::string& s, size_t& at, uint32_t& cp) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || at + extra >= s.size()) return false;
    cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const unsigned char d = static_cast<unsigned char>(s[at + i]);
        if ((d & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (d & 0x3F);
    }
    at += 1 + extra;
    return true;
}

// The fonts hold Latin-1 only; a percent sign is only ever one of the
// placeholders the game fills in (player names, counts), anything else would
// show as written; and a repeated id silently replaces the earlier text.
TEST(LabelsContent, TextsAreLatin1UniqueAndFormatSafe) {
    TiXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(labelsPath().c_str()));
    const TiXmlElement* strings = doc.FirstChildElement("Strings");
    ASSERT_NE(strings, nullptr);
    std::set<std::string> ids;
    for (const TiXmlElement* e = strings->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const TiXmlAttribute* a = e->FirstAttribute();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Next(), nullptr) << "only the first attribute is read: " << a->Name();
        EXPECT_TRUE(ids.insert(a->Name()).second) << "repeated id " << a->Name();
        const std::string text = a->ValueStr();
        size_t at = 0;
        while (at < text.size()) {
            if (text[at] == '%') {
                EXPECT_TRUE(isTextPlaceholder(text, at)) << "stray percent sign in " << a->Name();
                at += 2;
                continue;
            }
            uint32_t cp = 0;
            ASSERT_TRUE(nextCodePoint(text, at, cp)) << "bad UTF-8 in " << a->Name();
            EXPECT_LE(cp, 0xFFu) << "beyond Latin-1 in " << a->Name();
            EXPECT_TRUE(cp >= 0x20 || cp == '\n') << "control character in " << a->Name();
        }
    }
    EXPECT_GE(ids.size(), sizeof(kFixedIds) / sizeof(kFixedIds[0]));
}

}  // namespace
