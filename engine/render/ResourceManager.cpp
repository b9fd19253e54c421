/*
 * Keeps each kind of resource in an id-keyed map of owned pointers, except textures, which live in
 * a vector indexed through an id-to-slot map. Beside each store sits a map of loaders still
 * waiting to run. Registering an object or a loader clears whatever the id held, and a lookup runs
 * the id's waiting loader once, stores its result and from then on answers from the cache.
 * loadPending drains every waiting loader, and the destructor deletes every stored object; null
 * entries are harmless because deleting null does nothing.
 */
#include "engine/render/ResourceManager.h"

#include "engine/core/Music.h"
#include "engine/core/Sound.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace {

// Stores value under id and takes ownership of it. The old object is deleted unless it is the same
// pointer, so adding an object again does not free it. A null value leaves the id registered but
// empty.
template <typename T>
void replaceEntry(std::map<std::string, T*>& entries, const std::string& id, T* value) {
    auto it = entries.find(id);
    if (it != entries.end()) {
        if (it->second != value) delete it->second;
        it->second = value;
    } else {
        entries.emplace(id, value);
    }
}

// Null for an id never registered, and also for one holding a null object or still waiting for its
// loader.
template <typename T>
T* findEntry(const std::map<std::string, T*>& entries, const std::string& id) {
    auto it = entries.find(id);
    return it == entries.end() ? nullptr : it->second;
}

// Registers `loader` for `id` in place of whatever the id held.
template <typename T>
void addOnDemand(std::map<std::string, T*>& entries, std::map<std::string, std::function<T*()>>& pending,
                 const std::string& id, std::function<T*()> loader) {
    // Erasing first matters when the new loader is empty: the id then ends up registered with no
    // object and nothing waiting.
    pending.erase(id);
    // The entry is kept with a null object so the id counts as registered, for isLoaded, before
    // its loader runs.
    replaceEntry(entries, id, static_cast<T*>(nullptr));
    if (loader) pending[id] = std::move(loader);
}

// The id's object, made by its loader first if one is still waiting.
template <typename T>
T* loadEntry(std::map<std::string, T*>& entries, std::map<std::string, std::function<T*()>>& pending,
             const std::string& id) {
    auto waiting = pending.find(id);
    if (waiting == pending.end()) return findEntry(entries, id);
    // Off the list before it runs: a loader that looks its own id up must not recurse.
    const std::function<T*()> loader = std::move(waiting->second);
    pending.erase(waiting);
    // The result is stored even when it is null and the id no longer waits, so a loader that fails
    // is not retried on the next lookup.
    T* value = loader();
    replaceEntry(entries, id, value);
    return value;
}

// Always takes the smallest id left, so loaders run in id order. A loader that registers new
// on-demand ids adds them to this same loop.
template <typename T>
void loadAll(std::map<std::string, T*>& entries, std::map<std::string, std::function<T*()>>& pending) {
    while (!pending.empty()) {
        // A copy: loading erases the pending entry that holds the key.
        const std::string id = pending.begin()->first;
        loadEntry(entries, pending, id);
    }
}

template <typename T>
void deleteAll(std::map<std::string, T*>& entries) {
    for (auto& entry : entries) delete entry.second;
    entries.clear();
}

}  // namespace

// Textures are in a vector and are deleted directly, while the maps go through deleteAll. Loaders
// still waiting are discarded with their maps without running.
ResourceManager::~ResourceManager() {
    for (Texture* texture : textures) delete texture;
    deleteAll(fonts);
    deleteAll(sounds);
    deleteAll(music);
}

// A known id keeps its slot index, so indices from getTextureIndex stay valid, and a new id takes
// the next slot. Any loader waiting on the slot is dropped because the object given now replaces
// it.
void ResourceManager::addTexture(const std::string& id, Texture* texture) {
    auto it = textureIndex.find(id);
    if (it != textureIndex.end()) {
        pendingTextures.erase(it->second);
        Texture*& slot = textures[it->second];
        if (slot != texture) delete slot;
        slot = texture;
        return;
    }
    textureIndex.emplace(id, textures.size());
    textures.push_back(texture);
}

void ResourceManager::addTextureOnDemand(const std::string& id, TextureLoader loader) {
    addTexture(id, nullptr);
    // textureIndex[id] exists here because addTexture has just registered the id. Example: ids "a"
    // then "b" added on demand take slots 0 and 1 before either loads.
    if (loader) pendingTextures[textureIndex[id]] = std::move(loader);
}

