/*
 * Fills the area from the item's position to the bottom-right corner of the playing area with a
 * rain widget. The renderer moves that widget into place when drawing and updates it each frame.
 * The rain is set up in initialize, so update and draw do nothing before initialize is called, or
 * when the area is empty.
 */
#include "game/scene/RainRenderer.h"

#include <algorithm>

#include "engine/gui/RainWidget.h"
#include "engine/render/Graphics.h"
#include "game/scene/ItemDefinition.h"

namespace {

constexpr int playWidth = 1024;
constexpr int playHeight = 768;

}  // namespace

RainRenderer::RainRenderer(LiveItem* entry, ScreenBase& screen) : ItemRenderer(entry), screen(screen) {
    // Disabled renderers are not hit-tested, so clicks pass through the rain.
    setEnabled(false);
}

RainRenderer::~RainRenderer() = default;

void RainRenderer::initialize(ResourceManager& resources) {
    (void)resources;
    const ItemDefinition* item = getItem();
    if (!item) return;
    // An item at (300, 500) gives a 724 x 268 area. An item at x 1024 or beyond gives width 0, so
    // there is no rain.
    x = std::clamp(int(item->x), 0, playWidth);
    y = std::clamp(int(item->y), 0, playHeight);
    width = playWidth - x;
    height = playHeight - y;
    if (width > 0 && height > 0) rain = std::make_unique<RainWidget>(Rect(0, 0, width, height), DropCount);
}

void RainRenderer::update(int dt) {
    if (rain) rain->update(dt, screen);
}

void RainRenderer::draw(Graphics& g) {
    if (!rain) return;
    // The widget lays itself out from (0, 0), so it is shifted to the item's place and the
    // transform is restored afterwards.
    g.pushTransform();
    g.translate(float(x), float(y));
    rain->draw(g, screen);
    g.popTransform();
}
