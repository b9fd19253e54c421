#pragma once

#include <map>
#include <string>
#include <vector>

// One goal of a collect phase: which item type numbers it covers and how many
// of them the player has to find.
struct CollectRule {
    enum PickMode { PickRandom = 0, PickFirst = 1, PickAll = 2 };

    std::string name;                  // label id shown in the goal list
    std::vector<std::string> typeIds;  // as written, in order
    int count = -1;                    // -1: every matching item
    int pick = PickAll;
    int questId = -1;

    // The type numbers, each read by the C decimal conversion.
    std::vector<int> typeNumbers() const;
};

// A phase in which the player collects items; `identifier` names the goal list.
struct CollectGroup {
    std::string identifier = "UNSPECIFIED";
    std::vector<CollectRule> rules;
};

// A phase that shows another screen on top of the scene; every attribute of the
// element, "type" included.
struct SceneScreenDescription {
    std::string type;
    std::map<std::string, std::string> attributes;
};

struct ScenePhase {
    enum Kind { Collect = 0, Screen = 1 };

    int kind = Collect;
    CollectGroup collect;            // for Collect phases
    SceneScreenDescription screen;   // for Screen phases
};

// The phases of a scene in file order. An unreadable file or one without a
// "SceneMechanics" root gives none. A "Collect" lacking name, typeId or pick and
// a "Screen" without type are skipped; other elements are ignored.
std::vector<ScenePhase> readSceneMechanics(const std::string& path);

// "random" 0, "first" 1, anything else (case counts) 2.
int pickModeFromText(const std::string& text);
