#pragma once

#include <string>

#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/save/ProfileName.h"

class Font;
class GameApp;
class PlayerProfiles;
class StaticImageButton;
class TextInputWidgetCV;
class Texture;

// Asks for a detective's name. OK (or Return) hands the name, without blanks
// at either end, to the caller's string and closes with 1; a name already on
// the register is refused with a notice. Cancel (or Escape) closes with 2 and
// leaves the string alone.
class PlayerNameEntry final : public ScreenBase,
                              public TextInputListener,
                              public SimpleButtonListener,
                              public MessageDialogListener {
public:
    enum ButtonId { OkButton = 1, CancelButton = 2 };
    enum Result { Confirmed = 1, Cancelled = 2 };
    enum { InputId = 0, NameInUseNotice = 1 };
    static constexpr int maxNameLength = ProfileName::maxLength;

    // `name` is the field's starting text and receives the accepted name;
    // `confirmed` says which way the entry ended. `renamedIndex` is the profile
    // being renamed, whose own name counts as free (-1 when adding one).
    PlayerNameEntry(GameApp& app, const PlayerProfiles& profiles, std::string& name, bool& confirmed,
                    int renamedIndex = -1);
    ~PlayerNameEntry() override;

    void handleKeyEvent(KeyEvent& event) override;
    void textChanged(int id, const std::string& text) override;
    void buttonEvent(int id, int kind) override;
    void messageDialogClosed(int dialogId, int result) override;

    // The name without blanks at either end; empty when nothing visible is left.
    static std::string trimmed(const std::string& utf8);

    TextInputWidgetCV* getInput() const { return input; }
    StaticImageButton* getButton(int id) const { return id == OkButton ? okButton : cancelButton; }
    MessageDialogSimple* getNotice() const { return notice; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void onLeft(int result) override;

private:
    void confirm();
    void cancel();
    bool nameInUse(const std::string& name) const;

    GameApp& app;
    const PlayerProfiles& profiles;
    std::string& name;
    bool& confirmed;
    int renamedIndex;
    TextInputWidgetCV* input = nullptr;
    StaticImageButton* okButton = nullptr;
    StaticImageButton* cancelButton = nullptr;
    MessageDialogSimple* notice = nullptr;
    MessageDialogSettings noticeSettings;
    Texture* windowPicture = nullptr;
    Texture* inputPicture = nullptr;
    Font* titleFont = nullptr;
    std::string titleText;
    bool leaving = false;
};
