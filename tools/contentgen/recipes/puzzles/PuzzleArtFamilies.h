/*
 * Declares one registration function per family of finished puzzle art, each filling the given
 * RecipeRegistry; addPuzzleBackdropRecipes, for instance, adds a 1024 x 768 PictureRecipe under
 * each of three minigame image paths, each painted by its own scene function.
 */
#pragma once

#include "tools/contentgen/recipes/PictureRecipe.h"

// The families of finished puzzle art, each in its own file.
void addPuzzleBackdropRecipes(RecipeRegistry& registry);
void addMemoryCardRecipes(RecipeRegistry& registry);
void addPotionGlasswareRecipes(RecipeRegistry& registry);
void addPotionBenchRecipes(RecipeRegistry& registry);
void addTilePuzzleRecipes(RecipeRegistry& registry);
void addFingerCompareRecipes(RecipeRegistry& registry);
void addFingerOrderRecipes(RecipeRegistry& registry);
void addFingerFinderRecipes(RecipeRegistry& registry);
void addLikenessRecipes(RecipeRegistry& registry);
void addChainPiecesRecipes(RecipeRegistry& registry);
void addPathfindingRecipes(RecipeRegistry& registry);
void addFootprintsRecipes(RecipeRegistry& registry);
void addDeflectorRecipes(RecipeRegistry& registry);
