#pragma once

// Plays the interface sounds of the standard widgets by effect name. The game
// connects its sound-effect catalogue here once it is loaded; until then, and in
// tests without one, the widgets work silently.
class InterfaceSoundPlayer {
public:
    virtual ~InterfaceSoundPlayer() = default;
    virtual void playInterfaceSound(const char* name) = 0;
};

class InterfaceSounds final {
public:
    static constexpr const char* buttonOver = "BUTTON_OVER";
    static constexpr const char* buttonPress = "BUTTON_PRESS";
    static constexpr const char* checkBoxCheck = "CHECKBOX_CHECK";
    static constexpr const char* checkBoxUncheck = "CHECKBOX_UNCHECK";
    static constexpr const char* textInput = "TEXT_INPUT";

    // Not owned; null switches the sounds off.
    static void setPlayer(InterfaceSoundPlayer* player);
    static bool isConnected();
    static void play(const char* name);
};
