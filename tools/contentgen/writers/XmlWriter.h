#pragma once

#include <string>

class TiXmlDocument;

// Writes an XML document (TinyXML, the library the game reads it with) to a file.
bool writeXml(const TiXmlDocument& doc, const std::string& path);

// A fresh document holding only the declaration <?xml version="1.0" encoding="UTF-8"?>.
void startXmlDocument(TiXmlDocument& doc);
