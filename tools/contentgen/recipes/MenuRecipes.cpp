#include "tools/contentgen/recipes/PictureRecipe.h"

void addMenuRecipes(RecipeRegistry&) {}
