#include "tools/contentgen/text/LabelsContent.h"

#include <tinyxml.h>

#include "tools/contentgen/text/LabelsText.h"
#include "tools/contentgen/writers/XmlWriter.h"

bool writeLabelsContent(const std::string& contentRoot) {
    TiXmlDocument doc;
    startXmlDocument(doc);
    TiXmlElement* strings = new TiXmlElement("Strings");
    doc.LinkEndChild(strings);
    // One element per label; the game reads only its single attribute.
    for (const LabelText& label : englishLabels()) {
        TiXmlElement* entry = new TiXmlElement("Label");
        entry->SetAttribute(label.id, label.text);
        strings->LinkEndChild(entry);
    }
    return writeXml(doc, contentRoot + "/config/Labels_EN.xml");
}
