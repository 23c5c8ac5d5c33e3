#pragma once

#include "features/facts/DiscFiles.h"
#include "features/search/SearchHits.h"

#include <cstdint>
#include <optional>

namespace qb::features {

// Limits a search to files and folders by size and modification time.
// Bounds are inclusive; a hit whose disc has no facts, and every entry of
// the "Other" lists, is left out while any bound is set.
struct FactsFilter
{
    std::optional<std::uint64_t> minSize;
    std::optional<std::uint64_t> maxSize;
    std::optional<std::int64_t> newer; // modified at or after (seconds since 1970)
    std::optional<std::int64_t> older; // modified before

    bool active() const { return minSize || maxSize || newer || older; }
    bool passes(const model::DiscFacts& facts, model::DiscTree::Index node) const;
};

void filterHits(SearchResult& result, const model::Catalog& catalog, const FactsLoader& facts,
                const FactsFilter& filter);

} // namespace qb::features
