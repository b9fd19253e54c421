#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ReferenceCountable.h"

class Font;
class Music;
class Sound;
class Texture;

// Owns the textures, fonts, sounds and music one owner (a screen, the
// application) registered under string ids. Unknown ids answer null.
//
// Any resource may also be registered by a loader instead of an object:
// the loader runs on the first lookup of the id (or in loadPending), so an
// owner that registers far more than its first screen shows does not decode it
// all up front. Look such ids up when a screen is entered, not while drawing.
class ResourceManager : public ReferenceCountable {
public:
    enum GLFlags { Fonts = 1, Textures = 2, All = 3 };
    using TextureLoader = std::function<Texture*()>;
    using FontLoader = std::function<Font*()>;
    using SoundLoader = std::function<Sound*()>;
    using MusicLoader = std::function<Music*()>;

    ResourceManager() = default;
    ~ResourceManager() override;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // A known id keeps its slot; the old texture is deleted.
    void addTexture(const std::string& id, Texture* texture);
    void addFont(const std::string& id, Font* font);
    void addSound(const std::string& id, Sound* sound);
    void addMusic(const std::string& id, Music* music);

    // Takes the id's slot now (indices follow registration order either way); a
    // known id loses its texture or loader. A loader may answer null.
    void addTextureOnDemand(const std::string& id, TextureLoader loader);
    void addFontOnDemand(const std::string& id, FontLoader loader);
    void addSoundOnDemand(const std::string& id, SoundLoader loader);
    void addMusicOnDemand(const std::string& id, MusicLoader loader);
    // Runs every loader still waiting: textures in slot order, then fonts,
    // sounds and music, each in id order.
    void loadPending();
    // True when the id is registered and its loader, if any, has run.
    bool isLoaded(const std::string& id) const;

    // The first lookup of an id registered on demand loads it.
    Texture* getTexture(const std::string& id) const;
    Font* getFont(const std::string& id) const;
    Sound* getSound(const std::string& id) const;
    Music* getMusic(const std::string& id) const;
    // Slot of a registered texture, -1 for an unknown id.
    int getTextureIndex(const std::string& id) const;

    // Resources not loaded yet have no GL objects and are skipped.
    void releaseGL(int flags);
    void restoreGL(int flags);

private:
    Texture* loadTextureSlot(size_t slot) const;

    // Loading on lookup fills these from const getters: the cache is mutable,
    // what a caller sees (the id's resource) is not.
    mutable std::vector<Texture*> textures;
    mutable std::map<size_t, TextureLoader> pendingTextures;
    std::map<std::string, size_t> textureIndex;
    mutable std::map<std::string, Font*> fonts;
    mutable std::map<std::string, FontLoader> pendingFonts;
    mutable std::map<std::string, Sound*> sounds;
    mutable std::map<std::string, SoundLoader> pendingSounds;
    mutable std::map<std::string, Music*> music;
    mutable std::map<std::string, MusicLoader> pendingMusic;
};
