#pragma once

#include <cstddef>
#include <cstdint>

// The resource catalogue as plain constant tables (data in CatalogueEntries.def).
// This library links nothing, so the game, the content generator and
// contentcheck all read the same list.

enum class ResourceKind : uint8_t { Texture, Font, Sound, Music };

// Every id of every catalogue, in file order; the index of a handle table.
enum class CatalogueId : uint16_t {
#define CV_CATALOGUE_BEGIN(name)
#define CV_CATALOGUE_END(name)
#define CV_TEXTURE(id, path) id,
#define CV_FONT(id, path) id,
#define CV_SOUND(id, path) id,
#define CV_MUSIC(id, path) id,
#include "game/catalogue/manifest/CatalogueEntries.def"
#undef CV_CATALOGUE_BEGIN
#undef CV_CATALOGUE_END
#undef CV_TEXTURE
#undef CV_FONT
#undef CV_SOUND
#undef CV_MUSIC
    Count
};
inline constexpr size_t kCatalogueIdCount = size_t(CatalogueId::Count);

// One catalogue function: the global one, then one per screen (or puzzle variant).
enum class CatalogueName : uint8_t {
#define CV_CATALOGUE_BEGIN(name) name,
#define CV_CATALOGUE_END(name)
#define CV_TEXTURE(id, path)
#define CV_FONT(id, path)
#define CV_SOUND(id, path)
#define CV_MUSIC(id, path)
#include "game/catalogue/manifest/CatalogueEntries.def"
#undef CV_CATALOGUE_BEGIN
#undef CV_CATALOGUE_END
#undef CV_TEXTURE
#undef CV_FONT
#undef CV_SOUND
#undef CV_MUSIC
    Count
};
inline constexpr size_t kCatalogueCount = size_t(CatalogueName::Count);

struct CatalogueEntry {
    CatalogueId handle;
    const char* id;    // as registered in a ResourceManager, e.g. "GUI_TEX_MAIN"
    ResourceKind kind;
    const char* path;  // from the folder that holds content/, e.g. "content/images/..."
};

struct Catalogue {
    CatalogueName name;
    const char* title;  // "Global", "SceneScreen", ... for messages
    const CatalogueEntry* entries;
    size_t count;

    const CatalogueEntry* begin() const { return entries; }
    const CatalogueEntry* end() const { return entries + count; }
};

const Catalogue& catalogue(CatalogueName name);
// Every catalogue, the global one first, in CatalogueName order.
const Catalogue* allCatalogues();
// The entry of an id (each id belongs to exactly one catalogue).
const CatalogueEntry& catalogueEntry(CatalogueId handle);
