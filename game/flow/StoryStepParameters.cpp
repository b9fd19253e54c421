/*
 * Each from() turns a step's attributes into fixed fields for the factory that builds its screen.
 * An attribute that is not written leaves the struct's default.
 */
#include "game/flow/StoryStepParameters.h"

#include <algorithm>

#include "engine/save/PlayerProfile.h"

JournalStep JournalStep::from(const StepAttributes& attributes, const PlayerProfile* active) {
    JournalStep step;
    // With no profile, -1 makes alreadyDone true only when "advance" is -1 or less.
    const int shownEntry = active ? active->journalEntry : -1;
    // Coming back to a step (a restart, another profile) must not show its
    // entry as new again once the journal has gone past it.
    const bool alreadyDone = attributes.has("advance") && shownEntry >= attributes.number("advance");
    // When the profile's journalEntry is 5 and "advance" is "3", the step is already done and
    // keeps kReopenLastPage.
    if (attributes.has("entry") && attributes.text("entry") != "0" && !alreadyDone) {
        step.mode = kShowEntry;
        // "15" shows entry 10; "abc" passes the "0" test, reads as 0 and is clamped to 1.
        step.entry = std::clamp(attributes.number("entry"), kFirstEntry, kLastEntry);
    }
    return step;
}

DiaryStep DiaryStep::from(const StepAttributes& attributes) {
    DiaryStep step;
    const std::string& entry = attributes.text("entry");
    // Only these exact spellings match; "VOSK" or any other value stays kPlain.
    if (entry == "schematic" || entry == "Schematic")
        step.kind = kSchematic;
    else if (entry == "vosk" || entry == "Vosk")
        step.kind = kVosk;
    return step;
}

MiniGameStep MiniGameStep::from(const StepAttributes& attributes) {
    MiniGameStep step;
    step.gameType = attributes.number("gameType");
    // popOnLeave is read from the attribute "noPushOnLeave" and is set by any non-zero number.
    step.popOnLeave = attributes.flag("noPushOnLeave");
    step.followGameFlow = attributes.flag("followGameFlow");
    step.gameDescXml = attributes.text("gameDescXml");
    return step;
}

SceneStep SceneStep::from(const StepAttributes& attributes) {
    SceneStep step;
    step.sceneId = attributes.number("sceneId");
    step.configPath = attributes.text("configPath");
    step.itemGroupConf = attributes.text("itemGroupConf");
    step.mechanicsConf = attributes.text("mechanicsConf");
    step.itemRendererConf = attributes.text("itemRendererConf");
    return step;
}

StaticScreenStep StaticScreenStep::from(const StepAttributes& attributes) {
    StaticScreenStep step;
    step.fileName = attributes.text("fileName");
    // The default of 1 covers only a missing attribute; a written non-numeric value gives 0.
    step.timeout = attributes.number("timeout", 1);
    step.fontLabel = attributes.text("fontLabel");
    step.textLabel = attributes.text("textLabel");
    return step;
}

StoryDialogStep StoryDialogStep::from(const StepAttributes& attributes) {
    StoryDialogStep step;
    step.fileName = attributes.text("fileName");
    // overlay reads the same "noPushOnLeave" attribute as a puzzle's popOnLeave.
    step.overlay = attributes.flag("noPushOnLeave");
    return step;
}
