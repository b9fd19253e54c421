/*
 * Builds the constant catalogue tables by including CatalogueEntries.def twice under different
 * macro definitions. The first pass emits one entry array per catalogue, and the second emits one
 * Catalogue row per name that points at that array and holds its length. The lookups below read
 * only these tables.
 */
#include "game/catalogue/manifest/CatalogueManifest.h"

namespace {

#define CV_CATALOGUE_BEGIN(name) const CatalogueEntry k##name##Entries[] = {
#define CV_CATALOGUE_END(name) \
    }                          \
    ;
// #id turns the enum name into the registered id string, so CV_TEXTURE(GUI_TEX_MAIN, ...) gives
// the string "GUI_TEX_MAIN".
#define CV_TEXTURE(id, path) {CatalogueId::id, #id, ResourceKind::Texture, path},
#define CV_FONT(id, path) {CatalogueId::id, #id, ResourceKind::Font, path},
#define CV_SOUND(id, path) {CatalogueId::id, #id, ResourceKind::Sound, path},
#define CV_MUSIC(id, path) {CatalogueId::id, #id, ResourceKind::Music, path},
#include "game/catalogue/manifest/CatalogueEntries.def"
#undef CV_CATALOGUE_BEGIN
#undef CV_CATALOGUE_END

// The length is taken by sizeof from the array the first pass made, so the count always matches
// the entries declared.
#define CV_CATALOGUE_BEGIN(name) \
    {CatalogueName::name, #name, k##name##Entries, sizeof(k##name##Entries) / sizeof(CatalogueEntry)},
#define CV_CATALOGUE_END(name)
#undef CV_TEXTURE
#undef CV_FONT
#undef CV_SOUND
#undef CV_MUSIC
// Entries expand to nothing in this pass, leaving only catalogue rows.
#define CV_TEXTURE(id, path)
#define CV_FONT(id, path)
#define CV_SOUND(id, path)
#define CV_MUSIC(id, path)
const Catalogue kCatalogues[] = {
#include "game/catalogue/manifest/CatalogueEntries.def"
};
#undef CV_CATALOGUE_BEGIN
#undef CV_CATALOGUE_END
#undef CV_TEXTURE
#undef CV_FONT
#undef CV_SOUND
#undef CV_MUSIC

static_assert(sizeof(kCatalogues) / sizeof(Catalogue) == kCatalogueCount, "one table per catalogue name");

// Entries are declared in CatalogueId order, so the flat index of an entry over
// all tables is its id; this finds the table and offset without a search table.
const CatalogueEntry* findEntry(CatalogueId handle) {
    // With tables of 3 and 5 entries, id 4 fails 4 < 3, drops to 1 and returns entry 1 of the
    // second table.
    size_t index = size_t(handle);
    for (const Catalogue& table : kCatalogues) {
        if (index < table.count) return &table.entries[index];
        index -= table.count;
    }
    return nullptr;
}

}  // namespace

const Catalogue& catalogue(CatalogueName name) {
    // A name out of range gives the first table, the global one.
    const size_t index = size_t(name) < kCatalogueCount ? size_t(name) : 0;
    return kCatalogues[index];
}

const Catalogue* allCatalogues() { return kCatalogues; }

const CatalogueEntry& catalogueEntry(CatalogueId handle) {
    const CatalogueEntry* entry = findEntry(handle);
    // An id found in no table gives the first entry of the first table, so callers always get a
    // reference.
    return entry ? *entry : kCatalogues[0].entries[0];
}
