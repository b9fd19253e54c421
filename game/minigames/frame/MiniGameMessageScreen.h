#pragma once

#include <string>

#include "engine/gui/MessageDialogSettings.h"
#include "engine/gui/ScreenBase.h"

class Font;
class MessageDialogSimple;
class Texture;

// The tutorial, help and won messages of a puzzle: a framed text with one OK
// button over the suspended puzzle. The pictures belong to the puzzle, which
// stays beneath for as long as this screen is up.
class MiniGameMessageScreen final : public ScreenBase, public MessageDialogListener {
public:
    static const char* const openAnimation;
    static const char* const closeAnimation;
    // The text box and the row of the OK button on the 1024 x 768 screen.
    static const Rect textBox;
    static constexpr int buttonTop = 450;

    MiniGameMessageScreen(const std::string& text, Texture* ok, Texture* okOver, Font* font);
    ~MiniGameMessageScreen() override;

    void messageDialogClosed(int dialogId, int result) override;

    MessageDialogSimple* getDialog() const { return dialog; }
    const std::string& getText() const { return settings.message; }

protected:
    void loadResources() override {}
    void createWidgets() override;
    void onLeft(int result) override;

private:
    MessageDialogSettings settings;
    MessageDialogSimple* dialog = nullptr;
};
