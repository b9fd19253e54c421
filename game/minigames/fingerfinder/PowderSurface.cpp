#include "game/minigames/fingerfinder/PowderSurface.h"

#include "engine/app/MouseEvent.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/ImageGraphics.h"
#include "engine/render/Texture.h"
#include "game/minigames/frame/PaintQueue.h"

namespace {
// Enough room for a fast sweep's stamps in one frame.
constexpr int kStampsPerFrame = 32;
}  // namespace

PowderSurface::PowderSurface(Texture* powder, Texture* mask, PaintQueue& paintQueue, SimpleButtonListener* l,
                             int widgetId, int x, int y, int width, int height)
    : layer(powder), brushMask(mask), queue(paintQueue), listener(l), id(widgetId) {
    setRect(Rect(x, y, 0, width, height));
    queue.reserve(layer, kStampsPerFrame);
    queue.watch(layer, &meter);
    // The mask's pixels are read now, not at the first stroke of the brush.
    if (brushMask) brushMask->getImage();
    clear();
}

void PowderSurface::clear() {
    Image* image = layer ? layer->getImage() : nullptr;
    ImageGraphics* target = image ? image->getGraphics() : nullptr;
    if (!target) return;
    // The layer's alpha taken from itself: none left, its colours kept for the powder.
    target->combineChannels(0, 0, image, RectF(0, 0, float(image->getWidth()), float(image->getHeight())), false,
                            false, false, true, false, true);
    layer->release();
    layer->restore();
    meter.attachCleared(image, layer->getWidth(), layer->getHeight());
    stamps = 0;
}

void PowderSurface::setBrushLoaded(bool on) {
    brushLoaded = on;
    if (!on) brushing = false;
}

void PowderSurface::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    if (layer) g.drawImage(0, 0, layer, Color::white);
}

void PowderSurface::mousePressed(MouseEvent& event) {
    if (!brushLoaded) {
        if (listener) listener->buttonEvent(id, ButtonClicked);
        return;
    }
    brushing = true;
    stamp(event.x, event.y);
}

void PowderSurface::mouseMoved(MouseEvent& event) {
    if (brushing) stamp(event.x, event.y);
}

void PowderSurface::mouseReleased(MouseEvent& event) {
    (void)event;
    brushing = false;
}

void PowderSurface::stamp(int x, int y) {
    Image* mask = brushMask ? brushMask->getImage() : nullptr;
    if (!layer || !mask) return;
    const int size = brushMask->getWidth();
    ImageEdit edit;
    edit.x = float(x - rect.x - size / 2);
    edit.y = float(y - rect.y - size / 2);
    edit.source = mask;
    edit.sourceRect = RectF(0, 0, float(size), float(brushMask->getHeight()));
    // Only the alpha: the powder's colour is already in the layer.
    edit.red = edit.green = edit.blue = false;
    queue.add(layer, edit);
    ++stamps;
}
