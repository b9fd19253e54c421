// The painted scenes: each plan lays out a fair room, and the files written for
// it give every goal the items it asks for.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cmath>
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
    int n = 0;
    const unsigned char* data = cairo_image_surface_get_data(image.surface.get());
    const int stride = cairo_image_surface_get_stride(image.surface.get());
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            n += (reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) >= 128;
    return n;
}

TEST(SceneLayout, EveryRoomHasEnoughFairlyPlacedThingsToFind) {
    for (const ScenePlan* plan : chapterOneScenes()) {
        SCOPED_TRACE(plan->folderName);
        EXPECT_GE(plan->objects.size(), 30u);
        EXPECT_GE(plan->hints.size(), 2u);
        EXPECT_GE(plan->goals.size(), 10u);
        EXPECT_LE(plan->goals.size(), 14u);

        const std::vector<LaidItem> items = layOut(*plan);
        int turned = 0, tucked = 0, severalOfAKind = 0;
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
            tucked += open < opaquePixels(item.picture);
        }
        // Some drawn at an angle and some partly behind the pieces in front.
        EXPECT_GE(turned, 5);
        EXPECT_GE(tucked, 2);
        for (const GoalPlan& goal : plan->goals) {
            int candidates = 0;
            for (const PlacedObject& o : plan->objects) candidates += std::string(o.goal) == goal.goal;
            // More candidates than the goal takes, so two plays differ.
            EXPECT_GT(candidates, goal.count) << goal.goal;
            severalOfAKind += goal.count >= 3;
        }
        EXPECT_GE(severalOfAKind, 1);
    }
}

TEST(SceneLayout, CroppingKeepsJustTheDrawingAndWhereItLies) {
    struct Case {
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
        const CroppedImage image = cropToDrawing(surface.get(), c.originX, c.originY);
        EXPECT_EQ(bool(image.surface), c.expectW > 0);
        EXPECT_EQ(image.width, c.expectW);
        EXPECT_EQ(image.height, c.expectH);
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
    for (const TiXmlElement* l = labelsDoc.RootElement()->FirstChildElement("Label"); l; l = l->NextSiblingElement("Label"))
        for (const TiXmlAttribute* a = l->FirstAttribute(); a; a = a->Next())
            if (*a->Value()) labels.insert(a->Name());

    TiXmlDocument index;
    ASSERT_TRUE(index.LoadFile((root + "/config/scene/sceneIndex.xml").c_str()));
    int scenesSeen = 0;
    for (const ScenePlan* plan : chapterOneScenes()) {
        SCOPED_TRACE(plan->folderName);
        const std::string config = root + "/" + sceneConfigFolder(*plan).substr(8);
        const std::string images = root + "/" + sceneImageFolder(*plan).substr(8);
        for (const TiXmlElement* e = index.RootElement()->FirstChildElement("Index"); e; e = e->NextSiblingElement("Index"))
            scenesSeen += std::atoi(e->Attribute("id")) == plan->id && sceneImageFolder(*plan) == e->Attribute("path");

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
            if (groupOfType[typeId] == 1) ++candidatesOfType[typeId];
            hints += groupOfType[typeId] == 4;
            // Rotation is drawn into the pictures; the game draws them upright.
            EXPECT_STREQ(i->Attribute("angle"), "0");
        }
        EXPECT_GE(hints, 2);
        const TiXmlElement* collect = mechanics.RootElement()->FirstChildElement("CollectGroup");
        ASSERT_NE(collect, nullptr);
        EXPECT_STREQ(collect->Attribute("identifier"), "STACKED_ITEM_LIST");
        int goals = 0;
        for (const TiXmlElement* c = collect->FirstChildElement("Collect"); c; c = c->NextSiblingElement("Collect")) {
            ++goals;
            EXPECT_TRUE(labels.count(c->Attribute("name"))) << c->Attribute("name");
            EXPECT_STREQ(c->Attribute("pick"), "random");
            EXPECT_GE(candidatesOfType[std::atoi(c->Attribute("typeId"))], std::atoi(c->Attribute("count")))
                << c->Attribute("name");
        }
        EXPECT_EQ(goals, int(plan->goals.size()));
    }
    EXPECT_EQ(scenesSeen, 3);
}

}  // namespace
