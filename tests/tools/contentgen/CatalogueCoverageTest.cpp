// The generator against the one manifest: a recipe for every catalogue path, and
// no generated file that nothing names.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <set>
#include <string>

#include "game/catalogue/manifest/CatalogueManifest.h"
#include "game/catalogue/manifest/ContentReferences.h"
#include "tests/tools/contentgen/GeneratedTree.h"
#include "tools/contentgen/recipes/CatalogueCoverage.h"
#include "tools/contentgen/recipes/PictureRecipe.h"
#include "tools/contentgen/scenes/SceneFiles.h"
#include "tools/contentgen/writers/JpegWriter.h"

namespace {

// Puts each name on its own line with a trailing newline, so a failure message lists every
// offending path; an empty vector gives an empty string.
std::string join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Checks coverage in both directions, then that no path has two recipes, then that every recipe
// has a positive size and a drawing function.
TEST(CatalogueCoverage, EveryCataloguePathHasARecipeAndEveryRecipeAPath) {
    EXPECT_TRUE(catalogueWithoutRecipe().empty()) << "no recipe for:\n" << join(catalogueWithoutRecipe());
    EXPECT_TRUE(recipesWithoutCatalogue().empty()) << "made but not catalogued:\n" << join(recipesWithoutCatalogue());
    EXPECT_TRUE(pictureRecipes().duplicates().empty()) << join(pictureRecipes().duplicates());
    for (const std::string& path : pictureRecipes().paths()) {
        // The path comes from paths() itself, so the recipe is used without a null check.
        const PictureRecipe* recipe = pictureRecipes().find(path);
        EXPECT_TRUE(recipe->width > 0 && recipe->height > 0 && recipe->draw) << path;
        // The game pads to powers of two and warns above 1024; strips may exceed it.
        EXPECT_LE(recipe->height, 1024) << path;
    }
}

// What the game may open in a generated tree, relative to content/.
std::set<std::string> namedFiles(const std::string& root) {
    // Paths are kept relative to content/, the same form listFilesRecursively returns, so the
    // second test can look generated files up directly.
    std::set<std::string> named;
    // add drops as many leading characters as "content/" has without checking them, so every path
    // passed in must be a full game path; a shorter string makes substr throw.
    auto add = [&](const std::string& gamePath) { named.insert(gamePath.substr(std::string("content/").size())); };
    for (size_t c = 0; c < kCatalogueCount; ++c) {
        for (const CatalogueEntry& entry : allCatalogues()[c]) {
            add(entry.path);
            // A texture's JPEG alpha companion counts as named, so the separate alpha file is not
            // reported.
            if (entry.kind == ResourceKind::Texture) add(jpegAlphaCompanionPath(entry.path));
            if (entry.kind != ResourceKind::Font) continue;
            // Font pages, as the font description names them.
            TiXmlDocument doc;
            // The first 8 characters are dropped to get the path under root, so the font
            // description is read from the generated tree rather than from the game's working
            // directory.
            const std::string rel = std::string(entry.path).substr(8);
            // A font description that is missing or fails to parse contributes only its own path,
            // added above.
            if (!doc.LoadFile((root + "/" + rel).c_str())) continue;
            const TiXmlElement* pages = doc.RootElement() ? doc.RootElement()->FirstChildElement("pages") : nullptr;
            // Page files resolve against the description's folder: rel up to and including its
            // last slash. For example, "fonts/A.fnt" with file="A_0.png" gives "fonts/A_0.png".
            for (const TiXmlElement* p = pages ? pages->FirstChildElement("page") : nullptr; p; p = p->NextSiblingElement("page"))
                if (p->Attribute("file")) named.insert(rel.substr(0, rel.rfind('/') + 1) + p->Attribute("file"));
        }
    }
    // The four fixed documents are named whether or not they exist in the tree.
    for (const char* doc : {kConfigDocument, kSoundDocument, kMusicDocument, kGameFlowDocument}) add(doc);
    // Animations and the sprites each names beside itself.
    for (const char* animation : referencedAnimations()) {
        add(animation);
        TiXmlDocument doc;
        const std::string rel = std::string(animation).substr(8);
        // A missing or rootless animation adds only itself; its Object sprites are resolved beside
        // it like font pages.
        if (!doc.LoadFile((root + "/" + rel).c_str()) || !doc.RootElement()) continue;
        for (const TiXmlElement* o = doc.RootElement()->FirstChildElement("Object"); o; o = o->NextSiblingElement("Object"))
            if (o->Attribute("file")) named.insert(rel.substr(0, rel.rfind('/') + 1) + o->Attribute("file"));
    }
    for (const char* file : referencedFiles()) add(file);
    add("content/config/Labels_EN.xml");  // named by config.xml
    // Files the sound catalogue and the music table name.
    TiXmlDocument sfx;
    // Both the top-level elements' own path and their nested Sound paths are joined to
    // defaultPath. When defaultPath is absent the folder is empty, and the path must then already
    // start with content/.
    if (sfx.LoadFile((root + "/config/sfx.xml").c_str()) && sfx.RootElement()) {
        const std::string folder = sfx.RootElement()->Attribute("defaultPath") ? sfx.RootElement()->Attribute("defaultPath") : "";
        for (const TiXmlElement* e = sfx.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (e->Attribute("path")) add(folder + e->Attribute("path"));
            for (const TiXmlElement* s = e->FirstChildElement("Sound"); s; s = s->NextSiblingElement("Sound"))
                if (s->Attribute("path")) add(folder + s->Attribute("path"));
        }
    }
    TiXmlDocument music;
    if (music.LoadFile((root + "/config/scene/music.xml").c_str()) && music.RootElement()) {
        // The same pattern as the sounds: the root's path attribute is the prefix, and each
        // Scene's Music file is appended to it.
        const std::string folder = music.RootElement()->Attribute("path") ? music.RootElement()->Attribute("path") : "";
        for (const TiXmlElement* s = music.RootElement()->FirstChildElement("Scene"); s; s = s->NextSiblingElement("Scene"))
            for (const TiXmlElement* m = s->FirstChildElement("Music"); m; m = m->NextSiblingElement("Music"))
                if (m->Attribute("file")) add(folder + m->Attribute("file"));
    }
    // The scenes: the index, the rule files the story's scene steps name, each
    // scene's item file, the pictures its items name and the sprites of its animations.
    add("content/config/scene/sceneIndex.xml");
    // flow stays loaded because the dialog loop below walks the same Screen elements again.
    TiXmlDocument flow;
    // A rule file is named only when the screen has both configPath and that attribute; configPath
    // is joined as written, so it carries the content/ prefix.
    if (flow.LoadFile((root + "/config/GameFlow.xml").c_str()) && flow.RootElement())
        for (const TiXmlElement* s = flow.RootElement()->FirstChildElement("Screen"); s; s = s->NextSiblingElement("Screen"))
            for (const char* file : {"itemGroupConf", "mechanicsConf", "itemRendererConf"})
                if (s->Attribute("configPath") && s->Attribute(file)) add(std::string(s->Attribute("configPath")) + s->Attribute(file));
    // A scene painted before the story shows it: the rule files its scene step will name.
    for (const scenes::ScenePlan* plan : scenes::paintedScenes())
        for (const char* file : {"ItemGroups.xml", "Mechanics.xml", "ItemRenderers.xml"})
            add(scenes::sceneConfigFolder(*plan) + file);
    // The dialogs a scene shows over itself, which share the story's characters.
    if (flow.RootElement())
        for (const TiXmlElement* s = flow.RootElement()->FirstChildElement("Screen"); s; s = s->NextSiblingElement("Screen")) {
            // The mechanics file is read from the tree by stripping configPath's prefix. Its inner
            // Screen elements name dialogs by fileName, which is already a full game path.
            TiXmlDocument mechanics;
            if (!s->Attribute("configPath") || !s->Attribute("mechanicsConf") ||
                !mechanics.LoadFile((root + "/" + std::string(s->Attribute("configPath")).substr(8) + s->Attribute("mechanicsConf")).c_str()) ||
                !mechanics.RootElement())
                continue;
            for (const TiXmlElement* p = mechanics.RootElement()->FirstChildElement("Screen"); p; p = p->NextSiblingElement("Screen"))
                if (p->Attribute("fileName")) add(p->Attribute("fileName"));
        }
    TiXmlDocument index;
    // Each Index contributes its item file, and the images and animation sprites inside that file,
    // all relative to the Index's path folder.
    if (index.LoadFile((root + "/config/scene/sceneIndex.xml").c_str()) && index.RootElement())
        for (const TiXmlElement* i = index.RootElement()->FirstChildElement("Index"); i; i = i->NextSiblingElement("Index")) {
            if (!i->Attribute("path") || !i->Attribute("fileName")) continue;
            const std::string folder = i->Attribute("path");
            add(folder + i->Attribute("fileName"));
            TiXmlDocument items;
            // An item file that cannot be read still counts as named, because it was added above;
            // only its contents are skipped.
            if (!items.LoadFile((root + "/" + folder.substr(8) + i->Attribute("fileName")).c_str()) || !items.RootElement()) continue;
            for (const TiXmlElement* item = items.RootElement()->FirstChildElement("Item"); item; item = item->NextSiblingElement("Item")) {
                if (!item->Attribute("image")) continue;
                const std::string image = item->Attribute("image");
                add(folder + image);
                TiXmlDocument animation;
                // Only images ending in ".xml" are opened as animations. The size check comes
                // first so that compare never gets a start position past the end.
                if (image.size() < 4 || image.compare(image.size() - 4, 4, ".xml") != 0 ||
                    !animation.LoadFile((root + "/" + folder.substr(8) + image).c_str()) || !animation.RootElement()) continue;
                for (const TiXmlElement* o = animation.RootElement()->FirstChildElement("Object"); o; o = o->NextSiblingElement("Object"))
                    if (o->Attribute("file")) add(folder + o->Attribute("file"));
            }
        }
    // The story's dialogs as GameFlow.xml names them: their pictures, the characters
    // files and each character's animations with the sprites beside them.
    auto rootOf = [&](TiXmlDocument& doc, const std::string& gamePath) {
        // Returns the root element, or null when the file does not load, so callers test one value
        // instead of calling LoadFile and RootElement separately.
        return doc.LoadFile((root + "/" + gamePath.substr(8)).c_str()) ? doc.RootElement() : nullptr;
    };
    // Turns a null element or a missing attribute into "", so lookups such as
    // FirstChildElement("Characters") can be chained without checks.
    auto attributeOf = [](const TiXmlElement* e, const char* name) {
        return std::string(e && e->Attribute(name) ? e->Attribute(name) : "");
    };
    TiXmlDocument story;
    // story is a separate load of GameFlow.xml; the loop runs only if its root loads.
    for (const TiXmlElement* step = rootOf(story, kGameFlowDocument) ? story.RootElement()->FirstChildElement("Screen") : nullptr;
         step; step = step->NextSiblingElement("Screen")) {
        TiXmlDocument dialog;
        const std::string dialogPath = attributeOf(step, "fileName");
        // Only StoryDialog steps whose file loads are followed; the type test comes first and
        // short-circuits the load.
        if (attributeOf(step, "type") != "StoryDialog" || !rootOf(dialog, dialogPath)) continue;
        add(dialogPath);
        if (const TiXmlElement* bg = dialog.RootElement()->FirstChildElement("Background")) add(attributeOf(bg, "file"));
        TiXmlDocument cast;
        const std::string castPath = attributeOf(dialog.RootElement()->FirstChildElement("Characters"), "file");
        if (!rootOf(cast, castPath)) continue;
        add(castPath);
        // The Defaults path is the folder prefix for every character animation, and every child
        // element of a Character is read as an animation reference.
        const std::string folder = attributeOf(cast.RootElement()->FirstChildElement("Defaults"), "path");
        for (const TiXmlElement* c = cast.RootElement()->FirstChildElement("Character"); c; c = c->NextSiblingElement("Character"))
            for (const TiXmlElement* a = c->FirstChildElement(); a; a = a->NextSiblingElement()) {
                TiXmlDocument animation;
                const std::string path = folder + attributeOf(a, "file");
                // A child with no file attribute, or whose animation fails to load, adds nothing.
                if (attributeOf(a, "file").empty() || !rootOf(animation, path)) continue;
                add(path);
                // Sprites resolve beside the animation file, that is, up to the last slash of the
                // joined path.
                for (const TiXmlElement* o = animation.RootElement()->FirstChildElement("Object"); o; o = o->NextSiblingElement("Object"))
                    add(path.substr(0, path.rfind('/') + 1) + attributeOf(o, "file"));
            }
    }
    // Beside the catalogue: the cursors config.xml names, the credits for people,
    // and the drawn objects the demo screen shows until scenes load their own.
    for (const char* file : {"images/cursors/pointer.png", "images/cursors/hand.png", "CREDITS"}) named.insert(file);
    // Returned as a set, so a file named in several places is stored once.
    return named;
}

// Generated files are compared against namedFiles; any file not in the set fails the test
// separately.
TEST(CatalogueCoverage, EveryGeneratedFileIsNamedByTheManifestOrAFileTheGameReads) {
    const std::string root = generatedContentRoot();
    const std::set<std::string> named = namedFiles(root);
    const std::vector<std::string> files = listFilesRecursively(root);
    // Stops a missing or almost empty tree from passing the per-file loop without checking
    // anything.
    ASSERT_GT(files.size(), 900u);
    for (const std::string& file : files) {
        // The first 15 characters are compared with "images/objects/", so everything under that
        // folder is exempt instead of being listed in namedFiles.
        if (file.compare(0, 15, "images/objects/") == 0) continue;
        EXPECT_TRUE(named.count(file)) << file << " is generated but nothing names it";
    }
}

}  // namespace
