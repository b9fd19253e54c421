#include "engine/anim/ResourceGroup.h"

#include "engine/app/GameApp.h"
#include "engine/render/ResourceManager.h"

ResourceGroup::ResourceGroup() : app(GameApp::instance()) {
    if (app) manager = app->createResourceManager(index);
    if (!manager) {
        own = std::make_unique<ResourceManager>();
        manager = own.get();
    }
}

ResourceGroup::~ResourceGroup() {
    // An application already gone has deleted its pool, this manager with it.
    if (!own && app && GameApp::instance() == app) app->releaseResourceManager(index);
}
