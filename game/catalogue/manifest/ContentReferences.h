#pragma once

#include <cstddef>

// What the game reads from content/ beside the resource catalogue: the XML
// documents and files it opens by a fixed path, and the label and sound ids it
// asks for by name. Paths are from the folder that holds content/. Grow these
// lists together with the code that reads them; contentcheck and the content
// generator's tests read them from here.

template <typename T>
struct ConstList {
    const T* items;
    size_t count;
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
};

// The configuration; it names the labels file and the cursor pictures.
inline constexpr const char* kConfigDocument = "content/config/config.xml";
// The sound-effect catalogue (root "SFX") and the scene music table (root "SceneMusic").
inline constexpr const char* kSoundDocument = "content/config/sfx.xml";
inline constexpr const char* kMusicDocument = "content/config/scene/music.xml";

// The story's steps (root "GameFlow", one "Screen" per step).
inline constexpr const char* kGameFlowDocument = "content/config/GameFlow.xml";

// Files outside the catalogue opened by a fixed path or named by the files
// the game reads (config.xml's logos, IntroSettings.xml).
ConstList<const char*> referencedFiles();
// Label ids game code asks the label manager for by name.
ConstList<const char*> referencedLabelIds();
// Sound-effect names game code plays through the sound-effect catalogue.
ConstList<const char*> referencedSoundNames();
// Keyframe animation files game code loads by a fixed path; each names its
// pictures relative to its own folder.
ConstList<const char*> referencedAnimations();
// Every step type a "Screen" of the game flow may name.
ConstList<const char*> gameFlowStepTypes();
