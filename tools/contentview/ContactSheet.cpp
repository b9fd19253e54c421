/*
 * Lays out a content tree as numbered sheets of recorded draw operations and shows one sheet at a
 * time. build loads every font, sorts out which ones take a tint, picks caption, heading and body
 * fonts, and records the shared wood-and-paper frame once. It then passes each section (fonts,
 * buttons, drawn objects, pictures by folder, labels) through a SheetFlow, which returns a
 * position and page number for each row or cell. Picture ops hold only a path until showPage
 * decodes that page's images, fits them to their boxes and releases the previous page's textures.
 * draw replays the frame, then the shown page, so build must come first and nothing but the frame
 * appears before showPage.
 */
#include "tools/contentview/ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/render/AngelFont.h"
#include "engine/render/GLTexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/TextEncoding.h"
#include "tools/contentview/ContentInventory.h"
#include "tools/contentview/SheetFlow.h"

namespace {

// Ink and sepia on warm paper, in a dark wood frame with a brass edge.
constexpr Color kPaper{238, 226, 198};
// Translucent; buildFrame layers it in twelve bands with falling alpha to darken the paper edges.
constexpr Color kPaperShade{120, 90, 50, 22};
constexpr Color kRule{214, 198, 166};
constexpr Color kMat{247, 240, 222};
constexpr Color kMatEdge{196, 178, 146};
constexpr Color kShadow{60, 40, 20, 60};
constexpr Color kInk{43, 33, 24};
constexpr Color kFadedInk{104, 86, 66};
constexpr Color kOxblood{112, 34, 30};
constexpr Color kWood{62, 38, 21};
constexpr Color kWoodDark{40, 24, 13};
constexpr Color kBrass{181, 146, 84};
constexpr Color kBrassLight{222, 192, 128};

// kFrame is the wood width, kEdge the brass strip inside it, and kMargin the space from the brass
// to the content. kGap separates rows and cells, kPad is the mat around a picture, and the two
// column values are x offsets of the font sample and the label text.
constexpr int kFrame = 30;
constexpr int kEdge = 4;
constexpr int kMargin = 20;
constexpr int kGap = 10;
constexpr int kPad = 6;
constexpr int kFontColumn = 220;
constexpr int kLabelColumn = 300;

const char* const kTitle = "Corvane and Vosk \xC2\xB7 content sheets";
const char* const kHint = "click: next sheet \xC2\xB7 right click: back \xC2\xB7 Esc: quit";

// Longest first; the first one the row has room for is drawn after the font's name.
const char* const kSamples[] = {
    " \xC2\xB7 Zo\xC3\xAB's caf\xC3\xA9, 1887 \xC2\xB7 \xC3\x86r\xC3\xB8 & G\xC3\xBCstrow, \xC2\xA3" "4\xC2\xBD",
    " \xC2\xB7 Zo\xC3\xAB's caf\xC3\xA9, 1887",
    "",
};

// Fixed grain so that every run draws the same frame.
uint32_t nextNoise(uint32_t& state) {
    // A linear congruential step; only the upper 16 bits of the new state are returned.
    state = state * 1664525u + 1013904223u;
    return state >> 16;
}

// Adds delta to each colour channel, clamped to 0..255, and keeps alpha. For example,
// shade(kBrass, -50) gives (131, 96, 34).
Color shade(const Color& c, int delta) {
    auto clamp = [](int v) { return uint8_t(std::min(255, std::max(0, v))); };
    return Color(clamp(c.r + delta), clamp(c.g + delta), clamp(c.b + delta), c.a);
}

// Only '/' counts as a separator, so content paths are expected in forward-slash form.
std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Drops the last extension only: "a/b.c.fnt" gives "b.c".
std::string stem(const std::string& path) {
    const std::string name = fileName(path);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// A path with no slash has an empty folder.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// How a font's first page draws: grey pages become white glyphs that take the
// tint; colour pages keep their colours, and light ones need a dark ground.
struct PageLook {
    bool tintable = true;
    bool light = false;
};

// A page with no image keeps the defaults (tintable, not light). Fully transparent pixels are
// ignored. Any visible pixel with a channel below 250 makes the page non-tintable. For colour
// pages, "light" means the alpha-weighted mean luminance exceeds 150.
PageLook lookOf(Font* font) {
    PageLook look;
    auto* angel = dynamic_cast<AngelFont*>(font);
    Texture* page = angel ? angel->getPage(0) : nullptr;
    Image* image = page ? page->getImage() : nullptr;
    if (!image) return look;
    double weight = 0.0, luminance = 0.0;
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            const Color c = image->getPixel(x, y);
            if (c.a == 0) continue;
            if (c.r < 250 || c.g < 250 || c.b < 250) look.tintable = false;
            weight += c.a;
            luminance += c.a * (0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
        }
    }
    look.light = !look.tintable && weight > 0.0 && luminance / weight > 150.0;
    return look;
}

}  // namespace

