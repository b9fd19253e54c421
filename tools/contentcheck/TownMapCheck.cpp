/*
 * Checks the town map in one pass: it collects label names, reads the points file with the game's
 * own reader, checks each point's final name against those labels, then tries to deal both route
 * rules on the map. Every reference looked at goes through hooks.counted and every failure through
 * hooks.problem, so the caller keeps the tally and the report.
 */
#include "tools/contentcheck/TownMapCheck.h"

#include <tinyxml.h>

#include "engine/render/XmlFile.h"
#include "game/minigames/pathfinding/PathSolver.h"
#include "game/minigames/pathfinding/TownMapReader.h"

void TownMapCheck::run(const std::string& pointsPath, const std::string& labelsPath) {
    // Cleared so a second run keeps no labels from an earlier file.
    labels.clear();
    TiXmlDocument labelsDoc;
    // The label is the first attribute's name of each child of the root; a file that fails to load
    // or has no root leaves the set empty, so every named point is then reported.
    if (loadXmlDocument(labelsDoc, labelsPath) && labelsDoc.RootElement())
        for (const TiXmlElement* e = labelsDoc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
            if (const TiXmlAttribute* a = e->FirstAttribute()) labels.insert(a->Name());
    hooks.counted();
    TownMap map;
    std::string why;
    if (!TownMapReader::read(pointsPath, map, why)) {
        hooks.problem("town map refused", pointsPath, why);
        return;
    }
    for (const MapPoint& point : map.points) {
        if (point.final.empty()) continue;
        hooks.counted();
        if (!labels.count(point.final)) hooks.problem("unknown label", point.final, pointsPath);
    }
    for (const PathRule& rule : {PathRule::darkLanes(), PathRule::wheelTracks()}) {
        hooks.counted();
        // A route that cannot be dealt leaves its puzzle without a board.
        if (PathSolver::lanesToGo(PathSolver::deal(map, rule)) < 0)
            hooks.problem("no route can be dealt", pointsPath, std::string("to ") + rule.destination);
    }
}
