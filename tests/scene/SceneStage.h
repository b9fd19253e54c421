#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Transition.h"
#include "game/scene/HOScene.h"
#include "game/scene/ItemDefinition.h"
#include "game/scene/TexItemRenderer.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

// A scene whose hooks write what happened into a log.
class LoggingScene final : public HOScene {
public:
    LoggingScene(const std::string& folder, int startPhase, std::vector<std::string>& log)
        : HOScene(1, folder, "groups.xml", "mechanics.xml", "renderers.xml", startPhase), log(log) {}

    using HOScene::advancePhase;

    // Ends the way the game's scene does: a fade-out, then close.
    bool closeAtEnd = false;

protected:
    void onSceneStart() override { log.push_back("start"); }
    void onItemCollected(LiveItem* entry) override { log.push_back("collected " + entry->item->name); }
    void onItemMissed() override { log.push_back("missed"); }
    void onGoalListChanged() override { log.push_back("goals"); }
    void onSceneEnd() override {
        log.push_back("end");
        if (!closeAtEnd) return;
        auto* fade = new FadeOutTransition();
        fade->setLength(500);
        setLeaveTransition(fade);
        close(1001);
    }
    void onFirstSceneEnter() override { log.push_back("first"); }
    void onSceneEnter() override { log.push_back("enter"); }

private:
    std::vector<std::string>& log;
};

// A textured renderer that writes the states it is given into the log.
class LoggingRenderer final : public TexItemRenderer {
public:
    LoggingRenderer(LiveItem* entry, std::vector<std::string>& log) : TexItemRenderer(entry), log(log) {}
    void setState(int state) override {
        log.push_back("state " + std::to_string(state) + " " + getItem()->name);
        if (state == Pressed) TexItemRenderer::setState(state);
    }

private:
    std::vector<std::string>& log;
};

// A scene built from small files in a temporary folder, two pictures included:
// "board.png" (40 x 40, opaque) and "ring.png" (40 x 40, transparent inside
// from 10 to 29 on both axes).
class SceneStage : public ::testing::Test {
public:
    // One "Item" element with every attribute, colour opaque white.
    static std::string item(const std::string& name, const std::string& image, int layer, int x, int y, int type,
                            int typeId);

protected:
    enum { LoggingKind = 7 };

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Writes the scene's files; an empty text leaves that file out.
    void writeScene(const std::string& items, const std::string& groups, const std::string& mechanics,
                    const std::string& renderers);
    // A new scene on the stack, entered and up (its first phase started).
    LoggingScene* enterScene(int startPhase = 0);
    void leaveScene();
    void frames(int count, int dt = 16);
    void press(int x, int y);
    void move(int x, int y);
    int groupOf(const std::string& name) const;
    LiveItem* live(const std::string& name) const;
    std::string hit(int x, int y) const;

    static GLTestWindow* window;
    TestApp app;
    TempDir dir;
    std::vector<std::string> log;
    LoggingScene* scene = nullptr;
};
