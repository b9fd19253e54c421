#pragma once

#include <functional>
#include <string>

#include "engine/gui/MessageQuestionDialogSimple.h"
#include "engine/gui/ScreenBase.h"

class GameApp;

// Asks whether to leave the game. Yes ends the game at the end of the frame;
// no takes the question away and the screen below goes on.
class QuitDialogScreen final : public ScreenBase, public MessageQuestionDialogListener {
public:
    enum { QuitQuestion = 1 };
    // The result the screen closes with when the player stays.
    enum { Declined = 1 };
    static const char* const defaultOpenAnimation;
    static const char* const defaultCloseAnimation;

    explicit QuitDialogScreen(GameApp& app);
    ~QuitDialogScreen() override;

    void questionAnswered(int questionId, int answer) override;
    // For content kept elsewhere; set before the screen is launched.
    void setAnimations(const std::string& open, const std::string& close);

    // Runs once the question has gone because the player stays.
    void setDeclinedAction(std::function<void()> action) { declined = std::move(action); }

    MessageQuestionDialogSimple* getDialog() const { return dialog; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void onLeft(int result) override;

private:
    GameApp& app;
    MessageDialogSettings settings;
    MessageQuestionDialogSimple* dialog = nullptr;
    std::function<void()> declined;
};
