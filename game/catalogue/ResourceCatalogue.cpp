#include "game/catalogue/ResourceCatalogue.h"

#include "engine/render/AngelFont.h"
#include "engine/render/GLTexture.h"
#include "engine/render/ResourceManager.h"

namespace {

// One slot per id; only the pointer of the entry's kind is ever set. An entry
// registered on demand keeps its manager until the first look-up loads it.
struct Handle {
    Texture* texture = nullptr;
    Font* font = nullptr;
    Sound* sound = nullptr;
    Music* music = nullptr;
    ResourceManager* onDemand = nullptr;
};

Handle handles[kCatalogueIdCount];

Handle& handleOf(CatalogueId id) { return handles[size_t(id) < kCatalogueIdCount ? size_t(id) : 0]; }

// The global catalogue holds every font, shared picture and piece of music of
// the whole game, most of which the logos at start never use; its entries load
// when a screen first asks for them. The scene screen's catalogue names panels
// and buttons for layouts it does not show, so it too loads only what the
// screen looks up as it is entered. Any other screen's catalogue is all for
// that screen and loads as the screen is entered.
bool loadsOnDemand(CatalogueName name) { return name == CatalogueName::Global || name == CatalogueName::SceneScreen; }

}  // namespace

void registerCatalogue(CatalogueName name, ResourceManager& manager) {
    const bool onDemand = loadsOnDemand(name);
    for (const CatalogueEntry& entry : catalogue(name)) {
        Handle& handle = handleOf(entry.handle);
        const std::string path = entry.path;
        if (entry.kind == ResourceKind::Texture) {
            if (onDemand) {
                handle = Handle();
                handle.onDemand = &manager;
                manager.addTextureOnDemand(entry.id, [path] { return new GLTexture(path); });
            } else {
                handle.texture = new GLTexture(path);
                manager.addTexture(entry.id, handle.texture);
            }
        } else if (entry.kind == ResourceKind::Font) {
            if (onDemand) {
                handle = Handle();
                handle.onDemand = &manager;
                manager.addFontOnDemand(entry.id, [path] { return new AngelFont(path); });
            } else {
                handle.font = new AngelFont(path);
                manager.addFont(entry.id, handle.font);
            }
        }
    }
}

void registerCatalogueAudio(CatalogueName name, ResourceManager& manager, const SoundLoader& loadSound,
                            const MusicLoader& loadMusic) {
    const bool onDemand = loadsOnDemand(name);
    for (const CatalogueEntry& entry : catalogue(name)) {
        Handle& handle = handleOf(entry.handle);
        const std::string path = entry.path;
        if (entry.kind == ResourceKind::Sound && loadSound) {
            if (onDemand) {
                handle = Handle();
                handle.onDemand = &manager;
                manager.addSoundOnDemand(entry.id, [loadSound, path] { return loadSound(path); });
            } else if (Sound* sound = loadSound(path)) {
                handle.sound = sound;
                manager.addSound(entry.id, sound);
            }
        } else if (entry.kind == ResourceKind::Music && loadMusic) {
            if (onDemand) {
                handle = Handle();
                handle.onDemand = &manager;
                manager.addMusicOnDemand(entry.id, [loadMusic, path] { return loadMusic(path); });
            } else if (Music* music = loadMusic(path)) {
                handle.music = music;
                manager.addMusic(entry.id, music);
            }
        }
    }
}

void forgetCatalogue(CatalogueName name) {
    for (const CatalogueEntry& entry : catalogue(name)) handleOf(entry.handle) = Handle();
}

namespace {

// A handle registered on demand asks its manager on first use, then keeps the answer.
template <typename T>
T* resolve(CatalogueId id, T* Handle::*slot, T* (ResourceManager::*get)(const std::string&) const) {
    Handle& handle = handleOf(id);
    if (!(handle.*slot) && handle.onDemand) {
        handle.*slot = (handle.onDemand->*get)(catalogueEntry(id).id);
        handle.onDemand = nullptr;
    }
    return handle.*slot;
}

}  // namespace

Texture* catalogueTexture(CatalogueId id) { return resolve(id, &Handle::texture, &ResourceManager::getTexture); }
Font* catalogueFont(CatalogueId id) { return resolve(id, &Handle::font, &ResourceManager::getFont); }
Sound* catalogueSound(CatalogueId id) { return resolve(id, &Handle::sound, &ResourceManager::getSound); }
Music* catalogueMusic(CatalogueId id) { return resolve(id, &Handle::music, &ResourceManager::getMusic); }
