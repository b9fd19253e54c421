/*
 * Plays the intro described by an XML settings file: load reads the paths and durations,
 * loadResources turns them into textures and sounds, and createWidgets starts timed actions that
 * write into pictureAlphas, textAlphas and fogOffset, which onUpdate advances and the draw methods
 * read. The end timer or a click closes the screen with kMainMenuMode, and onLeft stops the
 * sounds, pops the screen and launches the main menu.
 */
#include "game/story/IntroScreen.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/app/GameApp.h"
#include "engine/audio/MixSound.h"
#include "engine/core/Alignment.h"
#include "engine/core/LogicalSize.h"
#include "engine/gui/Transition.h"
#include "engine/render/Font.h"
#include "engine/render/GLTexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/XmlFile.h"
#include "game/CorvaneAndVoskApp.h"

namespace {

constexpr int kMinMs = 1000;
constexpr int kMaxMs = 10 * 60 * 1000;
constexpr int kPictureFadeMs = 1500;
constexpr int kTextFadeMs = 700;
// How far the fog drifts over the whole intro, in pixels.
constexpr int kFogDrift = 400;
constexpr int kEndTimer = 1;
const Color kTextColour(240, 227, 198);
const char* const kFont = "FONT_DIALOGS_WHITE";

// Gives an empty string when the parent, the child or its path attribute is missing; loadResources
// skips empty paths.
const char* pathOf(const TiXmlElement* parent, const char* child) {
    const TiXmlElement* e = parent ? parent->FirstChildElement(child) : nullptr;
    const char* path = e ? e->Attribute("path") : nullptr;
    return path ? path : "";
}

// Seconds as the C library reads them, to whole milliseconds inside the limits;
// text that is no number, NaN and infinities give the lower limit.
int millisecondsOf(const TiXmlElement* parent, const char* child) {
    const TiXmlElement* e = parent ? parent->FirstChildElement(child) : nullptr;
    const char* text = e ? e->Attribute("seconds") : nullptr;
    // A missing child or attribute reads as zero, so it gives kMinMs, not the struct's initial
    // values. Example: "2.3456" gives 2345.6, rounded to 2346; "0.5" or "-3" gives 1000.
    const double seconds = text ? std::strtod(text, nullptr) : 0.0;
    if (!(seconds * 1000.0 >= kMinMs)) return kMinMs;
    if (seconds * 1000.0 > kMaxMs) return kMaxMs;
    return int(std::lround(seconds * 1000.0));
}

}  // namespace

bool IntroSettings::load(const std::string& path) {
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return false;
    const TiXmlElement* root = doc.RootElement();
    if (!root || std::string(root->Value()) != "IntroSettings") return false;
    const TiXmlElement* parts = root->FirstChildElement("BackgroundParts");
    const TiXmlElement* timings = root->FirstChildElement("Timings");
    const TiXmlElement* sounds = root->FirstChildElement("Sounds");
    if (!parts || !timings || !sounds) return false;

    // Cleared only after the three sections are found, so a failed load leaves the earlier values
    // in place; parts with an empty path are dropped.
    backgroundParts.clear();
    for (const TiXmlElement* p = parts->FirstChildElement("Part"); p; p = p->NextSiblingElement("Part"))
        if (const char* file = p->Attribute("path"); file && *file) backgroundParts.push_back(file);
    totalMs = millisecondsOf(timings, "TotalDuration");
    singleTextMs = millisecondsOf(timings, "SingleTextDuration");
    loopSfxPath = pathOf(sounds, "LoopSfx");
    voiceOverPath = pathOf(sounds, "VoiceOver");
    fogPath = pathOf(root, "Fog");
    return true;
}

IntroScreen::IntroScreen(const std::string& settingsFile) : ScreenBase("INTRO") {
    // The result is not checked: on failure the settings keep their initial values, so the intro
    // is black behind the texts, with no fog or sound, for the initial totalMs.
    settings.load(settingsFile);
    setEnterTransition(new FadeInTransition());
    setLeaveTransition(new FadeOutTransition());
}

Rect IntroScreen::textBox() { return Rect(132, 590, 760, 130); }

void IntroScreen::loadResources() {
    for (size_t i = 0; i < settings.backgroundParts.size(); ++i) {
        auto* texture = new GLTexture(settings.backgroundParts[i]);
        // Registered even when empty; the key numbers the settings entry, not the position in
        // pictures.
        resources->addTexture("INTRO_PART_" + std::to_string(i), texture);
        // A picture that did not load is left out rather than drawn empty.
        if (texture->getWidth() > 0) pictures.push_back(texture);
    }
    // One alpha per picture that loaded; startActions keeps pointers into this vector, so it must
    // not be resized after that.
    pictureAlphas.assign(pictures.size(), 0);
    if (!settings.fogPath.empty()) {
        auto* texture = new GLTexture(settings.fogPath);
        resources->addTexture("INTRO_FOG", texture);
        if (texture->getWidth() > 0) fog = texture;
    }
    if (!settings.loopSfxPath.empty()) resources->addSound("INTRO_LOOP", new MixSound(settings.loopSfxPath));
    if (!settings.voiceOverPath.empty()) resources->addSound("INTRO_VO", new MixSound(settings.voiceOverPath));
    loop = resources->getSound("INTRO_LOOP");
    voiceOver = resources->getSound("INTRO_VO");

    GameApp* app = GameApp::instance();
    font = app->getResourceManager()->getFont(kFont);
    const char* const ids[kTextCount] = {"INTRO_TEXT_1", "INTRO_TEXT_2", "INTRO_TEXT_3"};
    for (int i = 0; i < kTextCount; ++i) texts[i] = app->getLabelManager()->getLabel(ids[i]);
}

