#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ResourceManager.h"

class Sound;

// Every sound effect of the game by name, read from sfx.xml. A name may stand
// for several files, one picked at random per play; each file is registered
// under the id name_k, k counting the files of that name from 0.
class SfxContainer final {
public:
    // Makes the sound for one file; the container owns what it returns.
    using SoundFactory = std::function<Sound*(const std::string& path)>;

    // Without a factory the sounds are MixSounds.
    explicit SfxContainer(SoundFactory makeSound = SoundFactory());
    ~SfxContainer();
    SfxContainer(const SfxContainer&) = delete;
    SfxContainer& operator=(const SfxContainer&) = delete;

    // The process-wide container, made on first use.
    static SfxContainer& instance();
    // Lets every sound go, e.g. before the mixer closes; instance() makes a new one.
    static void destroyInstance();

    // False when the file cannot be read or has no "SFX" root; nothing is
    // registered then.
    bool load(const std::string& path);
    // Plays one of the name's sounds, repeating forever when loop is set (stop it
    // through getSound). An unknown name does nothing.
    void play(std::string_view name, bool loop = false);

    Sound* getSound(const std::string& id) const { return resources.getSound(id); }
    // Registered ids of a name in file order; empty for an unknown name.
    const std::vector<std::string>& idsOf(std::string_view name) const;
    bool isLoaded() const { return loaded; }
    const std::string& getDefaultPath() const { return defaultPath; }

private:
    struct Group {
        std::vector<std::string> ids;
        // Owned by `resources`; kept here so a play looks nothing up by id.
        std::vector<Sound*> sounds;
    };

    void registerFile(const std::string& name, const std::string& file);

    SoundFactory makeSound;
    ResourceManager resources;
    // Transparent comparison: play() finds a name without building a string.
    std::map<std::string, Group, std::less<>> groups;
    std::string defaultPath;
    bool loaded = false;
};
