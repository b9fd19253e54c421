/*
 * Registers no potion pictures; addPotionRecipes leaves the registry untouched.
 */
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"

void addPotionRecipes(RecipeRegistry&) {}
