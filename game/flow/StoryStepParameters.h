#pragma once

#include <string>

#include "game/flow/StepAttributes.h"

class PlayerProfile;

// What each kind of story step reads from its attributes, for the factories
// that build its screen.

// A "journal" step: reopen the journal where the player left it, or show a new
// entry the first time the story reaches it.
struct JournalStep final {
    static constexpr int kReopenLastPage = 4;
    static constexpr int kShowEntry = 2;
    static constexpr int kFirstEntry = 1;
    static constexpr int kLastEntry = 10;

    // `active` is the active profile, null when there is none.
    static JournalStep from(const StepAttributes& attributes, const PlayerProfile* active);

    int mode = kReopenLastPage;
    int entry = -1;
};

// The page kind of a "Diary" step.
struct DiaryStep final {
    static constexpr int kPlain = 0;
    static constexpr int kVosk = 1;
    static constexpr int kSchematic = 2;

    static DiaryStep from(const StepAttributes& attributes);

    int kind = kPlain;
};

// Any "Mg..." step. The story always plays puzzles in story mode.
struct MiniGameStep final {
    static MiniGameStep from(const StepAttributes& attributes);

    int gameType = 0;
    // Shown over another screen: when done it only removes itself and the
    // story does not move on.
    bool popOnLeave = false;
    bool followGameFlow = false;
    std::string gameDescXml;
};

struct SceneStep final {
    static SceneStep from(const StepAttributes& attributes);

    int sceneId = 0;
    std::string configPath;
    std::string itemGroupConf;
    std::string mechanicsConf;
    std::string itemRendererConf;
};

// "StaticImageScreen" and "StaticTextScreen".
struct StaticScreenStep final {
    static StaticScreenStep from(const StepAttributes& attributes);

    std::string fileName;
    int timeout = 1;
    std::string fontLabel;
    std::string textLabel;
};

struct StoryDialogStep final {
    static StoryDialogStep from(const StepAttributes& attributes);

    std::string fileName;
    // Shown over another screen, like a puzzle's popOnLeave.
    bool overlay = false;
};
