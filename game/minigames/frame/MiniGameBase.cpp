/*
 * Builds the frame shared by every puzzle screen: the restart, exit and help buttons, mouse input,
 * messages and the way out. Leaving goes through leave or showMessage, which close the screen with
 * a result code. onLeft later receives that code and does one of three things: it opens the
 * message dialog, puts a fresh puzzle in place, or pops the puzzle and launches where it leads.
 * The flags leaving, messagePending, won and handedBack are shared by these methods; they make
 * each leave happen once and keep input off while a won or leaving board is shown. activate
 * re-enables input, and once the won message is closed it finishes the win by leaving with Exit.
 */
#include "game/minigames/frame/MiniGameBase.h"

#include "engine/app/GameApp.h"
#include "engine/app/MouseEvent.h"
#include "engine/core/Alignment.h"
#include "engine/gui/CountdownButton.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/Transition.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Image.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/flow/SubScreenCode.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "game/minigames/frame/MotionSubdivider.h"
#include "game/minigames/frame/PuzzleExits.h"

namespace {
// Light lettering on the dark wood of the standard buttons.
const Color buttonCaption(240, 222, 178);
// Screen limits in pixels that the exit and help buttons are aligned against; the exit button's
// left edge is kRightEdge minus its own width.
constexpr int kRightEdge = 1018;
constexpr int kBottomEdge = 762;

// A new transition of kFadeMs is built on every call, because showMessage swaps the leave fade for
// an empty transition and other paths put a fade back. FadeOutTransition is assigned to a
// FadeInTransition pointer, so it derives from it.
Transition* fade(bool in) {
    FadeInTransition* t = in ? new FadeInTransition : new FadeOutTransition;
    t->setLength(MiniGameBase::kFadeMs);
    return t;
}

// Null when there is no app, and then the textures and fonts looked up through it are null as
// well.
ResourceManager* globalResources() {
    GameApp* app = GameApp::instance();
    return app ? app->getResourceManager() : nullptr;
}

// A null widget counts as zero wide.
int widthOf(const Widget* w) { return w ? w->getRect().w : 0; }
}  // namespace

// Both fades are set here; showMessage later replaces the leave fade, and onLeft and the help
// button restore it.
MiniGameBase::MiniGameBase(bool replay, bool popWhenLeft)
    : ScreenBase(""), replayMode(replay), popOnLeave(popWhenLeft) {
    setEnterTransition(fade(true));
    setLeaveTransition(fade(false));
}

MiniGameBase::~MiniGameBase() = default;

std::string MiniGameBase::labelText(const std::string& id) {
    GameApp* app = GameApp::instance();
    LabelManager* labels = app ? app->getLabelManager() : nullptr;
    return labels ? labels->getLabel(id) : id;
}

void MiniGameBase::loadResources() { registerCatalogue(CatalogueName::MiniGameBase, *resources); }

// Only the story's exit becomes the counting skip button, with kSkipCount counts over kSkipMs.
// Every other id gets a plain button whose caption is centred across the button's whole rect,
// which is read after construction.
StaticImageButton* MiniGameBase::makeTextButton(int id, const std::string& caption) {
    ResourceManager* global = globalResources();
    Texture* normal = global ? global->getTexture("GTEX_BTN") : nullptr;
    Texture* over = global ? global->getTexture("GTEX_BTN_OVER") : nullptr;
    Font* font = global ? global->getFont("FONT_BTN_TEXT") : nullptr;
    StaticImageButton* button;
    if (id == MiniGameButton::Exit && !replayMode) {
        skipButton = new CountdownButton(over, over, this, normal, id, font, kSkipCount, kSkipMs, caption, buttonCaption);
        button = skipButton;
    } else {
        button = new StaticImageButton(over, over, this, normal, id);
        const Rect r = button->getRect();
        button->setLabel(font, caption, Rect(0, 0, r.w, r.h), AlignCentre, buttonCaption);
    }
    button->setRectangularHit(true);
    return button;
}

// Restart goes top-left, exit top-right and help bottom-left, each kMargin from its edges. For
// example, with an exit button 120 wide its left edge is 1018 - 120 = 898.
void MiniGameBase::createWidgets() {
    restartButton = makeTextButton(MiniGameButton::Restart, labelText("MSG_MG_RESTART"));
    restartButton->setPosition(kMargin, kMargin);
    addWidget(restartButton);

    StaticImageButton* exit =
        makeTextButton(MiniGameButton::Exit, labelText(replayMode ? "MSG_MG_CANCEL" : "MSG_MG_SKIP"));
    // In the story, cancelButton stays null and the exit is reached only through skipButton.
    if (replayMode) cancelButton = exit;
    exit->setPosition(kRightEdge - widthOf(exit), kMargin);
    addWidget(exit);

    // The help textures come from the puzzle's own catalogue registered in loadResources, while
    // the text buttons use the global resources.
    Texture* help = resources->getTexture("MG_BASE_BTN_HELP");
    Texture* helpOver = resources->getTexture("MG_BASE_BTN_HELP_OVER");
    helpButton = new StaticImageButton(helpOver, helpOver, this, help, MiniGameButton::Help);
    helpButton->setRectangularHit(true);
    helpButton->setPosition(kMargin, kBottomEdge - helpButton->getRect().h);
    addWidget(helpButton);
}

