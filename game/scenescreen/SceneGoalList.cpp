#include "game/scenescreen/SceneGoalList.h"

#include "engine/app/GameApp.h"
#include "engine/core/LogicalSize.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/scene/CVStackedItemGoalRenderer.h"
#include "game/scene/CountItemGoalRenderer.h"
#include "game/scene/SceneMechanics.h"

// Builds the goal-list widget named by a collect group's identifier, and sizes it to the panel at
// the bottom of the logical screen. The item font comes from the catalogue. The labels come from
// the running app, when there is one.
ItemGoalRenderer* createSceneGoalList(const CollectGroup& group, Texture* panel, Texture* countBackground) {
    GameApp* app = GameApp::instance();
    // Without an app the list gets no label manager.
    const LabelManager* labels = app ? app->getLabelManager() : nullptr;
    Font* font = catalogueFont(CatalogueId::FONT_ITEMS);
    ItemGoalRenderer* list = nullptr;
    if (group.identifier == "STACKED_ITEM_LIST")
        list = new CVStackedItemGoalRenderer(group, panel, countBackground, font, labels);
    else if (group.identifier == "FIND_X_ITEMS")
        list = new CountItemGoalRenderer(group, panel, font, labels);
    // Any other identifier gives no list.
    if (!list) return nullptr;
    const int w = panel ? panel->getWidth() : LogicalSize::width;
    const int h = panel ? panel->getHeight() : 0;
    // Centred and bottom-aligned. For example, an 800-wide panel on a 1024-wide screen starts at x
    // 112. With no panel the list spans the full width with zero height.
    list->setRect(Rect((LogicalSize::width - w) / 2, LogicalSize::height - h, w, h));
    return list;
}
