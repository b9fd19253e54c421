// The dialog characters: each one's portrait (resting and talking) and four
// animations under content/characters/<folder>/, and the places the dialogs
// are held. The characters file and the dialogs themselves are authored data.
#include <cstdio>

#include "tools/contentgen/characters/CharacterAnimations.h"
#include "tools/contentgen/characters/CharacterCast.h"
#include "tools/contentgen/characters/DialogBackdrops.h"
#include "tools/contentgen/characters/PortraitPainter.h"
#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/CairoHandles.h"
#include "tools/contentgen/core/Files.h"
#include "tools/contentgen/writers/PngWriter.h"

namespace {

// Paints one 260 x 400 portrait and writes it as PNG. The braces end the context's lifetime before
// the surface is flushed, so drawing is finished before the pixels are read.
bool writePortrait(const CharacterLook& look, bool talking, const std::string& path) {
    SurfacePtr surface = makeSurface(kPortraitWidth, kPortraitHeight);
    {
        ContextPtr cr = makeContext(surface.get());
        paintPortrait(cr.get(), look, talking);
    }
    cairo_surface_flush(surface.get());
    return writePng(surface.get(), path);
}

}  // namespace

// For each cast member in turn, this makes the folder and writes the resting portrait, the talking
// portrait and the four animations, then the backdrops. The first failure returns false at once
// and leaves what was already written; a failed makeDirectories returns without printing anything.
bool writeCharacters(const std::string& contentRoot) {
    for (const CastMember& member : dialogCast()) {
        const std::string folder = contentRoot + "/characters/" + member.folder;
        if (!makeDirectories(folder)) return false;
        // The || skips the talking portrait once the resting one has failed.
        if (!writePortrait(member.look, false, folder + "/" + kPortraitFile) ||
            !writePortrait(member.look, true, folder + "/" + kTalkingFile)) {
            std::printf("contentgen: painting %s failed\n", member.name.c_str());
            return false;
        }
        for (const CharacterAnimation& animation : characterAnimations(member))
            if (!writeCharacterAnimation(folder, animation)) {
                std::printf("contentgen: writing %s/%s failed\n", folder.c_str(), animation.file.c_str());
                return false;
            }
    }
    return writeDialogBackdrops(contentRoot);
}
