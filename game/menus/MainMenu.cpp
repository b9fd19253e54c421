/*
 * The hub screen shows six buttons from kButtonRows, a greeting and the active profile's name over
 * an animated backdrop. buttonEvent either launches another screen on top or closes the menu with
 * a Result. onLeft then pops the menu and acts on that result: it starts or continues the story
 * through GameFlow, opens the puzzles or quits. Play may first ask one or two questions through a
 * MessageQuestionDialogSimple, and while a question is open every click on the menu is ignored.
 * refreshForProfiles keeps the name label and the input switch in step with the player register;
 * it runs on creation, on each activation outside Leaving and on entry.
 */
#include "game/menus/MainMenu.h"

#include "engine/app/GameApp.h"
#include "engine/core/Music.h"
#include "engine/gui/AnimationPlayer.h"
#include "engine/gui/MenuButton.h"
#include "engine/gui/TextLabel.h"
#include "engine/gui/Transition.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/SaveGame.h"
#include "game/CorvaneAndVoskApp.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/flow/GameFlow.h"
#include "game/journal/JournalScreen.h"
#include "game/menus/CreditsScreen.h"
#include "game/menus/MiniGamesMenu.h"
#include "game/menus/OptionsMenu.h"
#include "game/menus/PaperDialog.h"
#include "game/menus/PlayerProfilesMenu.h"

// Loaded under the BackgroundAnimation id in createWidgets and played at the top-left corner.
const char* const MainMenu::backgroundAnimationFile = "content/images/menus/mainmenu/Anim/MM.xml";

namespace {

struct ButtonRow {
    int id;
    const char* caption;
    int y;
};
// The ids skip 1, so lookups search this table instead of indexing by id. buttons[] follows the
// order of these rows.
const ButtonRow kButtonRows[MainMenu::buttonCount] = {
    {MainMenu::PlayButton, "LABEL_PLAY", 396},          {MainMenu::ProfilesButton, "LABEL_PLAYER_PROFILE", 451},
    {MainMenu::StorySoFarButton, "LABEL_STORY_SO_FAR", 506}, {MainMenu::OptionsButton, "LABEL_OPTIONS", 561},
    {MainMenu::PuzzlesButton, "LABEL_PUZZLES", 616},      {MainMenu::ExitButton, "LABEL_EXIT_GAME", 671},
};

// Above the backdrop's animation, whose sprites would otherwise take the clicks.
constexpr int buttonDepth = 50;
// The greeting sits on the name card of the backdrop, under the title.
const Rect greetingBox(24, 162, 460, 40);
// The name box sits just under the greeting box (162 + 40 = 202, then a 4-pixel gap to 206).
const Rect nameBox(24, 206, 460, 48);
const Color greetingInk(58, 40, 26);
const Color nameInk(120, 32, 28);
const char* const kMenuMusic = "MUSIC_MENU_THEME";

// A function-local static that holds one hook shared by every MainMenu. setNewGameReset sets it
// and startNewStory calls it when it is not empty.
std::function<void()>& newGameReset() {
    static std::function<void()> reset;
    return reset;
}

}  // namespace

MainMenu::MainMenu(const MenuContext& menuContext, int menuMode)
    : ScreenBase("MAIN_MENU"), context(menuContext), mode(menuMode),
      animationPlayer(std::make_unique<AnimationPlayer>(this)) {
    setEnterTransition(new FadeInTransition());
    setLeaveTransition(new FadeOutTransition());
}

// The backdrop's sprites come out of the widget manager before the player that owns them is
// destroyed. Nothing is removed when no widget manager was ever made.
MainMenu::~MainMenu() {
    // The backdrop's sprites live in the player; the widget manager must not keep them.
    if (widgetManager) animationPlayer->remove(BackgroundAnimation, widgetManager.get());
}

void MainMenu::setNewGameReset(std::function<void()> reset) { newGameReset() = std::move(reset); }

