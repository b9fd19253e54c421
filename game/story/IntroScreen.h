#pragma once

#include <string>
#include <vector>

#include "engine/anim/Action.h"
#include "engine/core/Rect.h"
#include "engine/gui/ScreenBase.h"

class Font;
class Sound;
class Texture;

// What content/config/IntroSettings.xml describes. Times are milliseconds.
struct IntroSettings {
    std::vector<std::string> backgroundParts;
    std::string fogPath;
    std::string loopSfxPath;
    std::string voiceOverPath;
    int totalMs = 20000;
    int singleTextMs = 6000;

    // Reads the file through the content streams. When it cannot be read, or
    // "BackgroundParts", "Timings" or "Sounds" is missing, nothing is taken from
    // it and false is returned. Times are kept between 1 s and 10 minutes.
    bool load(const std::string& path);
};

// The story's opening: night pictures of the harbour town cross-fading under a
// drifting fog, three texts fading in and out over them, a sound loop and a
// narration. A click skips it; at its end the main menu follows.
class IntroScreen final : public ScreenBase, public ActionListener {
public:
    static constexpr const char* kSettingsFile = "content/config/IntroSettings.xml";
    static constexpr int kTextCount = 3;
    // The code the main menu is made with after the intro.
    static constexpr int kMainMenuMode = 13;

    explicit IntroScreen(const std::string& settingsFile = kSettingsFile);

    void actionFinished(int id) override;
    void mousePressed(MouseEvent& event) override;

    const IntroSettings& getSettings() const { return settings; }
    // Opacity (0..255) of intro text `i` (0-based) now.
    int textAlpha(int i) const { return i >= 0 && i < kTextCount ? textAlphas[size_t(i)] : 0; }
    // Where the texts are drawn.
    static Rect textBox();

protected:
    void loadResources() override;
    void createWidgets() override;
    void onUpdate(int dt) override;
    void drawBackground(Graphics& g) override;
    void drawForeground(Graphics& g) override;
    void onLeft(int result) override;

private:
    void startActions();
    void stopSounds();

    IntroSettings settings;
    std::vector<Texture*> pictures;  // owned by the screen's resource manager
    std::vector<int> pictureAlphas;
    Texture* fog = nullptr;
    int fogOffset = 0;
    Font* font = nullptr;
    std::string texts[kTextCount];
    int textAlphas[kTextCount] = {};
    Sound* loop = nullptr;
    Sound* voiceOver = nullptr;
    ActionContainer actions;
};
