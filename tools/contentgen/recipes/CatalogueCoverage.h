#pragma once

#include <string>
#include <vector>

// The generator against the resource catalogue: every catalogue path (pictures,
// fonts, sounds, music) must have a recipe, and every recipe must make a path
// some catalogue names.

// Every path the generator makes for the catalogue, sorted.
std::vector<std::string> cataloguePathsWithRecipes();
// Catalogue paths the generator has no recipe for, sorted.
std::vector<std::string> catalogueWithoutRecipe();
// Recipe paths that no catalogue names, sorted.
std::vector<std::string> recipesWithoutCatalogue();
