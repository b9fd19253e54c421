// The painted scenes: each plan lays out a fair room, and the files written for
// it give every goal the items it asks for.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/contentgen/GeneratedTree.h"
#include "tools/contentgen/scenes/SceneFiles.h"

namespace {

using namespace scenes;

// Opaque pixels of a laid-out picture, as uncoveredOpaquePixels counts them.
int opaquePixels(const CroppedImage& image) {
    // Counts pixels with alpha of at least 128, reading each row through the surface's stride.
    int n = 0;
    const unsigned char* data = cairo_image_surface_get_data(image.surface.get());
    const int stride = cairo_image_surface_get_stride(image.surface.get());
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            n += (reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) >= 128;
    return n;
}

// Each painted scene needs at least 30 objects, at least 2 hints and 10–14 goals. Its laid-out
// object-layer items must sit inside the scene above kPlayBottom, each with at least 150 opaque
// pixels left showing.
TEST(SceneLayout, EveryRoomHasEnoughFairlyPlacedThingsToFind) {
    for (const ScenePlan* plan : paintedScenes()) {
        SCOPED_TRACE(plan->folderName);
        EXPECT_GE(plan->objects.size(), 30u);
        EXPECT_GE(plan->hints.size(), 2u);
        EXPECT_GE(plan->goals.size(), 10u);
        EXPECT_LE(plan->goals.size(), 14u);

        const std::vector<LaidItem> items = layOut(*plan);
        int turned = 0, tucked = 0, severalOfAKind = 0;
        // Counts plan objects turned by 5 or more either way.
        for (const PlacedObject& o : plan->objects) turned += std::fabs(o.angle) >= 5;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].layer != kObjectLayer) continue;
            const LaidItem& item = items[i];
            ASSERT_TRUE(item.picture.surface) << item.name;
            EXPECT_GE(item.x, 0) << item.name;
            EXPECT_GE(item.y, 0) << item.name;
            EXPECT_LE(item.x + item.picture.width, kSceneWidth) << item.name;
            EXPECT_LE(item.y + item.picture.height, kPlayBottom) << item.name;
            const int open = uncoveredOpaquePixels(items, i);
            EXPECT_GE(open, 150) << item.name;
            // An item is tucked when fewer of its opaque pixels show than it has, that is,
            // something is drawn over it.
            tucked += open < opaquePixels(item.picture);
        }
        // Some drawn at an angle and some partly behind the pieces in front.
        EXPECT_GE(turned, 5);
        EXPECT_GE(tucked, 2);
        for (const GoalPlan& goal : plan->goals) {
            int candidates = 0;
            // Counts objects whose goal text matches. A goal taking 3 needs at least 4 candidates.
            for (const PlacedObject& o : plan->objects) candidates += std::string(o.goal) == goal.goal;
            // More candidates than the goal takes, so two plays differ.
            EXPECT_GT(candidates, goal.count) << goal.goal;
            // At least one goal in the scene must ask for 3 or more items.
            severalOfAKind += goal.count >= 3;
        }
        EXPECT_GE(severalOfAKind, 1);
    }
}

// A square picture of the given side whose pixels all have one alpha.
LaidItem square(int layer, int x, int y, int side, int alpha) {
    // Builds an item whose item position and picture origin are both (x, y). The picture is
    // painted black all over at alpha / 255, then flushed so its bytes can be read.
    LaidItem item;
    item.layer = layer;
    item.x = x;
    item.y = y;
    item.picture.surface = makeSurface(side, side);
    item.picture.x = x;
    item.picture.y = y;
    item.picture.width = item.picture.height = side;
    ContextPtr cr = makeContext(item.picture.surface.get());
    cairo_set_source_rgba(cr.get(), 0, 0, 0, alpha / 255.0);
    cairo_paint(cr.get());
    cairo_surface_flush(item.picture.surface.get());
    return item;
}

