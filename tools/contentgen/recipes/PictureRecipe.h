#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// How the generator makes each picture the resource catalogue names.
//
// A recipe is a size and a drawing function. The generator creates a transparent
// ARGB32 surface of that size, calls draw(cr, width, height) on it, and writes the
// result at the catalogue path as a JPEG with its "_." alpha companion (alpha
// 0 stays see-through in the game). Drawing must be deterministic: take every
// random choice from a fixed seed (ValueNoise, the art library), never from the
// clock or rand().
//
// Recipes are keyed by the catalogue path they make, exactly as
// game/catalogue/manifest/CatalogueEntries.def writes it, for example
// "content/images/minigames/HelpBtnN.jpg". A path shared by several ids needs
// one recipe. A test fails on a catalogue texture without a recipe and on a
// recipe whose path no catalogue names.
//
// To add art: write a family function that adds rows to the registry (see
// MenuRecipes.cpp for buttons with normal/over/pressed looks, PuzzleRecipes.cpp
// for backdrops, tiles cut from one picture and frame strips), and call it from
// pictureRecipes() in PictureRecipe.cpp. ArtKit.h has the building blocks
// (buttons, looks, grounds, tiles, strips, lettering) and Motifs.h the shared
// pictures (fingerprints, harbour view, letters, map, portraits, cogs, ...).
// To replace a picture, change the row that makes its path; the registry keeps
// the first recipe given for a path and lists repeats in duplicates().
struct PictureRecipe {
    int width = 0;
    int height = 0;
    std::function<void(cairo_t* cr, int width, int height)> draw;
};

class RecipeRegistry final {
public:
    // False (and the first recipe kept) when the path already has one.
    bool add(const std::string& path, PictureRecipe recipe);
    const PictureRecipe* find(const std::string& path) const;
    // Every path with a recipe, sorted.
    std::vector<std::string> paths() const;
    // Paths given to add twice (a mistake in the tables).
    const std::vector<std::string>& duplicates() const { return repeated; }

private:
    std::map<std::string, PictureRecipe> recipes;
    std::vector<std::string> repeated;
};

// Every picture recipe of the generator, built once.
const RecipeRegistry& pictureRecipes();

// Families, each in its own file.
void addSceneInterfaceRecipes(RecipeRegistry& registry);
void addMenuRecipes(RecipeRegistry& registry);
void addPuzzleRecipes(RecipeRegistry& registry);
