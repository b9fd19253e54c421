#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"

void addMemoryCardRecipes(RecipeRegistry&) {}
