/*
 * Reads an SFX XML file into named groups of sounds. A Sound element gives one file and a
 * RandomSound element gives several. Each file becomes a sound made by the factory; the
 * ResourceManager owns it, and its group also lists it so that play can pick one at random. A
 * singleton made on first use serves the game, and destroyInstance frees it together with all its
 * sounds.
 */
#include "engine/audio/SfxContainer.h"

#include <tinyxml.h>

#include <memory>

#include "engine/audio/MixSound.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Sound.h"
#include "engine/render/XmlFile.h"

namespace {

std::unique_ptr<SfxContainer>& singleton() {
    static std::unique_ptr<SfxContainer> container;
    return container;
}

// An attribute that is present and not empty, else null.
const char* nonEmpty(const TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value && *value ? value : nullptr;
}

}  // namespace

SfxContainer::SfxContainer(SoundFactory factory) : makeSound(std::move(factory)) {
    // An empty factory falls back to MixSound, so the default-made singleton plays through
    // SDL_mixer.
    if (!makeSound) makeSound = [](const std::string& path) -> Sound* { return new MixSound(path); };
}

SfxContainer::~SfxContainer() = default;

SfxContainer& SfxContainer::instance() {
    std::unique_ptr<SfxContainer>& container = singleton();
    if (!container) container = std::make_unique<SfxContainer>();
    return *container;
}

void SfxContainer::destroyInstance() { singleton().reset(); }

bool SfxContainer::load(const std::string& path) {
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return false;
    const TiXmlElement* root = doc.FirstChildElement("SFX");
    if (!root) return false;
    if (const char* folder = root->Attribute("defaultPath")) defaultPath = folder;

    // Children other than Sound and RandomSound, and any without a non-empty name, are skipped.
    for (const TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string kind = child->ValueStr();
        const char* name = nonEmpty(child, "name");
        if (!name) continue;
        if (kind == "Sound") {
            if (const char* file = nonEmpty(child, "path")) registerFile(name, defaultPath + file);
        } else if (kind == "RandomSound") {
            for (const TiXmlElement* sound = child->FirstChildElement("Sound"); sound;
                 sound = sound->NextSiblingElement("Sound"))
                if (const char* file = nonEmpty(sound, "path")) registerFile(name, defaultPath + file);
        }
    }
    // Set even when nothing was registered; a later load adds to the existing groups rather than
    // replacing them.
    loaded = true;
    return true;
}

void SfxContainer::registerFile(const std::string& name, const std::string& file) {
    Sound* sound = makeSound(file);
    // A null sound is not registered and takes no id number.
    if (!sound) return;
    Group& group = groups[name];
    // The id counts the files already in the group, so the second file of "door" becomes "door_1".
    const std::string id = name + "_" + std::to_string(group.ids.size());
    resources.addSound(id, sound);
    group.ids.push_back(id);
    group.sounds.push_back(sound);
}

void SfxContainer::play(std::string_view name, bool loop) {
    auto it = groups.find(name);
    if (it == groups.end() || it->second.sounds.empty()) return;
    const std::vector<Sound*>& sounds = it->second.sounds;
    Sound* sound = sounds[size_t(RandomSource::choose(int(sounds.size())))];
    if (loop)
        sound->play(-1);
    else
        sound->play();
}

const std::vector<std::string>& SfxContainer::idsOf(std::string_view name) const {
    static const std::vector<std::string> none;
    auto it = groups.find(name);
    return it == groups.end() ? none : it->second.ids;
}
