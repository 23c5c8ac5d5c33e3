/*
 * Checks an earlier hit against the catalog as it is now by comparing the UTF-8 forms of the names
 * stored in the hit with the current ones, level by level. For a disc hit these are the
 * collection, the disc and the item; for an entry hit they are the list name and the row's first
 * text. An index out of range or a name that differs ends the check with no place.
 */
#include "features/search/HitPlace.h"

#include "model/Catalog.h"
#include "model/Text.h"

namespace qb::features {
namespace {

std::string utf8(std::string_view stored)
{
    return model::text::toUtf8(stored);
}

// The disc collection whose bar name is exactly this; -1 when none is.
int collectionNamed(const model::Catalog& catalog, const std::string& name)
{
    // The first collection with that name wins, so among collections that share a name only the
    // lowest index is found.
    for (std::size_t c = 0; c < catalog.collectionCount(); ++c)
        if (utf8(catalog.categories()[c].name) == name)
            return static_cast<int>(c);
    return -1;
}

} // namespace

std::optional<DiscHitPlace> placeOf(const model::Catalog& catalog, const ShownDiscHit& shown)
{
    const int collection = collectionNamed(catalog, shown.categoryName);
    if (collection < 0)
        return std::nullopt;
    const auto& discs = catalog.collection(static_cast<std::size_t>(collection)).discs;
    const auto disc = static_cast<std::size_t>(shown.hit.disc);
    if (shown.hit.disc < 0 || disc >= discs.size() || utf8(discs[disc].name) != shown.discName)
        return std::nullopt;
    // The item is found by the depth and position stored with the hit, and only then confirmed by
    // its name.
    const model::ItemKey key{shown.hit.depth, shown.hit.position};
    const auto node = discs[disc].tree.find(key);
    if (node == model::DiscTree::None || utf8(discs[disc].tree.name(node)) != shown.hit.name)
        return std::nullopt;
    return DiscHitPlace{collection, shown.hit.disc, key};
}

bool stillInPlace(const model::Catalog& catalog, const EntrySearchHit& hit)
{
    if (!catalog.hasOther() || hit.list < 0 ||
        static_cast<std::size_t>(hit.list) >= catalog.other().lists.size())
        return false;
    const auto& list = catalog.other().lists[static_cast<std::size_t>(hit.list)];
    if (hit.row < 0 || static_cast<std::size_t>(hit.row) >= list.rows().size() ||
        utf8(list.name()) != hit.listName)
        return false;
    const auto& texts = list.rows()[static_cast<std::size_t>(hit.row)].texts;
    // The first text is what the search stored as the title; a row without texts compares as
    // empty.
    return utf8(texts.empty() ? std::string() : texts.front()) == hit.title;
}

} // namespace qb::features
