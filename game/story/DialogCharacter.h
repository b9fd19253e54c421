#pragma once

#include <memory>
#include <string>

#include "engine/anim/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Rect.h"

class AnimationPlayer;
class WidgetManager;

// One person of a dialog: where their line and name are written, the four
// keyframe animations that bring them on, start and stop their talking and take
// them off, and the fade of their current line.
class DialogCharacter final {
public:
    enum Slot { Entry = 0, BeginTalk = 1, EndTalk = 2, Leave = 3, SlotCount = 4 };
    // Animation ids are id * 4 + slot; larger ids would overflow them.
    static constexpr int kMaxId = 0x1FFFFFFF;
    static constexpr int kTextFadeMs = 500;

    DialogCharacter(int id, std::string name);
    ~DialogCharacter();
    DialogCharacter(const DialogCharacter&) = delete;
    DialogCharacter& operator=(const DialogCharacter&) = delete;

    void setTextBox(const Rect& r) { textBox = r; }
    void setNameBox(const Rect& r) { nameBox = r; }
    void setAnimationPath(int slot, const std::string& path);
    // Moves both boxes and where the animations play, for one dialog.
    void reposition(int x, int y);

    // Where the animations play; not owned.
    void attach(AnimationPlayer* player, WidgetManager* manager);
    // Takes the character's animations off the stage and replaces them by `slot`.
    void playAnimation(int slot);
    void talk(const std::string& text, bool talkerChanged);
    void endTalk();
    // Advances the fade of the line.
    void update(int dt);

    int getId() const { return id; }
    const std::string& getName() const { return name; }
    // The name as the name box shows it.
    const std::string& getDisplayName() const { return displayName; }
    const Rect& getTextBox() const { return textBox; }
    const Rect& getNameBox() const { return nameBox; }
    const Point& getOffset() const { return offset; }
    const std::string& getAnimationPath(int slot) const;
    const std::string& getLine() const { return line; }
    int getTextAlpha() const { return textAlpha; }
    // Which animations are on the stage, one bit per slot.
    unsigned getOnStage() const { return onStage; }
    int animationId(int slot) const { return id * SlotCount + slot; }

private:
    int animationLength(int slot) const;
    void replaceTextAction(Action* action);

    Rect textBox;
    Rect nameBox;
    Point offset;
    std::string animationPaths[SlotCount];
    std::string name;
    std::string displayName;
    int id;
    std::string line;
    AnimationPlayer* player = nullptr;
    WidgetManager* manager = nullptr;
    unsigned onStage = 0;
    int textAlpha = 0;
    std::unique_ptr<Action> textAction;
};
