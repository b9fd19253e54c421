/*
 * Hands out script steps once each, in order, recording every non-negative character they name.
 */
#include "game/story/DialogSequence.h"

void DialogSequence::add(const DialogStep& step) {
    steps.push_back(step);
    if (step.character >= 0) characters.insert(step.character);
}

const DialogStep* DialogSequence::next() {
    if (nextIndex >= steps.size()) return nullptr;
    return &steps[nextIndex++];
}
