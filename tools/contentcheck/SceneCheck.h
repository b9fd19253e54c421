#pragma once

#include <map>
#include <string>
#include <vector>

class LabelManager;
struct ItemDefinition;

// Checks the hidden-object scenes the story plays: for every "scene" step of
// the game flow, its index entry, item file and three rule files, and that the
// scene is fair: every candidate and hint item lies in the playing area above
// the panel, has an image, and keeps enough of its opaque pixels uncovered by
// the items drawn above it; every goal names a known label; every renderer id
// is one the game registers. Runs from the folder that holds content/.
class SceneCheck final {
public:
    // The bottom panel covers the screen from this line down.
    static constexpr int playAreaBottom = 618;
    static constexpr int playAreaWidth = 1024;
    // Opaque pixels an item must keep visible to be findable.
    static constexpr int minVisiblePixels = 150;

    explicit SceneCheck(const LabelManager& labels) : labels(labels) {}

    // One line per problem, in scene-step order.
    std::vector<std::string> run();
    size_t referencesChecked() const { return checked; }
    // The keyframe animations the scenes play in place of items (renderer 4),
    // for the caller to check like every other animation.
    const std::vector<std::string>& sceneAnimations() const { return animations; }

private:
    // An item image's alpha, one byte a pixel; empty when it cannot be decoded.
    struct AlphaMask {
        int width = 0, height = 0;
        std::vector<unsigned char> alpha;
        bool valid() const { return width > 0 && height > 0; }
    };

    void checkScene(int sceneId, const std::string& configPath, const std::string& groupFile,
                    const std::string& mechanicsFile, const std::string& rendererFile);
    const AlphaMask& maskOf(const std::string& path);
    int visiblePixels(const std::vector<ItemDefinition>& items, const std::vector<int>& drawnBy, size_t index);
    void problem(const std::string& what, const std::string& subject, const std::string& detail = "");

    const LabelManager& labels;
    std::vector<std::string> report;
    std::map<std::string, AlphaMask> masks;
    std::vector<std::string> animations;
    size_t checked = 0;
};
