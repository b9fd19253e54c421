// contentview CONTENT_DIR [OUT.bmp]
//
// Shows a content tree as contact sheets: every font in its own name with a
// sample line, the buttons, the drawn objects, the other pictures and the
// labels, all read through the game's own readers, so a packed tree
// (content/images.zip, ...) shows exactly as a plain one. CONTENT_DIR is a
// folder named content; its parent becomes the working directory.
//
// With OUT.bmp, sheet 1 is written there and sheet N to OUT-N.bmp, and the
// program exits. Without it a window pages through the sheets on each click.

#include <sys/stat.h>
#include <tinyxml.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Config.h"
#include "engine/app/SDLGameApp.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/XmlFile.h"
#include "tools/contentview/ContactSheet.h"
#include "tools/contentview/ContentInventory.h"
#include "tools/contentview/SheetState.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The viewer's application: the engine's window and main loop, and the sheet,
// which holds GL textures and so goes before the window does.
class ViewerApp final : public SDLGameApp {
public:
    void init() override {}
    void onExit() override {
        exitAllStates();
        sheet.reset();
    }

    std::unique_ptr<ContactSheet> sheet = std::make_unique<ContactSheet>();
};

bool exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

long long fileSize(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? (long long)info.st_size : -1;
}

// OUT.bmp for sheet 1, OUT-N.bmp for sheet N.
std::string pagePath(const std::string& out, int page) {
    if (page == 0) return out;
    const size_t dot = out.find_last_of('.');
    const size_t slash = out.find_last_of('/');
    const std::string suffix = "-" + std::to_string(page + 1);
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return out + suffix;
    return out.substr(0, dot) + suffix + out.substr(dot);
}

// Labels in file order, each id once, with the text the label manager gives it.
std::vector<LabelEntry> readLabels(LabelManager& manager, const std::string& file) {
    std::vector<LabelEntry> labels;
    if (file.empty() || !manager.load(file)) return labels;
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, file)) return labels;
    const TiXmlElement* strings = doc.FirstChildElement("Strings");
    if (!strings) return labels;
    std::set<std::string> seen;
    for (const TiXmlElement* e = strings->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const TiXmlAttribute* first = e->FirstAttribute();
        if (!first || !first->Name() || !seen.insert(first->Name()).second) continue;
        labels.push_back({first->Name(), manager.getLabel(first->Name())});
    }
    return labels;
}

// Draws each sheet into the back buffer and saves it; false when a file did
// not come out whole.
bool writeSheets(ViewerApp& app, const std::string& out) {
    ContactSheet& sheet = *app.sheet;
    GLGraphics& g = *app.getGraphics();
    // A longer run before may have left more sheets; they would be mistaken for this tree's.
    for (int page = sheet.getPageCount(); exists(pagePath(out, page)); ++page) std::remove(pagePath(out, page).c_str());

    // 32-bit pixels after a header; anything shorter was not written whole.
    const long long minimumSize = (long long)kWidth * kHeight * 4;
    for (int page = 0; page < sheet.getPageCount(); ++page) {
        const std::string path = pagePath(out, page);
        std::remove(path.c_str());
        sheet.showPage(page);
        g.resetTransform();
        g.clear();
        sheet.draw(g);
        app.saveScreenshot(path);
        if (fileSize(path) < minimumSize) {
            std::printf("contentview: could not write %s\n", path.c_str());
            return false;
        }
        std::printf("contentview: wrote %s\n", path.c_str());
    }
    return true;
}

int usage() {
    std::printf("usage: contentview CONTENT_DIR [OUT.bmp]\n"
                "  CONTENT_DIR is a folder named content (plain or packed into archives)\n"
                "  with OUT.bmp: writes sheet 1 to OUT.bmp, sheet N to OUT-N.bmp, and exits\n"
                "  without: shows the sheets; click for the next, right click back, Esc quits\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || argv[1][0] == '\0') return usage();
    std::string contentDir = argv[1];
    while (contentDir.size() > 1 && contentDir.back() == '/') contentDir.pop_back();
    const size_t slash = contentDir.find_last_of('/');
    const std::string name = slash == std::string::npos ? contentDir : contentDir.substr(slash + 1);
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : contentDir.substr(0, slash);
    if (name != "content") {
        std::printf("contentview: %s is not a folder named content\n", contentDir.c_str());
        return usage();
    }

    std::string out = argc == 3 ? argv[2] : "";
    if (!out.empty() && out[0] != '/') {
        std::vector<char> cwd(4096);
        if (!::getcwd(cwd.data(), cwd.size())) {
            std::printf("contentview: cannot tell the working directory\n");
            return 1;
        }
        out = std::string(cwd.data()) + "/" + out;
    }

    // The game reads "content/..." paths; from the parent, packed folders resolve too.
    if (::chdir(parent.c_str()) != 0) {
        std::printf("contentview: cannot enter %s\n", parent.c_str());
        return 1;
    }
    if (!exists("content") && !exists("content.zip") && !exists("content.ZIP")) {
        std::printf("contentview: no content tree at %s\n", contentDir.c_str());
        return 1;
    }

    ViewerApp app;
    app.setCaption("Corvane and Vosk: content sheets");
    app.initVideo(kWidth, kHeight, 32, false);
    if (!app.hasWindow()) {
        std::printf("contentview: cannot open a %dx%d OpenGL window\n", kWidth, kHeight);
        return 1;
    }

    const ContentInventory inventory = ContentInventory::scan("content");
    Config::instance().load("content/config/config.xml");
    const std::vector<LabelEntry> labels = readLabels(*app.getLabelManager(), Config::instance().labelsFile);
    app.sheet->build(inventory, labels, kWidth, kHeight);
    std::printf("contentview: %zu fonts, %zu buttons, %zu drawn objects, %zu pictures, %zu labels on %d sheets\n",
                inventory.fonts.size(), inventory.buttons.size(), inventory.objects.size(),
                inventory.pictures.size(), labels.size(), app.sheet->getPageCount());

    if (!out.empty()) {
        const bool written = writeSheets(app, out);
        app.sheet.reset();
        return written ? 0 : 1;
    }
    (new SheetState(*app.sheet))->launch(app);
    app.run();
    return 0;
}
