#include "document/FileCommentRekey.h"

#include <unordered_map>

namespace qb::document {
namespace {

using model::DiscTree;

// The node's path from the top, names joined with "/".
std::string pathOf(const DiscTree& tree, DiscTree::Index node)
{
    std::vector<std::string_view> names;
    for (DiscTree::Index i = node; i != DiscTree::None; i = tree.node(i).parent)
        names.push_back(tree.name(i));
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += *it;
    }
    return path;
}

// Paths as keys: names are joined with a byte that no name holds, so that a
// name containing "/" cannot pass for two levels.
std::string keyOf(const DiscTree& tree, DiscTree::Index node)
{
    std::string key;
    std::vector<std::string_view> names;
    for (DiscTree::Index i = node; i != DiscTree::None; i = tree.node(i).parent)
        names.push_back(tree.name(i));
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        key += *it;
        key += '\0';
    }
    return key;
}

} // namespace

RekeyedComments rekeyFileComments(const DiscTree& oldTree, const std::vector<model::CFileComment>& comments,
                                  const DiscTree& newTree)
{
    RekeyedComments result;
    if (comments.empty())
        return result;
    std::unordered_map<std::string, DiscTree::Index> newNodes;
    newNodes.reserve(static_cast<std::size_t>(newTree.size()));
    for (DiscTree::Index i = 0; i < newTree.size(); ++i)
        newNodes.emplace(keyOf(newTree, i), i); // the first of equal names wins, as a lookup would
    for (const model::CFileComment& comment : comments) {
        const DiscTree::Index old = oldTree.find({comment.depth, comment.position});
        if (old == DiscTree::None) {
            // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on a chain of + here.
            std::string place = "[";
            place += std::to_string(comment.depth);
            place += ',';
            place += std::to_string(comment.position);
            place += ']';
            result.droppedPaths.push_back(std::move(place));
            result.droppedTexts.push_back(comment.text);
            continue;
        }
        const auto found = newNodes.find(keyOf(oldTree, old));
        if (found == newNodes.end()) {
            result.droppedPaths.push_back(pathOf(oldTree, old));
            result.droppedTexts.push_back(comment.text);
            continue;
        }
        const model::ItemKey key = newTree.keyOf(found->second);
        result.kept.push_back({key.depth, key.position, comment.text});
    }
    return result;
}

} // namespace qb::document
