#include "tools/contentgen/recipes/PictureRecipe.h"

void addPuzzleRecipes(RecipeRegistry&) {}
