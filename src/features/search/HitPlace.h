#pragma once

#include "features/search/SearchHits.h"
#include "model/ItemKey.h"

#include <optional>

namespace qb::model {
class Catalog;
}

namespace qb::features {

// Where a disc hit of an earlier search is in the catalog now.
struct DiscHitPlace
{
    int collection = 0;
    int disc = 0;
    model::ItemKey key;
};

// A hit lists the names it was found under; the catalog may have changed
// since the search. A hit still has its place only while its collection
// (found by its name, as the result windows list it), its disc and its item
// carry those names; nothing otherwise, rather than another item.
std::optional<DiscHitPlace> placeOf(const model::Catalog& catalog, const ShownDiscHit& shown);
// The same for an entry: its list must still have that name and its row
// that title.
bool stillInPlace(const model::Catalog& catalog, const EntrySearchHit& hit);

} // namespace qb::features
