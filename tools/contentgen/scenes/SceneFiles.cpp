// The painted scenes of chapter one, written as the game reads them, and a
// preview of each scene as the player first sees it when CV_SCENE_PREVIEW
// names a folder (the generator's debug view for judging the art).
#include "tools/contentgen/scenes/SceneFiles.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/Files.h"
#include "tools/contentgen/writers/JpegWriter.h"
#include "tools/contentgen/writers/PngWriter.h"
#include "tools/contentgen/writers/XmlWriter.h"

namespace scenes {

namespace {

// Written by writeScene as a JPEG and also named as the file of the only Object in the backdrop
// animation, so both uses must share this one name.
constexpr const char* kBackdropImage = "Backdrop.jpg";
// The backdrop is shown as a still, one-sprite animation: the animation
// renderer never takes a click, so a press on the bare scene is a miss.
constexpr const char* kBackdropAnimation = "Backdrop.xml";
// layoutIsFair rejects any object or hint token with fewer uncovered opaque pixels than this: 149
// fails, 150 passes.
constexpr int kMinUncovered = 150;

// Works on a copy. Each char goes through unsigned char so that tolower gets a valid argument for
// bytes above 127. For example, "PLAYING_CARD" becomes "playing_card".
std::string lower(const char* text) {
    std::string s = text;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// For example, "COIN" becomes "ITEM_COIN". The same string is the item's infoTip and the Collect
// name in the mechanics file, so the two always agree.
std::string labelOf(const char* goal) { return std::string("ITEM_") + goal; }

// The item's position comes from the rendered, cropped picture, not from the plan's coordinates.
// Its tint mixes the scene light with the object's own light factor. Hint tokens have a null goal,
// so they get an empty infoTip.
LaidItem placedItem(const ScenePlan& plan, const PlacedObject& object, const std::string& name, int typeId) {
    LaidItem item;
    item.name = name;
    item.image = name + ".png";
    item.layer = kObjectLayer;
    item.picture = renderPlacedObject(object);
    item.x = item.picture.x;
    item.y = item.picture.y;
    itemColour(plan.light, object.light, item.rgb);
    item.typeId = typeId;
    item.infoTip = object.goal ? labelOf(object.goal) : "";
    return item;
}

// Writes one Item per laid item in the order given, which is layOut's drawing order. The major
// group is the scene id. Angle, alpha, type and minor group are the same fixed values for every
// item.
bool writeItemFile(const ScenePlan& plan, const std::vector<LaidItem>& items, const std::string& path) {
    TiXmlDocument doc;
    startXmlDocument(doc);
    TiXmlElement root("Scene");
    for (const LaidItem& item : items) {
        TiXmlElement e("Item");
        e.SetAttribute("name", item.name);
        e.SetAttribute("image", item.image);
        e.SetAttribute("layer", item.layer);
        e.SetAttribute("majorGroupID", plan.id);
        e.SetAttribute("minorGroupID", 0);
        e.SetAttribute("x", item.x);
        e.SetAttribute("y", item.y);
        e.SetAttribute("angle", 0);
        e.SetAttribute("R", item.rgb[0]);
        e.SetAttribute("G", item.rgb[1]);
        e.SetAttribute("B", item.rgb[2]);
        e.SetAttribute("A", 255);
        e.SetAttribute("type", 0);
        e.SetAttribute("infoTip", item.infoTip);
        e.SetAttribute("typeId", item.typeId);
        root.InsertEndChild(e);
    }
    doc.InsertEndChild(root);
    return writeXml(doc, path);
}

// A "type" of 0 is added only when the attribute is not "renderer".
void addRule(TiXmlElement& root, const char* attribute, int value, int groupId, int typeId) {
    TiXmlElement rule("Rule");
    rule.SetAttribute(attribute, value);
    rule.SetAttribute("groupId", groupId);
    rule.SetAttribute("typeId", typeId);
    if (std::strcmp(attribute, "renderer") != 0) rule.SetAttribute("type", 0);
    root.InsertEndChild(rule);
}

// Builds a looping, full-screen animation with one object. Its two keyframes, at 0 and 1000, are
// identical, so the backdrop image never moves or changes colour.
bool writeBackdropAnimation(const std::string& path) {
    TiXmlDocument doc;
    startXmlDocument(doc);
    TiXmlElement scene("Scene");
    scene.SetAttribute("name", "Backdrop");
    scene.SetAttribute("loop", 1);
    scene.SetAttribute("length", 1000);
    TiXmlElement screen("Screen");
    screen.SetAttribute("Width", kSceneWidth);
    screen.SetAttribute("Height", kSceneHeight);
    scene.InsertEndChild(screen);
    TiXmlElement object("Object");
    object.SetAttribute("file", kBackdropImage);
    object.SetAttribute("type", 0);
    for (const int time : {0, 1000}) {
        TiXmlElement key("KeyFrame");
        key.SetAttribute("TimeStamp", time);
        key.SetAttribute("TypeInterpolator", 0);
        key.SetAttribute("Type", 0);
        for (const char* zero : {"x", "y", "z", "Angle"}) key.SetAttribute(zero, 0);
        for (const char* hundred : {"ScaleX", "ScaleY"}) key.SetAttribute(hundred, 100);
        for (const char* full : {"Red", "Green", "Blue", "Alpha"}) key.SetAttribute(full, 255);
        object.InsertEndChild(key);
    }
    scene.InsertEndChild(object);
    doc.InsertEndChild(scene);
    return writeXml(doc, path);
}

// An authored mechanics file may add screens shown over the scene to its
// search; the search itself must still be the plan's, goal for goal.
bool authoredSearchIsThePlans(const TiXmlElement& planned, const std::string& path) {
    // A file that fails to load counts as having no search, and so fails here. So does a file with
    // more than one CollectGroup.
    TiXmlDocument authored;
    const TiXmlElement* root = authored.LoadFile(path.c_str()) ? authored.FirstChildElement("SceneMechanics") : nullptr;
    const TiXmlElement* search = root ? root->FirstChildElement("CollectGroup") : nullptr;
    if (!search || search->NextSiblingElement("CollectGroup")) {
        std::printf("contentgen: %s wants the one search of its scene\n", path.c_str());
        return false;
    }
    // Two attributes match when both are present with equal text, or when both are absent.
    auto same = [](const TiXmlElement* a, const TiXmlElement* b, const char* name) {
        const char* x = a->Attribute(name);
        const char* y = b->Attribute(name);
        return (x && y) ? std::strcmp(x, y) == 0 : x == y;
    };
    bool matches = same(search, &planned, "identifier");
    const TiXmlElement* goal = search->FirstChildElement("Collect");
    const TiXmlElement* plannedGoal = planned.FirstChildElement("Collect");
    // Walks the authored and planned Collect lists in step and compares the four attributes of
    // each pair. Matching stops at the first difference.
    for (; matches && goal && plannedGoal; goal = goal->NextSiblingElement("Collect"),
                                           plannedGoal = plannedGoal->NextSiblingElement("Collect"))
        for (const char* name : {"name", "typeId", "count", "pick"}) matches = matches && same(goal, plannedGoal, name);
    // Passes only if both lists ran out together. An authored list with one goal more or one goal
    // fewer leaves exactly one pointer non-null, so it fails.
    if (matches && !goal && !plannedGoal) return true;
    std::printf("contentgen: the search in %s is not the scene's own\n", path.c_str());
    return false;
}

// Adds each distinct goal type to group 1 once; goalTypes filters out the repeats. Because
// goalTypeId numbers goals by first appearance, these rules come out as typeIds 1, 2, 3 and so on.
bool writeRuleFiles(const ScenePlan& plan, const std::string& folder) {
    TiXmlDocument groups;
    startXmlDocument(groups);
    TiXmlElement groupRules("ItemGroupRules");
    std::vector<int> goalTypes;
    for (const PlacedObject& o : plan.objects) {
        const int typeId = goalTypeId(plan, o.goal);
        if (std::find(goalTypes.begin(), goalTypes.end(), typeId) != goalTypes.end()) continue;
        goalTypes.push_back(typeId);
        TiXmlElement rule("Rule");
        rule.SetAttribute("groupId", 1);
        rule.SetAttribute("typeId", typeId);
        rule.SetAttribute("type", 0);
        groupRules.InsertEndChild(rule);
    }
    // Each pair is {groupId, typeId}: hint tokens go to group 4, foreground pieces to 6, and the
    // backdrop and animations share group 5.
    const int fixed[][2] = {{4, kHintTypeId}, {6, kOverlayTypeId}, {5, kBackdropTypeId}, {5, kAnimationTypeId}};
    for (const auto& f : fixed) {
        TiXmlElement rule("Rule");
        rule.SetAttribute("groupId", f[0]);
        rule.SetAttribute("typeId", f[1]);
        rule.SetAttribute("type", 0);
        groupRules.InsertEndChild(rule);
    }
    groups.InsertEndChild(groupRules);

    // Renderers: findable objects and hint tokens fade when found; the
    // foreground pieces are pictures that catch the pointer where they are
    // opaque; the backdrop and animations play in place and are never hit.
    // No two rules match the same item, so the order never matters.
    TiXmlDocument renderers;
    // Every renderer rule uses typeId -1 and differs only in its group and renderer number.
    startXmlDocument(renderers);
    TiXmlElement rendererRules("ItemRendererRules");
    addRule(rendererRules, "renderer", 0, 1, -1);
    addRule(rendererRules, "renderer", 0, 2, -1);
    addRule(rendererRules, "renderer", 2, 4, -1);
    addRule(rendererRules, "renderer", 1, 6, -1);
    addRule(rendererRules, "renderer", 4, 5, -1);
    renderers.InsertEndChild(rendererRules);

    // Collects one goal per GoalPlan, in the plan's order, with the count the goal asks for and a
    // random pick.
    TiXmlDocument mechanics;
    startXmlDocument(mechanics);
    TiXmlElement root("SceneMechanics");
    TiXmlElement collect("CollectGroup");
    collect.SetAttribute("identifier", "STACKED_ITEM_LIST");
    for (const GoalPlan& goal : plan.goals) {
        TiXmlElement c("Collect");
        c.SetAttribute("name", labelOf(goal.goal));
        c.SetAttribute("typeId", goalTypeId(plan, goal.goal));
        c.SetAttribute("count", goal.count);
        c.SetAttribute("pick", "random");
        collect.InsertEndChild(c);
    }
    root.InsertEndChild(collect);
    mechanics.InsertEndChild(root);

    // Copied with the authored texts when the scene has one of its own.
    const std::string mechanicsPath = folder + "Mechanics.xml";
    // An authored mechanics file is only checked, never overwritten. The group and renderer files
    // are still written either way; the generated mechanics file is written only when no authored
    // one exists.
    const bool authored = pathExists(mechanicsPath);
    if (authored && !authoredSearchIsThePlans(collect, mechanicsPath)) return false;
    return writeXml(groups, folder + "ItemGroups.xml") && writeXml(renderers, folder + "ItemRenderers.xml") &&
           (authored || writeXml(mechanics, mechanicsPath));
}

// Checks the layout against what makes a scene fair to play, naming each fault.
bool layoutIsFair(const ScenePlan& plan, const std::vector<LaidItem>& items) {
    // Only items on kObjectLayer are checked; placedItem puts both objects and hint tokens there.
    // An item outside the bounds skips the coverage test. Checking goes on after a fault, so every
    // fault is printed.
    bool fair = true;
    for (size_t i = 0; i < items.size(); ++i) {
        const LaidItem& item = items[i];
        if (item.layer != kObjectLayer) continue;
        // The item must lie fully across the scene's width and above kPlayBottom, the band that
        // the preview darkens.
        if (!item.picture.surface || item.x < 0 || item.y < 0 || item.x + item.picture.width > kSceneWidth ||
            item.y + item.picture.height > kPlayBottom) {
            std::printf("contentgen: %s of scene %d is outside the playing area\n", item.name.c_str(), plan.id);
            fair = false;
            continue;
        }
        const int open = uncoveredOpaquePixels(items, i);
        if (open < kMinUncovered) {
            std::printf("contentgen: %s of scene %d shows only %d pixels\n", item.name.c_str(), plan.id, open);
            fair = false;
        }
    }
    for (const GoalPlan& goal : plan.goals) {
        int candidates = 0;
        // For the Pub scene, PLAYING_CARD has 5 candidates against a count of 3, which passes. The
        // plan's objects all carry a goal, so strcmp never sees a null here.
        for (const PlacedObject& o : plan.objects) candidates += std::strcmp(o.goal, goal.goal) == 0;
        if (candidates < goal.count) {
            std::printf("contentgen: scene %d has %d of %s, its goal wants %d\n", plan.id, candidates, goal.goal,
                        goal.count);
            fair = false;
        }
    }
    return fair;
}

// The scene as it opens: backdrop, objects in the room's light, foreground,
// and the band the panel covers darkened.
bool writePreview(cairo_surface_t* backdrop, const std::vector<LaidItem>& items, const std::string& path) {
    // Composites the backdrop, then each pictured item at its laid position, then darkens the band
    // below kPlayBottom with ink at 0.55.
    SurfacePtr canvas = makeSurface(kSceneWidth, kSceneHeight);
    ContextPtr cr = makeContext(canvas.get());
    cairo_set_source_surface(cr.get(), backdrop, 0, 0);
    cairo_paint(cr.get());
    for (const LaidItem& item : items) {
        if (!item.picture.surface) continue;
        SurfacePtr tinted = makeSurface(item.picture.width, item.picture.height);
        {
            ContextPtr t = makeContext(tinted.get());
            cairo_set_source_surface(t.get(), item.picture.surface.get(), 0, 0);
            cairo_paint(t.get());
            // MULTIPLY tints the picture by the item's colour. But painting it over the whole
            // surface also colours the transparent pixels, so the DEST_IN pass cuts the result
            // back to the picture's own alpha.
            cairo_set_operator(t.get(), CAIRO_OPERATOR_MULTIPLY);
            cairo_set_source_rgb(t.get(), item.rgb[0] / 255.0, item.rgb[1] / 255.0, item.rgb[2] / 255.0);
            cairo_paint(t.get());
            cairo_set_operator(t.get(), CAIRO_OPERATOR_DEST_IN);
            cairo_set_source_surface(t.get(), item.picture.surface.get(), 0, 0);
            cairo_paint(t.get());
        }
        cairo_set_source_surface(cr.get(), tinted.get(), item.x, item.y);
        cairo_paint(cr.get());
    }
    fillRect(cr.get(), 0, kPlayBottom, kSceneWidth, kSceneHeight - kPlayBottom, palette::kInk, 0.55);
    return writePng(canvas.get(), path);
}

bool writeScene(const std::string& contentRoot, const ScenePlan& plan) {
    // substr(8) drops the leading "content/" of the game path, because contentRoot already stands
    // for that folder.
    const std::string images = contentRoot + "/" + sceneImageFolder(plan).substr(8);
    const std::string config = contentRoot + "/" + sceneConfigFolder(plan).substr(8);
    if (!makeDirectories(images) || !makeDirectories(config)) return false;

    // The backdrop is painted inside its own scope, so the context is released before the flush
    // and the JPEG write.
    SurfacePtr backdrop = makeSurface(kSceneWidth, kSceneHeight);
    {
        ContextPtr cr = makeContext(backdrop.get());
        plan.paintBackdrop(cr.get());
    }
    cairo_surface_flush(backdrop.get());
    // The JPEG quality is 90.
    if (!writeJpeg(backdrop.get(), images + kBackdropImage, 90) || !writeBackdropAnimation(images + kBackdropAnimation))
        return false;

    // The layout is checked before any item PNG is written. By then, however, the backdrop JPEG
    // and its animation already exist on disk.
    const std::vector<LaidItem> items = layOut(plan);
    if (!layoutIsFair(plan, items)) return false;
    for (const LaidItem& item : items)
        if (item.picture.surface && !writePng(item.picture.surface.get(), images + item.image)) return false;
    for (const SceneAnimation& animation : plan.animations)
        if (!animation.write(images, animation.fileName)) return false;
    if (!writeItemFile(plan, items, images + "Scene.xml") || !writeRuleFiles(plan, config)) return false;

    // The preview is written only when the variable is set and not empty. For the Pub scene the
    // file is "scene-02_pub.png" inside that folder.
    const char* preview = std::getenv("CV_SCENE_PREVIEW");
    if (preview && *preview) {
        const std::string path = std::string(preview) + "/scene-" + lower(plan.folderName) + ".png";
        if (!writePreview(backdrop.get(), items, path)) return false;
    }
    return true;
}

// Each scene's path keeps the full game path, with its "content/" prefix, unlike the disk paths
// that writeScene builds.
bool writeSceneIndex(const std::string& contentRoot) {
    TiXmlDocument doc;
    startXmlDocument(doc);
    TiXmlElement root("Indexes");
    for (const ScenePlan* plan : paintedScenes()) {
        TiXmlElement index("Index");
        index.SetAttribute("id", plan->id);
        index.SetAttribute("path", sceneImageFolder(*plan));
        index.SetAttribute("fileName", "Scene.xml");
        root.InsertEndChild(index);
    }
    doc.InsertEndChild(root);
    return writeXml(doc, contentRoot + "/config/scene/sceneIndex.xml");
}

}  // namespace

// Goals are recorded in order of first appearance, and the function returns the 1-based place of
// the first match. For the Pub scene, PLAYING_CARD is 1, COIN is 2 and HOURGLASS is 14. A goal
// that no object has gives 0.
int goalTypeId(const ScenePlan& plan, const char* goal) {
    std::vector<std::string> seen;
    for (const PlacedObject& o : plan.objects) {
        if (std::find(seen.begin(), seen.end(), o.goal) == seen.end()) seen.push_back(o.goal);
        if (std::strcmp(o.goal, goal) == 0)
            return int(std::find(seen.begin(), seen.end(), o.goal) - seen.begin()) + 1;
    }
    return 0;
}

// Items are laid out in this order: backdrop, objects, hint tokens, foreground pieces, animations.
// uncoveredOpaquePixels relies on that order to break ties between items on the same layer.
std::vector<LaidItem> layOut(const ScenePlan& plan) {
    std::vector<LaidItem> items;
    LaidItem backdrop;
    backdrop.name = "backdrop";
    backdrop.image = kBackdropAnimation;
    backdrop.layer = kBackdropLayer;
    backdrop.typeId = kBackdropTypeId;
    items.push_back(std::move(backdrop));

    std::vector<std::string> counted;
    for (const PlacedObject& o : plan.objects) {
        counted.push_back(o.goal);
        // n is this goal's running count, so the second COIN becomes "coin_2". Names stay unique
        // within a goal.
        const long n = std::count(counted.begin(), counted.end(), std::string(o.goal));
        items.push_back(placedItem(plan, o, lower(o.goal) + "_" + std::to_string(n), goalTypeId(plan, o.goal)));
    }
    int hint = 0;
    for (const PlacedObject& o : plan.hints)
        items.push_back(placedItem(plan, o, "hint_" + std::to_string(++hint), kHintTypeId));
    for (const ForegroundPiece& piece : plan.foreground) {
        LaidItem item;
        item.name = std::string("front_") + piece.name;
        item.image = item.name + ".png";
        item.layer = kOverlayLayer;
        item.picture = renderForeground(piece);
        item.x = item.picture.x;
        item.y = item.picture.y;
        // Foreground pieces all use a fixed light factor of 0.7 instead of a factor of their own.
        itemColour(plan.light, 0.7, item.rgb);
        item.typeId = kOverlayTypeId;
        items.push_back(std::move(item));
    }
    for (const SceneAnimation& animation : plan.animations) {
        LaidItem item;
        item.name = std::string("anim_") + animation.fileName;
        // The name is cut at its first dot, so "anim_smoke.xml" becomes "anim_smoke". A name with
        // no dot is kept whole.
        item.name = item.name.substr(0, item.name.find('.'));
        item.image = animation.fileName;
        item.layer = kAnimationLayer;
        item.x = int(animation.x);
        item.y = int(animation.y);
        item.typeId = kAnimationTypeId;
        items.push_back(std::move(item));
    }
    return items;
}

// For each pixel of the item with alpha of at least 128, this checks every item drawn above it for
// an opaque pixel at the same scene point. The cost grows with the item's area times the item
// count. Items without a picture never count as covering.
int uncoveredOpaquePixels(const std::vector<LaidItem>& items, size_t index) {
    const CroppedImage& me = items[index].picture;
    if (!me.surface) return 0;
    auto alphaAt = [](const CroppedImage& image, int x, int y) -> int {
        const unsigned char* data = cairo_image_surface_get_data(image.surface.get());
        const int stride = cairo_image_surface_get_stride(image.surface.get());
        // This reads the top byte of a 32-bit pixel, which is alpha in cairo's ARGB32 layout.
        return int(reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x] >> 24);
    };
    int open = 0;
    for (int y = 0; y < me.height; ++y)
        for (int x = 0; x < me.width; ++x) {
            if (alphaAt(me, x, y) < 128) continue;
            const int sx = me.x + x, sy = me.y + y;
            bool covered = false;
            for (size_t j = 0; j < items.size() && !covered; ++j) {
                const LaidItem& other = items[j];
                // An item is above this one if its layer is higher, or if it is on the same layer
                // and comes later in the list.
                const bool above = other.layer > items[index].layer || (other.layer == items[index].layer && j > index);
                if (!above || !other.picture.surface) continue;
                const int ox = sx - other.x, oy = sy - other.y;
                if (ox < 0 || oy < 0 || ox >= other.picture.width || oy >= other.picture.height) continue;
                covered = alphaAt(other.picture, ox, oy) >= 128;
            }
            open += !covered;
        }
    return open;
}

std::string sceneImageFolder(const ScenePlan& plan) {
    // Both folders end in "/", so callers can append file names directly.
    return std::string("content/images/scenes/") + plan.folderName + "/";
}

std::string sceneConfigFolder(const ScenePlan& plan) {
    return std::string("content/config/scene/") + plan.folderName + "/";
}

}  // namespace scenes

// Stops at the first scene that fails. The scene index is written only after every scene has been
// written.
bool writeScenes(const std::string& contentRoot) {
    for (const scenes::ScenePlan* plan : scenes::paintedScenes())
        if (!scenes::writeScene(contentRoot, *plan)) {
            std::printf("contentgen: scene %d could not be written\n", plan->id);
            return false;
        }
    return scenes::writeSceneIndex(contentRoot);
}
