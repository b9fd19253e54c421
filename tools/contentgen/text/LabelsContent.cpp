/*
 * Checks a labels XML text and returns its problems, one line each, in document order. It stops at
 * once with a single line when the text is not well-formed or has no Strings root. Otherwise it
 * visits every child of that root, takes the first attribute as id and text, and runs the text
 * through a scan. The scan lets two-character placeholders pass, reports stray percent signs, and
 * decodes UTF-8 through nextCodePoint to judge each character. One label can give several lines,
 * for instance one per character beyond Latin-1.
 */
#include "tools/contentgen/text/LabelsContent.h"

#include <tinyxml.h>

#include <set>

#include "engine/core/TextSubstitution.h"

namespace {

// Decodes one UTF-8 sequence at `at`; false when malformed.
bool nextCodePoint(const std::string& s, size_t& at, uint32_t& cp) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    // The lead byte gives the count of continuation bytes: 0xxxxxxx none, 110xxxxx one, 1110xxxx
    // two, 11110xxx three; a lone continuation byte or 0xF8 and above gives -1.
    const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // The last byte of the sequence sits at at+extra, so it must lie below the size; a sequence
    // cut off at the end of the text counts as malformed.
    if (extra < 0 || at + size_t(extra) >= s.size()) return false;
    // Keeps only the payload bits of the lead: 0x3F>>1 = 0x1F, then 0x0F, then 0x07. For C3 A9
    // this gives 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    cp = extra == 0 ? c : c & (0x3Fu >> extra);
    for (int i = 1; i <= extra; ++i) {
        const unsigned char d = static_cast<unsigned char>(s[at + size_t(i)]);
        if ((d & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (d & 0x3Fu);
    }
    // `at` moves only on success; on failure it stays on the sequence that failed.
    at += size_t(1 + extra);
    return true;
}

}  // namespace

std::vector<std::string> labelsProblems(const std::string& xmlText) {
    std::vector<std::string> problems;
    TiXmlDocument doc;
    // Reads the text as UTF-8 whatever the document declares, so the byte checks below see the
    // same bytes the game gets.
    doc.Parse(xmlText.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (doc.Error()) return {std::string("not well-formed XML: ") + doc.ErrorDesc()};
    const TiXmlElement* strings = doc.FirstChildElement("Strings");
    if (!strings) return {"no \"Strings\" root"};
    std::set<std::string> ids;
    // Every child counts, whatever its element name; only its attributes are read.
    for (const TiXmlElement* e = strings->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const TiXmlAttribute* a = e->FirstAttribute();
        if (!a) {
            problems.push_back("an element without a label");
            continue;
        }
        const std::string id = a->Name();
        if (a->Next()) problems.push_back(id + ": only the first attribute is read");
        // A repeated id is reported, but its text is still checked like any other.
        if (!ids.insert(id).second) problems.push_back(id + ": given twice");
        const std::string text = a->ValueStr();
        if (text.empty()) problems.push_back(id + ": empty text");
        // Each step moves by 2 for a placeholder, by 1 for a stray percent sign, or by the length
        // of one UTF-8 sequence; '%' is tested before decoding because it is a single ASCII byte.
        for (size_t at = 0; at < text.size();) {
            uint32_t cp = 0;
            if (text[at] == '%') {
                // The game fills these in; any other percent sign would show as written.
                if (isTextPlaceholder(text, at)) {
                    at += 2;
                    continue;
                }
                problems.push_back(id + ": a percent sign that is not %s, %d, %i or %%");
                ++at;
                continue;
            }
            if (!nextCodePoint(text, at, cp)) {
                problems.push_back(id + ": malformed UTF-8");
                // Stops this label's scan, so malformed UTF-8 is reported once per label and its
                // later characters are not judged.
                break;
            }
            // Reported once per offending character, so two such characters give two identical
            // lines.
            if (cp > 0xFF) problems.push_back(id + ": a character beyond Latin-1");
            else if (cp < 0x20 && cp != '\n') problems.push_back(id + ": a control character");
        }
    }
    return problems;
}
