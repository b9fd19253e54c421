/*
 * Runs a screen's life from entry to leaving and owns its widgets. Widgets are recorded in a plain
 * list for ownership and also handed to the widget manager, which does input, updating and
 * drawing. Removal either deletes at once or goes through pendingDelete, which update empties
 * after the manager has run. Phase changes are driven both by transition callbacks and by polling
 * in update, and onLeft is called from update once the leave transition stops.
 */
#include "engine/gui/ScreenBase.h"

#include <algorithm>
#include <iostream>

#include "engine/app/GameApp.h"
#include "engine/gui/MemoryTracker.h"
#include "engine/gui/MouseListeningWidget.h"
#include "engine/gui/Transition.h"
#include "engine/gui/Widget.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"

namespace {

// Removes every occurrence of the widget, not just the first.
void erase(std::vector<Widget*>& list, Widget* w) {
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

}  // namespace

// Both transitions start as empty ones, so enter and close always have something to start.
ScreenBase::ScreenBase(const std::string& screenName)
    : widgetManager(std::make_unique<WidgetManager>(this)),
      resources(std::make_unique<ResourceManager>()),
      enterTransition(std::make_unique<EmptyTransition>()),
      leaveTransition(std::make_unique<EmptyTransition>()),
      name(screenName) {
    active = true;
}

ScreenBase::~ScreenBase() {
    // Widgets go first, while the widget manager they are removed from still exists.
    removeAllWidgets();
    widgetManager.reset();
    resources.reset();
    enterTransition.reset();
    leaveTransition.reset();
    MemoryTracker::instance().report(std::cerr);
}

void ScreenBase::handleKeyEvent(KeyEvent& event) {
    if (widgetManager) widgetManager->handleKeyEvent(event);
}

void ScreenBase::handleEvent(MouseEvent& event) {
    if (widgetManager) widgetManager->handleEvent(event);
}

void ScreenBase::launch(GameApp& app) {
    // Resources are loaded before the screen is pushed onto the application's stack.
    loadResources();
    app.pushState(this);
}

void ScreenBase::enter(GameApp& app) {
    // Added first, it lies under every other widget and hears the clicks that
    // hit nothing else.
    auto* background = new MouseListeningWidget(this);
    // Sized to the whole application, so any point missed by other widgets lands on it.
    background->setRect(Rect(0, 0, app.getWidth(), app.getHeight()));
    addWidget(background);
    createWidgets();
    active = true;
    phase = Entering;
    // The id EnterFinished lets transitionFinished tell this transition from the leave transition.
    if (enterTransition) enterTransition->start(this, EnterFinished);
}

void ScreenBase::exit(GameApp& app) {
    (void)app;
    // The application deletes the screen at the end of the frame.
    active = false;
}

void ScreenBase::suspend(GameApp& app) {
    (void)app;
    active = false;
}

void ScreenBase::activate(GameApp& app) {
    (void)app;
    active = true;
    // A button hovered when a screen opened over it would otherwise stay lit
    // wherever the pointer went meanwhile.
    widgetManager->refreshHoverAtPointer();
}

void ScreenBase::becomeIdle() {
    phase = Idle;
    widgetManager->setInputEnabled(true);
    onEntered();
}

void ScreenBase::transitionFinished(int id) {
    // The end of the leave transition is picked up by update.
    if (id == EnterFinished) becomeIdle();
}

void ScreenBase::deletePendingWidgets() {
    for (Widget* w : pendingDelete) {
        std::cout << "safe widget in list to delete =" << static_cast<const void*>(w) << std::endl;
    }
    // One at a time from the front: a dying widget may queue others.
    while (!pendingDelete.empty()) {
        // Taking from the front after each deletion keeps the loop valid when a destructor appends
        // to pendingDelete.
        Widget* w = pendingDelete.front();
        pendingDelete.erase(pendingDelete.begin());
        erase(widgets, w);
        delete w;
    }
}

void ScreenBase::update(int dt) {
    // Widgets run first, so any removed with safeRemoveWidget during this update are deleted
    // before onUpdate and the phase logic.
    widgetManager->update(dt, this);
    if (!pendingDelete.empty()) deletePendingWidgets();
    onUpdate(dt);
    switch (phase) {
    case Entering:
        if (enterTransition && enterTransition->isRunning()) {
            enterTransition->update(dt);
        } else {
            // Also reached at once when the enter transition is null or never ran.
            becomeIdle();
        }
        break;
    case Leaving:
        if (leaveTransition && leaveTransition->isRunning()) {
            leaveTransition->update(dt);
        } else {
            // The phase is set to Idle before onLeft, so onLeft runs once per close, and anything
            // it starts, such as a new close, is not overwritten.
            phase = Idle;
            onLeft(resultCode);
        }
        break;
    default:
        break;
    }
}

void ScreenBase::draw(Graphics& g) {
    // Each layer is drawn between a push and a pop, so transforms set in one never leak into the
    // next; the order is transition under, background, widgets, foreground, transition over.
    Transition* current = phase == Entering ? enterTransition.get()
                          : phase == Leaving ? leaveTransition.get()
                                             : nullptr;
    if (current) {
        g.pushTransform();
        current->drawUnder(g);
        g.popTransform();
    }
    g.pushTransform();
    drawBackground(g);
    g.popTransform();
    widgetManager->draw(g, *this);
    g.pushTransform();
    drawForeground(g);
    g.popTransform();
    if (current) {
        g.pushTransform();
        current->drawOver(g);
        g.popTransform();
    }
}

void ScreenBase::releaseGL() { resources->releaseGL(ResourceManager::All); }

void ScreenBase::restoreGL() { resources->restoreGL(ResourceManager::All); }

void ScreenBase::addWidget(Widget* w) {
    // Null and already added widgets are ignored, so a widget cannot be owned twice.
    if (!w || std::find(widgets.begin(), widgets.end(), w) != widgets.end()) return;
    widgets.push_back(w);
    widgetManager->add(w);
}

void ScreenBase::removeWidget(Widget* w) {
    if (!w) return;
    widgetManager->remove(w);
    erase(widgets, w);
    // Already queued by a safe removal: it must not be deleted a second time.
    erase(pendingDelete, w);
    delete w;
}

void ScreenBase::safeRemoveWidget(Widget* w) {
    if (!w) return;
    // The manager is told its list changed even when the widget is already queued.
    widgetManager->setListChanged();
    if (std::find(pendingDelete.begin(), pendingDelete.end(), w) != pendingDelete.end()) return;
    // The widget stays in the widgets list until deleted, but the manager stops sending it input
    // and drawing, and forgets it as the pointed widget.
    widgetManager->remove(w);
    widgetManager->clearPointed();
    pendingDelete.push_back(w);
    std::cout << "safe remove widget = " << static_cast<const void*>(w) << std::endl;
}

void ScreenBase::removeAllWidgets() {
    std::cout << "remove all widgets !" << std::endl;
    // Widgets waiting for deferred deletion are still in the list and go with it.
    pendingDelete.clear();
    while (!widgets.empty()) {
        Widget* w = widgets.back();
        widgets.pop_back();
        widgetManager->remove(w);
        delete w;
    }
}

void ScreenBase::close(int result, bool disableInput) {
    phase = Leaving;
    if (disableInput) widgetManager->setInputEnabled(false);
    resultCode = result;
    // The LeaveFinished id is ignored by transitionFinished; update notices when the transition
    // stops running.
    if (leaveTransition) leaveTransition->start(this, LeaveFinished);
}

void ScreenBase::setEnterTransition(Transition* t) { enterTransition.reset(t); }

void ScreenBase::setLeaveTransition(Transition* t) { leaveTransition.reset(t); }
