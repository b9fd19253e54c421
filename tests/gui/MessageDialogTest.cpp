// Message and question boxes over a screen, driven by event scripts: what the
// listener hears and when, where the buttons go, keys, double answers and
// animation files that are missing or broken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/MessageQuestionDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "tests/gui/WidgetDoubles.h"

namespace {

constexpr uint32_t held = MouseEvent::Left;
// The test animations last 300 ms (opening) and 200 ms (closing); the player
// reports an end a few frame steps after the length.
constexpr int openDone = 500;
constexpr int closeDone = 400;
// SDL 1.2 key symbols.
constexpr uint32_t keyReturn = 13, keyEscape = 27, keyPadEnter = 271, keySpace = 32;

std::string dialogFile(const std::string& name) {
    const char* root = std::getenv("CV_TEST_DATA");
    return std::string(root && *root ? root : "tests/data") + "/dialogs/" + name;
}

// Hears both kinds of box and notes whether the box was still on the screen.
class AnswerLog final : public MessageDialogListener, public MessageQuestionDialogListener {
public:
    explicit AnswerLog(CallLog& out) : log(out) {}
    void messageDialogClosed(int dialogId, int result) override {
        log.push_back("closed " + std::to_string(dialogId) + "," + std::to_string(result) + where());
    }
    void questionAnswered(int questionId, int answer) override {
        log.push_back("answered " + std::to_string(questionId) + "," + std::to_string(answer) + where());
    }
    WidgetManager* manager = nullptr;
    const Widget* dialog = nullptr;

private:
    std::string where() const { return manager && manager->contains(dialog) ? " on screen" : " gone"; }
    CallLog& log;
};

class Dialogs : public WidgetStage {
protected:
    Dialogs() {
        settings.openAnimation = dialogFile("open-bare.xml");    // 300 ms
        settings.closeAnimation = dialogFile("close-bare.xml");  // 200 ms
        settings.anchor = Point(262, 234);
        settings.buttonNormal = &normal;
        settings.buttonOver = &over;
        settings.buttonPressed = &down;
        settings.listener = &answers;
        settings.dialogId = 7;
        answers.manager = screen->getWidgetManager();
    }

    template <class D>
    D* show(D* dialog) {
        answers.dialog = dialog;
        screen->addWidget(dialog);
        return dialog;
    }
    MessageDialogSimple* message() { return show(new MessageDialogSimple(settings)); }
    MessageQuestionDialogSimple* question() { return show(new MessageQuestionDialogSimple(settings, 3, &answers)); }

    void step(int ms) {
        for (; ms > 0; ms -= 50) screen->update(50);
    }
    void click(int x, int y) {
        send(MouseEvent::Moved, x, y);
        send(MouseEvent::Pressed, x, y, held);
        send(MouseEvent::Released, x, y, held);
    }
    void clickButton(const MessageDialogSimple& d, size_t index) {
        ASSERT_LT(index, d.getButtons().size());
        const Rect r = d.getButtons()[index]->getRect();
        click(r.x + 5, r.y + 5);
    }
    void key(uint32_t symbol) {
        KeyEvent e;
        e.key = symbol;
        screen->handleKeyEvent(e);
    }
    bool onScreen(const Widget* w) { return screen->getWidgetManager()->contains(w); }

