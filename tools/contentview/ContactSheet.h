#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

class Font;
class Graphics;
class LabelManager;
class ResourceManager;
class SheetFlow;
class Texture;
struct ContentInventory;

// One label of the labels file, in file order.
struct LabelEntry {
    std::string id;
    std::string text;
};

// Pages of a content tree laid out on paper in a wood frame: every font's name
// and sample text in that font, the buttons, the drawn objects, the other
// pictures and the labels, each picture with its file name beneath.
//
// Fonts load with the sheet; pictures load for the page on show only, since a
// tree of full-screen backgrounds would not fit in memory all at once.
class ContactSheet final {
public:
    ContactSheet();
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // Loads the fonts through the engine's readers and lays out every page for
    // a window of width x height. Needs a GL context.
    void build(const ContentInventory& inventory, const std::vector<LabelEntry>& labels, int width, int height);

    int getPageCount() const { return int(pages.size()); }
    // Loads the pictures of `page` (and lets those of the previous one go).
    void showPage(int page);
    int getShownPage() const { return shown; }
    void draw(Graphics& g);

    // Entries that could not be read (a font without glyphs, a picture that
    // did not decode); counted as their page loads.
    int getFailureCount() const { return failures; }

private:
    enum class OpKind { Fill, Line, Picture, Text, Missing };
    struct Op {
        OpKind kind = OpKind::Fill;
        int x = 0, y = 0, w = 0, h = 0;
        PointF from, to;
        float lineWidth = 1.0f;
        Color color;
        Font* font = nullptr;
        std::string text;
        // Picture: content path; after loading, index into pageTextures and the
        // fitted rectangle inside the box.
        std::string path;
        int texture = -1;
        int fx = 0, fy = 0, fw = 0, fh = 0;
    };
    using Page = std::vector<Op>;

    void buildFrame(int width, int height);
    Font* loadFont(const std::string& path);
    Font* firstFont(const std::vector<std::string>& preferred, bool tintable) const;
    // Shortens `text` with "..." until `font` draws it within maxWidth.
    std::string fitText(Font* font, const std::string& text, int maxWidth) const;

    void fill(Page& page, int x, int y, int w, int h, const Color& color);
    void text(Page& page, Font* font, int x, int y, const std::string& value, const Color& color);
    void line(Page& page, const PointF& from, const PointF& to, float width, const Color& color);
    Page& pageFor(int index);
    void addHeading(int page, int x, int y, int width, const std::string& title);
    void layoutFonts(SheetFlow& flow, const std::vector<std::string>& fonts, int width);
    void layoutPictures(SheetFlow& flow, const std::string& title, const std::vector<std::string>& paths,
                        const std::string& stripPrefix, int boxW, int boxH, int width);
    void layoutLabels(SheetFlow& flow, const std::vector<LabelEntry>& labels, int width);
    void finishPages(int width, int height);

    std::unique_ptr<ResourceManager> fonts;
    std::vector<std::string> fontPaths;
    std::vector<Font*> tintableFonts;
    Font* captionFont = nullptr;
    Font* headingFont = nullptr;
    Font* bodyFont = nullptr;
    int captionHeight = 16;
    int headingHeight = 24;

    Page frame;
    std::vector<Page> pages;
    std::vector<std::unique_ptr<Texture>> pageTextures;
    int shown = -1;
    int failures = 0;
};
