#pragma once

struct CollectGroup;
class HOScene;
class Widget;

// The goal list widget a collect phase asks for by its identifier, placed at
// the bottom of the playing area; null for an identifier that shows none. The
// caller owns the widget.
Widget* createSceneGoalList(HOScene& scene, const CollectGroup& group);