// Moves record the real end position and are split by MotionSubdivider before the widgets see
// them, so a fast sweep still crosses small targets. Clicks and other events pass through whole.
// Without a widget manager every event is dropped.
void MiniGameBase::handleEvent(MouseEvent& event) {
    if (!widgetManager) return;
    if (event.type != MouseEvent::Moved) {
        widgetManager->handleEvent(event);
        return;
    }
    lastMouseX = event.x;
    lastMouseY = event.y;
    MotionSubdivider::subdivide(event, [this](MouseEvent& part) { widgetManager->handleEvent(part); });
}

void MiniGameBase::activate(GameApp& app) {
    // A won board, or one on its way out, never takes input again: the player
    // must not go on playing behind the won message or during the fade.
    if (!won && !leaving && !messagePending) widgetManager->setInputEnabled(true);
    ScreenBase::activate(app);
    // Won, the puzzle goes once its message has been read, not before it is shown.
    if (won && !messagePending) leave(MiniGameCode::Exit);
}

// Only clicks count, and none once a leave has begun. Help reopens whatever message was last set
// and puts a fade back as the leave transition, in case showMessage left an empty one.
void MiniGameBase::buttonEvent(int id, int kind) {
    if (kind != ButtonClicked || leaving) return;
    switch (id) {
    case MiniGameButton::Exit:
        leave(MiniGameCode::Exit);
        break;
    case MiniGameButton::Restart:
        restart();
        break;
    case MiniGameButton::Help:
        showMessageDialog();
        setLeaveTransition(fade(false));
        break;
    default:
        break;
    }
}

// Leaves with code Restart (0); onLeft then asks createFresh for the replacement screen.
void MiniGameBase::restart() { leave(MiniGameCode::Restart); }

// won is set before the message goes up, so the activate that follows the dialog's closing leaves
// with Exit instead of re-enabling input.
void MiniGameBase::onWon() {
    won = true;
    showMessage(labelText("MINIGAME_WON"));
}

// The empty leave transition lets the close for the message happen without a fade. That close
// comes back through onLeft with ShowMessage, which opens the dialog.
void MiniGameBase::showMessage(const std::string& text) {
    // A message would turn a leave under way back into a pause.
    if (leaving) return;
    setLeaveTransition(new EmptyTransition);
    message = text;
    messagePending = true;
    close(MiniGameCode::ShowMessage, true);
}

// The dialog shows the current message text. Nothing is shown without an app, and the font stays
// null without global resources.
void MiniGameBase::showMessageDialog() {
    GameApp* app = GameApp::instance();
    if (!app) return;
    Font* font = nullptr;
    if (ResourceManager* global = globalResources()) font = global->getFont("FONT_DIALOGS_WHITE");
    app->launchState(new MiniGameMessageScreen(message, resources->getTexture("MG_BASE_BTN_OK"),
                                               resources->getTexture("MG_BASE_BTN_OK_OVER"), font));
}

// leaving is set before close, so buttonEvent, showMessage and activate all see it at once.
void MiniGameBase::leave(int result) {
    if (leaving) return;
    leaving = true;
    close(result, true);
}

// Edits queued during input are drawn here, once per update; dt is not used.
void MiniGameBase::onUpdate(int dt) {
    (void)dt;
    if (!paintQueue.empty()) paintQueue.replay();
}

// ShowMessage clears messagePending before launching the dialog, so the activate after the dialog
// closes can finish a win. A fade is restored for the eventual real leave. An explicit Leave keeps
// the screen's current resultCode; only a solve or skip over another screen reports Done.
void MiniGameBase::onLeft(int result) {
    switch (result) {
    case MiniGameCode::ShowMessage:
        messagePending = false;
        showMessageDialog();
        setLeaveTransition(fade(false));
        break;
    case MiniGameCode::Restart:
        if (MiniGameBase* fresh = createFresh()) handBack(std::unique_ptr<GameState>(fresh));
        break;
    case MiniGameCode::Leave:
    case MiniGameCode::ContinueStory:
    case MiniGameCode::Exit:
        // Solved or skipped over another screen: that screen goes on from here.
        if (popOnLeave && result != MiniGameCode::Leave) resultCode = SubScreenCode::Done;
        handBack(destinationFor(result));
        break;
    default:
        break;
    }
}

// popOnLeave is checked before replayMode, so a replayed puzzle shown over another screen also
// just returns to that screen.
std::unique_ptr<GameState> MiniGameBase::destinationFor(int result) const {
    // Over another screen: that screen simply resumes.
    if (popOnLeave) return nullptr;
    // A replayed puzzle never moves the story on, however it is left.
    PuzzleExits& exits = PuzzleExits::current();
    if (replayMode) return exits.replayMenu();
    // Solved or skipped, the story goes on; only an explicit leave stops it.
    if (result == MiniGameCode::Leave) return exits.mainMenu();
    return exits.nextStoryScreen();
}

// handedBack is set even when there is no app, so a later call never pops or launches. launchState
// receives the released pointer.
void MiniGameBase::handBack(std::unique_ptr<GameState> next) {
    if (handedBack) return;
    handedBack = true;
    GameApp* app = GameApp::instance();
    if (!app) return;
    // Only ever the puzzle itself is taken off the stack.
    if (app->topState() == this) app->popState();
    if (next) app->launchState(next.release());
}

// Alpha is summed over every pixel and divided once at the end. For example, a 10 x 10 image with
// every alpha 128 gives 100 - 12800 / 256 = 50. A null image gives 0.
int MiniGameBase::transparentArea(const Image* image) {
    if (!image) return 0;
    long long alphaSum = 0;
    for (int y = 0; y < image->getHeight(); ++y)
        for (int x = 0; x < image->getWidth(); ++x) alphaSum += image->getPixel(x, y).a;
    return int((long long)image->getWidth() * image->getHeight() - alphaSum / 256);
}