ContactSheet::ContactSheet() : fonts(std::make_unique<ResourceManager>()) {}

ContactSheet::~ContactSheet() = default;

// fontPaths keeps load order, which firstFont uses to match fonts by file stem.
Font* ContactSheet::loadFont(const std::string& path) {
    auto* font = new AngelFont(path);
    fonts->addFont(path, font);
    fontPaths.push_back(path);
    return font;
}

// Preferred names are tried in order against every loaded path. With tintable set, a match must
// also be in tintableFonts. The fallback ignores names and returns the first tintable font with a
// positive line height. The result is nullptr when there is none, which callers handle.
Font* ContactSheet::firstFont(const std::vector<std::string>& preferred, bool tintable) const {
    for (const std::string& name : preferred) {
        for (const std::string& path : fontPaths) {
            if (stem(path) != name) continue;
            Font* font = fonts->getFont(path);
            if (font && font->getLineHeight() > 0 &&
                (!tintable || std::find(tintableFonts.begin(), tintableFonts.end(), font) != tintableFonts.end()))
                return font;
        }
    }
    // Any font that reads beats none.
    for (Font* font : tintableFonts)
        if (font->getLineHeight() > 0) return font;
    return nullptr;
}

// A null font or text that already fits is returned unchanged. Otherwise the byte offset after
// each character is recorded, and prefixes plus "..." are tried from longest to shortest. The
// first one that fits wins; if none does, "..." alone is returned even if it is wider than
// maxWidth.
std::string ContactSheet::fitText(Font* font, const std::string& value, int maxWidth) const {
    if (!font || font->getTextWidth(value) <= maxWidth) return value;
    // Cut whole characters so that no UTF-8 sequence is split.
    std::vector<size_t> ends;
    const char* begin = value.data();
    const char* pos = begin;
    const char* end = begin + value.size();
    while (pos < end) {
        nextTextCode(pos, end);
        ends.push_back(size_t(pos - begin));
    }
    for (size_t n = ends.size(); n-- > 0;) {
        const std::string cut = value.substr(0, ends[n]) + "...";
        if (font->getTextWidth(cut) <= maxWidth) return cut;
    }
    return "...";
}

// fill, text and line only record ops; nothing is drawn until draw replays them.
void ContactSheet::fill(Page& page, int x, int y, int w, int h, const Color& color) {
    Op op;
    op.kind = OpKind::Fill;
    op.x = x, op.y = y, op.w = w, op.h = h;
    op.color = color;
    page.push_back(op);
}

void ContactSheet::text(Page& page, Font* font, int x, int y, const std::string& value, const Color& color) {
    // Text ops are never recorded with a null font, which is why draw can call op.font without a
    // check.
    if (!font || value.empty()) return;
    Op op;
    op.kind = OpKind::Text;
    op.x = x, op.y = y;
    op.font = font;
    op.text = value;
    op.color = color;
    page.push_back(op);
}

void ContactSheet::line(Page& page, const PointF& from, const PointF& to, float width, const Color& color) {
    Op op;
    op.kind = OpKind::Line;
    op.from = from, op.to = to;
    op.lineWidth = width;
    op.color = color;
    page.push_back(op);
}

