/*
 * Checks a game content tree for the files, catalogues and XML documents the game expects, and
 * collects each fault as one line of text. run() enters the root with chdir so that every path
 * resolves as the game resolves it, runs the checks in a fixed order, then returns to the former
 * folder. Every check writes to the shared report through problem() and bumps the checked counter,
 * and file access goes through RWFromZip. checkConfiguration loads the Config singleton whose
 * labels file checkScenes and the dialog, likeness and town map checks read afterwards, so it must
 * run first. animationImagesSeen keeps each animation image to one check per run.
 */
#include "tools/contentcheck/ContentCheck.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <set>

#include "engine/app/Config.h"
#include "engine/render/LabelManager.h"
#include "engine/render/RWFromZip.h"
#include "engine/render/XmlFile.h"
#include "game/catalogue/manifest/CatalogueManifest.h"
#include "game/catalogue/manifest/ContentReferences.h"
#include "game/minigames/frame/PuzzleClasses.h"
#include "game/minigames/pathfinding/MgPathfinding.h"
#include "tools/contentcheck/SceneCheck.h"
#include "tools/contentcheck/DialogCheck.h"
#include "tools/contentcheck/LikenessCheck.h"
#include "tools/contentcheck/TownMapCheck.h"

namespace {

// The text LabelManager::getLabel returns for an unknown id, compared by value in checkLabels.
const char* const kLabelNotFound = "error::label not found!";
// Large enough for any music loop, small enough that a hostile file cannot
// exhaust memory.
constexpr size_t kMaxFileBytes = 64u * 1024u * 1024u;

// Whether the game shows steps of this type: every documented kind of step,
// but a puzzle ("Mg...") only once the game has that puzzle. A step it cannot
// show is passed over, which would lose that part of the story.
bool gameShowsStepType(const std::string& type) {
    // Registered puzzle classes are accepted first, so the "Mg" rule below rejects only puzzles
    // the game lacks: an unregistered "MgFoo" returns false without consulting the known list.
    if (PuzzleClasses::find(type.c_str())) return true;
    if (type.compare(0, 2, "Mg") == 0) return false;
    const ConstList<const char*> known = gameFlowStepTypes();
    return std::any_of(known.begin(), known.end(), [&type](const char* name) { return type == name; });
}

std::string directoryOf(const std::string& path) {
    // Keeps the trailing slash so a file name can be appended directly:
    // "content/fonts/Arial16.fnt" gives "content/fonts/", and a bare name gives "".
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string extensionOf(const std::string& path) {
    // A dot before the last slash belongs to a folder: "dir.v2/file" gives "", "a/b.jpg" gives
    // "jpg" and "a/b." gives "".
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return path.substr(dot + 1);
}

std::string upper(std::string s) {
    // Each character passes through unsigned char, as std::toupper requires for values above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

}  // namespace

// Strips trailing slashes but keeps a lone "/", so "content//" becomes "content".
ContentCheck::ContentCheck(std::string root) : root(std::move(root)) {
    while (this->root.size() > 1 && this->root.back() == '/') this->root.pop_back();
}

// The checks run from inside the root, as the game runs from the folder that
// holds content/, so a path that climbs with ".." stops where the game's does.
std::string ContentCheck::full(const std::string& path) const { return path; }

void ContentCheck::problem(const std::string& what, const std::string& path, const std::string& detail) {
    // For example, ("unknown label", "X", "labels.xml") gives "unknown label: X (labels.xml)"; an
    // empty detail adds no parentheses.
    report.push_back(what + ": " + path + (detail.empty() ? "" : " (" + detail + ")"));
}

// With bytes null, only opening is tested. Otherwise the content is read in 16 KiB blocks. Also
// returns false once the content passes kMaxFileBytes, leaving bytes with what was read so far.
bool ContentCheck::readable(const std::string& path, std::string* bytes) {
    SDL_RWops* rw = RWFromZip(full(path).c_str(), "rb");
    if (!rw) return false;
    bool ok = true;
    if (bytes) {
        bytes->clear();
        char buffer[16384];
        int n = 0;
        while ((n = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0) {
            bytes->append(buffer, size_t(n));
            if (bytes->size() > kMaxFileBytes) {
                ok = false;
                break;
            }
        }
    }
    SDL_RWclose(rw);
    return ok;
}

void ContentCheck::checkImage(const std::string& path, const std::string& what) {
    ++checked;
    SDL_RWops* rw = RWFromZip(full(path).c_str(), "rb");
    if (!rw) {
        problem("missing " + what, path);
        return;
    }
    // The upper-cased extension is both SDL_image's type hint and the companion's extension.
    const std::string type = upper(extensionOf(path));
    // freesrc 1 hands the stream to SDL_image, which closes it on success and on failure alike.
    SDL_Surface* surface = IMG_LoadTyped_RW(rw, 1, const_cast<char*>(type.c_str()));
    if (!surface) {
        problem("cannot decode " + what, path);
        return;
    }
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    // A JPEG's alpha companion is optional, but one that is there must decode
    // at the picture's size, or the game silently shows the picture opaque.
    if (type != "JPG" && type != "JPEG") return;
    // "a/b.jpg" gives type "JPG"; dropping 4 characters leaves "a/b", so the companion is
    // "a/b_.JPG".
    const std::string companion = path.substr(0, path.size() - type.size() - 1) + "_." + type;
    SDL_RWops* alpha = RWFromZip(full(companion).c_str(), "rb");
    // An absent companion is neither a problem nor counted.
    if (!alpha) return;
    ++checked;
    SDL_Surface* mask = IMG_LoadTyped_RW(alpha, 1, const_cast<char*>(type.c_str()));
    if (!mask) {
        problem("cannot decode alpha companion", companion);
        return;
    }
    if (mask->w != w || mask->h != h) problem("alpha companion of another size", companion);
    SDL_FreeSurface(mask);
}

void ContentCheck::checkFont(const std::string& path) {
    ++checked;
    TiXmlDocument doc;
    // Tried before parsing so a missing font and an unparsable one get different messages.
    if (!readable(path)) {
        problem("missing font", path);
        return;
    }
    const TiXmlElement* font = loadXmlDocument(doc, full(path)) ? doc.FirstChildElement("font") : nullptr;
    if (!font) {
        problem("cannot parse font", path);
        return;
    }
    const TiXmlElement* pages = font->FirstChildElement("pages");
    const TiXmlElement* chars = font->FirstChildElement("chars");
    if (!pages || !pages->FirstChildElement("page") || !chars || !chars->FirstChildElement("char")) {
        problem("font without pages or glyphs", path);
        return;
    }
    for (const TiXmlElement* page = pages->FirstChildElement("page"); page; page = page->NextSiblingElement("page")) {
        const char* file = page->Attribute("file");
        if (!file || !*file) {
            problem("font page without a file", path);
            continue;
        }
        // Page files resolve against the font's own folder, and checkImage also checks a JPEG
        // page's companion.
        checkImage(directoryOf(path) + file, "font page");
    }
}

void ContentCheck::checkAudioFile(const std::string& path, const char* magic, const std::string& what) {
    ++checked;
    std::string bytes;
    if (!readable(path, &bytes)) {
        problem("missing " + what, path);
        return;
    }
    // A file shorter than 4 bytes also fails the compare. Because readable() refuses files over
    // the cap, an oversized file is reported as missing.
    if (bytes.compare(0, 4, magic) != 0) problem("cannot parse " + what, path, std::string("no ") + magic + " header");
}

void ContentCheck::checkCatalogue() {
    std::set<std::string> seen;
    for (size_t c = 0; c < kCatalogueCount; ++c) {
        for (const CatalogueEntry& entry : allCatalogues()[c]) {
            // Each path is checked once across all catalogues, under the kind of its first entry;
            // later repeats are skipped and not counted.
            if (!seen.insert(entry.path).second) continue;
            switch (entry.kind) {
            case ResourceKind::Texture: checkImage(entry.path, "texture"); break;
            case ResourceKind::Font: checkFont(entry.path); break;
            case ResourceKind::Sound: checkAudioFile(entry.path, "RIFF", "sound"); break;
            case ResourceKind::Music: checkAudioFile(entry.path, "OggS", "music"); break;
            }
        }
    }
}

void ContentCheck::checkConfiguration() {
    ++checked;
    TiXmlDocument doc;
    // Parsing is tried first, and readable() then picks between the "missing" and "cannot parse"
    // messages.
    if (!loadXmlDocument(doc, full(kConfigDocument))) {
        problem(readable(kConfigDocument) ? "cannot parse XML" : "missing XML", kConfigDocument);
        return;
    }
    Config& config = Config::instance();
    // Cleared so that whatever these fields hold afterwards comes from this load; a document
    // naming no labels file is then reported below.
    config.labelsFile.clear();
    config.cursorFolder.clear();
    config.cursors.clear();
    config.logoScreens.clear();
    config.load(full(kConfigDocument));
    if (config.labelsFile.empty()) problem("no labels file named", kConfigDocument);
    else checkLabels(config.labelsFile);
    // Folder and file are joined without a separator, so cursorFolder must end in a slash.
    for (const CursorDef& cursor : config.cursors) checkImage(config.cursorFolder + cursor.imageFile, "cursor");
}

void ContentCheck::checkLabels(const std::string& labelsPath) {
    ++checked;
    LabelManager labels;
    if (!labels.load(full(labelsPath))) {
        problem(readable(labelsPath) ? "cannot parse XML" : "missing XML", labelsPath);
        return;
    }
    for (const char* id : referencedLabelIds()) {
        ++checked;
        // The id goes in the path position and the labels file in the detail.
        if (labels.getLabel(id) == kLabelNotFound) problem("unknown label", id, labelsPath);
    }
}

void ContentCheck::checkSoundCatalogue() {
    ++checked;
    TiXmlDocument doc;
    const TiXmlElement* sfx = loadXmlDocument(doc, full(kSoundDocument)) ? doc.FirstChildElement("SFX") : nullptr;
    if (!sfx) {
        problem(readable(kSoundDocument) ? "cannot parse XML" : "missing XML", kSoundDocument);
        return;
    }
    const char* base = sfx->Attribute("defaultPath");
    const std::string folder = base ? base : "";
    std::set<std::string> names;
    // A Sound element without a path is skipped silently and not counted.
    auto checkSound = [&](const TiXmlElement* sound) {
        if (const char* file = sound->Attribute("path")) checkAudioFile(folder + file, "RIFF", "sound");
    };
    for (const TiXmlElement* e = sfx->FirstChildElement(); e; e = e->NextSiblingElement()) {
        // Any named element counts toward the set, whatever its tag, even one whose sounds are
        // never checked.
        if (const char* name = e->Attribute("name")) names.insert(name);
        if (e->ValueStr() == "Sound") checkSound(e);
        else if (e->ValueStr() == "RandomSound")
            for (const TiXmlElement* s = e->FirstChildElement("Sound"); s; s = s->NextSiblingElement("Sound")) checkSound(s);
    }
    for (const char* name : referencedSoundNames()) {
        ++checked;
        if (!names.count(name)) problem("unknown sound", name, kSoundDocument);
    }
}

void ContentCheck::checkMusicTable() {
    ++checked;
    TiXmlDocument doc;
    const TiXmlElement* table = loadXmlDocument(doc, full(kMusicDocument)) ? doc.FirstChildElement("SceneMusic") : nullptr;
    if (!table) {
        problem(readable(kMusicDocument) ? "cannot parse XML" : "missing XML", kMusicDocument);
        return;
    }
    const char* base = table->Attribute("path");
    const std::string folder = base ? base : "";
    // Only the files are checked here; a Music element without a file attribute is skipped, and
    // which scenes have music is not examined.
    for (const TiXmlElement* scene = table->FirstChildElement("Scene"); scene; scene = scene->NextSiblingElement("Scene"))
        for (const TiXmlElement* m = scene->FirstChildElement("Music"); m; m = m->NextSiblingElement("Music"))
            if (const char* file = m->Attribute("file")) checkAudioFile(folder + file, "OggS", "music");
}

void ContentCheck::checkFiles() {
    for (const char* path : referencedFiles()) {
        ++checked;
        if (!readable(path)) problem("missing file", path);
    }
}

void ContentCheck::checkJournals() {
    // The journal and the diaries are books of "Entry" elements under "Journal";
    // any other document would open as an empty book.
    const std::string folder = "content/messages/";
    for (const char* path : referencedFiles()) {
        // Only readable referenced files under content/messages/ are counted here, since missing
        // ones are already reported by checkFiles.
        if (std::string(path).compare(0, folder.size(), folder) != 0 || !readable(path)) continue;
        ++checked;
        TiXmlDocument doc;
        const TiXmlElement* root = loadXmlDocument(doc, full(path)) ? doc.RootElement() : nullptr;
        if (!root || root->ValueStr() != "Journal") problem("not a journal", path);
        else if (!root->FirstChildElement("Entry")) problem("journal without entries", path);
    }
}

void ContentCheck::checkAnimation(const std::string& path) {
    ++checked;
    TiXmlDocument doc;
    const TiXmlElement* scene = loadXmlDocument(doc, full(path)) ? doc.FirstChildElement("Scene") : nullptr;
    if (!scene) {
        problem(readable(path) ? "cannot parse animation" : "missing animation", path);
        return;
    }
    const TiXmlElement* screen = scene->FirstChildElement("Screen");
    int width = 0, height = 0;
    // A missing attribute and a non-positive value give the same report.
    if (!screen || !screen->Attribute("Width", &width) || !screen->Attribute("Height", &height) || width <= 0 ||
        height <= 0)
        problem("animation without a stage size", path);
    // The player needs every one of these on an image keyframe.
    static const char* const kKeyValues[] = {"x", "y", "z", "ScaleX", "ScaleY", "Angle", "Red", "Green", "Blue", "Alpha"};
    for (const TiXmlElement* object = scene->FirstChildElement("Object"); object;
         object = object->NextSiblingElement("Object")) {
        int type = 0;
        // An absent type attribute leaves 0, so the object is treated as an image sprite.
        object->Attribute("type", &type);
        const char* file = object->Attribute("file");
        if (type == 0) {
            if (file && *file) {
                const std::string image = directoryOf(path) + file;
                // The set spans every animation checked in this run, so an image shared by several
                // animations is decoded and counted once.
                if (animationImagesSeen.insert(image).second) checkImage(image, "animation image");
            }
            else problem("animation sprite without a file", path);
        }
        for (const TiXmlElement* key = object->FirstChildElement("KeyFrame"); key;
             key = key->NextSiblingElement("KeyFrame")) {
            int keyType = 0;
            key->Attribute("Type", &keyType);
            // Only image keyframes, those with Type absent or 0, must carry all ten values.
            if (keyType != 0) continue;
            for (const char* name : kKeyValues) {
                if (key->Attribute(name)) continue;
                problem("animation keyframe without " + std::string(name), path);
                // Only the first missing value of a keyframe is reported, so one lacking all ten
                // gives one line.
                break;
            }
        }
    }
}

void ContentCheck::checkGameFlow() {
    ++checked;
    TiXmlDocument doc;
    const TiXmlElement* flow = loadXmlDocument(doc, full(kGameFlowDocument)) ? doc.FirstChildElement("GameFlow") : nullptr;
    if (!flow) {
        problem(readable(kGameFlowDocument) ? "cannot parse XML" : "missing XML", kGameFlowDocument);
        return;
    }
    // A flow with no Screen elements is reported once here, and the loop below then adds nothing.
    if (!flow->FirstChildElement("Screen")) problem("game flow without steps", kGameFlowDocument);
    for (const TiXmlElement* step = flow->FirstChildElement("Screen"); step; step = step->NextSiblingElement("Screen")) {
        ++checked;
        const char* type = step->Attribute("type");
        // A step with no type is reported as "(none)".
        if (!type || !gameShowsStepType(type)) problem("unknown step type", type ? type : "(none)", kGameFlowDocument);
    }
}

void ContentCheck::checkScenes() {
    // Goal names are checked against the labels the configuration names; a
    // missing labels file is reported by checkConfiguration already.
    LabelManager labels;
    // The load's result is ignored: a missing labels file was already reported, and SceneCheck
    // proceeds with whatever labels did load.
    labels.load(full(Config::instance().labelsFile));
    SceneCheck scenes(labels);
    for (std::string& line : scenes.run()) report.push_back(std::move(line));
    checked += scenes.referencesChecked();
    // Scene animations share animationImagesSeen with the referenced animations checked before
    // them.
    for (const std::string& animation : scenes.sceneAnimations()) checkAnimation(animation);
}

std::vector<std::string> ContentCheck::run() {
    // Reset so that a second run() gives a report independent of the first.
    report.clear();
    checked = 0;
    char previous[PATH_MAX];
    // The former folder is saved before entering the root; if either step fails, one problem is
    // recorded and no check runs.
    if (!getcwd(previous, sizeof previous) || chdir(root.c_str()) != 0) {
        problem("cannot enter", root);
        return report;
    }
    checkCatalogue();
    checkConfiguration();
    checkSoundCatalogue();
    checkMusicTable();
    checkFiles();
    checkJournals();
    // Cleared before the first animation check, so a later run checks every image again.
    animationImagesSeen.clear();
    for (const char* path : referencedAnimations()) checkAnimation(path);
    checkGameFlow();
    checkScenes();
    // Callbacks route DialogCheck's problems, file probes, image and animation checks and its
    // counting into this object, so they share the report, counter and seen set.
    DialogCheck({[this](const std::string& what, const std::string& path,
                        const std::string& detail) { problem(what, path, detail); },
                 [this](const std::string& path) { return readable(path); },
                 [this](const std::string& path, const std::string& what) { checkImage(path, what); },
                 [this](const std::string& path) { checkAnimation(path); }, [this] { ++checked; }})
        .run(kGameFlowDocument, Config::instance().labelsFile, kSoundDocument);
    LikenessCheck({[this](const std::string& what, const std::string& path,
                          const std::string& detail) { problem(what, path, detail); },
                   [this](const std::string& path, const std::string& what) { checkImage(path, what); },
                   [this] { ++checked; }})
        .run(kGameFlowDocument, Config::instance().labelsFile);
    // Only problems and counting are routed here; the points file comes from MgPathfinding.
    TownMapCheck({[this](const std::string& what, const std::string& path,
                         const std::string& detail) { problem(what, path, detail); },
                  [this] { ++checked; }})
        .run(MgPathfinding::kPointsFile, Config::instance().labelsFile);
    // A failure to return is recorded, but the report is still returned.
    if (chdir(previous) != 0) problem("cannot return to", previous);
    return report;
}
