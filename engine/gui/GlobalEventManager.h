#pragma once

#include <cstddef>
#include <map>

class GlobalEventListener;

// Tells interested screens about game-wide events such as a change of video
// mode. Listeners are not owned; ids are never reused.
class GlobalEventManager {
public:
    virtual ~GlobalEventManager() = default;

    // The registration id (0 for the first), or -1 for a null listener.
    int addListener(GlobalEventListener* l);
    void removeListener(int id);
    // Calls onGlobalEvent(0, 0) on every listener in id order. A listener may
    // remove itself or others while being told.
    void notifyAll();

    size_t listenerCount() const { return listeners.size(); }

private:
    std::map<int, GlobalEventListener*> listeners;
    int nextId = -1;
};