// A linear search of the six rows; -1 when no row has the id.
int MainMenu::buttonRow(int id) {
    for (const ButtonRow& row : kButtonRows)
        if (row.id == id) return row.y;
    return -1;
}

// Null before createWidgets has run, because buttons[] starts zeroed.
MenuButton* MainMenu::getButton(int id) const {
    for (int i = 0; i < buttonCount; ++i)
        if (kButtonRows[i].id == id) return buttons[i];
    return nullptr;
}

std::string MainMenu::label(const char* id) const { return PaperDialog::text(context.app.getLabelManager(), id); }

void MainMenu::loadResources() {
    registerCatalogue(CatalogueName::MainMenu, *resources);
    background = resources->getTexture("MENU_GUI_BG");
    buttonHighlight = resources->getTexture("MENU_GUI_BUTTON_OVER");
}

void MainMenu::createWidgets() {
    // The menu theme is restarted only when returning from the story. If the shared resource
    // manager or the music is missing, nothing plays.
    if (mode == BackFromStory)
        if (ResourceManager* shared = context.app.getResourceManager())
            if (Music* music = shared->getMusic(kMenuMusic)) music->play(-1);

    animationPlayer->loadAnimation(BackgroundAnimation, backgroundAnimationFile);
    // The sprites go into this screen's widget manager. buttonDepth keeps the buttons above them
    // so the buttons get the clicks.
    animationPlayer->playAt(BackgroundAnimation, 0, 0, 0, widgetManager.get());

    Font* normal = catalogueFont(CatalogueId::FONT_MENU_LABEL_NORMAL);
    Font* over = catalogueFont(CatalogueId::FONT_MENU_LABEL_OVER);
    for (int i = 0; i < buttonCount; ++i) {
        const ButtonRow& row = kButtonRows[i];
        auto* button = new MenuButton(label(row.caption), this, row.id, normal, over, buttonHighlight);
        const Rect r = button->getRect();
        // Each button keeps its own width and height but moves to buttonX, its row's y and depth
        // buttonDepth.
        button->setRect(Rect(buttonX, row.y, buttonDepth, r.w, r.h));
        buttons[i] = button;
        addWidget(button);
    }

    greetingLabel = new TextLabel(over, label("LABEL_WELCOME_INSPECTOR"), greetingInk, Color(0, 0, 0, 0));
    greetingLabel->setRect(greetingBox);
    greetingLabel->setAlign(TextLabel::Centred);
    addWidget(greetingLabel);
    nameLabel = new TextLabel(over, "", nameInk, Color(0, 0, 0, 0));
    nameLabel->setRect(nameBox);
    nameLabel->setAlign(TextLabel::Centred);
    addWidget(nameLabel);
    // Fills in the name at once and turns input off if the register is already empty.
    refreshForProfiles();
}

bool MainMenu::hasProfiles() const { return context.profiles.count() > 0; }

void MainMenu::refreshForProfiles() {
    if (nameLabel) {
        const PlayerProfile* active = context.profiles.activeProfile();
        nameLabel->setText(active ? active->name : std::string());
    }
    // While no profile exists, the whole widget manager ignores input.
    if (widgetManager) widgetManager->setInputEnabled(hasProfiles());
}

// Runs again when the menu becomes the top state, for example after a profiles screen pops. While
// the menu is fading out, the profile refresh is skipped.
void MainMenu::activate(GameApp& app) {
    ScreenBase::activate(app);
    // Back from the profiles: the greeting names whoever is now playing.
    if (phase != Leaving) refreshForProfiles();
}

void MainMenu::onEntered() {
    refreshForProfiles();
    // Every time the menu is entered with an empty register, it opens the profiles menu in its
    // first-time form (true).
    if (!hasProfiles()) (new PlayerProfilesMenu(context, true))->launch(context.app);
}

