/*
 * Reads the label ids and sound names first, then walks the game flow's Screen steps and gathers
 * dialog files from two places: "StoryDialog" steps name one directly, and "scene" steps name one
 * in each "StoryDialog" phase of their mechanics file. Each distinct dialog file is checked once,
 * because `seen` records it. checkDialog validates the dialog's background, sound, characters file
 * and script steps. checkCharacters reads each characters file, checks its four animations per
 * character, and its ids are cached in `charactersFiles`. Every finding goes through
 * `hooks.problem`, each reference looked at is tallied through `hooks.counted`, and `run` clears
 * all four sets so each call is a fresh pass.
 */
#include "tools/contentcheck/DialogCheck.h"

#include <tinyxml.h>

#include <cstdlib>

#include "engine/render/XmlFile.h"
#include "game/scene/SceneMechanics.h"

namespace {

// Each Character must name a file in every one of these four elements, and each named file is
// handed to the animation check.
const char* const kAnimationElements[] = {"EntryAnimation", "BeginTalkAnimation", "EndTalkAnimation",
                                          "LeaveAnimation"};

// Yields "" for a null element or a missing attribute, so callers can chain FirstChildElement
// without null checks: attribute(nullptr, "file") is "".
std::string attribute(const TiXmlElement* e, const char* name) {
    const char* value = e ? e->Attribute(name) : nullptr;
    return value ? value : "";
}

}  // namespace

// Uses whether the file opens at all to tell a missing file from one that exists but did not parse
// or had the wrong root.
void DialogCheck::missingOrBroken(const std::string& what, const std::string& path) {
    hooks.problem(hooks.readable(path) ? "cannot parse " + what : "missing " + what, path, "");
}