// The first item has 100 opaque pixels. A 10-pixel square at (5, 5) covers columns and rows 5–9,
// which is 25 pixels, leaving 75.
TEST(SceneLayout, OnlyOpaquePixelsDrawnLaterHideAnItem) {
    struct Case {
        const char* what;
        int layer, x, y, side, alpha;  // the second item; the first is 10x10 at (0, 0), layer 10, opaque
        int expected;                   // pixels of the first item left showing
    };
    const Case cases[] = {
        {"later on the same layer, overlapping a quarter", 10, 5, 5, 10, 255, 75},
        {"on a higher layer, covering it all", 20, -2, -2, 20, 255, 0},
        {"on a lower layer, though drawn later in the list", 5, 0, 0, 10, 255, 100},
        {"faint (a shadow), covering it all", 20, 0, 0, 10, 100, 100},
        {"just opaque enough to hide", 20, 0, 0, 10, 128, 0},
        {"beside it, touching its edge", 20, 10, 0, 10, 255, 100},
    };
    for (const Case& c : cases) {
        std::vector<LaidItem> items;
        items.push_back(square(10, 0, 0, 10, 255));
        items.push_back(square(c.layer, c.x, c.y, c.side, c.alpha));
        EXPECT_EQ(uncoveredOpaquePixels(items, 0), c.expected) << c.what;
    }
    // An item earlier in the list on the same layer is drawn under it.
    std::vector<LaidItem> items;
    items.push_back(square(10, 0, 0, 10, 255));
    items.push_back(square(10, 0, 0, 10, 255));
    // The later of two items on one layer is drawn on top, so all 100 of item 1's pixels show.
    EXPECT_EQ(uncoveredOpaquePixels(items, 1), 100);
    // Faint pixels of the item itself never count as showing.
    items.clear();
    items.push_back(square(10, 0, 0, 10, 127));
    // An alpha of 127 falls below the threshold, so this item has nothing that can show.
    EXPECT_EQ(uncoveredOpaquePixels(items, 0), 0);
}

// Within a scene, names and image files are each unique. The backdrop comes first, hints sit on
// the object layer, and each overlay sits on the overlay layer with a picture.
TEST(SceneLayout, ItemsHaveUniqueNamesAndPicturesAndTheirRolesLayers) {
    for (const ScenePlan* plan : paintedScenes()) {
        SCOPED_TRACE(plan->folderName);
        const std::vector<LaidItem> items = layOut(*plan);
        std::set<std::string> names, images;
        for (const LaidItem& item : items) {
            // Two items sharing a file name would overwrite each other's picture.
            EXPECT_TRUE(names.insert(item.name).second) << item.name;
            EXPECT_TRUE(images.insert(item.image).second) << item.image;
        }
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.front().layer, kBackdropLayer);
        EXPECT_EQ(items.front().typeId, kBackdropTypeId);
        int hints = 0, fronts = 0;
        for (const LaidItem& item : items) {
            if (item.typeId == kHintTypeId) {
                ++hints;
                EXPECT_EQ(item.layer, kObjectLayer);
            }
            if (item.typeId == kOverlayTypeId) {
                ++fronts;
                EXPECT_EQ(item.layer, kOverlayLayer);
                EXPECT_TRUE(item.picture.surface) << item.name;
            }
            if (item.layer == kObjectLayer && item.typeId != kHintTypeId) {
                // Every other object-layer item needs a type id of at least 1.
                EXPECT_GE(item.typeId, 1);
            }
        }
        // One laid hint per planned hint, and one overlay per foreground entry.
        EXPECT_EQ(hints, int(plan->hints.size()));
        EXPECT_EQ(fronts, int(plan->foreground.size()));
    }
}

// Mean colour and how much the brightness varies over the playing area.
struct PictureStats {
    // r, g and b are mean channel values from 0 to 255. spread is the standard deviation of
    // luminance on the same scale.
    double r = 0, g = 0, b = 0, spread = 0;
};

// Samples every second pixel across and down the play area, a quarter of its pixels. spread is
// √(E[l²] − E[l]²): half the pixels at 0 and half at 100 give √(5000 − 2500) = 50.
PictureStats statsOf(cairo_surface_t* s) {
    PictureStats st;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    double sum = 0, sumSq = 0;
    int n = 0;
    for (int y = 0; y < kPlayBottom; y += 2)
        for (int x = 0; x < kSceneWidth; x += 2) {
            const uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
            const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            st.r += r;
            st.g += g;
            st.b += b;
            const double lum = 0.3 * r + 0.59 * g + 0.11 * b;
            sum += lum;
            sumSq += lum * lum;
            ++n;
        }
    st.r /= n;
    st.g /= n;
    st.b /= n;
    st.spread = std::sqrt(sumSq / n - (sum / n) * (sum / n));
    return st;
}

// Paints a plan's backdrop at full scene size. The flush comes before any read, and the context is
// freed on return while the surface is handed back.
SurfacePtr paintBackdrop(const ScenePlan& plan) {
    SurfacePtr surface = makeSurface(kSceneWidth, kSceneHeight);
    ContextPtr cr = makeContext(surface.get());
    plan.paintBackdrop(cr.get());
    cairo_surface_flush(surface.get());
    return surface;
}

