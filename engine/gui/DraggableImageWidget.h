#pragma once

#include "engine/gui/ImageWidget.h"

class SimpleButtonListener;

// An image the player picks up by an opaque pixel and drags; it reports the
// press (kind 0) and the drop (kind 4) to its listener.
class DraggableImageWidget final : public ImageWidget {
public:
    // With `fixedDepth` false a press brings the image in front of the others.
    DraggableImageWidget(Texture* texture, int x, int y, SimpleButtonListener* listener, int id,
                         bool fixedDepth = false);

    void mousePressed(MouseEvent& event) override;
    void mouseMoved(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    bool contains(int px, int py) const override;

    void setFixedDepth(bool on) { fixedDepth = on; }
    bool isDragging() const { return dragging; }
    int getId() const { return id; }

private:
    bool dragging = false;
    int grabX = 0;
    int grabY = 0;
    SimpleButtonListener* listener;
    int id;
    bool fixedDepth;
};
