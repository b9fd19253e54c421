/*
 * Reads a dialog XML file into a set of characters and a sequence of steps, then plays those steps
 * against time. load fills in the background texture, the sound id, the characters with this
 * dialog's repositions, and the steps, and attaches each character the steps use to the owner's
 * stage. update calls advanceTime every frame; it runs the characters' text fades and, unless the
 * dialog is paused, moves on once the step's time-out has passed or the continue button was
 * pressed. advance drives the character animations and talk or endTalk calls and tracks the
 * current talker. MyDialog passes the end to its listener with its tag.
 */
#include "game/story/Dialog.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>

#include "engine/app/GameApp.h"
#include "engine/audio/SfxContainer.h"
#include "engine/core/TextSubstitution.h"
#include "engine/render/GLTexture.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/XmlFile.h"
#include "engine/save/PlayerProfiles.h"
#include "game/story/DialogListener.h"

namespace {

// A missing element or attribute gives an empty string, so callers can dereference and compare the
// result without checking for null.
const char* textOf(const TiXmlElement* e, const char* attribute) {
    const char* value = e ? e->Attribute(attribute) : nullptr;
    return value ? value : "";
}

// An absent or non-numeric value reads as 0, because atoi of an empty string is 0.
int numberOf(const TiXmlElement* e, const char* attribute) { return std::atoi(textOf(e, attribute)); }

// Without an application or a label manager, the id itself is used as the text.
std::string labelText(const char* id) {
    LabelManager* labels = GameApp::instance() ? GameApp::instance()->getLabelManager() : nullptr;
    return labels ? labels->getLabel(id) : std::string(id);
}

// Any other element name gives None, and load keeps such a step as a step that does nothing.
int actionOf(const std::string& element) {
    if (element == "Enter") return DialogStep::Enter;
    if (element == "Talk") return DialogStep::Talk;
    if (element == "Leave") return DialogStep::Leave;
    return DialogStep::None;
}

}  // namespace

Dialog::Dialog(const std::string& path, AnimationPlayer& animationPlayer, DialogOwner* dialogOwner)
    : player(animationPlayer), owner(dialogOwner) {
    // Read here, so lines are filled in by this class's substitutePlayerName.
    load(path);
    // The sound plays once, after load, and only when the file named one.
    if (!soundId.empty()) SfxContainer::instance().play(soundId);
}

Dialog::~Dialog() = default;

void Dialog::load(const std::string& path) {
    TiXmlDocument doc;
    // A failed read or a root other than "Dialog" leaves the sequence empty, so the first advance
    // marks the dialog finished.
    if (!loadXmlDocument(doc, path)) return;
    const TiXmlElement* root = doc.RootElement();
    if (!root || root->ValueStr() != "Dialog") return;
    // The texture is registered in the pictures group under "DIALOG_BACKGROUND"; with an empty
    // file attribute there is no background, and the screen draws its tint instead.
    if (const TiXmlElement* e = root->FirstChildElement("Background"); e && *textOf(e, "file")) {
        background = new GLTexture(std::string(textOf(e, "file")));
        pictures.get().addTexture("DIALOG_BACKGROUND", background);
    }
    soundId = textOf(root->FirstChildElement("Sound"), "sfx");
    if (const TiXmlElement* e = root->FirstChildElement("Characters"); e && *textOf(e, "file"))
        characters.load(textOf(e, "file"));
    // Unknown character ids are skipped, and reposition shifts the boxes each time it is called,
    // so two entries for one id move them twice.
    if (const TiXmlElement* moves = root->FirstChildElement("Reposition"))
        for (const TiXmlElement* e = moves->FirstChildElement("Character"); e; e = e->NextSiblingElement("Character"))
            if (DialogCharacter* character = characters.find(numberOf(e, "id")))
                character->reposition(numberOf(e, "x"), numberOf(e, "y"));
    if (const TiXmlElement* script = root->FirstChildElement("Sequence")) {
        for (const TiXmlElement* e = script->FirstChildElement(); e; e = e->NextSiblingElement()) {
            DialogStep step;
            step.action = actionOf(e->ValueStr());
            const std::string how = textOf(e, "continue");
            // A step needs both a known action and a continue mode of "click" or "timeout";
            // anything else becomes None. A click step keeps the time-out DialogStep starts with.
            if (step.action != DialogStep::None && (how == "click" || how == "timeout")) {
                step.character = numberOf(e, "character");
                // A time-out below zero would never run out and hold the story
                // for ever; it ends the step at once instead.
                if (how == "timeout") step.timeout = std::max(0, numberOf(e, "timeout"));
            } else {
                step.action = DialogStep::None;
            }
            // Only Talk steps carry text: the label is looked up first, and the player name is put
            // in afterwards.
            if (step.action == DialogStep::Talk) {
                step.text = labelText(textOf(e, "textLabel"));
                substitutePlayerName(step.text);
            }
            sequence.add(step);
        }
    }
    // With no owner the stage is null, and the characters are attached all the same.
    WidgetManager* stage = owner ? owner->getDialogStage() : nullptr;
    // Only the characters the sequence uses are attached. The others keep a null player, so
    // playAnimation does nothing for them.
    for (int id : sequence.usedCharacters())
        if (DialogCharacter* character = characters.find(id)) character->attach(&player, stage);
}

