// The keyframe animations game code loads by path (dialog windows opening and
// closing, the hint burst, the main menu's living harbour window) and the
// pictures they name. Sprites are PNGs beside each file; keyframes are tables.
#include <tinyxml.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/CairoHandles.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/writers/PngWriter.h"
#include "tools/contentgen/writers/XmlWriter.h"

namespace {

// One keyframe of one sprite; scale in percent, colour and alpha 0..255.
struct Pose {
    int time;
    float x, y;
    float scale = 100;
    int alpha = 255;
    float angle = 0;
    float scaleY = -1;  // -1: same as scale
    int red = 255, green = 255, blue = 255;
};

struct Track {
    std::string file;
    int z;
    std::vector<Pose> poses;
};

struct AnimationDoc {
    std::string path;  // under content/
    std::string name;
    bool loop;
    int length;
    int width, height;
    std::vector<Track> tracks;
};

struct SpriteImage {
    std::string path;  // under content/
    PictureRecipe recipe;
};

// Dialog windows: the opening grows from 70 % with a small overshoot while it
// fades in; the closing is the reverse. Scaling is about the sprite's centre,
// so the window keeps its place.
constexpr int kOpenLength = 340;
constexpr int kCloseLength = 300;

AnimationDoc windowOpening(const std::string& path, const std::string& name, const std::string& file, int stageW,
                           int stageH, float x, float y) {
    return {path, name, false, kOpenLength, stageW, stageH,
            {{file, 1, {{0, x, y, 70, 0}, {230, x, y, 103, 255}, {kOpenLength, x, y, 100, 255}}}}};
}

AnimationDoc windowClosing(const std::string& path, const std::string& name, const std::string& file, int stageW,
                           int stageH, float x, float y) {
    return {path, name, false, kCloseLength, stageW, stageH,
            {{file, 1, {{0, x, y, 100, 255}, {80, x, y, 103, 255}, {kCloseLength, x, y, 70, 0}}}}};
}

// Drawings of the sprites.

void radialGlow(cairo_t* cr, double cx, double cy, double radius, Rgb inner, Rgb outer, double peak) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(glow, 0, inner, peak);
    addStop(glow, 0.35, outer, peak * 0.55);
    addStop(glow, 1, outer, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

// The tutorial and puzzle message window: white text sits on it, so it is dark
// wood with an inset of deep oxblood leather and a brass bead.
void darkMessagePanel(cairo_t* cr, int w, int h) {
    paintDropShadow(cr, 10, 10, w - 20, h - 20, 14, 8, 0, 5, 0.7);
    SurfacePtr wood = makeWood(w - 20, h - 20, 0xD1A1u);
    roundedRectPath(cr, 10, 10, w - 20, h - 20, 14);
    useMaterial(cr, wood.get(), 10, 10);
    cairo_fill(cr);
    strokeBrassRim(cr, 12, 12, w - 24, h - 24, 12, 3);
    SurfacePtr cloth = makeCloth(w - 72, h - 72, 0xD1A2u, scaleRgb(palette::kOxblood, 0.5));
    paintInnerShadow(cr, 36, 36, w - 72, h - 72, 8, 6, 0.5);
    roundedRectPath(cr, 36, 36, w - 72, h - 72, 8);
    useMaterial(cr, cloth.get(), 36, 36);
    cairo_fill(cr);
    paintInnerShadow(cr, 36, 36, w - 72, h - 72, 8, 6, 0.6);
    strokeBrassRim(cr, 36, 36, w - 72, h - 72, 8, 1.5, 0.8);
}

// Four-pointed sparkle, white-hot centre fading to candle gold.
void sparkle(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0;
    radialGlow(cr, cx, cy, r, palette::kCandle, palette::kCandleGlow, 0.6);
    cairo_move_to(cr, cx, cy - r);
    for (int i = 0; i < 4; ++i) {
        const double a = (i + 0.5) * M_PI / 2, b = (i + 1) * M_PI / 2;
        cairo_line_to(cr, cx + std::cos(a - M_PI / 2) * r * 0.16, cy + std::sin(a - M_PI / 2) * r * 0.16);
        cairo_line_to(cr, cx + std::cos(b - M_PI / 2) * r * 0.95, cy + std::sin(b - M_PI / 2) * r * 0.95);
    }
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(fill, 0, 1, 1, 0.95, 1);
    addStop(fill, 0.5, palette::kCandle, 1);
    addStop(fill, 1, palette::kCandleGlow, 0.6);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

// A thin brass ring with a soft halo: the hint's shock wave.
void ring(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 10;
    for (int i = 6; i >= 1; --i) {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        setSourceRgb(cr, palette::kCandleGlow, 0.07);
        cairo_set_line_width(cr, i * 3.0);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setSourceRgb(cr, palette::kBrassLight, 0.95);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A soft band of sea fog, thicker in the middle, with a ragged top.
void fogBand(cairo_t* cr, int w, int h) {
    ValueNoise noise(0xF061u);
    for (int i = 0; i < 14; ++i) {
        const double cx = w * (0.08 + 0.84 * i / 13.0);
        const double cy = h * (0.55 + 0.15 * (noise.at(i * 1.7, 0.3) - 0.5));
        const double r = h * (0.28 + 0.2 * noise.at(i * 2.3, 4.1));
        const double edge = std::sin(M_PI * (i + 0.5) / 14.0);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1.8, 1);
        radialGlow(cr, 0, 0, r, rgbHex(0xe8e4dc), rgbHex(0xc9c6c0), 0.55 * edge);
        cairo_restore(cr);
    }
}

// A gull seen from afar: two inked arcs.
void gull(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, 2, h * 0.45);
    cairo_curve_to(cr, w * 0.2, h * 0.05, w * 0.38, h * 0.1, w * 0.5, h * 0.7);
    cairo_curve_to(cr, w * 0.62, h * 0.1, w * 0.8, h * 0.05, w - 2, h * 0.45);
    setSourceRgb(cr, palette::kInkSoft, 0.9);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

const std::string kMessageDialogs = "dialogs/";
const std::string kTutorialDialogs = "animations/MessageDialog/";
const std::string kMenuDialogs = "images/menus/dialog/";
const std::string kProfiles = "images/menus/profiles/";
const std::string kHint = "images/scenegui/HintAnim/";
const std::string kMainMenu = "images/menus/mainmenu/Anim/";

// The flame of the candle the main-menu backdrop draws at (820, 470), 150 across.
constexpr float kFlameX = 895, kFlameY = 497;
// The lighthouse lamp in the main-menu painting.
constexpr float kLampX = 877, kLampY = 167;
// The harbour painting's opening on the main-menu backdrop.
constexpr float kHarbourLeft = 600, kHarbourTop = 128, kHarbourRight = 920, kHarbourBottom = 352;
constexpr int kMenuLoop = 8000;

std::vector<SpriteImage> spriteImages() {
    return {
        {kMessageDialogs + "MessageDialogPanel.png", paperPanel(480, 300, 0xD0A1u)},
        {kTutorialDialogs + "Panel.png", sprite(600, 340, darkMessagePanel)},
        // The same pictures as the windows the screens draw once the opening ends.
        {kMenuDialogs + "Window.png", paperPanel(560, 480, 0x0F71u)},
        {kProfiles + "DialogWindow.png", paperPanel(600, 560, 0x0A01u)},
        {kHint + "Glow.png", sprite(128, 128, [](cairo_t* cr, int w, int h) {
             radialGlow(cr, w / 2.0, h / 2.0, w / 2.0, palette::kCandle, palette::kCandleGlow, 0.95);
         })},
        {kHint + "Ring.png", sprite(128, 128, ring)},
        {kHint + "Spark.png", sprite(32, 32, sparkle)},
        {kMainMenu + "CandleGlow.png", sprite(160, 160, [](cairo_t* cr, int w, int h) {
             radialGlow(cr, w / 2.0, h / 2.0, w / 2.0, palette::kCandle, palette::kCandleGlow, 0.7);
         })},
        {kMainMenu + "RoomGlow.png", sprite(256, 256, [](cairo_t* cr, int w, int h) {
             radialGlow(cr, w / 2.0, h / 2.0, w / 2.0, palette::kCandleGlow, palette::kCandleGlow, 0.22);
         })},
        {kMainMenu + "Fog.png", sprite(220, 70, fogBand)},
        {kMainMenu + "Gull.png", sprite(26, 12, gull)},
    };
}

AnimationDoc hintBurst() {
    // A 192 x 192 stage the scene centres on the item: a glow swells and settles,
    // a ring runs out, and eight sparks fly off in turn.
    AnimationDoc doc{kHint + "HintFIN.xml", "HintFIN", false, 1400, 192, 192, {}};
    doc.tracks.push_back({"Glow.png", 1,
                          {{0, 32, 32, 20, 0}, {250, 32, 32, 125, 255}, {700, 32, 32, 100, 220},
                           {1100, 32, 32, 115, 160}, {1400, 32, 32, 140, 0}}});
    doc.tracks.push_back({"Ring.png", 2, {{0, 32, 32, 10, 255}, {650, 32, 32, 150, 0}}});
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + 0.2;
        const float cx = 96 - 16, cy = 96 - 16;
        const float ex = cx + float(std::cos(a) * 80), ey = cy + float(std::sin(a) * 80);
        const int start = 100 + i * 35;
        doc.tracks.push_back({"Spark.png", 3,
                              {{0, cx, cy, 30, 0},
                               {start, cx, cy, 30, 0},
                               {start + 200, (cx * 2 + ex) / 3, (cy * 2 + ey) / 3, 110, 255, 90},
                               {start + 650, ex, ey, 40, 0, 270}}});
    }
    return doc;
}

AnimationDoc mainMenuWindow() {
    AnimationDoc doc{kMainMenu + "MM.xml", "MainMenuHarbour", true, kMenuLoop, 1024, 768, {}};
    // Candle flicker: the flame's halo and the warm light on the study, with an
    // uneven beat that repeats only with the loop. First and last keys match.
    ValueNoise noise(0xCA7Du);
    Track halo{"CandleGlow.png", 3, {}}, room{"RoomGlow.png", 1, {}};
    int t = 0;
    for (int i = 0; t < kMenuLoop; ++i) {
        const double n = i == 0 ? 0.5 : noise.at(i * 0.9, 1.3);
        const float scale = float(94 + 14 * n);
        halo.poses.push_back({t, kFlameX - 80, kFlameY - 80, scale, int(150 + 90 * n)});
        room.poses.push_back({t, kFlameX - 128, kFlameY - 128, 300, int(120 + 90 * n)});
        t += 180 + int(260 * noise.at(i * 1.3, 7.7));
    }
    halo.poses.push_back({kMenuLoop, kFlameX - 80, kFlameY - 80, halo.poses[0].scale, halo.poses[0].alpha});
    room.poses.push_back({kMenuLoop, kFlameX - 128, kFlameY - 128, 300, room.poses[0].alpha});
    doc.tracks.push_back(room);
    doc.tracks.push_back(halo);
    // The lighthouse lamp turns: a slow bright pulse every two seconds.
    Track lamp{"CandleGlow.png", 2, {}};
    for (int beat = 0; beat < kMenuLoop; beat += 2000) {
        lamp.poses.push_back({beat, kLampX - 80, kLampY - 80, 22, 60});
        lamp.poses.push_back({beat + 700, kLampX - 80, kLampY - 80, 40, 240});
        lamp.poses.push_back({beat + 1400, kLampX - 80, kLampY - 80, 22, 60});
    }
    lamp.poses.push_back({kMenuLoop, kLampX - 80, kLampY - 80, 22, 60});
    doc.tracks.push_back(lamp);
    // Two banks of fog drift over the water in the painting, fading in and out
    // so the loop's jump back is never seen.
    doc.tracks.push_back({"Fog.png", 2,
                          {{0, kHarbourLeft, kHarbourBottom - 80, 100, 0},
                           {2500, kHarbourLeft + 30, kHarbourBottom - 80, 100, 170},
                           {5500, kHarbourLeft + 70, kHarbourBottom - 82, 100, 170},
                           {kMenuLoop, kHarbourLeft + 100, kHarbourBottom - 82, 100, 0}}});
    doc.tracks.push_back({"Fog.png", 2,
                          {{0, kHarbourRight - 220, kHarbourBottom - 115, 90, 120},
                           {1500, kHarbourRight - 250, kHarbourBottom - 115, 90, 0},
                           {4000, kHarbourRight - 300, kHarbourBottom - 112, 90, 0},
                           {6000, kHarbourRight - 250, kHarbourBottom - 112, 90, 150},
                           {kMenuLoop, kHarbourRight - 220, kHarbourBottom - 115, 90, 120}}});
    // Two gulls cross the painting's sky, beating their wings (squashed height).
    auto gullFlight = [&](float x0, float y0, float x1, float y1, int start, int end) {
        Track g{"Gull.png", 2, {}};
        g.poses.push_back({0, x0, y0, 100, 0});
        if (start > 0) g.poses.push_back({start, x0, y0, 100, 0});
        const int steps = (end - start) / 300;
        for (int s = 1; s <= steps; ++s) {
            const float f = float(s) / float(steps);
            const int alpha = s == steps ? 0 : (s == 1 ? 160 : 230);
            Pose p{start + s * 300, x0 + (x1 - x0) * f, y0 + (y1 - y0) * f - float(4 * std::sin(s * 0.9)), 100, alpha};
            p.scaleY = s % 2 ? 45.f : 100.f;
            g.poses.push_back(p);
        }
        return g;
    };
    doc.tracks.push_back(gullFlight(kHarbourLeft + 10, kHarbourTop + 30, kHarbourRight - 40, kHarbourTop + 14, 300, 6900));
    doc.tracks.push_back(gullFlight(kHarbourRight - 40, kHarbourTop + 60, kHarbourLeft + 60, kHarbourTop + 40, 2400, 7800));
    return doc;
}

std::vector<AnimationDoc> animationDocuments() {
    return {
        // Played at the box's anchor; centred, that is (272, 234), which puts a
        // self-placed OK button (y = 344 + anchor y / 2) inside the lower edge.
        windowOpening(kMessageDialogs + "MessageDialogStart.xml", "MessageDialogStart", "MessageDialogPanel.png",
                      480, 300, 0, 0),
        windowClosing(kMessageDialogs + "MessageDialogClose.xml", "MessageDialogClose", "MessageDialogPanel.png",
                      480, 300, 0, 0),
        // Played at (0, 0) by the puzzles' message screens: the window frames their
        // text box (284, 264, 455 x 189) and the OK button below it.
        windowOpening(kTutorialDialogs + "MessageDialogStart.xml", "TutorialDialogStart", "Panel.png", 1024, 768,
                      212, 210),
        windowClosing(kTutorialDialogs + "MessageDialogClose.xml", "TutorialDialogClose", "Panel.png", 1024, 768,
                      212, 210),
        windowOpening(kMenuDialogs + "CustomDialogStart.xml", "CustomDialogStart", "Window.png", 560, 480, 0, 0),
        windowClosing(kMenuDialogs + "CustomDialogClose.xml", "CustomDialogClose", "Window.png", 560, 480, 0, 0),
        windowOpening(kProfiles + "CustomDialogStart.xml", "ProfilesDialogStart", "DialogWindow.png", 600, 560, 0, 0),
        windowClosing(kProfiles + "CustomDialogClose.xml", "ProfilesDialogClose", "DialogWindow.png", 600, 560, 0, 0),
        hintBurst(),
        mainMenuWindow(),
    };
}

// Numbers as short decimal text, the same on every run.
std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", double(v));
    return text;
}

bool writeDocument(const std::string& contentRoot, const AnimationDoc& doc) {
    TiXmlDocument xml;
    startXmlDocument(xml);
    TiXmlElement scene("Scene");
    scene.SetAttribute("name", doc.name);
    scene.SetAttribute("loop", doc.loop ? 1 : 0);
    scene.SetAttribute("length", doc.length);
    TiXmlElement screen("Screen");
    screen.SetAttribute("Width", doc.width);
    screen.SetAttribute("Height", doc.height);
    scene.InsertEndChild(screen);
    for (const Track& track : doc.tracks) {
        TiXmlElement object("Object");
        object.SetAttribute("file", track.file);
        object.SetAttribute("type", 0);
        for (const Pose& p : track.poses) {
            TiXmlElement key("KeyFrame");
            key.SetAttribute("TimeStamp", p.time);
            key.SetAttribute("TypeInterpolator", 0);
            key.SetAttribute("Type", 0);
            key.SetAttribute("x", number(p.x));
            key.SetAttribute("y", number(p.y));
            key.SetAttribute("z", track.z);
            key.SetAttribute("ScaleX", number(p.scale));
            key.SetAttribute("ScaleY", number(p.scaleY < 0 ? p.scale : p.scaleY));
            key.SetAttribute("Angle", number(p.angle));
            key.SetAttribute("Red", p.red);
            key.SetAttribute("Green", p.green);
            key.SetAttribute("Blue", p.blue);
            key.SetAttribute("Alpha", p.alpha);
            object.InsertEndChild(key);
        }
        scene.InsertEndChild(object);
    }
    xml.InsertEndChild(scene);
    return writeXml(xml, contentRoot + "/" + doc.path);
}

}  // namespace

bool writeAnimations(const std::string& contentRoot) {
    for (const SpriteImage& image : spriteImages()) {
        SurfacePtr surface = makeSurface(image.recipe.width, image.recipe.height);
        {
            ContextPtr cr = makeContext(surface.get());
            image.recipe.draw(cr.get(), image.recipe.width, image.recipe.height);
        }
        cairo_surface_flush(surface.get());
        if (!writePng(surface.get(), contentRoot + "/" + image.path)) {
            std::printf("contentgen: writing %s failed\n", image.path.c_str());
            return false;
        }
    }
    for (const AnimationDoc& doc : animationDocuments()) {
        if (!writeDocument(contentRoot, doc)) {
            std::printf("contentgen: writing %s failed\n", doc.path.c_str());
            return false;
        }
    }
    return true;
}
