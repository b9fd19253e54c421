// contentgen OUT_CONTENT_DIR: builds the whole content/ tree of the game.
#include <cstdio>
#include <string>

#include "tools/contentgen/audio/SoundContent.h"
#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/Files.h"
#include "tools/contentgen/text/AuthoredText.h"

namespace {

// Creates the fixed folder set, then runs each writer in the listed order on the same root. It
// stops at the first writer that fails.
bool generate(const std::string& root) {
    // Folders other writers expect to find.
    for (const char* dir : {"config/scene", "fonts", "images/menus", "images/cursors", "images/objects", "icon",
                            "sfx", "music", "messages"})
        if (!makeDirectories(root + "/" + dir)) return false;
    // what names the step in the failure message, and write receives the output root.
    struct Step {
        const char* what;
        bool (*write)(const std::string&);
    };
    const Step steps[] = {
        {"configuration", writeConfigXml}, {"fonts", writeFonts},
        {"catalogue pictures", writeCataloguePictures}, {"cursors", writeCursors},
        {"icon", writeIcon},               {"object samples", writeObjectSamples},
        {"credits", writeCredits},         {"authored texts", writeAuthoredText},
        {"sounds and music", writeSoundContent}, {"animations", writeAnimations},
        {"logos and intro", writeIntroContent},
        {"painted scenes", writeScenes},
        {"dialog characters", writeCharacters},
        {"story screens", writeStoryScreens},
        {"route puzzles' map points", writePathPoints},
    };
    for (const Step& step : steps) {
        if (!step.write(root)) {
            std::printf("contentgen: writing the %s failed\n", step.what);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status 2 means a usage error and 1 means the build failed.
    if (argc != 2 || argv[1][0] == '\0') {
        std::printf("usage: contentgen OUT_CONTENT_DIR\n");
        return 2;
    }
    // Trailing slashes are dropped, keeping a lone "/", so "out/" gives the sibling "out.partial"
    // rather than "out/.partial".
    std::string out = argv[1];
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    // Build beside the target and swap it in at the end, so an interrupted or
    // failed run never leaves a half-written tree where the game looks.
    const std::string partial = out + ".partial";
    const std::string previous = out + ".previous";
    // Leftovers of an earlier aborted run are cleared first. A failure here stops before anything
    // is built.
    if (!removeTree(partial) || !removeTree(previous) || !makeDirectories(partial)) return 1;
    if (!generate(partial)) {
        removeTree(partial);
        return 1;
    }
    // The old tree is renamed rather than deleted, so it can be put back if the next rename fails.
    if (pathExists(out) && std::rename(out.c_str(), previous.c_str()) != 0) {
        std::printf("contentgen: cannot move the old %s aside\n", out.c_str());
        removeTree(partial);
        return 1;
    }
    if (std::rename(partial.c_str(), out.c_str()) != 0) {
        std::printf("contentgen: cannot move the new tree to %s\n", out.c_str());
        // Restores the old tree. The result is ignored because the run fails anyway, and with no
        // old tree this rename simply fails.
        std::rename(previous.c_str(), out.c_str());
        return 1;
    }
    // The old tree is discarded only once the new one is in place. A failure here does not change
    // the exit status.
    removeTree(previous);
    return 0;
}