TEST(SceneBackdrops, ArePaintedTheSameEachTimeWithLightAndShadeInTheirOwnColours) {
    std::map<std::string, PictureStats> stats;
    for (const ScenePlan* plan : paintedScenes()) {
        SCOPED_TRACE(plan->folderName);
        SurfacePtr first = paintBackdrop(*plan), second = paintBackdrop(*plan);
        // Compares whole buffers, stride padding included, to check repeatability.
        const size_t bytes = size_t(cairo_image_surface_get_stride(first.get())) * kSceneHeight;
        EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(first.get()), cairo_image_surface_get_data(second.get()), bytes), 0);
        const PictureStats st = statsOf(first.get());
        // A painted place, not a flat fill: real darks and lights across it.
        EXPECT_GT(st.spread, 25.0);
        // Each channel must average above 40.
        EXPECT_GT(st.r + st.g + st.b, 3 * 40.0);
        stats[plan->folderName] = st;
    }
    // Warmth is mean red minus mean blue, and brightness is the sum of the three means.
    auto warmth = [&](const char* folder) { return stats.at(folder).r - stats.at(folder).b; };
    auto brightness = [&](const char* folder) { return stats.at(folder).r + stats.at(folder).g + stats.at(folder).b; };
    // The lamp-lit rooms glow warmer than the foggy docks and the grey shore.
    for (const char* indoors : {"02_Pub", "04_HarbourOffice", "07_Ironmonger", "10_KestrelOffice"})
        for (const char* outdoors : {"01_Docks", "03_Shoreline", "08_ShorelineLowTide"}) {
            // Stops the test if either folder is missing, before stats.at is used for that pair.
            ASSERT_TRUE(stats.count(indoors) && stats.count(outdoors)) << indoors << ", " << outdoors;
            EXPECT_GT(warmth(indoors), warmth(outdoors)) << indoors << " against " << outdoors;
        }
    // After closing it is still warm, by candle and embers, but far darker.
    EXPECT_GT(warmth("05_AnchorAfterHours"), warmth("01_Docks"));
    EXPECT_LT(brightness("05_AnchorAfterHours"), 0.7 * brightness("02_Pub"));
    // The boathouse's cold morning is the coolest and greenest of the first visits.
    auto greenness = [&](const char* folder) { return stats.at(folder).g / stats.at(folder).r; };
    for (const char* other : {"01_Docks", "02_Pub", "03_Shoreline"}) {
        EXPECT_LT(warmth("06_Boathouse"), warmth(other)) << other;
        EXPECT_GT(greenness("06_Boathouse"), greenness(other)) << other;
    }
}

// A linear search by id. On a miss it records a failure and returns a shared empty plan, so
// callers go on with no goals or objects.
const ScenePlan& sceneNumbered(int id) {
    for (const ScenePlan* plan : paintedScenes())
        if (plan->id == id) return *plan;
    static const ScenePlan none{};
    ADD_FAILURE() << "no scene " << id;
    return none;
}

// A place visited again is not its first visit over: what a visit asks for is
// mostly new, nothing lies where it lay, and most of the picture is painted anew.
TEST(SceneRevisit, AsksForNewThingsInNewPlacesOnANewPainting) {
    const struct {
        int first, again;
    } revisits[] = {{2, 5}, {3, 8}, {1, 9}};
    for (const auto& revisit : revisits) {
        const ScenePlan& first = sceneNumbered(revisit.first);
        const ScenePlan& again = sceneNumbered(revisit.again);
        SCOPED_TRACE(again.folderName);
        std::set<std::string> askedBefore;
        for (const GoalPlan& goal : first.goals) askedBefore.insert(goal.goal);
        int fresh = 0;
        for (const GoalPlan& goal : again.goals) fresh += askedBefore.count(goal.goal) == 0;
        // At least half the goals must be new: 12 goals need 6 not asked for on the first visit.
        EXPECT_GE(2 * fresh, int(again.goals.size())) << "fewer than half the goals are new";
        // An object present on both visits must have moved its centre more than 40 pixels.
        for (const PlacedObject& o : again.objects)
            for (const PlacedObject& earlier : first.objects)
                if (std::string(o.objectId) == earlier.objectId)
                    EXPECT_GT(std::hypot(o.cx - earlier.cx, o.cy - earlier.cy), 40.0)
                        << o.objectId << " lies where it lay on the first visit";
        SurfacePtr before = paintBackdrop(first), after = paintBackdrop(again);
        const unsigned char* a = cairo_image_surface_get_data(before.get());
        const unsigned char* b = cairo_image_surface_get_data(after.get());
        // Both surfaces are scene-sized, so one stride serves both.
        const int stride = cairo_image_surface_get_stride(before.get());
        long changed = 0, total = 0;
        for (int y = 0; y < kPlayBottom; y += 2)
            for (int x = 0; x < kSceneWidth; x += 2, ++total) {
                const unsigned char* p = a + y * stride + x * 4;
                const unsigned char* q = b + y * stride + x * 4;
                // A sampled pixel counts as changed when its first three bytes differ by more than
                // 30 in total. These are the colour bytes when ARGB32 is stored little-endian.
                changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
            }
        // More than a third of the sampled pixels must change.
        EXPECT_GT(changed, total / 3) << "the visit again repaints too little";
    }
}

