/*
 * Builds the game's config.xml in memory with TinyXML and writes it to config/ under the content
 * root. It sets the screen mode, the window caption, the savegame folder and file, the active
 * language with its labels file, the logo-screen animation, and the two mouse cursors. Each
 * element is allocated with new and handed to its parent through LinkEndChild. From then on the
 * parent owns it, and it is freed with the document.
 */
#include <tinyxml.h>

#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/text/LabelsContent.h"
#include "tools/contentgen/writers/XmlWriter.h"

bool writeConfigXml(const std::string& contentRoot) {
    TiXmlDocument doc;
    startXmlDocument(doc);
    auto* root = new TiXmlElement("Config");
    doc.LinkEndChild(root);

    auto* application = new TiXmlElement("Application");
    auto* resolution = new TiXmlElement("ScreenResolution");
    resolution->SetAttribute("width", 1024);
    resolution->SetAttribute("height", 768);
    resolution->SetAttribute("bitDepth", 32);
    application->LinkEndChild(resolution);
    auto* caption = new TiXmlElement("WindowCaption");
    caption->SetAttribute("name", "Corvane and Vosk");
    application->LinkEndChild(caption);
    root->LinkEndChild(application);

    auto* savegame = new TiXmlElement("Savegame");
    savegame->SetAttribute("folder", "CorvaneAndVosk");
    savegame->SetAttribute("filename", "progress.sav");
    root->LinkEndChild(savegame);

    auto* language = new TiXmlElement("Language");
    language->SetAttribute("active", "EN");
    language->SetAttribute("labels", kLabelsFileEN);
    root->LinkEndChild(language);

    auto* logos = new TiXmlElement("LogoScreens");
    auto* studio = new TiXmlElement("Screen");
    studio->SetAttribute("type", "ANIMATION");
    // This folder and file name must match what writeIntroContent writes: the logos folder and the
    // StudioLogo.xml animation.
    studio->SetAttribute("folder", "content/images/logos/");
    studio->SetAttribute("filename", "StudioLogo.xml");
    logos->LinkEndChild(studio);
    root->LinkEndChild(logos);

    auto* cursors = new TiXmlElement("MouseCursors");
    cursors->SetAttribute("folder", "content/images/cursors/");
    // A cursor's id is its index in this array: 0 is the pointer, 1 the hand. The file names must
    // match the two PNGs that writeCursors writes into images/cursors.
    const char* const files[] = {"pointer.png", "hand.png"};
    for (int id = 0; id < 2; ++id) {
        auto* cursor = new TiXmlElement("Cursor");
        cursor->SetAttribute("id", id);
        cursor->SetAttribute("imageFile", files[id]);
        cursors->LinkEndChild(cursor);
    }
    root->LinkEndChild(cursors);
    return writeXml(doc, contentRoot + "/config/config.xml");
}
