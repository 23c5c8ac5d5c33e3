#pragma once

#include "model/Catalog.h"
#include "model/DiscFacts.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace qb::features {

// The facts of disc (collection, disc); null when it has none.
using FactsLoader = std::function<std::shared_ptr<const model::DiscFacts>(std::size_t, std::size_t)>;

// Whether a node is a file: scans give folders the folder picture on both
// of their images.
bool isFileNode(const model::DiscTree& tree, model::DiscTree::Index node);
// The node's path inside its disc, its names joined by sep.
std::string nodePath(const model::DiscTree& tree, model::DiscTree::Index node, char sep = '\\');

} // namespace qb::features