void DialogCheck::run(const std::string& gameFlowPath, const std::string& labelsPath, const std::string& soundsPath) {
    labels.clear();
    sounds.clear();
    seen.clear();
    charactersFiles.clear();
    TiXmlDocument labelsDoc;
    // A label's id is the name of each child element's first attribute; if the labels file does
    // not load, the set stays empty and every Talk line's label is reported unknown.
    if (loadXmlDocument(labelsDoc, labelsPath) && labelsDoc.RootElement())
        for (const TiXmlElement* e = labelsDoc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
            if (const TiXmlAttribute* a = e->FirstAttribute()) labels.insert(a->Name());
    TiXmlDocument soundsDoc;
    if (loadXmlDocument(soundsDoc, soundsPath) && soundsDoc.RootElement())
        for (const TiXmlElement* e = soundsDoc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
            if (const char* name = e->Attribute("name")) sounds.insert(name);
    TiXmlDocument flow;
    // Stops without reporting anything when the flow does not load.
    if (!loadXmlDocument(flow, gameFlowPath) || !flow.RootElement()) return;  // the flow check reports it
    for (const TiXmlElement* step = flow.RootElement()->FirstChildElement("Screen"); step;
         step = step->NextSiblingElement("Screen")) {
        // A scene's phases may show dialogs over it.
        if (attribute(step, "type") == "scene") {
            // The mechanics path is the plain concatenation of the step's configPath and
            // mechanicsConf, so configPath must end with its separator.
            const std::string mechanics = attribute(step, "configPath") + attribute(step, "mechanicsConf");
            for (const ScenePhase& phase : readSceneMechanics(mechanics)) {
                if (phase.kind != ScenePhase::Screen || phase.screen.type != "StoryDialog") continue;
                const auto file = phase.screen.attributes.find("fileName");
                // A phase whose fileName is absent or empty is reported against the mechanics file
                // rather than the game flow.
                if (file == phase.screen.attributes.end() || file->second.empty())
                    hooks.problem("dialog phase without a file", mechanics, "");
                else if (seen.insert(file->second).second)
                    checkDialog(file->second);
            }
            continue;
        }
        if (attribute(step, "type") != "StoryDialog") continue;
        const std::string file = attribute(step, "fileName");
        if (file.empty()) {
            hooks.problem("dialog step without a file", gameFlowPath, "");
            continue;
        }
        // The same `seen` set covers scene phases and flow steps, so a dialog named in both places
        // is checked only once.
        if (seen.insert(file).second) checkDialog(file);
    }
}

void DialogCheck::checkDialog(const std::string& path) {
    // Counts the dialog file itself; the sound and each script step are counted separately below.
    hooks.counted();
    TiXmlDocument doc;
    const TiXmlElement* root = loadXmlDocument(doc, path) ? doc.RootElement() : nullptr;
    // A file that loads but whose root is not "Dialog" is reported the same way as an unparseable
    // one.
    if (!root || root->ValueStr() != "Dialog") {
        missingOrBroken("dialog", path);
        return;
    }
    // An empty "file" attribute is still passed on, so the image check decides how to report "".
    if (const TiXmlElement* background = root->FirstChildElement("Background"))
        hooks.checkImage(attribute(background, "file"), "dialog background");
    if (const TiXmlElement* sound = root->FirstChildElement("Sound")) {
        hooks.counted();
        // A missing sfx attribute looks up "", which passes only if the sounds catalogue has an
        // entry with an empty name.
        if (!sounds.count(attribute(sound, "sfx"))) hooks.problem("unknown sound", attribute(sound, "sfx"), path);
    }
    // A missing Characters element gives an empty path here, which is reported just below.
    const std::string charactersPath = attribute(root->FirstChildElement("Characters"), "file");
    std::set<int> characters;
    // Each characters file is read once per run; an unreadable one is cached as an empty id set,
    // so it is reported once but every step of each dialog using it then fails the character test.
    if (charactersPath.empty())
        hooks.problem("dialog without a characters file", path, "");
    else if (auto known = charactersFiles.find(charactersPath); known != charactersFiles.end())
        characters = known->second;
    else
        characters = charactersFiles[charactersPath] = checkCharacters(charactersPath);
    const TiXmlElement* sequence = root->FirstChildElement("Sequence");
    // A dialog needs a Sequence element with at least one child; without one, the step loop is
    // skipped entirely.
    if (!sequence || !sequence->FirstChildElement()) {
        hooks.problem("dialog without steps", path, "");
        return;
    }
    for (const TiXmlElement* step = sequence->FirstChildElement(); step; step = step->NextSiblingElement()) {
        hooks.counted();
        const std::string kind = step->ValueStr();
        // A step of unknown kind skips the remaining checks, so its attributes are not reported on
        // top of it.
        if (kind != "Enter" && kind != "Talk" && kind != "Leave") {
            hooks.problem("unknown dialog step", kind, path);
            continue;
        }
        // The continue mode must be exactly "click" or "timeout"; an absent attribute reads as ""
        // and is reported.
        const std::string how = attribute(step, "continue");
        // Anything else silently turns the step into an empty wait for a click.
        if (how != "click" && how != "timeout") hooks.problem("dialog step that never plays", kind, path);
        const std::string character = attribute(step, "character");
        // The id is read with atoi, so a missing or non-numeric character such as "" or "abc"
        // becomes 0 and passes if some character has id 0; the test is skipped when no characters
        // file is named, which is already reported.
        if (!charactersPath.empty() && !characters.count(std::atoi(character.c_str())))
            hooks.problem("unknown character", character.empty() ? "(none)" : character, path);
        // Only Talk steps need a text label; Enter and Leave steps are not checked for one.
        if (kind == "Talk" && !labels.count(attribute(step, "textLabel")))
            hooks.problem("unknown label", attribute(step, "textLabel"), path);
    }
}

// Returns the ids of the characters the file defines and checks each character's four animation
// files.
std::set<int> DialogCheck::checkCharacters(const std::string& path) {
    std::set<int> ids;
    TiXmlDocument doc;
    const TiXmlElement* root = loadXmlDocument(doc, path) ? doc.RootElement() : nullptr;
    if (!root || root->ValueStr() != "Characters") {
        missingOrBroken("characters file", path);
        return ids;
    }
    // The Defaults path is prefixed to every animation file name; it is "" when Defaults or its
    // path is absent.
    const std::string folder = attribute(root->FirstChildElement("Defaults"), "path");
    for (const TiXmlElement* c = root->FirstChildElement("Character"); c; c = c->NextSiblingElement("Character")) {
        hooks.counted();
        // Ids are read with atoi, so a missing or non-numeric id is recorded as 0, and duplicate
        // ids collapse into one entry.
        ids.insert(std::atoi(attribute(c, "id").c_str()));
        for (const char* element : kAnimationElements) {
            const std::string file = attribute(c->FirstChildElement(element), "file");
            if (file.empty()) {
                hooks.problem("character without " + std::string(element), attribute(c, "name"), path);
                continue;
            }
            // Animation paths share the `seen` set with dialog files, so an animation used by
            // several characters or characters files is checked once per run.
            if (seen.insert(folder + file).second) hooks.checkAnimation(folder + file);
        }
    }
    return ids;
}
