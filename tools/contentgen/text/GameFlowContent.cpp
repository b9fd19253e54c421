/*
 * Checks a parsed game-flow document. Every child of the root must be a Screen step with a known
 * type, the attributes kRequired lists for that type must be present and non-empty, and any
 * attribute named in kNumbers must be a decimal integer. All problems are collected with the
 * step's position instead of stopping at the first, and a flow with no Screen steps is itself a
 * problem.
 */
#include "tools/contentgen/text/GameFlowContent.h"

#include <tinyxml.h>

#include <cstring>

#include "game/catalogue/manifest/ContentReferences.h"

namespace {

// Attribute names that a Screen of the given type must carry with a non-empty value.
struct RequiredAttributes {
    const char* type;
    std::vector<const char*> names;
};

const RequiredAttributes kRequired[] = {
    {"scene", {"sceneId", "configPath", "itemGroupConf", "mechanicsConf", "itemRendererConf"}},
    {"StoryDialog", {"fileName"}},
    {"StaticImageScreen", {"fileName"}},
    {"StaticTextScreen", {"fileName"}},
    {"MgDressTheDoll", {"gameDescXml"}},
};

// Attributes the flow reads as numbers or flags.
const char* const kNumbers[] = {"sceneId", "gameType", "timeout", "advance", "noPushOnLeave", "followGameFlow"};

bool knownType(const std::string& type) {
    for (const char* known : gameFlowStepTypes())
        if (type == known) return true;
    return false;
}

// An optional sign, then at least one digit and nothing else: "+7" and "-3" pass, while "", "-",
// "1.5" and " 4" fail.
bool decimalInteger(const char* text) {
    if (*text == '-' || *text == '+') ++text;
    if (!*text) return false;
    for (; *text; ++text)
        if (*text < '0' || *text > '9') return false;
    return true;
}

}  // namespace

std::vector<std::string> gameFlowProblems(const TiXmlElement& root) {
    std::vector<std::string> problems;
    int index = 0;
    for (const TiXmlElement* step = root.FirstChildElement(); step; step = step->NextSiblingElement()) {
        // Non-Screen elements do not advance index, so the message names the last Screen before
        // them.
        if (step->ValueStr() != "Screen") {
            problems.push_back("<" + step->ValueStr() + "> after step " + std::to_string(index - 1) + " is not a Screen");
            continue;
        }
        const std::string where = "step " + std::to_string(index);
        ++index;
        const char* type = step->Attribute("type");
        // Without a type the remaining checks are skipped for this step.
        if (!type || !*type) {
            problems.push_back(where + ": no type");
            continue;
        }
        // An unknown type is reported, but its attributes are still checked below.
        if (!knownType(type)) problems.push_back(where + ": unknown type \"" + type + "\"");
        // Every kRequired entry whose type matches is applied.
        for (const RequiredAttributes& required : kRequired) {
            if (std::strcmp(required.type, type) != 0) continue;
            for (const char* name : required.names) {
                const char* value = step->Attribute(name);
                if (!value || !*value) problems.push_back(where + " (" + type + "): no " + name);
            }
        }
        for (const char* name : kNumbers) {
            const char* value = step->Attribute(name);
            if (value && !decimalInteger(value))
                problems.push_back(where + " (" + type + "): " + name + " \"" + value + "\" is not a number");
        }
    }
    if (index == 0) problems.push_back("no Screen steps");
    return problems;
}
