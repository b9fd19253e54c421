/*
 * Runs the potion bench. Each bottle button pours its liquid into a PotionMix, the flask is tinted
 * with the mix's color after every change, and the game is won when that color equals the color
 * derived from the variant's recipe. When the recipe asks for petals, the match instead swaps the
 * closed jar for an open jar button and disables the bottles. Pressing that jar starts a parallel
 * action that drives each channel of the mix toward full, and the action's end wins the game.
 * restart undoes the pours, the petals and the open jar, unless the game is won or leaving.
 */
#include "game/minigames/potion/MgPotionMixing.h"

#include "engine/app/GameApp.h"
#include "engine/audio/SfxContainer.h"
#include "engine/core/Alignment.h"
#include "engine/gui/ActiveFadingImageWidget.h"
#include "engine/gui/FadingImageWidget.h"
#include "engine/gui/ImageWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/TextLabelEx.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/potion/PotionRecipe.h"

namespace {
const char* const kPourSound = "MG_POTIONS_LIQUID";
const char* const kHelpWithoutTutorial = "MINIGAME_TUTORIAL_1_5";
// The id the petal action reports to actionFinished, so that the ends of other actions are
// ignored.
constexpr int kPetalsActionId = 0;

struct Placed {
    const char* id;
    int x, y;
};
// The order of this table sets each button's id (0, 1, 2), and pour passes that id to the mix as
// the liquid.
const Placed kBottles[3] = {{"MG_MIX_BOTTLE_RED", 475, 490}, {"MG_MIX_BOTTLE_GREEN", 662, 474},
                            {"MG_MIX_BOTTLE_BLUE", 820, 453}};
const Placed kTubes[3] = {{"MG_MIX_TUBE1", 247, 77}, {"MG_MIX_TUBE2", 280, 54}, {"MG_MIX_TUBE3", 280, 48}};
const Point kMainAt(165, 65);
const Point kFlaskAt(235, 231);
const Point kTargetAt(459, 253);
// The book is right-aligned at x 200: a 150-pixel-wide texture is drawn from x 50.
constexpr int kBookRight = 200, kBookTop = 100;
const Rect kPoemBox(12, 114, 193, 373);
const Point kJarAt(73, 630);
const Point kOpenJarAt(62, 601);
const Point kPetalsAt(242, 333);

struct VariantSetup {
    CatalogueName catalogue;
    const char* background;
    const char* tutorial;
    const char* poem;
};
// The plain variant's book names its recipe too, so the player never meets an empty page.
const VariantSetup kSetups[MgPotionMixing::kVariants] = {
    {CatalogueName::PotionMixing1, "MG_MIX1_BG", "", "POTIONS_V0"},
    {CatalogueName::PotionMixing2, "MG_MIX2_BG", "MINIGAME_TUTORIAL_1_5", "POTIONS_V1"},
    {CatalogueName::PotionMixing3, "MG_MIX3_BG", "MINIGAME_TUTORIAL_6_4", "POTIONS_V2"},
};

// Guards every kSetups lookup; with an unknown variant no resources, widgets or messages are set
// up.
bool knownVariant(int v) { return v >= 0 && v < MgPotionMixing::kVariants; }

// The poems are written line by line: each line is wrapped on its own, so a
// long one continues below instead of running off the page.
std::string wrapEachLine(Font* font, const std::string& text, int width) {
    if (!font) return text;
    std::string result, wrapped;
    size_t start = 0;
    // Using <= gives one last pass for the text after a trailing newline, so the newline is kept
    // and an empty text still makes a single pass.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        font->wrapText(text.substr(start, end - start), wrapped, width);
        // A newline goes back only between pieces, so n pieces are joined by n - 1 newlines.
        if (start > 0) result += '\n';
        result += wrapped;
        start = end + 1;
    }
    return result;
}
}  // namespace

MgPotionMixing::MgPotionMixing(int gameVariant, bool popWhenLeft, bool replay)
    : MiniGameBase(replay, popWhenLeft), variant(gameVariant), petalsToFinish(PotionRecipe::of(variant).petals) {
    // The three measures are copied and the target color is derived from them once; pour compares
    // the mix against this color.
    for (int i = 0; i < 3; ++i) recipe[i] = PotionRecipe::of(variant).measures[i];
    targetColor = PotionMix::ofRecipe(recipe[0], recipe[1], recipe[2]);
}

