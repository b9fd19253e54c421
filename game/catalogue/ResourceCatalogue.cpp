#include "game/catalogue/ResourceCatalogue.h"

#include "engine/render/AngelFont.h"
#include "engine/render/GLTexture.h"
#include "engine/render/ResourceManager.h"

namespace {

// One slot per id; only the pointer of the entry's kind is ever set.
struct Handle {
    Texture* texture = nullptr;
    Font* font = nullptr;
    Sound* sound = nullptr;
    Music* music = nullptr;
};

Handle handles[kCatalogueIdCount];

Handle& handleOf(CatalogueId id) { return handles[size_t(id) < kCatalogueIdCount ? size_t(id) : 0]; }

}  // namespace

void registerCatalogue(CatalogueName name, ResourceManager& manager) {
    for (const CatalogueEntry& entry : catalogue(name)) {
        Handle& handle = handleOf(entry.handle);
        if (entry.kind == ResourceKind::Texture) {
            handle.texture = new GLTexture(std::string(entry.path));
            manager.addTexture(entry.id, handle.texture);
        } else if (entry.kind == ResourceKind::Font) {
            handle.font = new AngelFont(entry.path);
            manager.addFont(entry.id, handle.font);
        }
    }
}

void registerCatalogueAudio(CatalogueName name, ResourceManager& manager, const SoundLoader& loadSound,
                            const MusicLoader& loadMusic) {
    for (const CatalogueEntry& entry : catalogue(name)) {
        Handle& handle = handleOf(entry.handle);
        if (entry.kind == ResourceKind::Sound && loadSound) {
            if (Sound* sound = loadSound(entry.path)) {
                handle.sound = sound;
                manager.addSound(entry.id, sound);
            }
        } else if (entry.kind == ResourceKind::Music && loadMusic) {
            if (Music* music = loadMusic(entry.path)) {
                handle.music = music;
                manager.addMusic(entry.id, music);
            }
        }
    }
}

void forgetCatalogue(CatalogueName name) {
    for (const CatalogueEntry& entry : catalogue(name)) handleOf(entry.handle) = Handle();
}

Texture* catalogueTexture(CatalogueId id) { return handleOf(id).texture; }
Font* catalogueFont(CatalogueId id) { return handleOf(id).font; }
Sound* catalogueSound(CatalogueId id) { return handleOf(id).sound; }
Music* catalogueMusic(CatalogueId id) { return handleOf(id).music; }