// Brightness of one pixel of a painted backdrop.
double lumaAt(cairo_surface_t* s, int x, int y) {
    // On a 0–255 scale, unlike the 0–1 scale of luminance.
    const uint32_t p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                         y * cairo_image_surface_get_stride(s))[x];
    return 0.3 * ((p >> 16) & 0xFF) + 0.59 * ((p >> 8) & 0xFF) + 0.11 * (p & 0xFF);
}

// The revisit is the same quay at another hour: darker and bluer all over,
// while the office window on Pier Four and the ship's portholes burn.
TEST(SceneBackdrops, TheDocksByNightAreTheDocksAfterDark) {
    SurfacePtr dusk = paintBackdrop(docksScene()), night = paintBackdrop(docksByNightScene());
    const PictureStats duskStats = statsOf(dusk.get()), nightStats = statsOf(night.get());
    const double duskLight = duskStats.r + duskStats.g + duskStats.b;
    // Night must be below three quarters of dusk's total brightness and less warm.
    EXPECT_LT(nightStats.r + nightStats.g + nightStats.b, duskLight * 0.75);
    EXPECT_LT(nightStats.r - nightStats.b, duskStats.r - duskStats.b);
    struct Light {
        const char* what;
        int x, y;       // the light
        int darkX, darkY;  // the wall or hull beside it
    };
    // Each reference point is a darker spot at the same x below the light, at y 330.
    const Light lights[] = {{"office window", 752, 196, 752, 330}, {"porthole", 142, 237, 142, 330}};
    for (const Light& l : lights) {
        SCOPED_TRACE(l.what);
        EXPECT_GT(lumaAt(night.get(), l.x, l.y), lumaAt(night.get(), l.darkX, l.darkY) + 80);
        // The light keeps more of its dusk brightness than the wall beside it does.
        EXPECT_GT(lumaAt(night.get(), l.x, l.y) / lumaAt(dusk.get(), l.x, l.y),
                  lumaAt(night.get(), l.darkX, l.darkY) / lumaAt(dusk.get(), l.darkX, l.darkY));
    }
}

TEST(SceneLayout, CroppingKeepsJustTheDrawingAndWhereItLies) {
    struct Case {
        // The case fields give what is drawn, where the surface's corner lies, and the position
        // and size the crop should report.
        double x, y, w, h;  // what is drawn, or nothing when w is 0
        int originX, originY;
        int expectX, expectY, expectW, expectH;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 5, 5, 0, 0, 0, 0},
        {10, 20, 5, 3, 100, 200, 110, 220, 5, 3},
        {0, 0, 64, 64, -10, -20, -10, -20, 64, 64},
        {63, 0, 1, 1, 0, 0, 63, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SurfacePtr surface = makeSurface(64, 64);
        if (c.w > 0) {
            ContextPtr cr = makeContext(surface.get());
            cairo_rectangle(cr.get(), c.x, c.y, c.w, c.h);
            cairo_set_source_rgba(cr.get(), 0.2, 0.1, 0.0, 0.5);
            cairo_fill(cr.get());
        }
        // The half-transparent fill still counts as drawing. A filled square at (10, 20) on a
        // surface placed at (100, 200) crops to (110, 220), 5 × 3.
        const CroppedImage image = cropToDrawing(surface.get(), c.originX, c.originY);
        EXPECT_EQ(bool(image.surface), c.expectW > 0);
        EXPECT_EQ(image.width, c.expectW);
        EXPECT_EQ(image.height, c.expectH);
        // The position is only checked when a crop exists.
        if (!image.surface) continue;
        EXPECT_EQ(image.x, c.expectX);
        EXPECT_EQ(image.y, c.expectY);
    }
}

