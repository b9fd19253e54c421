#pragma once

#include "tools/contentgen/recipes/PictureRecipe.h"

// Finished art of the first puzzles: the shared mini-game backdrops, the memory
// cards, the potion apparatus and the tile-puzzle pictures with their pieces.
// Call it before any plainer recipes for the same paths, so these win.
void addFinishedPuzzleRecipes(RecipeRegistry& registry);
