#pragma once

#include <string>

#include "engine/anim/AnimationListener.h"
#include "engine/gui/MessageQuestionDialogSimple.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/WidgetListeners.h"
#include "game/menus/MenuContext.h"
#include "game/menus/MenuWindow.h"

class Font;
class SimpleTextListWidget;
class StaticImageButton;
class Texture;

// The register of detectives: pick one, add one, rename or strike one off.
// Every change reaches the store at once. In forced mode (nobody registered
// yet) it asks for a name as soon as it is open and leaves after the first
// detective is added.
class PlayerProfilesMenu final : public ScreenBase,
                                 public SimpleTextListListener,
                                 public SimpleButtonListener,
                                 public AnimationPlayerListener,
                                 public MessageQuestionDialogListener {
public:
    enum ButtonId { CreateButton = 0, RenameButton = 1, DeleteButton = 2, OkButton = 3, UpArrow = 4, DownArrow = 5 };
    enum Mode { Idle = 0, Creating = 1, Renaming = 2 };
    enum { DeleteQuestion = 1, ListId = 0 };
    // What the screen closes with once its window has gone.
    enum { ClosedResult = 3 };

    static const char* const openAnimation;
    static const char* const closeAnimation;
    static constexpr int upArrowX = 587, upArrowY = 169;
    static constexpr int downArrowX = 587, downArrowY = 319;

    PlayerProfilesMenu(const MenuContext& context, bool forceCreate);
    ~PlayerProfilesMenu() override;

    void activate(GameApp& app) override;
    void selectionChanged(int id, int index) override;
    void buttonEvent(int id, int kind) override;
    void animationFinished(int animationId) override;
    void questionAnswered(int questionId, int answer) override;

    bool isForced() const { return forceCreate; }
    int getMode() const { return mode; }
    MenuWindow& getWindow() { return window; }
    SimpleTextListWidget* getList() const { return list; }
    StaticImageButton* getButton(int id) const { return id >= 0 && id < 6 ? buttons[id] : nullptr; }
    MessageQuestionDialogSimple* getQuestion() const { return question; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void onLeft(int result) override;

private:
    void showContent();
    void setWidgetsShown(bool shown);
    void refreshEditButtons();
    void startCreate();
    void startRename();
    void confirmAndLeave();
    // Makes the profile the active one, with its own progress.
    void makeActive(int index);
    // After the name entry has gone: the new or renamed detective goes in.
    void takeEnteredName();
    void deleteSelected();
    void saveStore();
    StaticImageButton* makeButton(int id, Texture* normal, Texture* over, Texture* pressed, int x, int y);

    MenuContext context;
    bool forceCreate;
    int mode = Idle;
    std::string enteredName;
    bool confirmed = false;
    MenuWindow window;
    SimpleTextListWidget* list = nullptr;
    StaticImageButton* buttons[6] = {};
    MessageQuestionDialogSimple* question = nullptr;
    MessageDialogSettings questionSettings;
    Texture* windowPicture = nullptr;
    Texture* title = nullptr;
    bool contentShown = false;
};
