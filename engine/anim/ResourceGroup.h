#pragma once

#include <memory>

class GameApp;
class ResourceManager;

// A resource manager borrowed from the application's pool for as long as this
// object lives, so that its owner's textures go when the owner goes. Without a
// running application it keeps a manager of its own.
class ResourceGroup final {
public:
    ResourceGroup();
    ~ResourceGroup();
    ResourceGroup(const ResourceGroup&) = delete;
    ResourceGroup& operator=(const ResourceGroup&) = delete;

    ResourceManager& get() const { return *manager; }

private:
    GameApp* app = nullptr;
    int index = -1;
    ResourceManager* manager = nullptr;
    std::unique_ptr<ResourceManager> own;
};
