#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/Files.h"
#include "tools/contentgen/fonts/FontCatalogue.h"
#include "tools/contentgen/text/AuthoredText.h"

namespace {

// The free typefaces the fonts are rendered from, by the folder of their files
// under /usr/share/fonts and the Debian package that installs (and licenses) them.
struct Typeface {
    const char* title;
    const char* faceFolder;
    const char* package;
};
const Typeface kTypefaces[] = {
    {"DejaVu Sans, DejaVu Serif", "truetype/dejavu/", "fonts-dejavu-core"},
    {"EB Garamond", "opentype/ebgaramond/", "fonts-ebgaramond"},
    {"Linux Libertine, Linux Biolinum", "opentype/linux-libertine/", "fonts-linuxlibertine"},
};

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return bool(in) && !text.empty();
}

}  // namespace

bool writeCredits(const std::string& contentRoot) {
    std::string credits;
    if (!readFile(authoredDataDirectory() + "/credits/Intro.txt", credits)) {
        std::printf("contentgen: cannot read the credits introduction\n");
        return false;
    }
    for (const Typeface& face : kTypefaces) {
        std::string fonts;
        for (const FontDef& def : kFontCatalogue) {
            if (std::strncmp(def.faceFile, face.faceFolder, std::strlen(face.faceFolder)) != 0) continue;
            fonts += (fonts.empty() ? "" : ", ") + std::string(def.name);
        }
        if (fonts.empty()) continue;
        // The licence exactly as the installed package states it.
        const std::string copyright = std::string("/usr/share/doc/") + face.package + "/copyright";
        std::string licence;
        if (!readFile(copyright, licence)) {
            std::printf("contentgen: cannot read %s (is %s installed?)\n", copyright.c_str(), face.package);
            return false;
        }
        const std::string heading = std::string(face.title) + " (Debian package " + face.package + ")";
        credits += "\n" + heading + "\n" + std::string(heading.size(), '-') + "\nFonts: " + fonts + "\n\n" + licence;
    }
    return writeTextFile(contentRoot + "/CREDITS", credits);
}