void IntroScreen::createWidgets() {
    startActions();
    if (loop) loop->play(-1);
    if (voiceOver) voiceOver->play(0);
}

void IntroScreen::startActions() {
    const int total = settings.totalMs;
    // The first picture is there from the start; each next one fades over the last.
    if (!pictures.empty()) {
        // Example: 20000 ms and four pictures give slot 5000; picture 1 waits 4250 ms and is fully
        // shown at 5750, so each cross-fade is centred on its slot boundary. A wait that would be
        // negative becomes zero.
        const int slot = total / int(pictures.size());
        pictureAlphas[0] = 255;
        for (size_t i = 1; i < pictures.size(); ++i) {
            auto* fadeIn = new ActionSequence();
            fadeIn->add(new ActionDelay(Duration(std::max(0, int(i) * slot - kPictureFadeMs / 2))));
            fadeIn->add(new RelIncrementator<int>(Duration(kPictureFadeMs), &pictureAlphas[i], 255));
            actions.push_back(fadeIn);
        }
    }
    // Each text has a third of the intro and stays at most its own duration.
    const int textSlot = total / kTextCount;
    // Example: 20000 ms gives textSlot 6666 and shown 6000, fade 700; text i waits i*6666 + 333
    // ms, fades in for 700, holds 4600, fades out for 700 and ends inside its own slot. Fade is at
    // most half of shown, so the hold never goes negative.
    const int shown = std::min(settings.singleTextMs, textSlot);
    const int fade = std::min(kTextFadeMs, shown / 2);
    for (int i = 0; i < kTextCount; ++i) {
        auto* text = new ActionSequence();
        text->add(new ActionDelay(Duration(i * textSlot + (textSlot - shown) / 2)));
        text->add(new RelIncrementator<int>(Duration(fade), &textAlphas[i], 255));
        text->add(new ActionDelay(Duration(shown - 2 * fade)));
        text->add(new RelDecrementator<int>(Duration(fade), &textAlphas[i], 255));
        actions.push_back(text);
    }
    actions.push_back(new RelIncrementator<int>(Duration(total), &fogOffset, kFogDrift));
    for (Action* action : actions) action->start(nullptr, 0);
    // Started apart from the others, after the loop, so it alone gets this screen as listener and
    // kEndTimer as id; being in actions, onUpdate advances it with the rest.
    auto* end = new ActionDelay(Duration(total));
    actions.push_back(end);
    end->start(this, kEndTimer);
}

void IntroScreen::onUpdate(int dt) { actions.update(dt); }

void IntroScreen::actionFinished(int id) {
    // The phase check stops a second close when a click has already started the leaving.
    if (id == kEndTimer && phase != Leaving) close(kMainMenuMode, true);
}

void IntroScreen::mousePressed(MouseEvent&) {
    if (phase != Leaving) close(kMainMenuMode, true);
}

void IntroScreen::drawBackground(Graphics& g) {
    // Pictures under a fully shown one are hidden: drawing them would only cost fill rate.
    size_t first = pictures.size();
    while (first > 0 && pictureAlphas[first - 1] < 255) --first;
    // first ends one past the topmost fully shown picture. Example: alphas 255, 255, 120, 0 give
    // first 2, so drawing starts at picture 1 and picture 0 is skipped; with none fully shown the
    // screen is filled black first.
    if (first == 0) g.fillRect(0, 0, LogicalSize::width, LogicalSize::height, Color(0, 0, 0));
    for (size_t i = first > 0 ? first - 1 : 0; i < pictures.size(); ++i) {
        const int alpha = std::clamp(pictureAlphas[i], 0, 255);
        if (alpha > 0) g.drawImage(0, 0, pictures[i], Color(255, 255, 255, uint8_t(alpha)));
    }
    if (fog) {
        // Two copies side by side, so the drift never shows an edge.
        const int w = fog->getWidth();
        // fog is only set when its width is positive, so the modulo never divides by zero; an
        // offset of 350 on a 300-pixel fog gives x = -50.
        const int x = -(fogOffset % w);
        g.drawImage(x, LogicalSize::height - fog->getHeight(), fog, Color::white);
        g.drawImage(x + w, LogicalSize::height - fog->getHeight(), fog, Color::white);
    }
}

void IntroScreen::drawForeground(Graphics& g) {
    if (!font) return;
    const Rect box = textBox();
    for (int i = 0; i < kTextCount; ++i) {
        // The band drawn below is three fifths as opaque as the text, 153 at full.
        const int alpha = std::clamp(textAlphas[i], 0, 255);
        if (alpha == 0) continue;
        // A dark band keeps the text readable over any picture.
        g.fillRect(0, box.y - 20, LogicalSize::width, box.h + 40, Color(10, 8, 6, uint8_t(alpha * 3 / 5)));
        font->drawTextInRect(g, box, texts[i], Color(kTextColour.r, kTextColour.g, kTextColour.b, uint8_t(alpha)),
                             AlignCentre, AlignMiddle, true);
    }
}

void IntroScreen::stopSounds() {
    if (loop) loop->stop();
    if (voiceOver) voiceOver->stop();
}

void IntroScreen::onLeft(int result) {
    stopSounds();
    GameApp* app = GameApp::instance();
    app->popState();
    // The result is kMainMenuMode on both closing paths; the main menu is launched only if it
    // could be made.
    if (std::unique_ptr<GameState> menu = CorvaneAndVoskApp::createMainMenu(result)) app->launchState(menu.release());
}
