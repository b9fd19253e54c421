#include "tools/contentgen/recipes/PictureRecipe.h"

void addSceneInterfaceRecipes(RecipeRegistry&) {}
