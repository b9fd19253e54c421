#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/art/Palette.h"
#include "tools/contentgen/core/CairoHandles.h"

// What the painted rooms of chapter one share: their plan (backdrop,
// findable objects, hint tokens, foreground pieces, goals) and the painting
// vocabulary their backdrops are made of.
namespace scenes {

inline constexpr int kSceneWidth = 1024;
inline constexpr int kSceneHeight = 768;
// The bottom panel covers everything below this line.
inline constexpr int kPlayBottom = 618;

// Type numbers the rule files of every scene share; goals count up from 1.
inline constexpr int kHintTypeId = 900;
inline constexpr int kOverlayTypeId = 910;
inline constexpr int kBackdropTypeId = 920;
inline constexpr int kAnimationTypeId = 930;

// Layers: backdrop under everything, objects, then the foreground pieces.
inline constexpr int kBackdropLayer = 0;
inline constexpr int kObjectLayer = 10;
inline constexpr int kOverlayLayer = 20;
inline constexpr int kAnimationLayer = 30;

// One object of the drawn library laid into a scene.
struct PlacedObject {
    const char* goal;      // goal word, e.g. "ANCHOR" (label "ITEM_ANCHOR"); hint tokens leave it null
    const char* objectId;  // drawn-object id
    double cx, cy;         // centre of the drawing, scene pixels
    double size;           // side of the object's 100-unit box, pixels
    double angle;          // degrees, drawn into the image
    double light;          // share of the room's light that reaches it, 0..1
};

// A piece of the room painted in front of the objects (a rope coil, a chair back).
struct ForegroundPiece {
    const char* name;
    void (*paint)(cairo_t* cr);  // in scene coordinates, on a transparent surface
};

// A goal of the collect phase: so many of one kind, chosen at random.
struct GoalPlan {
    const char* goal;
    int count;
};

// A looping keyframe animation laid over the scene (never clicked).
struct SceneAnimation {
    const char* fileName;  // beside the scene's images
    double x, y;           // where its stage origin lies in the scene
    // Writes the animation file and its sprites into the scene folder.
    bool (*write)(const std::string& sceneFolder, const std::string& fileName);
};

struct ScenePlan {
    int id;
    const char* folderName;  // "01_Docks"
    Rgb light;               // colour of the room's light, multiplied into every object
    void (*paintBackdrop)(cairo_t* cr);
    std::vector<PlacedObject> objects;
    std::vector<PlacedObject> hints;
    std::vector<ForegroundPiece> foreground;
    std::vector<GoalPlan> goals;
    std::vector<SceneAnimation> animations;
};

const ScenePlan& docksScene();
const ScenePlan& pubScene();
const ScenePlan& shorelineScene();
const ScenePlan& harbourOfficeScene();
const ScenePlan& anchorAfterHoursScene();
const ScenePlan& boathouseScene();
const ScenePlan& ironmongerScene();
const ScenePlan& lowTideScene();
const ScenePlan& docksByNightScene();
const ScenePlan& kestrelOfficeScene();
// The painted scenes, in scene-number order.
std::vector<const ScenePlan*> paintedScenes();

// An RGBA picture cropped tight to what was drawn, and where its top-left lies.
struct CroppedImage {
    SurfacePtr surface;  // null when nothing was drawn
    int x = 0, y = 0;
    int width = 0, height = 0;
};

// Crops a full-size transparent surface to its non-transparent pixels.
CroppedImage cropToDrawing(cairo_surface_t* surface, int originX, int originY);
// Draws a placed object (with a faint contact shadow) and crops it.
CroppedImage renderPlacedObject(const PlacedObject& object);
// Paints a foreground piece on a scene-sized surface and crops it.
CroppedImage renderForeground(const ForegroundPiece& piece);
// The room's light as the 0..255 colour an item is drawn with.
void itemColour(Rgb light, double share, int rgb[3]);

// ---- painting vocabulary -----------------------------------------------------

// The path of a four-cornered shape (a wall or a plank in perspective), closed.
void quad(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3);
// Where the line from (x0, y0) to the vanishing point (vpX, vpY) crosses x = x1:
// how a room's edges run back in perspective.
double towardsVanishingPoint(double vpX, double vpY, double x0, double y0, double x1);

void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha = 1.0);
// A vertical gradient over a rectangle.
void fillGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom, double alpha = 1.0);
// A round glow added to what is there (lamp light, firelight).
void addGlow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double strength);
// A soft dark ellipse under something standing on a surface.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double opacity);
// Fills the current path with a wood texture whose grain runs along x
// (vertical = true turns it), then keeps the path.
void fillWood(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Rgb dark, Rgb light,
              bool vertical = false);
// Strokes the current path in ink and clears it.
void ink(cairo_t* cr, double width = 2.0, double alpha = 0.85);
// A box seen from slightly above and to the left: front face, lid, right side.
void crate(cairo_t* cr, double x, double y, double w, double h, double depth, uint32_t seed, double shade = 1.0);
// A barrel standing with its foot at (cx, bottom).
void barrel(cairo_t* cr, double cx, double bottom, double w, double h, uint32_t seed, double shade = 1.0);
// Many short translucent brush marks of colours around `base` over a rectangle,
// so flat areas read as painted rather than filled.
void brushTexture(cairo_t* cr, double x, double y, double w, double h, Rgb base, double spread, int marks,
                  double length, uint32_t seed, double alpha = 0.18);
// Drifting fog: a pale veil whose density follows noise, thickest between
// `top` and `bottom` and fading outside them.
void fogBank(cairo_t* cr, double top, double bottom, Rgb colour, double density, uint32_t seed);
// The house finish over a whole scene: darkened edges, sepia wash, paper grain.
void paintedFinish(cairo_t* cr, uint32_t seed, double vignette);

}  // namespace scenes
