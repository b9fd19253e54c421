/*
 * Checks each hidden-object scene the game flow's "scene" steps play. For each scene it confirms
 * the config files, finds the scene in the scene index, reads its items, and flags items missing
 * any expected XML attribute. It checks renderer rule ids and the labels of collect goals. It then
 * works out each item's group and renderer, collects the animation images, and flags foreground
 * pictures that swallow over half the misses. Candidate and hint items are checked for a decodable
 * image, for lying inside the playing area, and for enough pixels left uncovered. Decoded alpha
 * masks are cached in `masks` for the whole run, and findings accumulate in `report` with
 * `checked` as the tally.
 */
#include "tools/contentcheck/SceneCheck.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

#include "engine/render/LabelManager.h"
#include "engine/render/RWFromZip.h"
#include "engine/render/XmlFile.h"
#include "game/catalogue/manifest/ContentReferences.h"
#include "game/scene/ItemDefinition.h"
#include "game/scene/ItemGroupRules.h"
#include "game/scene/ItemRendererRules.h"
#include "game/scene/SceneIndex.h"
#include "game/scene/SceneItemReader.h"
#include "game/scene/SceneMechanics.h"

namespace {

// The label lookup's result is compared against this text to tell that a collect goal's label is
// unknown.
const char* const kLabelNotFound = "error::label not found!";
// The renderer ids the scene screen registers creators for.
constexpr int kFirstRenderer = 0, kLastRenderer = 4;
// Renderers that draw the item's own image (collectable, overlay).
bool drawsImage(int renderer) { return renderer == 0 || renderer == 1 || renderer == 2; }
// Groups whose items the scene draws and hit-tests.
bool isLiveGroup(int group) { return group == 1 || group == 2 || group == 4 || group == 5 || group == 6; }
// Only items in these two groups get the image, bounds and visibility checks.
constexpr int kCandidateGroup = 1, kHintGroup = 4;
// The images of items drawn by this renderer are collected into `animations` instead of being
// masked here.
constexpr int kAnimationRenderer = 4;
// Pictures that catch the pointer where they are opaque without being found.
constexpr int kOverlayRenderer = 1;
// Share of the playing area past which such a picture leaves no room for a miss.
constexpr double kMaxClickCatcherShare = 0.5;
// An alpha threshold: a pixel counts as opaque at 128 or more, both for the item's own pixels and
// for the pixels that cover it.
constexpr int kOpaque = 128;
// Larger pictures than any screen could show are refused rather than decoded.
constexpr int kMaxImageSide = 4096;

// Opens the file through the zip-aware stream, so a file inside an archive counts as present; the
// stream is closed at once.
bool fileExists(const std::string& path) {
    SDL_RWops* rw = RWFromZip(path.c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

// Gives the upper-cased extension as the type for IMG_LoadTyped_RW, e.g. "x/pic.png" gives "PNG";
// it gives "" when there is no dot or the last dot is in a folder name, as in "a.b/pic".
std::string upperExtension(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return "";
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return ext;
}

// Only item types 0 and 1 are looked up in the group rules; any other type has no group and is
// never drawn or checked.
int groupOf(const ItemGroupRules& rules, const ItemDefinition& item) {
    if (item.type != 0 && item.type != 1) return ItemGroupRules::NoGroup;
    return rules.groupFor(item.type, item.typeId);
}

// The renderer the factory would give the item: the first rule that matches.
int rendererOf(const std::vector<ItemRendererRule>& rules, const ItemDefinition& item, int group) {
    // Returns -1 when no rule matches, which the callers treat like an item that is not drawn.
    const ItemRendererFactoryInput input(group, item.typeId, item.type);
    for (const ItemRendererRule& rule : rules)
        if (rule.match.matches(input)) return rule.rendererId;
    return -1;
}

}  // namespace

void SceneCheck::problem(const std::string& what, const std::string& subject, const std::string& detail) {
    // Formats a line as "what: subject (detail)", leaving out the bracketed part when the detail
    // is empty.
    report.push_back(what + ": " + subject + (detail.empty() ? "" : " (" + detail + ")"));
}

// Clears every piece of per-run state, including the mask cache, so a second run decodes pictures
// afresh.
std::vector<std::string> SceneCheck::run() {
    report.clear();
    masks.clear();
    animations.clear();
    checked = 0;
    TiXmlDocument doc;
    const TiXmlElement* flow = loadXmlDocument(doc, kGameFlowDocument) ? doc.FirstChildElement("GameFlow") : nullptr;
    if (!flow) return report;  // the game flow check names that already
    for (const TiXmlElement* step = flow->FirstChildElement("Screen"); step; step = step->NextSiblingElement("Screen")) {
        const char* type = step->Attribute("type");
        if (!type || std::string(type) != "scene") continue;
        auto text = [step](const char* name) {
            const char* value = step->Attribute(name);
            return std::string(value ? value : "");
        };
        const std::string sceneId = text("sceneId");
        // sceneId is read with atoi, so a missing or non-numeric id becomes scene 0.
        checkScene(std::atoi(sceneId.c_str()), text("configPath"), text("itemGroupConf"), text("mechanicsConf"),
                   text("itemRendererConf"));
    }
    return report;
}

void SceneCheck::checkScene(int sceneId, const std::string& configPath, const std::string& groupFile,
                            const std::string& mechanicsFile, const std::string& rendererFile) {
    const std::string scene = "scene " + std::to_string(sceneId);
    // Each of the three config files counts as one reference; an empty name is reported with just
    // the configPath as its path.
    for (const std::string& file : {groupFile, mechanicsFile, rendererFile}) {
        ++checked;
        if (file.empty() || !fileExists(configPath + file)) problem("missing scene file", configPath + file, scene);
    }
    ++checked;
    SceneIndex index;
    // The index is loaded again for every scene; if it fails, the rest of that scene's checks are
    // skipped.
    if (!index.load(SceneIndex::defaultPath)) {
        problem("missing scene index", SceneIndex::defaultPath, scene);
        return;
    }
    const SceneIndexEntry* entry = index.find(sceneId);
    if (!entry) {
        problem("scene not in the index", scene, SceneIndex::defaultPath);
        return;
    }
    const std::string itemFile = entry->path + entry->fileName;
    const std::vector<ItemDefinition> items = readSceneItems(index, sceneId);
    // An empty item list is reported as a missing file when the item file does not open, and as a
    // scene without items when it does.
    if (items.empty()) {
        problem(fileExists(itemFile) ? "scene without items" : "missing scene file", itemFile, scene);
        return;
    }
    // The reader keeps only the name of an item lacking any attribute, so such
    // an item would silently drop out of the scene.
    TiXmlDocument raw;
    // The item file is parsed again as raw XML, and only the first missing attribute of each item
    // is reported, because of the break below.
    const TiXmlElement* root = loadXmlDocument(raw, itemFile) ? raw.FirstChildElement("Scene") : nullptr;
    for (const TiXmlElement* e = root ? root->FirstChildElement("Item") : nullptr; e; e = e->NextSiblingElement("Item")) {
        static const char* const kAttributes[] = {"name", "image", "layer", "majorGroupID", "minorGroupID",
                                                  "x",    "y",     "angle", "R",            "G",
                                                  "B",    "A",     "type",  "infoTip",      "typeId"};
        ++checked;
        for (const char* attribute : kAttributes) {
            if (e->Attribute(attribute)) continue;
            const char* name = e->Attribute("name");
            problem("scene item lacking " + std::string(attribute), std::string(name ? name : "(unnamed)") + " of " + itemFile);
            break;
        }
    }
    const ItemGroupRules groups = ItemGroupRules::read(configPath + groupFile);
    const std::vector<ItemRendererRule> renderers = readItemRendererRules(configPath + rendererFile);
    for (const ItemRendererRule& rule : renderers) {
        ++checked;
        // Renderer ids outside 0 through 4 have no creator to build them.
        if (rule.rendererId < kFirstRenderer || rule.rendererId > kLastRenderer)
            problem("unknown item renderer", std::to_string(rule.rendererId), configPath + rendererFile);
    }
    for (const ScenePhase& phase : readSceneMechanics(configPath + mechanicsFile)) {
        if (phase.kind != ScenePhase::Collect) continue;
        for (const CollectRule& goal : phase.collect.rules) {
            ++checked;
            // Only Collect phases have goals, and each goal's name must resolve to a real label.
            if (labels.getLabel(goal.name) == kLabelNotFound)
                problem("unknown goal label", goal.name, configPath + mechanicsFile);
        }
    }

    // Which items are drawn from their own image, and which must be findable.
    std::vector<int> drawnBy(items.size(), -1);
    // drawnBy stays -1 for items outside the live groups, so those items neither cover other items
    // nor catch presses.
    std::vector<int> groupIds(items.size(), ItemGroupRules::NoGroup);
    for (size_t i = 0; i < items.size(); ++i) {
        groupIds[i] = groupOf(groups, items[i]);
        if (isLiveGroup(groupIds[i])) drawnBy[i] = rendererOf(renderers, items[i], groupIds[i]);
        // An animation's path is the scene folder plus the image name; duplicates are skipped,
        // keeping first-seen order.
        const std::string animation = items[i].sceneFolder + items[i].image;
        if (drawnBy[i] == kAnimationRenderer && !items[i].image.empty() &&
            std::find(animations.begin(), animations.end(), animation) == animations.end())
            animations.push_back(animation);
    }
    // A foreground picture catches the presses on it and lets none count as a
    // miss; one spread over the scene would switch the penalty off.
    for (size_t i = 0; i < items.size(); ++i) {
        // Only overlay items with an image are measured; one whose mask is invalid is skipped here
        // without a report.
        if (drawnBy[i] != kOverlayRenderer || items[i].image.empty()) continue;
        ++checked;
        const AlphaMask& mask = maskOf(items[i].sceneFolder + items[i].image);
        if (!mask.valid()) continue;
        long catching = 0;
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x) {
                const int sx = int(items[i].x) + x, sy = int(items[i].y) + y;
                if (sx < 0 || sy < 0 || sx >= playAreaWidth || sy >= playAreaBottom) continue;
                // Counts every pixel with any alpha above zero whose screen position falls inside
                // the playing area; pixels that fall outside are ignored.
                catching += mask.alpha[size_t(y) * size_t(mask.width) + size_t(x)] > 0;
            }
        // The share is taken over the whole playing area. For example, with an 800 by 600 area and
        // 130000 catching pixels, the share is 130000 / 480000, about 0.27, and is not reported;
        // 260000 pixels would be 54% and would be reported.
        const double share = double(catching) / (double(playAreaWidth) * playAreaBottom);
        if (share > kMaxClickCatcherShare)
            problem("item takes the presses meant to miss", items[i].name + " of " + itemFile,
                    std::to_string(int(share * 100)) + "% of the playing area");
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (groupIds[i] != kCandidateGroup && groupIds[i] != kHintGroup) continue;
        const ItemDefinition& item = items[i];
        const std::string subject = item.name + " of " + itemFile;
        ++checked;
        // An empty image name is reported on its own and skips the decode, so it is not also
        // reported as a missing image.
        if (item.image.empty()) {
            problem("scene item without an image", subject);
            continue;
        }
        const AlphaMask& mask = maskOf(item.sceneFolder + item.image);
        if (!mask.valid()) {
            // A mask that failed is reported as missing when the file does not open, and as
            // undecodable when it opens but does not load.
            problem(fileExists(item.sceneFolder + item.image) ? "cannot decode scene image" : "missing scene image",
                    item.sceneFolder + item.image, item.name);
            continue;
        }
        const int x = int(item.x), y = int(item.y);
        // The whole picture must fit the playing area. For example, x=700 with a width of 150
        // reaches 850, which fails on an 800-wide area.
        if (x < 0 || y < 0 || x + mask.width > playAreaWidth || y + mask.height > playAreaBottom) {
            problem("item outside the playing area", subject,
                    std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(mask.width) + "x" +
                        std::to_string(mask.height));
            continue;
        }
        // Reports the item when fewer than minVisiblePixels of its opaque pixels stay uncovered.
        const int visible = visiblePixels(items, drawnBy, i);
        if (visible < minVisiblePixels)
            problem("item hidden by the items above it", subject, std::to_string(visible) + " pixels show");
    }
}

// Caches one mask per path. A failed load is cached too, as an invalid mask, because masks[path]
// is created before loading, so a bad path is tried only once per run. The returned reference
// stays valid after later insertions into the std::map.
const SceneCheck::AlphaMask& SceneCheck::maskOf(const std::string& path) {
    auto found = masks.find(path);
    if (found != masks.end()) return found->second;
    AlphaMask& mask = masks[path];
    SDL_RWops* rw = RWFromZip(path.c_str(), "rb");
    if (!rw) return mask;
    const std::string type = upperExtension(path);
    // With freesrc set to 1, the loader closes the stream itself.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, const_cast<char*>(type.c_str()));
    if (!loaded) return mask;
    // A picture wider or taller than 4096 pixels leaves the mask invalid, and is reported like an
    // undecodable one.
    if (loaded->w > kMaxImageSide || loaded->h > kMaxImageSide) {
        SDL_FreeSurface(loaded);
        return mask;
    }
    // A 32-bit surface with its alpha channel in the top byte, so shifting a pixel right by 24
    // gives the alpha below.
    SDL_Surface* rgba = SDL_CreateRGBSurface(SDL_SWSURFACE, loaded->w, loaded->h, 32, 0x000000FFu, 0x0000FF00u,
                                             0x00FF0000u, 0xFF000000u);
    if (rgba) {
        // Copy the pixels as they are, alpha included, rather than blending:
        // pictures without alpha come out opaque, and pixels of a colour-keyed
        // (paletted) picture's key stay at the transparent fill.
        SDL_FillRect(rgba, nullptr, 0);
        SDL_SetAlpha(loaded, 0, 255);
        SDL_BlitSurface(loaded, nullptr, rgba, nullptr);
        mask.width = rgba->w;
        mask.height = rgba->h;
        mask.alpha.resize(size_t(mask.width) * size_t(mask.height));
        SDL_LockSurface(rgba);
        for (int row = 0; row < mask.height; ++row) {
            // The pitch is in bytes, so dividing it by 4 gives the row stride in 32-bit pixels,
            // which allows for padded rows.
            const auto* pixels = static_cast<const Uint32*>(rgba->pixels) + size_t(row) * (rgba->pitch / 4);
            for (int col = 0; col < mask.width; ++col)
                mask.alpha[size_t(row) * size_t(mask.width) + size_t(col)] = static_cast<unsigned char>(pixels[col] >> 24);
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(loaded);
    return mask;
}

// Counts the item's opaque pixels that no opaque pixel of an item drawn above it covers; only
// items whose renderer draws their own image can cover it.
int SceneCheck::visiblePixels(const std::vector<ItemDefinition>& items, const std::vector<int>& drawnBy,
                              size_t index) {
    const ItemDefinition& me = items[index];
    const AlphaMask& mine = maskOf(me.sceneFolder + me.image);
    const int mx = int(me.x), my = int(me.y);
    // The items drawn over this one: a higher layer, or later in the file at the same layer.
    std::vector<std::pair<const AlphaMask*, std::pair<int, int>>> above;
    for (size_t j = 0; j < items.size(); ++j) {
        const ItemDefinition& other = items[j];
        if (j == index || !drawsImage(drawnBy[j])) continue;
        if (other.layer < me.layer || (other.layer == me.layer && j < index)) continue;
        const AlphaMask& mask = maskOf(other.sceneFolder + other.image);
        // Keeps pointers into the cache; they stay valid because maskOf only inserts into the
        // std::map and never removes from it.
        if (mask.valid()) above.push_back({&mask, {int(other.x), int(other.y)}});
    }
    int visible = 0;
    for (int y = 0; y < mine.height; ++y)
        for (int x = 0; x < mine.width; ++x) {
            if (mine.alpha[size_t(y) * size_t(mine.width) + size_t(x)] < kOpaque) continue;
            bool covered = false;
            for (const auto& a : above) {
                // Moves the pixel into the other item's local coordinates. For example, with this
                // item at (100,50), pixel (3,4) lies at screen (103,54); with the other item at
                // (90,40), that is its pixel (13,14).
                const int ox = mx + x - a.second.first, oy = my + y - a.second.second;
                if (ox < 0 || oy < 0 || ox >= a.first->width || oy >= a.first->height) continue;
                if (a.first->alpha[size_t(oy) * size_t(a.first->width) + size_t(ox)] >= kOpaque) {
                    covered = true;
                    break;
                }
            }
            visible += !covered;
        }
    return visible;
}
