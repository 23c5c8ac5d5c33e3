/*
 * Applies a FactsFilter to search results. passes checks one node's size and modification time
 * against the bounds. filterHits clears the entry hits and drops every disc hit whose node fails
 * the bounds or cannot be checked at all.
 */
#include "features/facts/FactsFilter.h"

#include "model/ItemKey.h"

#include <algorithm>
#include <map>

namespace qb::features {

bool FactsFilter::passes(const model::DiscFacts& facts, model::DiscTree::Index node) const
{
    const std::uint64_t bytes = facts.bytes(node);
    const std::int64_t modified = facts.modified(node);
    // A node of unknown size fails any size bound, and below, a node of unknown time fails any
    // time bound.
    if ((minSize || maxSize) && bytes == model::DiscFacts::UnknownSize)
        return false;
    if ((newer || older) && modified == model::DiscFacts::UnknownTime)
        return false;
    // newer is inclusive and older exclusive: newer = 100 admits time 100, older = 100 rejects it.
    return (!minSize || bytes >= *minSize) && (!maxSize || bytes <= *maxSize) &&
           (!newer || modified >= *newer) && (!older || modified < *older);
}

void filterHits(SearchResult& result, const model::Catalog& catalog, const FactsLoader& facts,
                const FactsFilter& filter)
{
    if (!filter.active())
        return;
    // Entry hits of the "Other" lists have no facts, so all of them go while the filter is active.
    result.entryHits.clear();
    // Facts are loaded once per disc, null results included, so a disc without facts is not asked
    // again.
    std::map<std::pair<int, int>, std::shared_ptr<const model::DiscFacts>> loaded;
    std::erase_if(result.discHits, [&](const DiscSearchHit& hit) {
        const auto k = static_cast<std::size_t>(hit.collection);
        const auto d = static_cast<std::size_t>(hit.disc);
        if (k >= catalog.collectionCount() || d >= catalog.collection(k).discs.size())
            return true;
        auto [at, added] = loaded.try_emplace({hit.collection, hit.disc});
        if (added)
            at->second = facts(k, d);
        const model::DiscTree& tree = catalog.collection(k).discs[d].tree;
        const model::DiscTree::Index node = tree.find(model::ItemKey{hit.depth, hit.position});
        // A hit is dropped when its disc has no facts, its node is not found, or the facts do not
        // match the tree node for node.
        return !at->second || node == model::DiscTree::None || at->second->size() != tree.size() ||
               !filter.passes(*at->second, node);
    });
}

} // namespace qb::features
