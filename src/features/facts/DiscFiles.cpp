/*
 * Helpers on a disc's tree that tell files from folders and build a node's path.
 */
#include "features/facts/DiscFiles.h"

#include <algorithm>
#include <vector>

namespace qb::features {

namespace {
constexpr std::int32_t kFolderImage = 1;
}

bool isFileNode(const model::DiscTree& tree, model::DiscTree::Index node)
{
    const auto n = tree.node(node);
    // A node without children is still taken as a folder when both of its images are the folder
    // picture.
    return n.childCount == 0 && !(n.image == kFolderImage && n.selectedImage == kFolderImage);
}

std::string nodePath(const model::DiscTree& tree, model::DiscTree::Index node, char sep)
{
    std::vector<std::string_view> names;
    // Collects the names from leaf to root, then joins them root first.
    for (auto i = node; i != model::DiscTree::None; i = tree.parent(i))
        names.push_back(tree.name(i));
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty())
            path.push_back(sep);
        path.append(*it);
    }
    return path;
}

} // namespace qb::features