// Grows pages with empty pages up to index, so a page number from the flow is always a valid
// index.
ContactSheet::Page& ContactSheet::pageFor(int index) {
    while (int(pages.size()) <= index) pages.emplace_back();
    return pages[size_t(index)];
}

void ContactSheet::buildFrame(int width, int height) {
    frame.clear();
    fill(frame, 0, 0, width, height, kWood);
    uint32_t noise = 1887;
    // Grain: the long bars run across, the sides up and down.
    for (int y = 0; y < kFrame; ++y) {
        const int delta = int(nextNoise(noise) % 15) - 7;
        fill(frame, 0, y, width, 1, shade(kWood, delta));
        fill(frame, 0, height - 1 - y, width, 1, shade(kWood, int(nextNoise(noise) % 15) - 7));
    }
    for (int x = 0; x < kFrame; ++x) {
        // The side strips start below the top bar and stop above the bottom one, so they do not
        // paint over the horizontal grain.
        fill(frame, x, kFrame, 1, height - 2 * kFrame, shade(kWood, int(nextNoise(noise) % 15) - 7));
        fill(frame, width - 1 - x, kFrame, 1, height - 2 * kFrame, shade(kWood, int(nextNoise(noise) % 15) - 7));
    }
    // Forty dark streaks, each 60 to 299 px long. Odd i places a streak in the top bar and even i
    // in the bottom bar; y stays 2..kFrame-3 inside the bar. std::max(1, ...) avoids a modulo by
    // zero when a streak is as wide as the window.
    for (int i = 0; i < 40; ++i) {
        const int len = 60 + int(nextNoise(noise) % 240);
        const int x = int(nextNoise(noise) % uint32_t(std::max(1, width - len)));
        const int y = 2 + int(nextNoise(noise) % (kFrame - 4));
        const Color streak = shade(kWoodDark, int(nextNoise(noise) % 10));
        fill(frame, x, (i % 2) ? y : height - 1 - y, len, 1, streak);
    }
    // Mitred corners and the outer lip.
    const float w = float(width), h = float(height), f = float(kFrame);
    // Diagonals from each window corner to the paper corner give the look of mitred joints.
    line(frame, PointF(0, 0), PointF(f, f), 2.0f, kWoodDark);
    line(frame, PointF(w, 0), PointF(w - f, f), 2.0f, kWoodDark);
    line(frame, PointF(0, h), PointF(f, h - f), 2.0f, kWoodDark);
    line(frame, PointF(w, h), PointF(w - f, h - f), 2.0f, kWoodDark);
    fill(frame, 0, 0, width, 2, kWoodDark);
    fill(frame, 0, height - 2, width, 2, kWoodDark);
    fill(frame, 0, 0, 2, height, kWoodDark);
    fill(frame, width - 2, 0, 2, height, kWoodDark);

    // Brass edge, lit from the top left.
    const int inX = kFrame - kEdge, inW = width - 2 * (kFrame - kEdge), inH = height - 2 * (kFrame - kEdge);
    // The brass rectangle reaches kEdge beyond the paper on each side; the paper fill below leaves
    // only that kEdge ring visible.
    fill(frame, inX, inX, inW, inH, kBrass);
    fill(frame, inX, inX, inW, 1, kBrassLight);
    fill(frame, inX, inX, 1, inH, kBrassLight);
    fill(frame, inX, inX + inH - 1, inW, 1, shade(kBrass, -50));
    fill(frame, inX + inW - 1, inX, 1, inH, shade(kBrass, -50));

    // Paper, darkening a little towards the frame.
    const int px = kFrame, pw = width - 2 * kFrame, ph = height - 2 * kFrame;
    fill(frame, px, px, pw, ph, kPaper);
    // Twelve 2-pixel bands step inwards with alpha 22*(12-i)/12, from 22 down to 1. The side bands
    // are 4 px shorter so they do not overlap the top and bottom bands and double the alpha at the
    // corners.
    for (int i = 0; i < 12; ++i) {
        const int in = i * 2;
        const Color tone(kPaperShade.r, kPaperShade.g, kPaperShade.b, uint8_t(kPaperShade.a * (12 - i) / 12));
        fill(frame, px + in, px + in, pw - 2 * in, 2, tone);
        fill(frame, px + in, px + ph - in - 2, pw - 2 * in, 2, tone);
        fill(frame, px + in, px + in + 2, 2, ph - 2 * in - 4, tone);
        fill(frame, px + pw - in - 2, px + in + 2, 2, ph - 2 * in - 4, tone);
    }
    // A shadow the frame casts on the paper.
    fill(frame, px, px, pw, 2, Color(30, 18, 8, 70));
    fill(frame, px, px, 2, ph, Color(30, 18, 8, 70));

    if (captionFont) {
        const int titleW = captionFont->getTextWidth(kTitle);
        // Centred both ways in the top bar. This uses captionHeight, which build sets before
        // calling buildFrame.
        text(frame, captionFont, (width - titleW) / 2, (kFrame - captionHeight) / 2, kTitle, kBrassLight);
    }
}

