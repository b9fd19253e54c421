#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/GameState.h"
#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "game/minigames/frame/PuzzleExits.h"
#include "tests/support/ContentStage.h"
#include "tests/support/TestApp.h"

// A screen standing for wherever a puzzle hands back to; it only has a name.
class DestinationScreen final : public ScreenBase {
public:
    explicit DestinationScreen(const std::string& name) : ScreenBase(name) {}

protected:
    void loadResources() override {}
    void createWidgets() override {}
};

// Counts where puzzles went, by the name of the destination made.
class RecordingExits final : public PuzzleExits {
public:
    std::unique_ptr<GameState> nextStoryScreen() override { return made("story"); }
    std::unique_ptr<GameState> mainMenu() override { return made("main menu"); }
    std::unique_ptr<GameState> replayMenu() override { return made("replay menu"); }

    std::vector<std::string> log;

private:
    std::unique_ptr<GameState> made(const std::string& name) {
        log.push_back(name);
        return std::make_unique<DestinationScreen>(name);
    }
};

// An application with the generated content's global catalogue and labels,
// and a clock that moves only with step().
class PuzzleStage : public ContentStage<TestApp> {
protected:
    PuzzleStage() {
        app = new TestApp;
        registerCatalogue(CatalogueName::Global, *app->getResourceManager());
        app->getLabelManager()->load("content/config/Labels_EN.xml");
        parkPointer();
        PuzzleExits::replace(&exits);
    }
    ~PuzzleStage() override {
        PuzzleExits::replace(nullptr);
        delete app;
    }

    void clearStack() {
        while (top()) app->popState();
        app->endFrame();
    }
    std::string topName() const {
        auto* screen = dynamic_cast<ScreenBase*>(top());
        return screen ? screen->getName() : "";
    }

    MiniGameMessageScreen* message() const { return dynamic_cast<MiniGameMessageScreen*>(top()); }
    // Waits for the message over the puzzle, presses its OK and waits until it has gone.
    bool dismissMessage() { return dismissTopMessage<MiniGameMessageScreen>(); }

    RecordingExits exits;
};
