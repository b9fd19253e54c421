#include "engine/app/Config.h"

#include <tinyxml.h>

#include <cstdlib>

#include "engine/app/GameApp.h"
#include "engine/app/Platform.h"
#include "engine/app/SDLGameApp.h"
#include "engine/render/GLTexture.h"
#include "engine/render/XmlFile.h"

namespace {

std::string text(const TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? std::string(value) : std::string();
}

// C decimal conversion: no digits give 0.
int number(const TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? std::atoi(value) : 0;
}

}  // namespace

Config& Config::instance() {
    static Config config;
    return config;
}

void Config::load(const std::string& path) {
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return;
    const TiXmlElement* root = doc.RootElement();
    if (!root || root->ValueStr() != "Config") return;

    if (const TiXmlElement* app = root->FirstChildElement("Application")) {
        if (const TiXmlElement* res = app->FirstChildElement("ScreenResolution")) {
            width = number(res, "width");
            height = number(res, "height");
            bitDepth = number(res, "bitDepth");
        }
        if (const TiXmlElement* caption = app->FirstChildElement("WindowCaption"))
            windowCaption = text(caption, "name");
    }
    if (const TiXmlElement* save = root->FirstChildElement("Savegame")) {
        saveFolder = text(save, "folder");
        saveFileName = text(save, "filename");
    }
    if (const TiXmlElement* lang = root->FirstChildElement("Language")) {
        language = text(lang, "active");
        labelsFile = text(lang, "labels");
    }
    // A list the file names replaces the one held, so reading the file again
    // (a second application in one process) does not show every logo twice.
    if (const TiXmlElement* logos = root->FirstChildElement("LogoScreens")) {
        logoScreens.clear();
        for (const TiXmlElement* s = logos->FirstChildElement("Screen"); s; s = s->NextSiblingElement("Screen"))
            logoScreens.push_back(LogoScreenDef{text(s, "type"), text(s, "folder"), text(s, "filename")});
    }
    if (const TiXmlElement* mice = root->FirstChildElement("MouseCursors")) {
        cursorFolder = text(mice, "folder");
        cursors.clear();
        for (const TiXmlElement* c = mice->FirstChildElement("Cursor"); c; c = c->NextSiblingElement("Cursor"))
            cursors.push_back(CursorDef{number(c, "id"), text(c, "imageFile")});
    }
    currentCursor = -1;
}

bool Config::setCursor(int index) {
    auto* app = dynamic_cast<SDLGameApp*>(GameApp::instance());
    if (!app || index < 0 || index >= int(cursors.size())) return false;
    auto* image = new GLTexture(cursorFolder + cursors[size_t(index)].imageFile);
    // An image that did not load would leave the player with no pointer at all
    // once the system cursor is hidden: refuse, so the system cursor stays.
    if (!image->isLoaded()) {
        delete image;
        return false;
    }
    currentCursor = index;
    app->setCursorImage(image);
    return true;
}

std::string Config::storeFolder() const { return Platform::userDataRoot() + "/" + saveFolder; }

std::string Config::storePath() const { return storeFolder() + "/" + saveFileName; }
