/*
 * Draws one findable item, tinted with its definition's colour and its own alpha, optionally
 * scaled about its centre and overlaid with a highlight picture. setState starts either a
 * highlight action or, on a press, the collect. Collecting tells the owner of the click, disables
 * the item, raises it to the top layer and fades its alpha to zero. When that fade ends, the item
 * is moved to collected and the owner is told this renderer is finished.
 */
#include "game/scene/CollectableItemRenderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "game/scene/ItemDefinition.h"
#include "game/scene/ItemRendererOwner.h"
#include "game/scene/LiveItem.h"

CollectableItemRenderer::CollectableItemRenderer(LiveItem* entry)
    : TexItemRenderer(entry), alpha(getItem() ? getItem()->alpha : 255) {}

CollectableItemRenderer::~CollectableItemRenderer() = default;

void CollectableItemRenderer::update(int dt) {
    if (highlightAction && highlightAction->isRunning()) highlightAction->update(dt);
    // Last: its end reports to the scene, which may retire this renderer.
    if (action && action->isRunning()) action->update(dt);
}

void CollectableItemRenderer::draw(Graphics& g) {
    const ItemDefinition* item = getItem();
    if (!texture || !item) return;
    g.pushTransform();
    // Translating to the centre, scaling and translating back makes the item grow in place rather
    // than away from its top-left corner.
    if (scaled) {
        const float cx = float(x) + float(width) / 2.0f;
        const float cy = float(y) + float(height) / 2.0f;
        g.translate(cx, cy);
        g.scale(scaleFactor, scaleFactor);
        g.translate(-cx, -cy);
    }
    g.drawImage(x, y, texture, Color(channel(item->red), channel(item->green), channel(item->blue), channel(alpha)));
    // The highlight is drawn only when a picture was set and its alpha is above zero.
    if (highlightTexture && highlightAlpha > 0)
        g.drawImage(x, y, highlightTexture, Color(255, 255, 255, channel(highlightAlpha)));
    g.popTransform();
}

void CollectableItemRenderer::setState(int state) {
    switch (state) {
    case Pressed:
        // A second press during the fade finds the renderer disabled.
        if (isEnabled() && !collecting) startCollect();
        break;
    case HighlightPulse: {
        // Once collecting starts, highlights are refused, so nothing restarts after the collect
        // has reset the look.
        if (collecting) break;
        scaled = 1;
        scaleFactor = 1.0f;
        auto* pulse = new ActionSequence();
        // Two halves of 300 ms each: +0.2 then -0.2, taking the scale from 1.0 to 1.2 and back.
        pulse->add(new RelIncrementator<float>(Duration(PulseLength / 2), &scaleFactor, 0.2f));
        pulse->add(new RelIncrementator<float>(Duration(PulseLength / 2), &scaleFactor, -0.2f));
        startHighlight(pulse);
        break;
    }
    case HighlightOn:
        // The step is relative to the current alpha, so the glow ends at 255 from any point. For
        // example, from 100 it adds 155.
        if (!collecting) startHighlight(new RelIncrementator<int>(Duration(GlowLength), &highlightAlpha, 255 - highlightAlpha));
        break;
    case HighlightOff:
        // Subtracting the current alpha ends the glow at 0, wherever it was.
        if (!collecting) startHighlight(new RelIncrementator<int>(Duration(GlowLength), &highlightAlpha, -highlightAlpha));
        break;
    default:
        break;
    }
}

void CollectableItemRenderer::startHighlight(Action* next) {
    // Resetting the pointer drops any highlight still running before the new one starts.
    highlightAction.reset(next);
    highlightAction->start(this, HighlightAction);
}

void CollectableItemRenderer::startCollect() {
    collecting = true;
    ItemRendererOwner* owner = getOwner();
    if (owner) owner->itemClicked(entry);
    // The running actions are dropped and the scale and glow reset, so the fade starts from the
    // plain item.
    action.reset();
    highlightAction.reset();
    highlightAlpha = 0;
    scaleFactor = 1.0f;
    scaled = 0;
    setEnabled(false);
    if (owner) owner->moveToTopLayer(entry);
    auto* fade = new ParalelAction();
    // A step of -alpha takes the current alpha down to 0 over FadeLength ms.
    fade->add(new RelIncrementator<int>(Duration(FadeLength), &alpha, -alpha));
    action.reset(fade);
    action->start(this, CollectAction);
}

void CollectableItemRenderer::actionFinished(int id) {
    if (id == HighlightAction) {
        // A pulse ends at its normal size, whatever rounding left.
        scaled = 0;
        scaleFactor = 1.0f;
        return;
    }
    // Only the end of the collect fade collects the item; any other id is ignored.
    if (id != CollectAction) return;
    moveToCollected();
    setEnabled(false);
    // The owner is told last, because it may rebuild its live list and retire this renderer.
    if (ItemRendererOwner* owner = getOwner()) owner->rendererFinished(entry);
}
