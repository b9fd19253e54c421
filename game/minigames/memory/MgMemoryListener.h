#pragma once

// What a memory card tells its puzzle.
class MgMemoryListener {
public:
    virtual ~MgMemoryListener() = default;
    // A face-down card was clicked; true lets it turn.
    virtual bool requestFlip(int index) = 0;
    virtual void onCardShown(int index, int value) = 0;
    virtual void onCardHidden(int index, int value) = 0;
    virtual void onFaceUpClicked(int value) = 0;
    // Right after onCardHidden.
    virtual void afterCardHidden() = 0;
};
