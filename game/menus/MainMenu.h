#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationListener.h"
#include "engine/gui/MessageQuestionDialogSimple.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/WidgetListeners.h"
#include "game/menus/MenuContext.h"

class AnimationPlayer;
class MenuButton;
class TextLabel;
class Texture;

// The hub: play (new story or continue), profiles, the story so far, options,
// puzzles and quit, over the animated study. It greets the active detective
// and, while the register is empty, takes no clicks and asks for a name.
class MainMenu final : public ScreenBase,
                       public SimpleButtonListener,
                       public AnimationPlayerListener,
                       public MessageQuestionDialogListener {
public:
    enum Mode { BackFromStory = 12, AtStart = 13 };
    enum ButtonId {
        PlayButton = 0,
        PuzzlesButton = 2,
        OptionsButton = 3,
        ExitButton = 4,
        ProfilesButton = 5,
        StorySoFarButton = 6,
    };
    enum Question { RestartQuestion = 0, ResumeQuestion = 1 };
    enum Result { NewStory = 0, ContinueStory = 1, ToPuzzles = 2, QuitGame = 4 };
    enum { BackgroundAnimation = 100 };

    static const char* const backgroundAnimationFile;
    static const char* const questionOpenAnimation;
    static const char* const questionCloseAnimation;
    static constexpr int buttonX = 383;
    static constexpr int buttonCount = 6;

    MainMenu(const MenuContext& context, int mode);
    ~MainMenu() override;

    // Whatever else a new story must forget besides the profile and the flow
    // (the scenes' item state, once the scenes keep any). Empty does nothing.
    static void setNewGameReset(std::function<void()> reset);

    void activate(GameApp& app) override;
    void buttonEvent(int id, int kind) override;
    void animationFinished(int animationId) override;
    void questionAnswered(int questionId, int answer) override;

    int getMode() const { return mode; }
    MenuButton* getButton(int id) const;
    // Where button `id` stands (its y from the button table); -1 for an unknown id.
    static int buttonRow(int id);
    TextLabel* getNameLabel() const { return nameLabel; }
    TextLabel* getGreetingLabel() const { return greetingLabel; }
    MessageQuestionDialogSimple* getQuestion() const { return question; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void onEntered() override;
    void onLeft(int result) override;

private:
    bool hasProfiles() const;
    // The greeting follows the active profile; input is off while there is none.
    void refreshForProfiles();
    void ask(const char* labelId, int questionId);
    void startNewStory();
    void launchQuit();
    std::string label(const char* id) const;

    MenuContext context;
    int mode;
    std::unique_ptr<AnimationPlayer> animationPlayer;
    Texture* background = nullptr;
    Texture* buttonHighlight = nullptr;
    MenuButton* buttons[buttonCount] = {};
    TextLabel* greetingLabel = nullptr;
    TextLabel* nameLabel = nullptr;
    MessageQuestionDialogSimple* question = nullptr;
    MessageDialogSettings questionSettings;
};
