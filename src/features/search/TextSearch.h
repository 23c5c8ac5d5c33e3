#pragma once

#include "features/search/SearchHits.h"
#include "features/search/SearchRequest.h"

namespace qb::model {
class Catalog;
}

namespace qb::features {

class TextIndex;

struct TextSearchResult
{
    std::vector<DiscSearchHit> hits;
    bool complete = false; // see TextMatches
};

// The lines of descriptions and members of archive listings that hold the
// request's key, as disc hits on the described file's node, within the
// request's category (none in the "Other" category). A text whose node the
// catalog no longer has under that name is left out: the index may be a
// step behind the catalog.
TextSearchResult searchTexts(const model::Catalog& catalog, const TextIndex& index,
                             const SearchRequest& request);

} // namespace qb::features
