#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationElement2D.h"

class MathFunctionRegistry;

// What one animation XML file describes: the stage, the timing and the sprites
// with their keyframes, sprites ordered by depth.
class AnimationFile final {
public:
    AnimationFile() = default;
    AnimationFile(const AnimationFile&) = delete;
    AnimationFile& operator=(const AnimationFile&) = delete;

    // False for a file that cannot be read or has no Scene element; nothing is
    // then changed. Damaged entries inside a readable file are skipped.
    // Keyframes get copies of the functions they name from `functions`.
    bool load(const std::string& path, const MathFunctionRegistry& functions);

    const std::string& getName() const { return name; }
    bool isLooping() const { return loop; }
    int getLength() const { return length; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    const std::vector<std::unique_ptr<AnimationElement2D>>& getElements() const { return elements; }

private:
    std::string name = "anim noname";
    bool loop = false;
    int length = 0;
    int width = 0;
    int height = 0;
    std::vector<std::unique_ptr<AnimationElement2D>> elements;
};
