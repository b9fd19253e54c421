/*
 * Builds a map from scene numbers to music file names out of a SceneMusic XML root. One Scene
 * element may list several comma-separated numbers and several Music files. musicForScene then
 * prefixes the folder path and picks one of the files at random.
 */
#include "engine/audio/SceneMusicTable.h"

#include <tinyxml.h>

#include <climits>
#include <cstdlib>

#include "engine/core/RandomSource.h"
#include "engine/render/XmlFile.h"

namespace {

// The C decimal conversion (leading blanks, a sign, digits; no digits give 0),
// but clamped: atoi's result is undefined for numbers out of range.
int sceneNumber(const std::string& piece) {
    // Where long is wider than int, "3000000000" clamps to INT_MAX here.
    const long value = std::strtol(piece.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return int(value);
}

std::vector<int> sceneNumbers(const std::string& index) {
    std::vector<int> numbers;
    size_t start = 0;
    for (;;) {
        // Each comma-separated piece becomes a number, empty ones included: "3,,5" gives 3, 0, 5,
        // and "" gives a single 0.
        const size_t comma = index.find(',', start);
        // On the last piece comma is npos, so the length is huge and substr takes the rest of the
        // string.
        numbers.push_back(sceneNumber(index.substr(start, comma - start)));
        if (comma == std::string::npos) return numbers;
        start = comma + 1;
    }
}

}  // namespace

bool SceneMusicTable::load(const std::string& file) {
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, file)) return false;
    const TiXmlElement* root = doc.FirstChildElement("SceneMusic");
    if (!root) return false;
    // Without a path attribute the previous folder stays.
    if (const char* folder = root->Attribute("path")) path = folder;

    for (const TiXmlElement* scene = root->FirstChildElement("Scene"); scene;
         scene = scene->NextSiblingElement("Scene")) {
        const char* index = scene->Attribute("index");
        if (!index) continue;
        const std::vector<int> numbers = sceneNumbers(index);
        for (const TiXmlElement* music = scene->FirstChildElement("Music"); music;
             music = music->NextSiblingElement("Music")) {
            const char* name = music->Attribute("file");
            // An empty name would hand the bare folder to the music loader.
            if (!name || !*name) continue;
            // A repeated number or file adds the same name again, which weights the random pick
            // towards it.
            for (int number : numbers) scenes[number].push_back(name);
        }
    }
    return true;
}

std::string SceneMusicTable::musicForScene(int scene) const {
    const std::vector<std::string>& files = filesForScene(scene);
    if (files.empty()) return std::string();
    // The folder and the name are joined with no separator added.
    return path + files[size_t(RandomSource::choose(int(files.size())))];
}

const std::vector<std::string>& SceneMusicTable::filesForScene(int scene) const {
    static const std::vector<std::string> none;
    auto it = scenes.find(scene);
    return it == scenes.end() ? none : it->second;
}