void Dialog::substitutePlayerName(std::string& text) {
    // A line without '%' skips the profile lookup entirely.
    if (text.find('%') == std::string::npos) return;
    // Lines are content: they fill a placeholder, never act as a format. With
    // nobody playing, "%s" stays as written but "%%" still shows one sign.
    const PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
    if (profile)
        text = substituteText(text, {profile->name});
    else
        text = substituteText(text, nullptr, 0);
}

void Dialog::update(int dt, ScreenBase& screen) {
    (void)screen;
    advanceTime(dt);
}

void Dialog::advanceTime(int dt) {
    // The character fades run before the pause check, so a line keeps fading while the dialog is
    // paused or finished.
    for (const auto& entry : characters.all()) entry.second->update(dt);
    if (paused || finished) return;
    elapsed += dt;
    // With currentTimeout 3000 and 16 ms frames, the step ends on the frame that brings elapsed to
    // 3008. The initial 0 ends the empty first step on the first update.
    const bool timedOut = currentTimeout >= 0 && elapsed >= currentTimeout;
    const bool clicked = currentTimeout == DialogStep::kWaitForClick && !waitingForClick;
    if (!timedOut && !clicked) return;
    advance();
    // Resetting after the step is taken drops the overshoot, so each new step counts from zero.
    elapsed = 0;
}

void Dialog::continueClicked() {
    // A press while paused is dropped; otherwise the cleared flag is acted on by the next
    // advanceTime.
    if (!paused && waitingForClick) waitingForClick = false;
}

void Dialog::advance() {
    if (finished) return;
    const DialogStep* step = sequence.next();
    if (!step) {
        // finished is set before onFinished, so any later advance or update returns at once.
        finished = true;
        onFinished();
        return;
    }
    currentTimeout = step->timeout;
    if (currentTimeout == DialogStep::kWaitForClick) {
        waitingForClick = true;
        if (owner) owner->showContinueButton();
    }
    // A step by another character ends the previous talker's talk, even when that step is an Enter
    // or a Leave.
    if (currentTalker != -1 && currentTalker != step->character)
        if (DialogCharacter* previous = characters.find(currentTalker)) previous->endTalk();
    DialogCharacter* character = characters.find(step->character);
    switch (step->action) {
        case DialogStep::Enter:
            if (character) character->playAnimation(DialogCharacter::Entry);
            currentTalker = -1;
            break;
        case DialogStep::Talk:
            if (!character) {
                currentTalker = -1;
                break;
            }
            // A character speaking twice in a row does not replay its begin-talk animation.
            // lineCount grows only when a line was really given to a character.
            character->talk(step->text, currentTalker != step->character);
            currentTalker = step->character;
            ++lineCount;
            break;
        case DialogStep::Leave:
            if (character) character->playAnimation(DialogCharacter::Leave);
            currentTalker = -1;
            break;
        default:
            break;
    }
}

// The listener may be null, and the tag is only passed back to it.
MyDialog::MyDialog(DialogListener* dialogListener, const std::string& path, AnimationPlayer& player,
                   DialogOwner* owner, int dialogTag)
    : Dialog(path, player, owner), listener(dialogListener), tag(dialogTag) {}

void MyDialog::onFinished() {
    if (listener) listener->dialogFinished(tag);
}
