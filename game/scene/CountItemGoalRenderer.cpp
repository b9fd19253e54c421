/*
 * Builds one line of text by using the first goal's name as a format and filling in the number of
 * items still to find on each setItems call. The same call enables the renderer of every given
 * item, so each one can be pressed.
 */
#include "game/scene/CountItemGoalRenderer.h"

#include "engine/core/TextSubstitution.h"
#include "engine/render/Font.h"
#include "game/scene/ItemRenderer.h"
#include "game/scene/LiveItem.h"

CountItemGoalRenderer::CountItemGoalRenderer(const CollectGroup& goals, Texture* panel, Font* font,
                                             const LabelManager* labels)
    : ItemGoalRenderer(goals, panel, font, labels) {
    // With no goals the format is left empty.
    if (!this->goals.rules.empty()) format = goalName(this->goals.rules.front());
}

void CountItemGoalRenderer::setItems(const std::vector<LiveItem*>& toFind) {
    remaining = int(toFind.size());
    for (LiveItem* entry : toFind)
        if (entry && entry->renderer) entry->renderer->setEnabled(true);
    // The format is content text: filled in safely, never handed to printf.
    text = substituteText(format, {remaining});
}

void CountItemGoalRenderer::drawGoals(Graphics& g) {
    // The text is fitted into the renderer's whole rect, starting at its top-left corner.
    if (font) font->drawTextInRect(g, Rect(0, 0, rect.w, rect.h), text, ink, 2, 2, false);
}