    CallLog answerLog;
    AnswerLog answers{answerLog};
    PixelTexture normal{"normal", 100, 40};
    PixelTexture over{"over", 100, 40};
    PixelTexture down{"down", 100, 40};
    MessageDialogSettings settings;
};

// The simple box tells its listener and then leaves; the question box leaves
// and then answers. Either way, only after the closing animation has played.
TEST_F(Dialogs, ListenerHearsTheAnswerOnlyAfterTheClosingAnimationInTheOrderOfItsKind) {
    struct Case {
        bool question;
        std::string heard;
    };
    for (const Case& c : {Case{false, "closed 7,1 on screen"}, Case{true, "answered 3,1 gone"}}) {
        SCOPED_TRACE(c.question ? "question" : "message");
        answerLog.clear();
        MessageDialogSimple* d = c.question ? static_cast<MessageDialogSimple*>(question()) : message();
        EXPECT_TRUE(d->getButtons().empty()) << "no button before the opening animation has ended";
        step(openDone);
        ASSERT_TRUE(d->isContentShown());
        clickButton(*d, c.question ? 1 : 0);
        EXPECT_TRUE(d->isClosing());
        EXPECT_TRUE(d->getButtons().empty());
        step(150);
        EXPECT_TRUE(answerLog.empty()) << "told before the closing animation ended";
        step(closeDone - 150);
        EXPECT_EQ(answerLog, CallLog{c.heard});
        EXPECT_FALSE(onScreen(d));
        step(50);  // the screen deletes it
    }
}

// While the box is up nothing beneath it hears a click, buttons or not.
TEST_F(Dialogs, ClicksOutsideTheButtonsReachNothingBeneath) {
    bool clicked = false;
    auto* beneath = new ClickButton(log, "beneath", Rect(10, 10, 50, 50));
    beneath->onClick = [&] { clicked = true; };
    screen->addWidget(beneath);
    MessageQuestionDialogSimple* d = question();
    click(20, 20);  // during the opening animation
    step(openDone);
    click(20, 20);
    click(1000, 700);
    EXPECT_FALSE(clicked);
    EXPECT_TRUE(only(screenLog, "s background").empty());
    EXPECT_TRUE(answerLog.empty());
    EXPECT_TRUE(d->isContentShown());
}

// Left to the box, a 100 pixel button stands at x 507 whatever the anchor, and
// at y 344 + anchor y / 2; a position in the settings is kept.
TEST_F(Dialogs, ButtonPlacementFollowsTheAnchorUnlessTheSettingsGiveIt) {
    struct Case {
        Point anchor, given, expected;
    };
    const Case cases[] = {
        {{0, 0}, {-1, -1}, {507, 344}},       {{262, 234}, {-1, -1}, {507, 461}},
        {{101, 501}, {-1, -1}, {507, 594}},   {{101, 501}, {-1, 20}, {507, 594}},
        {{101, 501}, {30, 40}, {30, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.anchor.x) + "," + std::to_string(c.anchor.y));
        settings.anchor = c.anchor;
        settings.buttonPosition = c.given;
        MessageDialogSimple* d = message();
        step(openDone);
        ASSERT_EQ(d->getButtons().size(), 1u);
        const Rect r = d->getButtons()[0]->getRect();
        EXPECT_EQ(Point(r.x, r.y), c.expected);
        screen->removeWidget(d);
    }
}

// The answer pair sits side by side, no on the left, centred where the single
// button would stand.
TEST_F(Dialogs, QuestionButtonsStandSideBySideWithNoOnTheLeft) {
    MessageQuestionDialogSimple* d = question();
    step(openDone);
    ASSERT_EQ(d->getButtons().size(), 2u);
    const Rect no = d->getButtons()[0]->getRect();
    const Rect yes = d->getButtons()[1]->getRect();
    EXPECT_EQ(d->getButtons()[0]->getId(), 0);
    EXPECT_EQ(d->getButtons()[1]->getId(), 1);
    EXPECT_EQ(no.y, yes.y);
    EXPECT_EQ(yes.x - (no.x + no.w), MessageQuestionDialogSimple::buttonGap);
    EXPECT_EQ((no.x + yes.x + yes.w) / 2, 507 + 50);
}

// Return answers yes, Escape no; a message box takes either as OK. Keys before
// the buttons exist do nothing.
TEST_F(Dialogs, ReturnAnswersYesAndEscapeNo) {
    struct Case {
        bool question;
        uint32_t key;
        std::string heard;
    };
    const Case cases[] = {
        {true, keyReturn, "answered 3,1 gone"},  {true, keyPadEnter, "answered 3,1 gone"},
        {true, keyEscape, "answered 3,0 gone"},  {true, keySpace, ""},
        {false, keyReturn, "closed 7,1 on screen"}, {false, keyEscape, "closed 7,1 on screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + (c.question ? " question" : " message"));
        answerLog.clear();
        MessageDialogSimple* d = c.question ? static_cast<MessageDialogSimple*>(question()) : message();
        key(c.key);
        step(openDone);
        EXPECT_FALSE(d->isClosing()) << "a key before the buttons answered";
        key(c.key);
        step(closeDone);
        EXPECT_EQ(answerLog, c.heard.empty() ? CallLog{} : CallLog{c.heard});
        if (onScreen(d)) screen->removeWidget(d);
        step(50);
    }
}

// Clicks and keys after the first answer, in the same frame or during the
// closing animation, change nothing: the listener hears one answer.
TEST_F(Dialogs, SecondAnswerDuringTheClosingAnimationIsIgnored) {
    MessageQuestionDialogSimple* d = question();
    step(openDone);
    const Rect yes = d->getButtons()[1]->getRect();
    const Rect no = d->getButtons()[0]->getRect();
    click(yes.x + 5, yes.y + 5);
    click(yes.x + 5, yes.y + 5);  // same frame
    step(50);
    click(no.x + 5, no.y + 5);
    key(keyEscape);
    step(50);
    click(yes.x + 5, yes.y + 5);
    step(openDone);
    EXPECT_EQ(answerLog, CallLog{"answered 3,1 gone"});
}

// A box whose animation files cannot be read still works: it appears at once
// and, once answered, goes at the next update.
TEST_F(Dialogs, MissingOrBrokenAnimationsOnlySkipTheAnimation) {
    for (const char* file : {"no-such-file.xml", "broken.xml"}) {
        SCOPED_TRACE(file);
        answerLog.clear();
        settings.openAnimation = settings.closeAnimation = dialogFile(file);
        MessageQuestionDialogSimple* d = question();
        ASSERT_TRUE(d->isContentShown());
        clickButton(*d, 0);
        EXPECT_TRUE(answerLog.empty());
        step(50);
        EXPECT_EQ(answerLog, CallLog{"answered 3,0 gone"});
        step(50);
    }
}

// A box taken away by its screen while open takes its buttons with it, so no
// click can reach a button whose dialog is gone.
TEST_F(Dialogs, BoxRemovedWhileOpenTakesItsButtonsAlong) {
    MessageQuestionDialogSimple* d = question();
    step(openDone);
    const Rect yes = d->getButtons()[1]->getRect();
    const size_t before = screen->getWidgets().size();
    screen->removeWidget(d);
    step(50);
    EXPECT_EQ(screen->getWidgets().size(), before - 3);
    click(yes.x + 5, yes.y + 5);
    step(openDone);
    EXPECT_TRUE(answerLog.empty());
}

}  // namespace
