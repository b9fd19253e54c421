#pragma once

struct LiveItem;

// What an item renderer reports back to the scene it draws for.
class ItemRendererOwner {
public:
    virtual ~ItemRendererOwner() = default;

    // The renderer's collect effect is over.
    virtual void rendererFinished(LiveItem* entry) = 0;
    // The renderer accepted a click.
    virtual void itemClicked(LiveItem* entry) = 0;
    // Draw the entry above every other live item (and test it first).
    virtual void moveToTopLayer(LiveItem* entry) = 0;
};
