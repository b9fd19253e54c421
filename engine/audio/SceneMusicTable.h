#pragma once

#include <map>
#include <string>
#include <vector>

// Which music files may play in each hidden-object scene, read from music.xml.
// One of a scene's files is picked at random each time the scene starts.
class SceneMusicTable final {
public:
    // False when the file cannot be read or has no "SceneMusic" root; the table
    // is left as it was then.
    bool load(const std::string& path);

    // The folder path followed by one of the scene's files; empty for a scene
    // without music.
    std::string musicForScene(int scene) const;
    // The scene's file names in file order; empty for a scene without music.
    const std::vector<std::string>& filesForScene(int scene) const;
    const std::string& getPath() const { return path; }

private:
    std::string path;
    std::map<int, std::vector<std::string>> scenes;
};
