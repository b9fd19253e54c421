/*
 * Names the kind of a game screen by testing its dynamic type, and counts how often each kind
 * comes to the top of the stack. It keeps the order in which kinds were first met, and the summary
 * lists them in that order. kindOf is static and serves both the tally and failure text. see may
 * be fed the same top again and again, and counts only a change of top.
 */
#include "tests/scenario/Monkey/MonkeyScreenTally.h"

#include <typeinfo>

#include "engine/gui/GlobalGamePauseScreen.h"
#include "game/journal/DiaryScreen.h"
#include "game/journal/JournalScreen.h"
#include "game/menus/CreditsScreen.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MiniGamesMenu.h"
#include "game/menus/OptionsMenu.h"
#include "game/menus/PauseMenu.h"
#include "game/menus/PlayerNameEntry.h"
#include "game/menus/PlayerProfilesMenu.h"
#include "game/menus/QuitDialogScreen.h"
#include "game/minigames/chainpieces/MgChainPieces.h"
#include "game/minigames/footprints/MgFootprints.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "game/minigames/memory/MgMemory.h"
#include "game/minigames/potion/MgPotionMixing.h"
#include "game/minigames/tiles/MgLetterPuzzle.h"
#include "game/scene/HOScene.h"
#include "game/story/DialogScreen.h"
#include "game/story/IntroScreen.h"
#include "game/story/LogoSeqManager.h"
#include "game/story/OkDialogScreen.h"
#include "game/story/StaticTextScreen.h"

namespace {

template <typename T>
bool is(const GameState* s) {
    return dynamic_cast<const T*>(s) != nullptr;
}

std::string puzzleKind(const MiniGameBase& puzzle, const char* name) {
    return std::string(name) + (puzzle.isReplayMode() ? " (replay)" : "");
}

}  // namespace

std::string MonkeyScreenTally::kindOf(const GameState* s) {
    if (!s) return "nothing";
    if (is<LogoSeqManager>(s)) return "logos";
    if (is<IntroScreen>(s)) return "intro";
    if (is<MainMenu>(s)) return "main menu";
    if (is<PlayerProfilesMenu>(s)) return "profiles";
    if (is<PlayerNameEntry>(s)) return "name entry";
    if (is<OptionsMenu>(s)) return "options";
    if (is<CreditsScreen>(s)) return "credits";
    if (is<MiniGamesMenu>(s)) return "puzzles menu";
    if (is<PauseMenu>(s)) return "pause menu";
    if (is<QuitDialogScreen>(s)) return "quit question";
    if (is<GlobalGamePauseScreen>(s)) return "pause overlay";
    if (is<DialogScreen>(s)) return "dialog";
    if (is<OkDialogScreen>(s)) return "ok dialog";
    if (is<StaticTextScreen>(s)) return "text screen";
    if (is<StaticImageScreen>(s)) return "picture screen";
    if (is<HOScene>(s)) return "scene";
    if (is<JournalScreen>(s)) return "journal";
    if (is<DiaryScreen>(s)) return "diary";
    if (is<MiniGameMessageScreen>(s)) return "puzzle message";
    // The tests run in order and the first match wins, so each named puzzle is tested before
    // MiniGameBase, which would match every one of them.
    if (auto* p = dynamic_cast<const MgMemory*>(s)) return puzzleKind(*p, "memory");
    if (auto* p = dynamic_cast<const MgLetterPuzzle*>(s)) return puzzleKind(*p, "letter puzzle");
    if (auto* p = dynamic_cast<const MgPotionMixing*>(s)) return puzzleKind(*p, "potion");
    if (auto* p = dynamic_cast<const MgChainPieces*>(s)) return puzzleKind(*p, "chain");
    if (auto* p = dynamic_cast<const MgFootprints*>(s)) return puzzleKind(*p, "footprints");
    if (auto* p = dynamic_cast<const MiniGameBase*>(s)) return puzzleKind(*p, "puzzle");
    // A screen of none of these kinds is named by typeid, whose text is implementation-defined and
    // may be mangled.
    return typeid(*s).name();
}

void MonkeyScreenTally::see(const GameState* top) {
    // Only a change of top counts, so a screen that stays on top over many calls counts once,
    // while tops A, B, A count A twice. A null top leaves lastTop as it was.
    if (!top || top == lastTop) return;
    lastTop = top;
    const std::string kind = kindOf(top);
    // The post-increment yields the old count, so zero means a kind not met before, and it enters
    // firstMet just once.
    if (counts[kind]++ == 0) firstMet.push_back(kind);
}

std::string MonkeyScreenTally::summary() const {
    std::string out;
    for (const std::string& kind : firstMet) {
        if (!out.empty()) out += ", ";
        out += kind + " " + std::to_string(counts.at(kind));
    }
    return out;
}