// The generated files of each scene, read back as the game reads them.
TEST(SceneFiles, EveryGoalNamesALabelAndHasTheCandidatesItAsksFor) {
    const std::string root = generatedContentRoot();
    TiXmlDocument labelsDoc;
    ASSERT_TRUE(labelsDoc.LoadFile((root + "/config/Labels_EN.xml").c_str()));
    std::set<std::string> labels;
    // Collects the names of Label attributes that have non-empty values.
    for (const TiXmlElement* l = labelsDoc.RootElement()->FirstChildElement("Label"); l; l = l->NextSiblingElement("Label"))
        for (const TiXmlAttribute* a = l->FirstAttribute(); a; a = a->Next())
            if (*a->Value()) labels.insert(a->Name());

    TiXmlDocument index;
    ASSERT_TRUE(index.LoadFile((root + "/config/scene/sceneIndex.xml").c_str()));
    int scenesSeen = 0;
    for (const ScenePlan* plan : paintedScenes()) {
        SCOPED_TRACE(plan->folderName);
        // Drops the first eight characters of the folder string before joining it to the generated
        // root.
        const std::string config = root + "/" + sceneConfigFolder(*plan).substr(8);
        const std::string images = root + "/" + sceneImageFolder(*plan).substr(8);
        for (const TiXmlElement* e = index.RootElement()->FirstChildElement("Index"); e; e = e->NextSiblingElement("Index"))
            scenesSeen += std::atoi(e->Attribute("id")) == plan->id && sceneImageFolder(*plan) == e->Attribute("path");

        // The backdrop (group 5) must never take a click, or no press would
        // ever count as a miss: only the animation renderer (4) fits.
        TiXmlDocument renderers;
        ASSERT_TRUE(renderers.LoadFile((config + "ItemRenderers.xml").c_str()));
        int backdropRenderer = -1;
        // The first matching rule wins, since the loop stops once a renderer is found. A group or
        // type of −1 matches any value.
        for (const TiXmlElement* r = renderers.RootElement()->FirstChildElement("Rule"); r && backdropRenderer < 0;
             r = r->NextSiblingElement("Rule")) {
            const int group = std::atoi(r->Attribute("groupId")), typeId = std::atoi(r->Attribute("typeId"));
            if ((group == 5 || group == -1) && (typeId == kBackdropTypeId || typeId == -1))
                backdropRenderer = std::atoi(r->Attribute("renderer"));
        }
        EXPECT_EQ(backdropRenderer, 4);

        TiXmlDocument groups, mechanics, items;
        ASSERT_TRUE(groups.LoadFile((config + "ItemGroups.xml").c_str()));
        ASSERT_TRUE(mechanics.LoadFile((config + "Mechanics.xml").c_str()));
        ASSERT_TRUE(items.LoadFile((images + "Scene.xml").c_str()));
        std::map<int, int> groupOfType;
        for (const TiXmlElement* r = groups.RootElement()->FirstChildElement("Rule"); r; r = r->NextSiblingElement("Rule"))
            groupOfType[std::atoi(r->Attribute("typeId"))] = std::atoi(r->Attribute("groupId"));
        std::map<int, int> candidatesOfType;
        int hints = 0;
        for (const TiXmlElement* i = items.RootElement()->FirstChildElement("Item"); i; i = i->NextSiblingElement("Item")) {
            const int typeId = std::atoi(i->Attribute("typeId"));
            // operator[] yields 0 for a type with no rule, so such items count as neither
            // candidates (group 1) nor hints (group 4).
            if (groupOfType[typeId] == 1) ++candidatesOfType[typeId];
            hints += groupOfType[typeId] == 4;
            // Rotation is drawn into the pictures; the game draws them upright.
            EXPECT_STREQ(i->Attribute("angle"), "0");
        }
        EXPECT_GE(hints, 2);
        // Only the first CollectGroup is read.
        const TiXmlElement* collect = mechanics.RootElement()->FirstChildElement("CollectGroup");
        ASSERT_NE(collect, nullptr);
        EXPECT_STREQ(collect->Attribute("identifier"), "STACKED_ITEM_LIST");
        int goals = 0;
        for (const TiXmlElement* c = collect->FirstChildElement("Collect"); c; c = c->NextSiblingElement("Collect")) {
            ++goals;
            EXPECT_TRUE(labels.count(c->Attribute("name"))) << c->Attribute("name");
            EXPECT_STREQ(c->Attribute("pick"), "random");
            // A goal type with no items reads as 0 candidates, so any positive count fails.
            EXPECT_GE(candidatesOfType[std::atoi(c->Attribute("typeId"))], std::atoi(c->Attribute("count")))
                << c->Attribute("name");
        }
        // The scene file must list exactly as many goals as the plan has.
        EXPECT_EQ(goals, int(plan->goals.size()));
    }
    EXPECT_EQ(scenesSeen, int(paintedScenes().size()));
}


}  // namespace
