#include "engine/gui/GlobalEventManager.h"

#include "engine/core/Listeners.h"

int GlobalEventManager::addListener(GlobalEventListener* l) {
    if (!l) return -1;
    ++nextId;
    listeners[nextId] = l;
    return nextId;
}

void GlobalEventManager::removeListener(int id) { listeners.erase(id); }

void GlobalEventManager::notifyAll() {
    // Look the next entry up by id after each call, so removals during the
    // call never leave us holding an erased iterator.
    auto it = listeners.begin();
    while (it != listeners.end()) {
        const int id = it->first;
        it->second->onGlobalEvent(0, 0);
        it = listeners.upper_bound(id);
    }
}
