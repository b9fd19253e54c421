/*
 * Holds one dialog person's layout, animation paths and the fade of the line they are saying.
 * playAnimation loads a slot's animation on the attached player and shows it in place of whatever
 * this character had on the stage, which it tracks with one bit per slot. talk and endTalk pair a
 * talking animation with an Action that fades textAlpha in or out, timed from that animation's
 * length, and update advances the Action. Until attach is called, no animation plays and the fades
 * start without delay.
 */
#include "game/story/DialogCharacter.h"

#include <cctype>

#include "engine/gui/Animation2D.h"
#include "engine/gui/AnimationPlayer.h"
#include "engine/gui/WidgetManager.h"

namespace {
// Returned by reference for an out-of-range slot, so it has to outlive every call.
const std::string kNoPath;
}  // namespace

DialogCharacter::DialogCharacter(int characterId, std::string characterName)
    : name(std::move(characterName)), id(characterId) {
    // Made once here so drawing the name box never builds a string.
    displayName = name;
    // Each byte is cast to unsigned char first, because std::toupper is undefined for negative
    // values other than EOF.
    for (char& c : displayName) c = char(std::toupper(static_cast<unsigned char>(c)));
}

DialogCharacter::~DialogCharacter() = default;

void DialogCharacter::setAnimationPath(int slot, const std::string& path) {
    // Slots outside 0 to 3 are ignored.
    if (slot >= 0 && slot < SlotCount) animationPaths[slot] = path;
}

const std::string& DialogCharacter::getAnimationPath(int slot) const {
    return slot >= 0 && slot < SlotCount ? animationPaths[slot] : kNoPath;
}

void DialogCharacter::reposition(int x, int y) {
    // The offset is replaced while the boxes are shifted. Calling reposition(10, 0) twice moves
    // the boxes 20 to the right but the animations only 10.
    offset = Point(x, y);
    textBox.x += x;
    textBox.y += y;
    nameBox.x += x;
    nameBox.y += y;
}

void DialogCharacter::attach(AnimationPlayer* animationPlayer, WidgetManager* widgetManager) {
    player = animationPlayer;
    manager = widgetManager;
}

void DialogCharacter::playAnimation(int slot) {
    // An unattached character or a bad slot does nothing, and leaves its on-stage bits as they
    // were.
    if (!player || slot < 0 || slot >= SlotCount) return;
    for (int i = 0; i < SlotCount; ++i) {
        // For example, onStage 0b0011 means the entry and begin-talk animations are shown, and
        // both are removed here.
        if (!(onStage & (1u << i))) continue;
        if (Animation2D* shown = player->getAnimation(animationId(i)))
            if (manager) manager->remove(shown);
        onStage &= ~(1u << i);
    }
    const int animation = animationId(slot);
    player->loadAnimation(animation, animationPaths[slot]);
    onStage |= 1u << slot;
    // An animation that has run keeps its playing state; it starts over from its
    // first keyframe each time the character needs it again.
    player->stop(animation);
    // The animation is placed at the character's offset, so a repositioned character's portrait
    // moves with its boxes.
    player->playAt(animation, animation, offset.x, offset.y, manager);
    // The portraits fill the stage; they must never catch the continue button's clicks.
    if (Animation2D* shown = player->getAnimation(animation)) shown->setEnabled(false);
}

int DialogCharacter::animationLength(int slot) const {
    const Animation2D* animation = player ? player->getAnimation(animationId(slot)) : nullptr;
    // This gives 0 when unattached or unloaded, which turns the delays in talk and endTalk into
    // none.
    return animation ? animation->getLength() : 0;
}

void DialogCharacter::replaceTextAction(Action* action) {
    // Resetting the pointer deletes any unfinished fade, so a new line or an endTalk cuts the
    // previous fade short.
    textAction.reset(action);
    textAction->start(nullptr, 0);
}

void DialogCharacter::talk(const std::string& text, bool talkerChanged) {
    line = text;
    if (talkerChanged) playAnimation(BeginTalk);
    textAlpha = 0;
    // The line appears halfway through the mouth's first movement.
    auto* fade = new ActionSequence();
    fade->add(new Setter<int>(&textAlpha, 0));
    // With an 800 ms begin-talk animation, the text stays invisible for 400 ms and then rises from
    // 0 to 255 over 500 ms.
    fade->add(new ActionDelay(Duration(animationLength(BeginTalk) / 2)));
    fade->add(new RelIncrementator<int>(Duration(kTextFadeMs), &textAlpha, 255));
    replaceTextAction(fade);
}

void DialogCharacter::endTalk() {
    playAnimation(EndTalk);
    textAlpha = 255;
    // Here the fade out comes first, over 500 ms, and the delay of half the end-talk length
    // follows it.
    auto* fade = new ActionSequence();
    fade->add(new Setter<int>(&textAlpha, 255));
    fade->add(new RelIncrementator<int>(Duration(kTextFadeMs), &textAlpha, -255));
    fade->add(new ActionDelay(Duration(animationLength(EndTalk) / 2)));
    replaceTextAction(fade);
}

void DialogCharacter::update(int dt) {
    if (textAction) textAction->update(dt);
}
