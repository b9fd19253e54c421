#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/art/Palette.h"

// The people of the story's dialogs as the generator paints and animates them.
// The ids, folders and stage places here must agree with the characters file
// under data/content/dialogs/characters/.

enum class Headwear { TopHat, Bowler, PeakedCap, HairBun, Headscarf, FlatCap, OfficersCap };

struct CharacterLook {
    Rgb coat;
    Rgb skin;
    Rgb hair;
    Rgb accent;  // cravat, band, shawl or scarf
    Headwear headwear;
    bool moustache;
    bool beard;
    bool spectacles;
    bool shawl;          // a shawl over the shoulders instead of lapels
    bool apron;          // a leather work apron over the waistcoat
    double headWidth;    // 1 = an ordinary face; Vosk is broad, Corvane narrow
    double shoulders;    // 1 = ordinary width
    uint32_t seed;
};

struct CastMember {
    int id;
    std::string folder;  // under content/characters/
    std::string name;
    // Where the portrait stands on the 1024 x 768 stage, and the side it comes from.
    int homeX;
    bool fromLeft;
    CharacterLook look;
};

inline constexpr int kPortraitWidth = 260;
inline constexpr int kPortraitHeight = 400;
inline constexpr int kPortraitTop = 168;

// Everyone, in id order.
const std::vector<CastMember>& dialogCast();
