#pragma once

class DisplayModeControl;
class GameApp;
class PlayerProfiles;

// What the menus work on: the application (stack, store, labels, sound), its
// window's display modes and the player register. The game hands in its own;
// tests hand in stand-ins.
struct MenuContext {
    GameApp& app;
    DisplayModeControl& display;
    PlayerProfiles& profiles;
};