void ContactSheet::addHeading(int page, int x, int y, int width, const std::string& title) {
    Page& target = pageFor(page);
    text(target, headingFont, x, y, title, kInk);
    // The heavy rule sits 5 px above the bottom of the heading row and the thin one 2 px above it.
    const float ruleY = float(y + headingHeight - 5);
    line(target, PointF(float(x), ruleY), PointF(float(x + width), ruleY), 2.0f, kOxblood);
    line(target, PointF(float(x), ruleY + 3), PointF(float(x + width), ruleY + 3), 1.0f, kOxblood);
}

void ContactSheet::layoutFonts(SheetFlow& flow, const std::vector<std::string>& paths, int width) {
    if (paths.empty()) return;
    const std::string title = "Fonts";
    flow.setContinuation(0);
    // Continuation is 0 while the section heading itself is placed. Afterwards it is headingHeight
    // + kGap, and a "(continued)" heading is drawn exactly that far above the first row of a new
    // page.
    const SheetPlacement head = flow.line(headingHeight, 2 * captionHeight + 12);
    addHeading(head.page, head.x, head.y, width, title);
    flow.setContinuation(headingHeight + kGap);

    for (const std::string& path : paths) {
        Font* font = fonts->getFont(path);
        const auto* angel = dynamic_cast<AngelFont*>(font);
        // A font without glyphs still gets a row reading "unreadable" in oxblood. It is counted in
        // failures and gets no sample.
        const bool readable = angel && angel->getGlyphCount() > 0;
        const int lineHeight = readable ? font->getLineHeight() : 0;
        // Rows are at least two caption lines tall plus 12. For example, line height 40 with
        // captions of 16 gives 52, and line height 20 gives 44.
        const int rowHeight = std::max(lineHeight, 2 * captionHeight) + 12;
        const SheetPlacement at = flow.line(rowHeight);
        if (at.newPage) addHeading(at.page, at.x, at.y - headingHeight - kGap, width, title + " (continued)");
        Page& page = pageFor(at.page);

        text(page, captionFont, at.x, at.y + 5, stem(path), kInk);
        char detail[64];
        if (readable)
            std::snprintf(detail, sizeof detail, "line %d \xC2\xB7 %zu glyphs", lineHeight, angel->getGlyphCount());
        else
            std::snprintf(detail, sizeof detail, "unreadable");
        text(page, captionFont, at.x, at.y + 5 + captionHeight, detail, readable ? kFadedInk : kOxblood);
        // The rule lies in the middle of the gap below the row.
        line(page, PointF(float(at.x), float(at.y + rowHeight + kGap / 2)),
             PointF(float(at.x + width), float(at.y + rowHeight + kGap / 2)), 1.0f, kRule);
        if (!readable) {
            std::printf("contentview: no glyphs in %s\n", path.c_str());
            ++failures;
            continue;
        }

        // The 16 px leave room for the 8 px of wood backing drawn on each side of light samples.
        const int room = width - kFontColumn - 16;
        std::string sample = stem(path);
        // Samples are tried longest first. The empty last entry leaves only the name, and fitText
        // still cuts the name if even that is too wide.
        for (const char* extra : kSamples) {
            if (font->getTextWidth(stem(path) + extra) <= room) {
                sample = stem(path) + extra;
                break;
            }
        }
        sample = fitText(font, sample, room);
        const PageLook look = lookOf(font);
        const int sx = at.x + kFontColumn;
        // Centres the sample vertically in the row.
        const int sy = at.y + (rowHeight - lineHeight) / 2;
        if (look.light) {
            const int sw = font->getTextWidth(sample);
            fill(page, sx - 8, at.y + 2, sw + 16, rowHeight - 4, kWood);
            fill(page, sx - 8, at.y + 2, sw + 16, 1, kBrass);
            fill(page, sx - 8, at.y + rowHeight - 3, sw + 16, 1, kBrass);
        }
        // Tintable pages are white glyphs, so kInk colours them; colour pages get white so their
        // own colours stay.
        text(page, font, sx, sy, sample, look.tintable ? kInk : Color::white);
    }
}

