#pragma once

// Registers the item renderer kinds of the game's scenes (ids 0 to 4) with the
// item renderer factory. Registering again replaces the same creators.
void registerSceneRendererKinds();
