#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

class AnimationPlayer;
class AnimationPlayerListener;
class Graphics;
class Texture;
class WidgetManager;

// The window of a modal menu over the running game: the dimmed layer, the
// window picture and the animations that bring it in and take it away. The
// window picture is drawn only between the two animations; an animation file
// that cannot be read is skipped, so the window then simply appears.
class MenuWindow final {
public:
    enum AnimationId { OpenAnimation = 1, CloseAnimation = 2 };
    enum State { Hidden, Opening, Shown, Closing, Closed };

    static const char* const defaultOpenAnimation;
    static const char* const defaultCloseAnimation;

    explicit MenuWindow(AnimationPlayerListener* listener);
    ~MenuWindow();
    MenuWindow(const MenuWindow&) = delete;
    MenuWindow& operator=(const MenuWindow&) = delete;

    void setAnimations(const std::string& open, const std::string& close);
    // Not owned; positions the window from its size.
    void setPicture(Texture* picture);
    // Where the closing animation plays, relative to the window.
    void setCloseOffset(const Point& offset) { closeOffset = offset; }

    // Both return true when an animation is now playing; false means the step
    // is already over and the caller goes on at once.
    bool open(WidgetManager* manager);
    bool close(WidgetManager* manager);
    // Takes the ended animation `id` out of `manager` and moves the state on.
    // True when the window has just become shown (Shown) or gone (Closed).
    bool animationEnded(int id, WidgetManager* manager);

    // Dimmed layer over the whole screen, then the window while it is shown.
    void draw(Graphics& g) const;

    State getState() const { return state; }
    const Point& getPosition() const { return position; }
    // Where a window of the given size stands: centred, a little above the middle.
    static Point positionFor(int width, int height);

private:
    void retire(int id, WidgetManager* manager);

    std::unique_ptr<AnimationPlayer> player;
    std::string openPath;
    std::string closePath;
    Texture* picture = nullptr;
    Point position;
    Point closeOffset;
    State state = Hidden;
};
