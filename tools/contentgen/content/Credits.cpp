#include <tinyxml.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/Files.h"
#include "tools/contentgen/fonts/FontCatalogue.h"
#include "tools/contentgen/text/AuthoredText.h"
#include "tools/contentgen/writers/XmlWriter.h"

namespace {

// The free typefaces the fonts are rendered from, by the folder of their files
// under /usr/share/fonts and the Debian package that installs (and licenses) them.
struct Typeface {
    const char* title;
    // Matched as a prefix of each FontDef::faceFile. The trailing slash keeps "truetype/dejavu/"
    // from also matching a sibling such as "truetype/dejavu-extra/".
    const char* faceFolder;
    const char* package;
    const char* licence;  // in short, for the roll; the CREDITS file has it in full
};
const Typeface kTypefaces[] = {
    {"DejaVu Sans, DejaVu Serif", "truetype/dejavu/", "fonts-dejavu-core",
     "Bitstream Vera Fonts licence; DejaVu changes in the public domain"},
    {"EB Garamond", "opentype/ebgaramond/", "fonts-ebgaramond", "SIL Open Font License 1.1"},
    {"Linux Libertine, Linux Biolinum", "opentype/linux-libertine/", "fonts-linuxlibertine",
     "GPL 2 or later with the font exception, or SIL Open Font License 1.1"},
};

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    // Returns false when the file could not be opened and also when it is empty.
    return bool(in) && !text.empty();
}

// The game's fonts rendered from a typeface, by name.
std::string fontsOf(const Typeface& face) {
    std::string fonts;
    for (const FontDef& def : kFontCatalogue) {
        // strncmp over the folder's length makes this a prefix test on the face file's path.
        if (std::strncmp(def.faceFile, face.faceFolder, std::strlen(face.faceFolder)) != 0) continue;
        // Names are joined with ", ". Example: fonts "Body" then "Title" give "Body, Title".
        fonts += (fonts.empty() ? "" : ", ") + std::string(def.name);
    }
    return fonts;
}

// The copyright holders of the package's main files ("Files: *"), one per line.
std::vector<std::string> copyrightHolders(const std::string& copyrightText) {
    std::vector<std::string> holders;
    std::istringstream in(copyrightText);
    std::string line;
    bool inMainFiles = false, inCopyright = false;
    while (std::getline(in, line)) {
        if (line.rfind("Files:", 0) == 0) {
            // Reaching the next "Files:" stanza after the main one ends the scan, so holders of
            // other files are never included.
            if (inMainFiles) break;
            inMainFiles = line == "Files: *";
            inCopyright = false;
            continue;
        }
        if (!inMainFiles) continue;
        if (line.rfind("Copyright:", 0) == 0) {
            inCopyright = true;
            line = line.substr(10);
        } else if (line.empty() || line[0] != ' ') {
            inCopyright = false;
        }
        if (!inCopyright) continue;
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        // Trims leading and trailing spaces. A line of spaces alone was already skipped above.
        const std::string holder = line.substr(first, line.find_last_not_of(' ') + 1 - first);
        // In that format, a lone "." is a continuation line that stands for an empty line, so it
        // is not a holder.
        if (holder != ".") holders.push_back(holder);
    }
    return holders;
}

void addLine(TiXmlElement& root, const char* style, const std::string& text) {
    TiXmlElement line("Line");
    line.SetAttribute("style", style);
    // Lines with no text, such as gaps, leave out the text attribute entirely.
    if (!text.empty()) line.SetAttribute("text", text.c_str());
    // InsertEndChild adds a copy of the local element to the root.
    root.InsertEndChild(line);
}

// The authored roll with a section per typeface: its fonts, licence and holders.
bool writeCreditsRoll(const std::string& contentRoot) {
    const std::string source = authoredDataDirectory() + "/credits/Credits.xml";
    TiXmlDocument doc;
    // The authored file must parse and have a Credits root element; otherwise the run stops.
    if (!doc.LoadFile(source.c_str()) || !doc.RootElement() || std::string(doc.RootElement()->Value()) != "Credits") {
        std::printf("contentgen: cannot read %s\n", source.c_str());
        return false;
    }
    TiXmlElement& root = *doc.RootElement();
    for (const Typeface& face : kTypefaces) {
        const std::string fonts = fontsOf(face);
        if (fonts.empty()) continue;
        std::string copyright;
        // writeCredits has already read these same files, so a failure here returns without
        // another message.
        if (!readFile(std::string("/usr/share/doc/") + face.package + "/copyright", copyright)) return false;
        addLine(root, "gap", "");
        addLine(root, "heading", face.title);
        addLine(root, "text", face.licence);
        for (const std::string& holder : copyrightHolders(copyright)) addLine(root, "text", holder);
    }
    addLine(root, "gap", "");
    addLine(root, "gap", "");
    addLine(root, "title", "Thank you for playing");
    // The roll is written to config/, not next to the authored source.
    return writeXml(doc, contentRoot + "/config/Credits.xml");
}

}  // namespace

bool writeCredits(const std::string& contentRoot) {
    std::string credits;
    if (!readFile(authoredDataDirectory() + "/credits/Intro.txt", credits)) {
        std::printf("contentgen: cannot read the credits introduction\n");
        return false;
    }
    for (const Typeface& face : kTypefaces) {
        const std::string fonts = fontsOf(face);
        if (fonts.empty()) continue;
        // The licence exactly as the installed package states it.
        const std::string copyright = std::string("/usr/share/doc/") + face.package + "/copyright";
        std::string licence;
        if (!readFile(copyright, licence)) {
            std::printf("contentgen: cannot read %s (is %s installed?)\n", copyright.c_str(), face.package);
            return false;
        }
        const std::string heading = std::string(face.title) + " (Debian package " + face.package + ")";
        // The heading is underlined with dashes of the same length. Example: "EB Garamond (Debian
        // package fonts-ebgaramond)" has 45 characters and gets 45 dashes.
        credits += "\n" + heading + "\n" + std::string(heading.size(), '-') + "\nFonts: " + fonts + "\n\n" + licence;
    }
    // CREDITS is written before the XML roll, and the roll is attempted only if that write
    // succeeds.
    return writeTextFile(contentRoot + "/CREDITS", credits) && writeCreditsRoll(contentRoot);
}
