#pragma once

#include <functional>
#include <string>

#include "engine/anim/AnimationListener.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/WidgetListeners.h"
#include "game/menus/MenuWindow.h"

class CheckBoxWidget;
class DisplayModeControl;
class Font;
class GameApp;
class SliderWidget;
class StaticImageButton;
class Texture;
template <typename T>
class GenericEntry;

// The settings kept in the store: music and sound volume (0..128, applied to
// the sound system at once), the system cursor (applied at once) and full
// screen (applied when the options close). Every change is written back.
class OptionsMenu final : public ScreenBase,
                          public SimpleButtonListener,
                          public CheckBoxListener,
                          public SliderListener,
                          public AnimationPlayerListener,
                          public GlobalEventListener {
public:
    enum ButtonId { CreditsButton = 0, OkButton = 1 };
    enum CheckBoxId { FullScreenBox = 0, HardwareCursorBox = 1 };
    enum SliderId { MusicSlider = 0, SoundSlider = 1 };
    static constexpr int maxVolume = 128;

    // `showCredits` opens the credits over the options; empty does nothing.
    OptionsMenu(GameApp& app, DisplayModeControl& display, std::function<void()> showCredits);
    ~OptionsMenu() override;

    void buttonEvent(int id, int kind) override;
    void checkBoxChanged(int id, bool checked) override;
    void sliderChanged(int id, float value) override;
    void animationFinished(int animationId) override;
    void onGlobalEvent(int a, int b) override;
    void enter(GameApp& app) override;
    void exit(GameApp& app) override;

    // A slider position (0..1) as a volume.
    static int volumeFor(float position);

    MenuWindow& getWindow() { return window; }
    SliderWidget* getSlider(int id) const { return id == MusicSlider ? musicSlider : soundSlider; }
    CheckBoxWidget* getCheckBox(int id) const { return id == FullScreenBox ? fullScreenBox : cursorBox; }
    StaticImageButton* getButton(int id) const { return id == OkButton ? okButton : creditsButton; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void onUpdate(int dt) override;
    void drawBackground(Graphics& g) override;
    void drawForeground(Graphics& g) override;
    void onLeft(int result) override;

private:
    void showContent();
    void setWidgetsEnabled(bool on);
    void applyFullScreen();
    void saveStore();
    void stopListening();

    GameApp& app;
    DisplayModeControl& display;
    std::function<void()> showCredits;
    GenericEntry<int>* soundVolume;
    GenericEntry<int>* musicVolume;
    GenericEntry<char>* fullScreen;
    GenericEntry<char>* hardwareCursor;
    MenuWindow window;
    SliderWidget* musicSlider = nullptr;
    SliderWidget* soundSlider = nullptr;
    CheckBoxWidget* fullScreenBox = nullptr;
    CheckBoxWidget* cursorBox = nullptr;
    StaticImageButton* creditsButton = nullptr;
    StaticImageButton* okButton = nullptr;
    // Looked up once: drawing allocates nothing.
    Texture* windowPicture = nullptr;
    Texture* title = nullptr;
    Texture* musicIcon = nullptr;
    Texture* soundIcon = nullptr;
    Font* labelFont = nullptr;
    Font* versionFont = nullptr;
    std::string musicText, soundText, fullScreenText, cursorText, versionText;
    // Volumes changed since the store was last written; written once a drag ends.
    bool volumesChanged = false;
    bool contentShown = false;
    // Registration with the display's mode changes while on the stack, or -1.
    int modeListenerId = -1;
};
