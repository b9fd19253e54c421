/*
 * Writes a BMFont description as XML: a font root holding info, common, pages, chars and, when
 * there are any, kernings, in that order. Each element is created with new and linked into its
 * parent, so the document owns and frees them. Attributes that FntDescription has no field for get
 * fixed values, and the counts are taken from the vectors themselves, so they always match the
 * elements written.
 */
#include "tools/contentgen/writers/FntWriter.h"

#include <tinyxml.h>

#include "tools/contentgen/writers/XmlWriter.h"

bool writeFnt(const FntDescription& font, const std::string& path) {
    TiXmlDocument doc;
    // The declaration goes in first, so the font root follows it.
    startXmlDocument(doc);
    auto* root = new TiXmlElement("font");
    doc.LinkEndChild(root);

    auto* info = new TiXmlElement("info");
    info->SetAttribute("face", font.face.c_str());
    info->SetAttribute("size", font.size);
    info->SetAttribute("bold", font.bold ? 1 : 0);
    info->SetAttribute("italic", font.italic ? 1 : 0);
    // Fixed info values: an empty charset, unicode 0, no stretch (100), smoothing and antialiasing
    // on, no padding and 1 pixel of spacing.
    info->SetAttribute("charset", "");
    info->SetAttribute("unicode", 0);
    info->SetAttribute("stretchH", 100);
    info->SetAttribute("smooth", 1);
    info->SetAttribute("aa", 1);
    info->SetAttribute("padding", "0,0,0,0");
    info->SetAttribute("spacing", "1,1");
    info->SetAttribute("outline", font.outline);
    root->LinkEndChild(info);

    auto* common = new TiXmlElement("common");
    common->SetAttribute("lineHeight", font.lineHeight);
    common->SetAttribute("base", font.base);
    common->SetAttribute("scaleW", font.scaleW);
    common->SetAttribute("scaleH", font.scaleH);
    common->SetAttribute("pages", int(font.pages.size()));
    common->SetAttribute("packed", 0);
    root->LinkEndChild(common);

    auto* pages = new TiXmlElement("pages");
    for (size_t i = 0; i < font.pages.size(); ++i) {
        auto* page = new TiXmlElement("page");
        // A page's id is its index in font.pages, which is the number a glyph's page field refers
        // to.
        page->SetAttribute("id", int(i));
        page->SetAttribute("file", font.pages[i].c_str());
        pages->LinkEndChild(page);
    }
    root->LinkEndChild(pages);

    auto* chars = new TiXmlElement("chars");
    chars->SetAttribute("count", int(font.glyphs.size()));
    for (const FntGlyph& g : font.glyphs) {
        auto* c = new TiXmlElement("char");
        c->SetAttribute("id", g.id);
        c->SetAttribute("x", g.x);
        c->SetAttribute("y", g.y);
        c->SetAttribute("width", g.width);
        c->SetAttribute("height", g.height);
        c->SetAttribute("xoffset", g.xoffset);
        c->SetAttribute("yoffset", g.yoffset);
        c->SetAttribute("xadvance", g.xadvance);
        c->SetAttribute("page", g.page);
        // chnl 15 marks every glyph as present in all four channels of its page.
        c->SetAttribute("chnl", 15);
        chars->LinkEndChild(c);
    }
    root->LinkEndChild(chars);

    // A font without kerning pairs gets no kernings element at all.
    if (!font.kernings.empty()) {
        auto* kernings = new TiXmlElement("kernings");
        kernings->SetAttribute("count", int(font.kernings.size()));
        for (const FntKerning& k : font.kernings) {
            auto* e = new TiXmlElement("kerning");
            e->SetAttribute("first", k.first);
            e->SetAttribute("second", k.second);
            e->SetAttribute("amount", k.amount);
            kernings->LinkEndChild(e);
        }
        root->LinkEndChild(kernings);
    }
    return writeXml(doc, path);
}
