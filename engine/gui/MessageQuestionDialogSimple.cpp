/*
 * Turns the message box into a yes/no question with two buttons side by side. A click and a Return
 * or Escape key both end in answerWith, which records the answer and hands over to the base
 * class's closing. Once the closing ends, closingFinished takes the box off the screen and only
 * then tells the listener.
 */
#include "engine/gui/MessageQuestionDialogSimple.h"

#include "engine/render/Texture.h"

MessageQuestionDialogSimple::MessageQuestionDialogSimple(const MessageDialogSettings& settings, int questionId,
                                                         MessageQuestionDialogListener* listener)
    : MessageDialogSimple(settings), questionId(questionId), questionListener(listener) {}

void MessageQuestionDialogSimple::createButtons() {
    // The pair is centred where a single button would stand.
    const int width = settings.buttonNormal ? settings.buttonNormal->getWidth() : 0;
    const Point first = firstButtonPosition();
    const bool placed = settings.buttonPosition.x < 0 || settings.buttonPosition.y < 0;
    // With settings left to the dialog, the No button moves left by half a button and half the
    // gap, so the pair is centred where a single button's middle would be: width 100, first.x 300
    // gives No at 240 and Yes at 360, spanning 240 to 460 with its middle at 350. With an explicit
    // position, No stands exactly there and Yes follows to its right.
    const int noX = placed ? first.x - width / 2 - buttonGap / 2 : first.x;
    addButton(No, settings.noCaption, Point(noX, first.y));
    addButton(Yes, settings.yesCaption, Point(noX + width + buttonGap, first.y));
}

void MessageQuestionDialogSimple::buttonEvent(int id, int kind) {
    // Only clicks count; enter, leave and press events, clicks after the first answer and ids
    // other than the two answer buttons are ignored.
    if (kind != ButtonClicked || closing || (id != No && id != Yes)) return;
    answerWith(id);
}

void MessageQuestionDialogSimple::answerKey(bool yes) { answerWith(yes ? Yes : No); }

void MessageQuestionDialogSimple::answerWith(int id) {
    answer = id;
    // The base class's result is set too, so getResult and getAnswer agree.
    result = id;
    closeOrRemove();
}

void MessageQuestionDialogSimple::closingFinished() {
    // The flag keeps the listener from hearing the same answer twice if the closing is reported
    // more than once.
    if (finished) return;
    finished = true;
    // Out of the screen first: the listener may open another question at once.
    removeFromScreen();
    if (questionListener) questionListener->questionAnswered(questionId, answer);
}
