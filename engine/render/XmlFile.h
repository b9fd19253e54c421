#pragma once

#include <string>

class TiXmlDocument;

// XML documents read and written through the content streams, so that they may
// live inside archives. A missing, unreadable or malformed file loads as false.
bool loadXmlDocument(TiXmlDocument& doc, const std::string& path);
// Writes the document to a plain file, with a UTF-8 byte-order mark when asked.
bool saveXmlDocument(const TiXmlDocument& doc, const std::string& path, bool utf8Bom);
