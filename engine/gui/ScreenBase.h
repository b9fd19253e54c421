#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/GameState.h"
#include "engine/core/Listeners.h"
#include "engine/gui/MouseListener.h"

class ResourceManager;
class Transition;
class Widget;
class WidgetManager;

// Base of every screen: owns its widgets, widget manager, resource manager and
// the two transitions played when it is shown and when it goes away.
//
// Phases: entering -> idle -> (close) leaving -> idle with onLeft called once.
// A screen leaves the application's stack at once when popped and is deleted by
// the application at the end of that frame, so it may pop itself from any of its
// own callbacks.
class ScreenBase : public GameState, public TransitionListener, public ButtonListener, public MouseListener {
public:
    enum Phase { Entering = 0, Leaving = 1, Idle = 2 };
    enum TransitionId { EnterFinished = -1000, LeaveFinished = -1001 };

    explicit ScreenBase(const std::string& name);
    ~ScreenBase() override;
    ScreenBase(const ScreenBase&) = delete;
    ScreenBase& operator=(const ScreenBase&) = delete;

    void handleKeyEvent(KeyEvent& event) override;
    void handleEvent(MouseEvent& event) override;

    void launch(GameApp& app) override;
    void enter(GameApp& app) override;
    void exit(GameApp& app) override;
    void suspend(GameApp& app) override;
    void activate(GameApp& app) override;
    void draw(Graphics& g) override;
    void update(int dt) override;
    void releaseGL() override;
    void restoreGL() override;

    void transitionFinished(int id) override;
    void buttonPressed(int id) override { (void)id; }
    void buttonClicked(int id) override { (void)id; }
    void mousePressed(MouseEvent& event) override { (void)event; }
    void mouseMoved(MouseEvent& event) override { (void)event; }
    void mouseReleased(MouseEvent& event) override { (void)event; }

    // The screen takes ownership of `w`.
    void addWidget(Widget* w);
    // Removes and deletes at once; not from inside the widget's own callbacks.
    void removeWidget(Widget* w);
    // Removal from inside the widget's own callbacks: it is taken out of input
    // and drawing now and deleted during the next update.
    void safeRemoveWidget(Widget* w);
    void removeAllWidgets();

    // Starts the leave transition; onLeft(result) follows once it has ended.
    void close(int result, bool disableInput = false);

    // Each replaces and deletes the previous transition; null skips that step.
    void setEnterTransition(Transition* t);
    void setLeaveTransition(Transition* t);

    WidgetManager* getWidgetManager() const { return widgetManager.get(); }
    ResourceManager* getResources() const { return resources.get(); }
    Transition* getEnterTransition() const { return enterTransition.get(); }
    Transition* getLeaveTransition() const { return leaveTransition.get(); }
    const std::vector<Widget*>& getWidgets() const { return widgets; }
    const std::string& getName() const { return name; }
    int getResultCode() const { return resultCode; }
    int getPhase() const { return phase; }

protected:
    virtual void loadResources() = 0;
    virtual void createWidgets() = 0;
    virtual void onUpdate(int dt) { (void)dt; }
    // Drawn after the widgets.
    virtual void drawForeground(Graphics& g) { (void)g; }
    // Drawn before the widgets.
    virtual void drawBackground(Graphics& g) { (void)g; }
    // The enter transition has ended.
    virtual void onEntered() {}
    // The leave transition has ended; screens usually pop or replace themselves here.
    virtual void onLeft(int result) { (void)result; }

    std::vector<Widget*> widgets;
    std::unique_ptr<WidgetManager> widgetManager;
    std::unique_ptr<ResourceManager> resources;
    std::unique_ptr<Transition> enterTransition;
    std::unique_ptr<Transition> leaveTransition;
    std::vector<Widget*> pendingDelete;
    std::string name;
    int resultCode = 0;
    int phase = Entering;

private:
    void becomeIdle();
    void deletePendingWidgets();
};
