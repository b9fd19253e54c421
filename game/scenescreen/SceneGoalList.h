#pragma once

struct CollectGroup;
class ItemGoalRenderer;
class Texture;

// The goal list a collect phase asks for by its identifier ("STACKED_ITEM_LIST"
// or "FIND_X_ITEMS"), drawn on `panel` at the bottom of the playing area; null
// for an identifier that shows none. The caller owns the widget and hands it
// the items to find; the textures (either may be null) are not owned.
ItemGoalRenderer* createSceneGoalList(const CollectGroup& group, Texture* panel, Texture* countBackground);