void ResourceManager::addFont(const std::string& id, Font* font) {
    pendingFonts.erase(id);
    replaceEntry(fonts, id, font);
}

void ResourceManager::addSound(const std::string& id, Sound* sound) {
    pendingSounds.erase(id);
    replaceEntry(sounds, id, sound);
}

void ResourceManager::addMusic(const std::string& id, Music* track) {
    pendingMusic.erase(id);
    replaceEntry(music, id, track);
}

void ResourceManager::addFontOnDemand(const std::string& id, FontLoader loader) {
    addOnDemand(fonts, pendingFonts, id, std::move(loader));
}

void ResourceManager::addSoundOnDemand(const std::string& id, SoundLoader loader) {
    addOnDemand(sounds, pendingSounds, id, std::move(loader));
}

void ResourceManager::addMusicOnDemand(const std::string& id, MusicLoader loader) {
    addOnDemand(music, pendingMusic, id, std::move(loader));
}

// Loading a slot erases it from pendingTextures, so taking the first key on each pass walks the
// slots in ascending order until none wait.
void ResourceManager::loadPending() {
    while (!pendingTextures.empty()) loadTextureSlot(pendingTextures.begin()->first);
    loadAll(fonts, pendingFonts);
    loadAll(sounds, pendingSounds);
    loadAll(music, pendingMusic);
}

// Textures are checked first, then fonts, sounds and music. An id used by more than one kind
// answers for the first kind that has it.
bool ResourceManager::isLoaded(const std::string& id) const {
    auto it = textureIndex.find(id);
    if (it != textureIndex.end()) return pendingTextures.count(it->second) == 0;
    if (fonts.count(id)) return pendingFonts.count(id) == 0;
    if (sounds.count(id)) return pendingSounds.count(id) == 0;
    return music.count(id) != 0 && pendingMusic.count(id) == 0;
}

// Const because getTexture is const; textures and pendingTextures are mutable so this can fill
// them.
Texture* ResourceManager::loadTextureSlot(size_t slot) const {
    auto pending = pendingTextures.find(slot);
    if (pending == pendingTextures.end()) return textures[slot];
    // Off the list before it runs: a loader that looks its own id up must not recurse.
    const TextureLoader loader = std::move(pending->second);
    pendingTextures.erase(pending);
    textures[slot] = loader();
    return textures[slot];
}

Texture* ResourceManager::getTexture(const std::string& id) const {
    auto it = textureIndex.find(id);
    if (it == textureIndex.end()) return nullptr;
    // With nothing pending the slot is read directly. Otherwise loadTextureSlot runs this slot's
    // loader if one waits, and if none does it also just reads the slot.
    return pendingTextures.empty() ? textures[it->second] : loadTextureSlot(it->second);
}

int ResourceManager::getTextureIndex(const std::string& id) const {
    auto it = textureIndex.find(id);
    return it == textureIndex.end() ? -1 : int(it->second);
}

// Nothing waiting is the steady state: a plain find, no loader lookup.
Font* ResourceManager::getFont(const std::string& id) const {
    return pendingFonts.empty() ? findEntry(fonts, id) : loadEntry(fonts, pendingFonts, id);
}

Sound* ResourceManager::getSound(const std::string& id) const {
    return pendingSounds.empty() ? findEntry(sounds, id) : loadEntry(sounds, pendingSounds, id);
}

Music* ResourceManager::getMusic(const std::string& id) const {
    return pendingMusic.empty() ? findEntry(music, id) : loadEntry(music, pendingMusic, id);
}

// Only textures and fonts are visited. Null entries, from loaders that have not run or that
// answered null, are skipped.
void ResourceManager::releaseGL(int flags) {
    if (flags & Textures)
        for (Texture* texture : textures)
            if (texture) texture->release();
    if (flags & Fonts)
        for (auto& entry : fonts)
            if (entry.second) entry.second->release();
}

void ResourceManager::restoreGL(int flags) {
    if (flags & Textures)
        for (Texture* texture : textures)
            if (texture) texture->restore();
    if (flags & Fonts)
        for (auto& entry : fonts)
            if (entry.second) entry.second->restore();
}