void ContactSheet::layoutPictures(SheetFlow& flow, const std::string& title, const std::vector<std::string>& paths,
                                  const std::string& stripPrefix, int boxW, int boxH, int width) {
    if (paths.empty()) return;
    // Widen the cells so that full rows reach both margins.
    const int columns = std::max(1, (width + kGap) / (boxW + 2 * kPad + kGap));
    boxW = std::max(boxW, (width - (columns - 1) * kGap) / columns - 2 * kPad);
    const int cellW = boxW + 2 * kPad;
    const int matH = boxH + 2 * kPad;
    const int cellH = matH + 4 + captionHeight;
    flow.setContinuation(0);
    const SheetPlacement head = flow.line(headingHeight, cellH);
    addHeading(head.page, head.x, head.y, width, title);
    flow.setContinuation(headingHeight + kGap);

    for (const std::string& path : paths) {
        const SheetPlacement at = flow.cell(cellW, cellH);
        if (at.newPage) addHeading(at.page, at.x, at.y - headingHeight - kGap, width, title + " (continued)");
        Page& page = pageFor(at.page);
        fill(page, at.x + 3, at.y + 3, cellW, matH, kShadow);
        fill(page, at.x, at.y, cellW, matH, kMatEdge);
        fill(page, at.x + 1, at.y + 1, cellW - 2, matH - 2, kMat);

        Op picture;
        picture.kind = OpKind::Picture;
        picture.x = at.x + kPad, picture.y = at.y + kPad, picture.w = boxW, picture.h = boxH;
        picture.path = path;
        page.push_back(picture);

        // The prefix is stripped only when the path starts with it. The caption is cut to the cell
        // width and centred under the mat.
        std::string caption = path.compare(0, stripPrefix.size(), stripPrefix) == 0 ? path.substr(stripPrefix.size())
                                                                                   : path;
        caption = fitText(captionFont, caption, cellW);
        const int captionW = captionFont ? captionFont->getTextWidth(caption) : 0;
        text(page, captionFont, at.x + (cellW - captionW) / 2, at.y + matH + 3, caption, kInk);
    }
}

