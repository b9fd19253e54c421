#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Rect.h"

class Font;
class Texture;

// Told once a message box has played its closing animation. The box takes
// itself off the screen right after, so the listener must not remove it.
class MessageDialogListener {
public:
    virtual ~MessageDialogListener() = default;
    virtual void messageDialogClosed(int dialogId, int result) = 0;
};

// Everything a message box shows and where, filled in by the screen that opens
// it: the engine knows no game ids. Textures and fonts are not owned and must
// outlive the dialog. Rectangles and offsets are relative to the anchor.
struct MessageDialogSettings {
    // Animation files; one that cannot be read is skipped, so the box then
    // simply appears or disappears.
    std::string openAnimation;
    std::string closeAnimation;

    std::string message;
    Font* messageFont = nullptr;
    Color messageColor = Color::white;
    Rect messageRect;

    std::string caption;
    Font* captionFont = nullptr;
    Color captionColor = Color::white;
    Rect captionRect;

    // Top-left corner of the box on the screen.
    Point anchor;

    Texture* buttonNormal = nullptr;
    Texture* buttonOver = nullptr;
    Texture* buttonPressed = nullptr;
    Font* buttonFont = nullptr;
    Color buttonCaptionColor = Color::white;
    // The OK button's caption; a question's two buttons take the answer captions.
    std::string buttonCaption;
    std::string noCaption;
    std::string yesCaption;
    // -1 in either coordinate: the dialog places the button(s) itself.
    Point buttonPosition{-1, -1};

    Texture* headerImage = nullptr;
    Point headerOffset;

    MessageDialogListener* listener = nullptr;
    int dialogId = 0;
};
