#pragma once

struct CollectGroup;
class ItemGoalRenderer;

// The goal list a collect phase asks for by its identifier ("STACKED_ITEM_LIST"
// or "FIND_X_ITEMS"), on the scene screen's panel; null for an identifier that
// shows none. The caller owns the widget and hands it the items to find.
ItemGoalRenderer* createSceneGoalList(const CollectGroup& group);
