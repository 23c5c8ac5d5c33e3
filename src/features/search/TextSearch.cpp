/*
 * Turns the text index's matches into disc search hits on the catalog. searchTexts maps the
 * request's category to a collection, asks the index for matches, keeps only those whose node
 * nodeOf still finds under the recorded file name, and has hitOf build each hit with the node's
 * depth and folder path. The index's complete flag is passed on unchanged, so a caller can tell
 * that more hits may appear once a refresh ends.
 */
#include "features/search/TextSearch.h"

#include "features/search/TextIndex.h"
#include "model/Catalog.h"
#include "model/Text.h"

namespace qb::features {

namespace {

using model::DiscTree;

// The node of a match, when the catalog still has it under the name the
// record was written for.
std::optional<DiscTree::Index> nodeOf(const model::Catalog& catalog, const TextMatch& match)
{
    // Collection and disc are bounds-checked before indexing, since the index may still hold rows
    // for a collection or disc the catalog no longer has.
    if (match.collection < 0 || static_cast<std::size_t>(match.collection) >= catalog.collectionCount())
        return std::nullopt;
    const auto& discs = catalog.collection(static_cast<std::size_t>(match.collection)).discs;
    if (match.disc < 0 || static_cast<std::size_t>(match.disc) >= discs.size())
        return std::nullopt;
    const DiscTree& tree = discs[static_cast<std::size_t>(match.disc)].tree;
    const auto node = tree.find(match.key);
    // A key found under another name means the node now stands for a different file, so the
    // record's text does not belong to it.
    if (node == DiscTree::None || tree.name(node) != match.fileName)
        return std::nullopt;
    return node;
}

DiscSearchHit hitOf(const DiscTree& tree, DiscTree::Index node, const TextMatch& match)
{
    const auto& n = tree.node(node);
    DiscSearchHit hit{match.collection,
                      match.disc,
                      n.depth,
                      node,
                      model::text::toUtf8(tree.name(node)),
                      n.image == 1 || n.image == 2,
                      {}};
    // The path holds the node itself only when it has children, then each ancestor up to the root;
    // read backwards, a file under "A" under root "R" gives "R\A\".
    std::vector<DiscTree::Index> chain;
    if (n.childCount > 0)
        chain.push_back(node);
    for (auto up = n.parent; up != DiscTree::None; up = tree.node(up).parent)
        chain.push_back(up);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        hit.path += model::text::toUtf8(tree.name(*it)) + '\\';
    hit.textMatch = model::text::toUtf8(match.text);
    hit.textLine = match.line;
    return hit;
}

} // namespace

TextSearchResult searchTexts(const model::Catalog& catalog, const TextIndex& index,
                             const SearchRequest& request)
{
    TextSearchResult result;
    std::optional<int> collection;
    if (request.category) {
        if (*request.category < 0 ||
            static_cast<std::size_t>(*request.category) >= catalog.collectionCount()) {
            result.complete = true; // the "Other" category has no texts
            return result;
        }
        collection = *request.category;
    }
    // Matches come back in collection, disc and node order, and the hits keep that order.
    const TextMatches matches = index.search(request.trimmedKey(), collection);
    result.complete = matches.complete;
    for (const auto& match : matches.matches)
        if (const auto node = nodeOf(catalog, match)) {
            const auto& disc = catalog.collection(static_cast<std::size_t>(match.collection))
                                   .discs[static_cast<std::size_t>(match.disc)];
            result.hits.push_back(hitOf(disc.tree, *node, match));
        }
    return result;
}

} // namespace qb::features