MgPotionMixing::~MgPotionMixing() = default;

void MgPotionMixing::loadResources() {
    MiniGameBase::loadResources();
    if (!knownVariant(variant)) return;
    registerCatalogue(CatalogueName::PotionMixing, *resources);
    registerCatalogue(kSetups[variant].catalogue, *resources);
    background = resources->getTexture(kSetups[variant].background);
}

void MgPotionMixing::createWidgets() {
    MiniGameBase::createWidgets();
    if (!knownVariant(variant)) return;
    auto texture = [this](const std::string& id) { return resources->getTexture(id); };

    for (int i = 0; i < 3; ++i) {
        const std::string id = kBottles[i].id;
        // The button's id is its index i, so a press arrives in buttonEvent with the liquid
        // number.
        auto* bottle = new StaticImageButton(texture(id + "_OVER"), texture(id + "_OVER"), this, texture(id), i);
        bottle->setPosition(kBottles[i].x, kBottles[i].y);
        addWidget(bottle);
        bottles.push_back(bottle);
    }
    mainImage = new ImageWidget(texture("MG_MIX_MAIN"), kMainAt.x, kMainAt.y, true);
    addWidget(mainImage);
    for (const Placed& t : kTubes) {
        auto* tube = new FadingImageWidget(texture(t.id), texture(std::string(t.id) + "_ACTIVE"), t.x, t.y);
        // The tubes take no input; they change only through the flash in pour.
        tube->setEnabled(false);
        addWidget(tube);
        tubes.push_back(tube);
    }
    flask = new ImageWidget(texture("MG_MIX_PLAYGROUND"), kFlaskAt.x, kFlaskAt.y, true);
    addWidget(flask);
    target = new ImageWidget(texture("MG_MIX_TARGET"), kTargetAt.x, kTargetAt.y, true);
    target->setColor(targetColor);
    addWidget(target);

    Texture* bookTexture = texture("MG_MIX_BOOK");
    // A missing texture gives a width of 0, so the book's left edge then falls at kBookRight.
    const int bookWidth = bookTexture ? bookTexture->getWidth() : 0;
    addWidget(new ImageWidget(bookTexture, kBookRight - bookWidth, kBookTop, true));
    // The poem font comes from the app's global resource manager, not this game's; without an app
    // or the font, wrapEachLine returns the poem unwrapped.
    ResourceManager* global = GameApp::instance() ? GameApp::instance()->getResourceManager() : nullptr;
    Font* poemFont = global ? global->getFont("FONT_POTIONS_POEM") : nullptr;
    auto* poem = new TextLabelEx(poemFont, wrapEachLine(poemFont, labelText(kSetups[variant].poem), kPoemBox.w),
                                 Color(0, 0, 0), Color(0, 0, 0, 0), AlignLeft, AlignMiddle, false);
    poem->setRect(kPoemBox);
    poem->setEnabled(false);
    addWidget(poem);

    // Only a recipe with petals shows the closed jar.
    if (petalsToFinish) showClosedJar();
    refreshFlask();
}

void MgPotionMixing::showClosedJar() {
    closedJar = new ImageWidget(resources->getTexture("MG_MIX3_JAR"), kJarAt.x, kJarAt.y, true);
    addWidget(closedJar);
}

void MgPotionMixing::onEntered() {
    if (!knownVariant(variant)) return;
    // A variant with a tutorial shows it and stops there; otherwise the general instructions are
    // only stored in message, not shown.
    if (*kSetups[variant].tutorial) {
        showMessage(labelText(kSetups[variant].tutorial));
        return;
    }
    // The plain bench opens without a tutorial, but help must still have
    // something to say: the bench's general instructions.
    message = labelText(kHelpWithoutTutorial);
}

void MgPotionMixing::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
}

StaticImageButton* MgPotionMixing::getBottle(int liquid) const {
    return liquid >= 0 && liquid < int(bottles.size()) ? bottles[size_t(liquid)] : nullptr;
}

// Reads the flask widget's tint when the widget exists, so a caller sees what is drawn; before the
// widgets exist it falls back to the mix.
Color MgPotionMixing::getFlaskColor() const { return flask ? flask->getColor() : mix.color(); }

void MgPotionMixing::refreshFlask() {
    if (flask) flask->setColor(mix.color());
}