void ContactSheet::layoutLabels(SheetFlow& flow, const std::vector<LabelEntry>& labels, int width) {
    if (labels.empty()) return;
    const std::string title = "Labels";
    // The body font falls back to the caption font; with neither, captionHeight sets the row
    // height, which is 2 px taller than the larger of the two line heights.
    Font* body = bodyFont ? bodyFont : captionFont;
    const int bodyHeight = body ? body->getLineHeight() : captionHeight;
    const int rowHeight = std::max(bodyHeight, captionHeight) + 2;
    flow.setContinuation(0);
    const SheetPlacement head = flow.line(headingHeight, rowHeight);
    addHeading(head.page, head.x, head.y, width, title);
    flow.setContinuation(headingHeight + kGap);

    for (const LabelEntry& label : labels) {
        const SheetPlacement at = flow.line(rowHeight);
        if (at.newPage) addHeading(at.page, at.x, at.y - headingHeight - kGap, width, title + " (continued)");
        Page& page = pageFor(at.page);
        // The id column is cut 12 px short of kLabelColumn so it never runs into the label text.
        text(page, captionFont, at.x, at.y + (rowHeight - captionHeight) / 2,
             fitText(captionFont, label.id, kLabelColumn - 12), kFadedInk);
        // One line per label: line breaks in the text show as spaces here.
        std::string oneLine = label.text;
        std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
        std::replace(oneLine.begin(), oneLine.end(), '\r', ' ');
        text(page, body, at.x + kLabelColumn, at.y + (rowHeight - bodyHeight) / 2,
             fitText(body, oneLine, width - kLabelColumn), kInk);
    }
}

void ContactSheet::finishPages(int width, int height) {
    // When no section made a page, a single notice page is created, so showPage and draw always
    // have at least one sheet.
    if (pages.empty()) {
        Page& page = pageFor(0);
        text(page, headingFont, kFrame + kEdge + kMargin, kFrame + kEdge + kMargin, "Nothing to show", kInk);
    }
    const int count = int(pages.size());
    // Runs after all layout so that "of N" uses the final page count. The hint is right-aligned
    // against the frame margin in the bottom bar.
    for (int i = 0; i < count; ++i) {
        char footer[48];
        std::snprintf(footer, sizeof footer, "Sheet %d of %d", i + 1, count);
        const int y = height - kFrame + (kFrame - captionHeight) / 2;
        text(pages[size_t(i)], captionFont, kFrame + kMargin, y, footer, kBrassLight);
        const int hintW = captionFont ? captionFont->getTextWidth(kHint) : 0;
        text(pages[size_t(i)], captionFont, width - kFrame - kMargin - hintW, y, kHint, kBrass);
    }
}

void ContactSheet::build(const ContentInventory& inventory, const std::vector<LabelEntry>& labels, int width,
                         int height) {
    for (const std::string& path : inventory.fonts) {
        Font* font = loadFont(path);
        // Fonts are classified before any layout because firstFont picks only from tintableFonts,
        // and lookOf reads each font's first page.
        if (font->getLineHeight() > 0 && lookOf(font).tintable) tintableFonts.push_back(font);
    }
    captionFont = firstFont({"Arial16", "DefBtnText", "Dialogs"}, true);
    headingFont = firstFont({"OptionsLabels", "Items", "Arial39"}, true);
    bodyFont = firstFont({"Dialogs", "JournalText", "Arial16"}, true);
    if (!headingFont) headingFont = captionFont;
    // With no caption font, captionHeight keeps its default of 16; with no heading font,
    // headingHeight becomes 24 + 10.
    if (captionFont) captionHeight = captionFont->getLineHeight();
    headingHeight = (headingFont ? headingFont->getLineHeight() : 24) + 10;

    buildFrame(width, height);
    // The content area is inset by kFrame + kEdge + kMargin (54 px) on the left, right and bottom,
    // and 4 px less at the top. For example, a 1280x800 window gives an area of 1172x696.
    const int left = kFrame + kEdge + kMargin;
    const int top = kFrame + kEdge + kMargin - 4;
    const int areaW = width - 2 * left;
    const int areaH = height - top - left;
    SheetFlow flow(left, top, areaW, areaH, kGap);

    layoutFonts(flow, inventory.fonts, areaW);
    layoutPictures(flow, "Buttons", inventory.buttons, "content/images/", 240, 90, areaW);
    layoutPictures(flow, "Drawn objects", inventory.objects, "content/images/objects/", 120, 120, areaW);
    // Other pictures go by folder, so that a sheet reads like the tree.
    std::map<std::string, std::vector<std::string>> byFolder;
    // std::map hands folders over in sorted order, and each folder's own path is stripped from its
    // captions.
    for (const std::string& path : inventory.pictures) byFolder[folderOf(path)].push_back(path);
    for (const auto& folder : byFolder) {
        std::string title = folder.first;
        // Drops a leading "content/" from the section heading only.
        if (title.compare(0, 8, "content/") == 0) title.erase(0, 8);
        layoutPictures(flow, "Pictures: " + title, folder.second, folder.first + "/", 132, 99, areaW);
    }
    layoutLabels(flow, labels, areaW);
    finishPages(width, height);
}

