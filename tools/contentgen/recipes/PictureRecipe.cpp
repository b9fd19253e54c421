/*
 * Stores picture recipes by catalogue path and builds the one shared registry from the recipe
 * families.
 */
#include "tools/contentgen/recipes/PictureRecipe.h"

#include "tools/contentgen/recipes/puzzles/FinishedPuzzleRecipes.h"

// The first recipe for a path wins; later ones only record the path in repeated.
bool RecipeRegistry::add(const std::string& path, PictureRecipe recipe) {
    if (recipes.count(path)) {
        repeated.push_back(path);
        return false;
    }
    recipes.emplace(path, std::move(recipe));
    return true;
}

const PictureRecipe* RecipeRegistry::find(const std::string& path) const {
    auto it = recipes.find(path);
    return it == recipes.end() ? nullptr : &it->second;
}

std::vector<std::string> RecipeRegistry::paths() const {
    std::vector<std::string> result;
    for (const auto& [path, recipe] : recipes) result.push_back(path);
    return result;
}

const RecipeRegistry& pictureRecipes() {
    // The registry is built once, on the first call. The families run in this order, so an earlier
    // family keeps any path that a later one also gives.
    static const RecipeRegistry registry = [] {
        RecipeRegistry r;
        addFinishedPuzzleRecipes(r);
        addSceneInterfaceRecipes(r);
        addMenuRecipes(r);
        addPuzzleRecipes(r);
        return r;
    }();
    return registry;
}