void MgPotionMixing::setBottlesEnabled(bool on) {
    for (StaticImageButton* b : bottles) b->setEnabled(on);
}

void MgPotionMixing::buttonEvent(int id, int kind) {
    // Ids from Exit upward belong to the base game's buttons; lower ids are this bench's bottles
    // and its jar.
    if (id >= MiniGameButton::Exit) {
        MiniGameBase::buttonEvent(id, kind);
        return;
    }
    // Only presses count, and nothing is poured while leaving or after the win.
    if (kind != ButtonPressed || isLeaving() || won) return;
    if (id == Jar)
        pourThePetals();
    else
        pour(id);
}

void MgPotionMixing::pour(int liquid) {
    // A pour the mix refuses changes nothing: no flash, no sound, no check.
    if (!mix.pour(liquid)) return;
    // The tubes exist only once createWidgets has run for a known variant, hence the size check.
    if (liquid < int(tubes.size())) tubes[size_t(liquid)]->flash(kTubeFlashMs);
    SfxContainer::instance().play(kPourSound);
    refreshFlask();
    const Color now = mix.color();
    // An exact match on all four channels, alpha included, is required.
    const bool matched = now.r == targetColor.r && now.g == targetColor.g && now.b == targetColor.b &&
                         now.a == targetColor.a;
    if (!matched) return;
    // With petals the match only opens the jar; the win comes when the petal action finishes.
    if (petalsToFinish)
        openJar();
    else
        onWon();
}

void MgPotionMixing::openJar() {
    if (closedJar) safeRemoveWidget(closedJar);
    closedJar = nullptr;
    jarButton = new ActiveFadingImageWidget(resources->getTexture("MG_MIX3_JAR_OPEN"),
                                            resources->getTexture("MG_MIX3_JAR_OVER"), kOpenJarAt.x, kOpenJarAt.y,
                                            FadingImageWidget::defaultFadeLength, this, Jar);
    addWidget(jarButton);
    // The bottles are disabled so that no further pour can move the mix off the matched color
    // before the petals.
    setBottlesEnabled(false);
}

void MgPotionMixing::pourThePetals() {
    // The jar empties once: a second press would pour a second heap of petals.
    if (pourPetals || !jarButton) return;
    jarButton->setEnabled(false);
    petals = new ImageWidget(resources->getTexture("MG_MIX3_PETALS"), kPetalsAt.x, kPetalsAt.y, true);
    addWidget(petals);
    pourPetals = std::make_unique<ParalelAction>();
    // Each channel is handed the distance from its current value to PotionMix::kFull and the same
    // duration, so all three are driven toward full in step.
    pourPetals->add(new RelIncrementator<int>(Duration(kPetalsMs), &mix.red, PotionMix::kFull - mix.red));
    pourPetals->add(new RelIncrementator<int>(Duration(kPetalsMs), &mix.green, PotionMix::kFull - mix.green));
    pourPetals->add(new RelIncrementator<int>(Duration(kPetalsMs), &mix.blue, PotionMix::kFull - mix.blue));
    // Started with this game and kPetalsActionId, so actionFinished can recognise this action's
    // end.
    pourPetals->start(this, kPetalsActionId);
    refreshFlask();
}

void MgPotionMixing::onUpdate(int dt) {
    MiniGameBase::onUpdate(dt);
    if (!pourPetals) return;
    // The action advances only through this call, and the flask is tinted again to follow the
    // changing mix.
    pourPetals->update(dt);
    refreshFlask();
}

void MgPotionMixing::actionFinished(int id) {
    if (id != kPetalsActionId) return;
    // Kept until the next restart: it is still inside its own update here.
    onWon();
}

void MgPotionMixing::restart() {
    // A won or leaving game is left as it is.
    if (isLeaving() || won) return;
    // A running pour is stopped before it is destroyed; then the mix, the flask and the bottles go
    // back to their opening state.
    if (pourPetals) pourPetals->stop();
    pourPetals.reset();
    mix = PotionMix();
    refreshFlask();
    setBottlesEnabled(true);
    if (petals) safeRemoveWidget(petals);
    petals = nullptr;
    // The closed jar is rebuilt only when the open one was shown; before a match the closed jar is
    // still in place.
    if (jarButton) {
        safeRemoveWidget(jarButton);
        jarButton = nullptr;
        // Back where it stood at the start.
        showClosedJar();
    }
}
