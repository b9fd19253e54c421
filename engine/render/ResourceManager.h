#pragma once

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
class ResourceManager : public ReferenceCountable {
public:
    enum GLFlags { Fonts = 1, Textures = 2, All = 3 };

    ResourceManager() = default;
    ~ResourceManager() override;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // A known id keeps its slot; the old texture is deleted.
    void addTexture(const std::string& id, Texture* texture);
    void addFont(const std::string& id, Font* font);
    void addSound(const std::string& id, Sound* sound);
    void addMusic(const std::string& id, Music* music);

    Texture* getTexture(const std::string& id) const;
    Font* getFont(const std::string& id) const;
    Sound* getSound(const std::string& id) const;
    Music* getMusic(const std::string& id) const;
    // Slot of a registered texture, -1 for an unknown id.
    int getTextureIndex(const std::string& id) const;

    void releaseGL(int flags);
    void restoreGL(int flags);

private:
    std::vector<Texture*> textures;
    std::map<std::string, size_t> textureIndex;
    std::map<std::string, Font*> fonts;
    std::map<std::string, Sound*> sounds;
    std::map<std::string, Music*> music;
};
