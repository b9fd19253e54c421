#include "engine/render/ResourceManager.h"

#include "engine/core/Music.h"
#include "engine/core/Sound.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace {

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

template <typename T>
T* findEntry(const std::map<std::string, T*>& entries, const std::string& id) {
    auto it = entries.find(id);
    return it == entries.end() ? nullptr : it->second;
}

template <typename T>
void deleteAll(std::map<std::string, T*>& entries) {
    for (auto& entry : entries) delete entry.second;
    entries.clear();
}

}  // namespace

ResourceManager::~ResourceManager() {
    for (Texture* texture : textures) delete texture;
    deleteAll(fonts);
    deleteAll(sounds);
    deleteAll(music);
}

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
    if (loader) pendingTextures[textureIndex[id]] = std::move(loader);
}

void ResourceManager::addFont(const std::string& id, Font* font) {
    pendingFonts.erase(id);
    replaceEntry(fonts, id, font);
}

void ResourceManager::addFontOnDemand(const std::string& id, FontLoader loader) {
    addFont(id, nullptr);
    if (loader) pendingFonts[id] = std::move(loader);
}

void ResourceManager::loadPending() {
    while (!pendingTextures.empty()) loadTextureSlot(pendingTextures.begin()->first);
    while (!pendingFonts.empty()) loadFont(pendingFonts.begin()->first);
}

bool ResourceManager::isLoaded(const std::string& id) const {
    auto it = textureIndex.find(id);
    if (it != textureIndex.end()) return pendingTextures.count(it->second) == 0;
    return fonts.count(id) != 0 && pendingFonts.count(id) == 0;
}

Texture* ResourceManager::loadTextureSlot(size_t slot) const {
    auto pending = pendingTextures.find(slot);
    if (pending == pendingTextures.end()) return textures[slot];
    // Off the list before it runs: a loader that looks its own id up must not recurse.
    const TextureLoader loader = std::move(pending->second);
    pendingTextures.erase(pending);
    textures[slot] = loader();
    return textures[slot];
}

Font* ResourceManager::loadFont(const std::string& id) const {
    auto pending = pendingFonts.find(id);
    if (pending == pendingFonts.end()) return findEntry(fonts, id);
    const FontLoader loader = std::move(pending->second);
    pendingFonts.erase(pending);
    Font* font = loader();
    fonts[id] = font;
    return font;
}
void ResourceManager::addSound(const std::string& id, Sound* sound) { replaceEntry(sounds, id, sound); }
void ResourceManager::addMusic(const std::string& id, Music* track) { replaceEntry(music, id, track); }

Texture* ResourceManager::getTexture(const std::string& id) const {
    auto it = textureIndex.find(id);
    if (it == textureIndex.end()) return nullptr;
    return pendingTextures.empty() ? textures[it->second] : loadTextureSlot(it->second);
}

int ResourceManager::getTextureIndex(const std::string& id) const {
    auto it = textureIndex.find(id);
    return it == textureIndex.end() ? -1 : int(it->second);
}

Font* ResourceManager::getFont(const std::string& id) const {
    return pendingFonts.empty() ? findEntry(fonts, id) : loadFont(id);
}
Sound* ResourceManager::getSound(const std::string& id) const { return findEntry(sounds, id); }
Music* ResourceManager::getMusic(const std::string& id) const { return findEntry(music, id); }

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
