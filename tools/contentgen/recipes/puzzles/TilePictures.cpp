#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"

void addTilePuzzleRecipes(RecipeRegistry&) {}