void ContactSheet::showPage(int index) {
    if (pages.empty()) return;
    // The index is clamped into range. Asking for the sheet already shown returns before textures
    // are reloaded.
    index = std::min(std::max(index, 0), int(pages.size()) - 1);
    if (index == shown) return;
    // Clearing first frees the previous sheet's textures before this sheet's textures are loaded.
    pageTextures.clear();
    for (Op& op : pages[size_t(index)]) {
        // Missing ops are retried too, so a picture that fails counts again each time its sheet is
        // loaded.
        if (op.kind != OpKind::Picture && op.kind != OpKind::Missing) continue;
        auto texture = std::make_unique<GLTexture>(op.path);
        const int w = texture->getWidth(), h = texture->getHeight();
        if (w <= 0 || h <= 0) {
            std::printf("contentview: cannot decode %s\n", op.path.c_str());
            ++failures;
            op.kind = OpKind::Missing;
            op.texture = -1;
            continue;
        }
        op.kind = OpKind::Picture;
        // Shrink to the box, never enlarge: small pictures show at their real size.
        const double scale = std::min(1.0, std::min(double(op.w) / w, double(op.h) / h));
        op.fw = std::max(1, int(w * scale + 0.5));
        op.fh = std::max(1, int(h * scale + 0.5));
        op.fx = op.x + (op.w - op.fw) / 2;
        op.fy = op.y + (op.h - op.fh) / 2;
        // texture indexes pageTextures, which stays valid until the next sheet change clears it.
        op.texture = int(pageTextures.size());
        pageTextures.push_back(std::move(texture));
    }
    shown = index;
    std::printf("contentview: sheet %d of %d\n", index + 1, int(pages.size()));
}

void ContactSheet::draw(Graphics& g) {
    // Blending is on because several colours (paper shading, shadows) are translucent.
    g.setBlending(true);
    for (const Op& op : frame) {
        if (op.kind == OpKind::Fill) g.fillRect(op.x, op.y, op.w, op.h, op.color);
        else if (op.kind == OpKind::Line) g.drawLine(op.from, op.to, op.lineWidth, false, op.color);
        else if (op.kind == OpKind::Text) op.font->drawString(g, op.x, op.y, op.text, op.color);
    }
    // Before showPage runs, shown is -1 and only the frame is drawn.
    if (shown < 0 || shown >= int(pages.size())) return;
    for (const Op& op : pages[size_t(shown)]) {
        switch (op.kind) {
        case OpKind::Fill:
            g.fillRect(op.x, op.y, op.w, op.h, op.color);
            break;
        case OpKind::Line:
            g.drawLine(op.from, op.to, op.lineWidth, false, op.color);
            break;
        case OpKind::Text:
            op.font->drawString(g, op.x, op.y, op.text, op.color);
            break;
        case OpKind::Picture:
            // A Picture op is only drawn once showPage has assigned it a texture.
            if (op.texture >= 0) {
                Texture* texture = pageTextures[size_t(op.texture)].get();
                const RectF source(0.0f, 0.0f, float(texture->getWidth()), float(texture->getHeight()));
                g.drawImageScaled(op.fx, op.fy, op.fw, op.fh, texture, source, Color::white);
            }
            break;
        case OpKind::Missing: {
            // A struck-out box where a picture would not decode.
            const float l = float(op.x), t = float(op.y), r = float(op.x + op.w), b = float(op.y + op.h);
            g.drawLine(PointF(l, t), PointF(r, b), 2.0f, false, kOxblood);
            g.drawLine(PointF(r, t), PointF(l, b), 2.0f, false, kOxblood);
            break;
        }
        }
    }
}