void MainMenu::buttonEvent(int id, int kind) {
    // Ignores other button events, clicks during the fade-out and any click while a question is
    // open.
    if (kind != ButtonClicked || phase == Leaving || question) return;
    switch (id) {
    case PlayButton: {
        // There are three outcomes: with no active profile, choose one; with a story not yet
        // started, begin it; otherwise ask whether to resume.
        const PlayerProfile* active = context.profiles.activeProfile();
        // Nobody chosen (the active detective was struck off): choose first.
        if (!active) (new PlayerProfilesMenu(context, false))->launch(context.app);
        else if (!active->gameStarted) close(NewStory);
        else ask("MESSAGE_RESUME", ResumeQuestion);
        break;
    }
    case OptionsButton: {
        // The options menu is given a callback that launches the credits screen on the same
        // application.
        GameApp& app = context.app;
        (new OptionsMenu(app, context.display, [&app] { (new CreditsScreen(app))->launch(app); }))->launch(app);
        break;
    }
    case ExitButton: launchQuit(); break;
    case ProfilesButton: (new PlayerProfilesMenu(context, false))->launch(context.app); break;
    case StorySoFarButton: (new JournalScreen(4, -1, true))->launch(context.app); break;
    // onLeft opens the puzzles menu on page 1, but that menu uses the active profile's remembered
    // page when there is one.
    case PuzzlesButton: close(ToPuzzles); break;
    default: break;
    }
}

void MainMenu::launchQuit() {
    // The game asks its own question (and asks it only once); without the game
    // there is nobody to ask and the menu simply leaves.
    if (CorvaneAndVoskApp* game = CorvaneAndVoskApp::gameInstance()) game->onQuitRequest();
    else close(QuitGame);
}

// buttonEvent refuses clicks while question is set, so only one box is open at a time.
void MainMenu::ask(const char* labelId, int questionId) {
    questionSettings = PaperDialog::question(context.app.getLabelManager(), labelId);
    question = new MessageQuestionDialogSimple(questionSettings, questionId, this);
    addWidget(question);
}

void MainMenu::questionAnswered(int questionId, int answer) {
    // The box removes itself once it has told us.
    question = nullptr;
    // Resume "yes" continues the story and "no" asks about restarting. Restart "yes" begins a new
    // story, and restart "no" leaves the menu open with no box.
    const bool yes = answer == MessageQuestionDialogSimple::Yes;
    if (questionId == ResumeQuestion) {
        if (yes) close(ContinueStory);
        else ask("MESSAGE_RESTART", RestartQuestion);
    } else if (questionId == RestartQuestion && yes) {
        close(NewStory);
    }
}

void MainMenu::animationFinished(int animationId) { (void)animationId; }

// The order is: clear the profile, reset the flow, run the extra hook, then save, so the store
// holds the fresh start.
void MainMenu::startNewStory() {
    if (PlayerProfile* active = context.profiles.activeProfile()) {
        active->resetProgress();
        active->gameStarted = true;
    }
    GameFlow::instance().startNewGame();
    if (newGameReset()) newGameReset()();
    // The started flag and the cleared progress outlive a crash in the first step.
    if (SaveGame* store = context.app.getSaveGame()) store->save();
}

void MainMenu::onLeft(int result) {
    GameApp& app = context.app;
    // Pops only if the menu is still on top, so a state already pushed above it survives.
    if (app.topState() == this) app.popState();
    switch (result) {
    // After the reset, a new story falls through to the same advance as continuing.
    case NewStory: startNewStory(); [[fallthrough]];
    case ContinueStory:
        // A step that cannot be shown yet leads back to a menu rather than to nothing.
        if (std::unique_ptr<GameState> next = GameFlow::instance().advanceOrMainMenu(false))
            app.launchState(next.release());
        break;
    case ToPuzzles: app.launchState(new MiniGamesMenu(1, context.profiles)); break;
    // Quitting goes to the application only once this menu has faded out and been popped.
    case QuitGame: app.requestQuit(); break;
    default: break;
    }
}

void MainMenu::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
}
