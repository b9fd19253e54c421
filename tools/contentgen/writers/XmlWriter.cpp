/*
 * startXmlDocument empties a document and adds the UTF-8 declaration; writeXml prints it with
 * four-space indentation and writes the text in one call.
 */
#include "tools/contentgen/writers/XmlWriter.h"

#include <tinyxml.h>

#include "tools/contentgen/core/Files.h"

void startXmlDocument(TiXmlDocument& doc) {
    doc.Clear();
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
}

bool writeXml(const TiXmlDocument& doc, const std::string& path) {
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    doc.Accept(&printer);
    return writeFileBytes(path, printer.CStr(), printer.Size());
}
