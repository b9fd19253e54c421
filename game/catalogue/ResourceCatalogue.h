#pragma once

#include <functional>
#include <string>

#include "game/catalogue/manifest/CatalogueManifest.h"

class Font;
class Music;
class ResourceManager;
class Sound;
class Texture;

// Builds the resources one catalogue names and registers them under their ids:
// textures as GLTexture without filter, fonts as AngelFont. Each is also kept in
// the handle table (below) until the next registration of its id. A missing file
// gives an empty resource and registration goes on.
// The global and scene-screen catalogues' entries (here and in
// registerCatalogueAudio) are registered to load on their first look-up,
// through the manager or a handle; every other catalogue loads at once, as its
// screen is entered.
// Sound and music entries are left to registerCatalogueAudio.
void registerCatalogue(CatalogueName name, ResourceManager& manager);

// Builds and registers the sound and music entries of one catalogue with the
// given loaders (null results are skipped, or looked up as null when loaded on
// demand). Only the global catalogue has any.
using SoundLoader = std::function<Sound*(const std::string& path)>;
using MusicLoader = std::function<Music*(const std::string& path)>;
void registerCatalogueAudio(CatalogueName name, ResourceManager& manager, const SoundLoader& loadSound,
                            const MusicLoader& loadMusic);

// Clears the handles of one catalogue. A screen calls it when it deletes the
// manager its catalogue was registered in, so no handle outlives its resource.
void forgetCatalogue(CatalogueName name);

// The resource last registered for an id, or null. Valid only while the manager
// it was registered in keeps it (a screen's entries die with the screen; see
// forgetCatalogue). The first call for an entry registered on demand loads it:
// make it when the screen is entered, not while drawing.
Texture* catalogueTexture(CatalogueId id);
Font* catalogueFont(CatalogueId id);
Sound* catalogueSound(CatalogueId id);
Music* catalogueMusic(CatalogueId id);
