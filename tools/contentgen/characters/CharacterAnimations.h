#pragma once

#include <string>
#include <vector>

#include "tools/contentgen/characters/CharacterCast.h"

// The four keyframe animations every dialog character has, as the dialog plays
// them: coming on, starting to talk, stopping, going off.
struct PortraitKey {
    int time;
    float x;
    int alpha;
};

struct PortraitTrack {
    std::string file;  // beside the animation file
    int z;
    std::vector<PortraitKey> keys;
};

struct CharacterAnimation {
    std::string file;  // beside the portraits, in the character's folder
    std::string name;
    int length;
    std::vector<PortraitTrack> tracks;
};

inline constexpr const char* kPortraitFile = "Portrait.png";
inline constexpr const char* kTalkingFile = "Talking.png";
// How far a portrait slides while it fades in or out.
inline constexpr int kSlideDistance = 120;
inline constexpr int kEntryLength = 700;
inline constexpr int kBeginTalkLength = 1200;
inline constexpr int kEndTalkLength = 300;
inline constexpr int kLeaveLength = 600;

// Entry, begin-talk, end-talk and leave, in that order.
std::vector<CharacterAnimation> characterAnimations(const CastMember& member);

// Writes one animation as the game reads it (a 1024 x 768 stage).
bool writeCharacterAnimation(const std::string& folder, const CharacterAnimation& animation);
