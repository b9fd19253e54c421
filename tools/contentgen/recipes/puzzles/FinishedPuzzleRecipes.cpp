/*
 * Registers the finished art of every puzzle family by passing one registry to each family's add
 * function, one after another, so callers need only this single call.
 */
#include "tools/contentgen/recipes/puzzles/FinishedPuzzleRecipes.h"

#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"

// The header asks callers to run this before plainer recipes for the same paths.
void addFinishedPuzzleRecipes(RecipeRegistry& registry) {
    addPuzzleBackdropRecipes(registry);
    addMemoryCardRecipes(registry);
    addPotionGlasswareRecipes(registry);
    addPotionBenchRecipes(registry);
    addTilePuzzleRecipes(registry);
    addFingerCompareRecipes(registry);
    addFingerOrderRecipes(registry);
    addFingerFinderRecipes(registry);
    addLikenessRecipes(registry);
    addChainPiecesRecipes(registry);
    addPathfindingRecipes(registry);
    addFootprintsRecipes(registry);
    addDeflectorRecipes(registry);
}
