#include "tools/contentgen/audio/SoundContent.h"

#include <tinyxml.h>

#include <cstdio>

#include "game/catalogue/manifest/CatalogueManifest.h"
#include "tools/contentgen/audio/MusicSynth.h"
#include "tools/contentgen/audio/OggVorbisWriter.h"
#include "tools/contentgen/audio/SoundEffects.h"
#include "tools/contentgen/audio/WavFile.h"
#include "tools/contentgen/core/Files.h"
#include "tools/contentgen/writers/XmlWriter.h"

namespace {

// Paths inside the catalogues are relative to the folder that holds content/,
// as the game opens sounds and music by plain path.
const char* const kSfxFolder = "content/sfx/";
const char* const kMusicFolder = "content/music/";
// Small files and quick encoding; the pieces are soft and slow.
constexpr float kMusicQuality = 0.3f;

bool writeEffects(const std::string& root) {
    TiXmlDocument doc;
    startXmlDocument(doc);
    TiXmlElement* sfx = new TiXmlElement("SFX");
    sfx->SetAttribute("defaultPath", kSfxFolder);
    doc.LinkEndChild(sfx);
    for (const synth::SoundEffect& effect : synth::soundEffects()) {
        const std::vector<std::string> files = synth::effectFiles(effect);
        for (size_t v = 0; v < files.size(); ++v)
            if (!synth::writeWav(root + "/sfx/" + files[v], synth::renderEffect(effect, static_cast<int>(v)), 1))
                return false;
        if (files.size() == 1) {
            TiXmlElement* sound = new TiXmlElement("Sound");
            sound->SetAttribute("name", effect.name);
            sound->SetAttribute("path", files[0].c_str());
            sfx->LinkEndChild(sound);
        } else {
            TiXmlElement* group = new TiXmlElement("RandomSound");
            group->SetAttribute("name", effect.name);
            for (const std::string& file : files) {
                TiXmlElement* sound = new TiXmlElement("Sound");
                sound->SetAttribute("path", file.c_str());
                group->LinkEndChild(sound);
            }
            sfx->LinkEndChild(group);
        }
    }
    const std::string hover = catalogueEntry(CatalogueId::SFX_MAIN_BTN_HOVER).path;
    if (!synth::writeWav(root + hover.substr(hover.find('/')), synth::renderMainButtonHover(), 1)) return false;
    return writeXml(doc, root + "/config/sfx.xml");
}

bool writeMusic(const std::string& root) {
    const std::vector<synth::MusicPiece>& pieces = synth::musicPieces();
    for (const synth::MusicPiece& piece : pieces)
        if (!synth::writeOggVorbis(root + "/music/" + piece.file, synth::renderMusicLoop(piece), 2, kMusicQuality))
            return false;

    // Scenes 1 to 5 each have their own piece; the first is the menu theme.
    TiXmlDocument doc;
    startXmlDocument(doc);
    TiXmlElement* table = new TiXmlElement("SceneMusic");
    table->SetAttribute("path", kMusicFolder);
    doc.LinkEndChild(table);
    for (size_t i = 1; i < pieces.size(); ++i) {
        TiXmlElement* scene = new TiXmlElement("Scene");
        scene->SetAttribute("index", static_cast<int>(i));
        TiXmlElement* music = new TiXmlElement("Music");
        music->SetAttribute("file", pieces[i].file);
        scene->LinkEndChild(music);
        table->LinkEndChild(scene);
    }
    // Later scenes borrow a piece: the boathouse and the shore at low tide the
    // shoreline's, the ironmonger's shop the taproom's, the docks by night the
    // docks', the Kestrel Line's office at night the low clarinet of scene 4.
    const int borrowed[][2] = {{6, 3}, {7, 2}, {8, 3}, {9, 1}, {10, 4}};
    for (const auto& pair : borrowed) {
        TiXmlElement* scene = new TiXmlElement("Scene");
        scene->SetAttribute("index", pair[0]);
        TiXmlElement* music = new TiXmlElement("Music");
        music->SetAttribute("file", pieces[size_t(pair[1])].file);
        scene->LinkEndChild(music);
        table->LinkEndChild(scene);
    }
    return writeXml(doc, root + "/config/scene/music.xml");
}

}  // namespace

std::vector<std::string> directSoundPaths() { return {catalogueEntry(CatalogueId::SFX_MAIN_BTN_HOVER).path}; }

bool writeSoundContent(const std::string& contentRoot) {
    if (!makeDirectories(contentRoot + "/sfx") || !makeDirectories(contentRoot + "/music") ||
        !makeDirectories(contentRoot + "/config/scene"))
        return false;
    if (!writeEffects(contentRoot)) {
        std::printf("contentgen: writing the sound effects failed\n");
        return false;
    }
    if (!writeMusic(contentRoot)) {
        std::printf("contentgen: writing the music failed\n");
        return false;
    }
    return true;
}
