#pragma once

#include "engine/gui/MessageDialogSimple.h"

// Hears the answer once the question box has closed and left the screen.
class MessageQuestionDialogListener {
public:
    virtual ~MessageQuestionDialogListener() = default;
    virtual void questionAnswered(int questionId, int answer) = 0;
};

// A message box with two answers: button 0 (no) and button 1 (yes). Return
// answers yes and Escape answers no.
class MessageQuestionDialogSimple final : public MessageDialogSimple {
public:
    enum Answer { No = 0, Yes = 1 };

    MessageQuestionDialogSimple(const MessageDialogSettings& settings, int questionId,
                                MessageQuestionDialogListener* listener);

    void buttonEvent(int id, int kind) override;

    int getQuestionId() const { return questionId; }
    int getAnswer() const { return answer; }

    // Gap between the two answer buttons.
    static constexpr int buttonGap = 20;

protected:
    void createButtons() override;
    void answerKey(bool yes) override;
    void closingFinished() override;

private:
    void answerWith(int id);

    int questionId;
    int answer = -1;
    MessageQuestionDialogListener* questionListener;
};
