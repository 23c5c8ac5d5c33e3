#pragma once

#include "model/DiscTree.h"
#include "settings/SettingsStore.h"

#include <optional>
#include <string>
#include <vector>

namespace qb::document {

// Where the user was when the program ended: the catalog file, the category
// shown, the disc tab and the tree node by its names from the top level.
struct LastPlace
{
    std::string catalog;
    int category = -1;
    std::string disc;
    std::vector<std::string> treePath;

    bool operator==(const LastPlace&) const = default;
};

// Kept under [Main]; a place of another catalog, or none, loads as empty.
LastPlace loadLastPlace(const settings::SettingsStore& store);
bool storeLastPlace(settings::SettingsStore& store, const LastPlace& place);

// The names from the top level down to node; empty for None.
std::vector<std::string> treePathOf(const model::DiscTree& tree, model::DiscTree::Index node);
// The node at those names, or None when the tree has no such path.
model::DiscTree::Index findTreePath(const model::DiscTree& tree, const std::vector<std::string>& names);

// The folder each disc of a catalog was last scanned from, kept in the
// settings under [ScanFolders] so that Update can offer it again.
std::optional<std::string> lastScanFolder(const settings::SettingsStore& store, const std::string& catalog,
                                          const std::string& disc);
bool storeScanFolder(settings::SettingsStore& store, const std::string& catalog, const std::string& disc,
                     const std::string& folder);

} // namespace qb::document
