/*
 * Test doubles for the GUI engine: graphics, a texture, a font, widgets and a screen that mostly
 * do nothing and instead append short strings to a shared CallLog, so a test can assert the exact
 * order of calls. Each logging double holds only a reference to the log, so the log must outlive
 * it. RecordingGraphics and RecordingFont log only the drawing calls that show layout. ClickButton
 * reproduces the press-then-release-while-hovered click rule. ProbeWidget and ProbeScreen log
 * their notifications and expose std::function hooks a test sets to act from inside a callback.
 * mouse builds events and only filters the log by prefix.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/KeyEvent.h"
#include "engine/app/MouseEvent.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/Widget.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

// Shared record of what the doubles below were asked to do, in order.
using CallLog = std::vector<std::string>;

// Graphics that draws nothing and writes every call that matters here to a log.
class RecordingGraphics final : public Graphics {
public:
    // Only the reference is kept; the log must live longer than this object.
    explicit RecordingGraphics(CallLog& out) : log(out) {}

    void resetTransform() override {}
    void clear() override {}
    void setup2D(int, int, int) override {}
    void setup3D(int, int, int) override {}
    void swapBuffers() override {}
    // Logs the call as "fill x,y,w,h rgba r,g,b,a"; a full-screen opaque black fill reads "fill
    // 0,0,1024,768 rgba 0,0,0,255".
    void fillRect(int x, int y, int w, int h, const Color& c) override {
        log.push_back("fill " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," +
                      std::to_string(h) + " rgba " + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                      std::to_string(c.b) + "," + std::to_string(c.a));
    }
    void drawRect(int, int, int, int, const Color&) override {}
    // Only the position is logged; the texture and tint are ignored, so two images at one place
    // give identical entries.
    void drawImage(int x, int y, Texture*, const Color&) override {
        log.push_back("image " + std::to_string(x) + "," + std::to_string(y));
    }
    void drawImageScaled(int, int, int, int, Texture*, const RectF&, const Color&) override {}
    void setBlending(bool) override {}
    void pushTransform() override { log.push_back("push"); }
    void popTransform() override { log.push_back("pop"); }
    void drawLine(const PointF&, const PointF&, float, bool, const Color&) override {}
    void setClipRect(int, int, int, int) override {}
    void setClipping(bool) override {}
    // The casts truncate toward zero, so a translate of 2.9,-0.5 logs as "translate 2,0".
    void translate(float x, float y) override {
        log.push_back("translate " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
    void rotate(float, float, float, float) override {}
    void scale(float, float) override {}
    void drawOutlineRegion(int, int, Texture*, const Color&, int, float, int, int, const RectF&) override {}
    void drawPatternOutlineRegion(int, int, Texture*, Texture*, int, float, int, int, const RectF&) override {}
    void fillTriangle(const PointF&, const PointF&, const PointF&, const Color&) override {}
    void drawImageQuad(Texture*, const PointF&, const PointF&, const PointF&, const PointF&, const RectF&,
                       const Color&) override {}

private:
    CallLog& log;
};

// Reports one size for both the image and the texture sizes and has no pixel data, since getImage
// returns null.
class FakeTexture : public Texture {
public:
    FakeTexture(int w, int h) : width(w), height(h) {}
    void load() override {}
    void bind() override {}
    void restore() override {}
    void release() override {}
    int getWidth() const override { return width; }
    int getHeight() const override { return height; }
    int getTexWidth() const override { return width; }
    int getTexHeight() const override { return height; }
    Image* getImage() const override { return nullptr; }

private:
    int width, height;
};

// A font that records the text it is asked to lay out.
class RecordingFont final : public Font {
public:
    explicit RecordingFont(CallLog& out) : log(out) {}
    void load() override {}
    // Every character, or every UTF-16 code unit in the overload below, is one pixel wide, so
    // "abc" measures 3.
    int getTextWidth(const std::string& text) override { return int(text.size()); }
    int getTextWidth(const std::u16string& text) override { return int(text.size()); }
    void drawString(ImageGraphics&, int, int, const std::string&, const Color&, bool) override {}
    void drawString(Graphics&, int, int, const std::string&, const Color&) override {}
    // Logs the text, its box and both alignments, and only whether the colour equals Color::white;
    // the drawString overloads record nothing.
    void drawTextInRect(Graphics&, const Rect& r, const std::string& text, const Color& c, int hAlign,
                        int vAlign, bool) override {
        log.push_back("text '" + text + "' in " + std::to_string(r.x) + "," + std::to_string(r.y) + "," +
                      std::to_string(r.w) + "," + std::to_string(r.h) + " align " + std::to_string(hAlign) +
                      "," + std::to_string(vAlign) + (c == Color::white ? " white" : " coloured"));
    }
    using Font::drawTextInRect;
    void restore() override {}
    void release() override {}

private:
    CallLog& log;
};

// A button that clicks as the standard buttons do: on a release while it is both
// pressed and hovered.
class ClickButton final : public Widget {
public:
    // rect is inherited from Widget, so it is set in the body rather than in the initialiser list.
    ClickButton(CallLog& out, std::string buttonName, Rect r) : log(out), name(std::move(buttonName)) { rect = r; }

    void mouseEnter() override { hovered = true; }
    void mouseLeave() override { hovered = false; }
    void mousePressed(MouseEvent&) override {
        pressed = true;
        log.push_back(name + " pressed");
    }
    void mouseReleased(MouseEvent&) override {
        // The click is decided before pressed is cleared: a release after the pointer left, or
        // without an earlier press, only resets pressed and logs nothing.
        const bool click = pressed && hovered;
        pressed = false;
        if (!click) return;
        // The count rises before the hook runs, so onClick already sees the new value.
        ++clicks;
        if (onClick) onClick();
        // Touches the button after the hook, as real buttons do.
        log.push_back(name + " clicked");
    }

    // Public so tests read the counters and flags and install onClick directly.
    int clicks = 0;
    bool hovered = false;
    bool pressed = false;
    std::function<void()> onClick;

private:
    CallLog& log;
    std::string name;
};

// A widget that logs every notification as "<name> <what>".
class ProbeWidget : public Widget {
public:
    ProbeWidget(CallLog& out, std::string widgetName, Rect r) : log(out), name(std::move(widgetName)) {
        rect = r;
    }
    // Logging on destruction lets a test see when, and in what order, the owner deletes the
    // widget.
    ~ProbeWidget() override { log.push_back(name + " deleted"); }

    void update(int, ScreenBase&) override {
        // The entry is written before the hook, so anything the hook causes is logged after it.
        log.push_back(name + " update");
        if (onUpdate) onUpdate();
    }
    void draw(Graphics&, ScreenBase&) override { log.push_back(name + " draw"); }
    void mousePressed(MouseEvent&) override {
        log.push_back(name + " pressed");
        if (onPress) onPress();
    }
    void mouseMoved(MouseEvent& e) override {
        log.push_back(name + " moved " + std::to_string(e.x) + "," + std::to_string(e.y));
    }
    void mouseReleased(MouseEvent&) override { log.push_back(name + " released"); }
    // Logs the key code, not the character.
    void handleKeyEvent(KeyEvent& e) override { log.push_back(name + " key " + std::to_string(e.key)); }
    void mouseLeave() override { log.push_back(name + " leave"); }
    void mouseEnter() override { log.push_back(name + " enter"); }
    void focusGained() override { log.push_back(name + " focus"); }
    void focusLost() override { log.push_back(name + " unfocus"); }

    std::function<void()> onPress;
    std::function<void()> onUpdate;

private:
    CallLog& log;
    std::string name;
};

// A screen that logs its phase notifications and clicks on nothing in particular.
class ProbeScreen : public ScreenBase {
public:
    // name is the ScreenBase member set from screenName; every entry below uses it.
    ProbeScreen(CallLog& out, const std::string& screenName) : ScreenBase(screenName), log(out) {}
    ~ProbeScreen() override { log.push_back(name + " deleted"); }

    // Replaces the base press handling with a single "background pressed" entry.
    void mousePressed(MouseEvent&) override { log.push_back(name + " background pressed"); }
    void handleKeyEvent(KeyEvent& e) override {
        // The base handling runs first; without a keyed hook nothing is logged here at all.
        ScreenBase::handleKeyEvent(e);
        if (!keyed) return;
        keyed(*this);
        // Touches the screen after the hook, as real handlers do.
        log.push_back(name + " key handled");
    }

    // Optional hooks: build runs from createWidgets, left from onLeft, keyed from handleKeyEvent
    // and updated from onUpdate, each receiving this screen.
    std::function<void(ProbeScreen&)> build;
    std::function<void(ProbeScreen&, int)> left;
    std::function<void(ProbeScreen&)> keyed;
    std::function<void(ProbeScreen&)> updated;
    // Counts of onEntered and onLeft calls, so tests can check a phase ran exactly once.
    int entered = 0;
    int leftCount = 0;

protected:
    void loadResources() override { log.push_back(name + " loadResources"); }
    void createWidgets() override {
        if (build) build(*this);
    }
    void drawBackground(Graphics&) override { log.push_back(name + " background"); }
    void onUpdate(int) override {
        // "onUpdate" is logged on every call; "update handled" only when the hook is set, and
        // after it.
        log.push_back(name + " onUpdate");
        if (!updated) return;
        updated(*this);
        log.push_back(name + " update handled");
    }
    void onEntered() override {
        ++entered;
        log.push_back(name + " entered");
    }
    void onLeft(int result) override {
        // Counter and entry come before the hook, so a hook that pops this screen from the app
        // finds them already done.
        ++leftCount;
        log.push_back(name + " left " + std::to_string(result));
        if (left) left(*this, result);
    }

private:
    CallLog& log;
};

// Builds an event with only type, position and held buttons set; buttons defaults to 0.
inline MouseEvent mouse(int type, int x, int y, uint32_t buttons = 0) {
    MouseEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.buttons = buttons;
    return e;
}

// Entries of `log` that start with `prefix`, in order.
inline CallLog only(const CallLog& log, const std::string& prefix) {
    CallLog out;
    // compare returns 0 only when the line's first prefix.size() characters equal the prefix, so
    // shorter lines never match and an empty prefix keeps every line.
    for (const auto& line : log)
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    return out;
}
