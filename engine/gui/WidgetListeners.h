#pragma once

#include <string>

// The one-operation interfaces through which screens hear their standard
// widgets. Each receives the id the widget was built with.

// What happened to a button, as SimpleButtonListener::buttonEvent reports it.
enum ButtonEventKind : int {
    ButtonPressed = 0,
    ButtonClicked = 1,  // released over the button after a press on it
    ButtonEntered = 2,
    ButtonLeft = 3,
    ButtonDropped = 4,  // a dragged image was let go
};

class SimpleButtonListener {
public:
    virtual ~SimpleButtonListener() = default;
    virtual void buttonEvent(int id, int kind) = 0;
};

class CheckBoxListener {
public:
    virtual ~CheckBoxListener() = default;
    virtual void checkBoxChanged(int id, bool checked) = 0;
};

class SliderListener {
public:
    virtual ~SliderListener() = default;
    virtual void sliderChanged(int id, float value) = 0;
};

class SimpleTextListListener {
public:
    virtual ~SimpleTextListListener() = default;
    // `index` is -1 when nothing is selected any more.
    virtual void selectionChanged(int id, int index) = 0;
};

class TextInputListener {
public:
    virtual ~TextInputListener() = default;
    // The text of the field changed by typing or erasing.
    virtual void textChanged(int id, const std::string& text) = 0;
};
