#pragma once

#include <string>

class TiXmlDocument;

// XML documents read and written through the content streams, so that they may
// live inside archives. A missing, unreadable, oversized or malformed file, or
// one without a root element, loads as false and leaves the document empty.
bool loadXmlDocument(TiXmlDocument& doc, const std::string& path);
// Writes the document to a plain file, with a UTF-8 byte-order mark when asked.
// The old file is replaced only once the new one is completely written. A
// document whose text would not load back as the same document (a damaged
// declaration, no root element) is refused and nothing is written.
bool saveXmlDocument(const TiXmlDocument& doc, const std::string& path, bool utf8Bom);
