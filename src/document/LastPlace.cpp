/*
 * Reads and writes the last place and the per-disc scan folders in the settings store, refusing
 * values that would break a one-line setting, and turns tree nodes into name paths and back. A
 * stored tree path is its names joined with "/".
 */
#include "document/LastPlace.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace qb::document {

namespace {

constexpr std::string_view Main = "Main";
constexpr std::string_view PlaceCatalog = "LastPlaceCatalog";
constexpr std::string_view PlaceCategory = "LastPlaceCategory";
constexpr std::string_view PlaceDisc = "LastPlaceDisc";
constexpr std::string_view PlaceTree = "LastPlaceTree";
constexpr std::string_view ScanFolders = "ScanFolders";
constexpr char TreeSeparator = '/';

// A value of the settings file is one line.
bool fitsOneLine(std::string_view text)
{
    // Both carriage return and line feed are refused.
    return text.find_first_of("\r\n") == std::string_view::npos;
}

std::vector<std::string> splitTreePath(const std::string& text)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    // Empty text gives no names; "a/b" gives "a" and "b", and "a/" gives "a" and an empty name,
    // because the loop runs once more with start equal to the size.
    while (!text.empty() && start <= text.size()) {
        const std::size_t end = std::min(text.find(TreeSeparator, start), text.size());
        names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Paths may hold any character, keys may not: a key is the hash of the
// catalog path and disc name, the pair itself is kept with the folder.
std::string scanFolderKey(const std::string& catalog, const std::string& disc)
{
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::string_view text) {
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    };
    mix(catalog);
    // A zero byte between the two parts keeps "ab"+"c" and "a"+"bc" from mixing the same bytes.
    mix(std::string_view("\0", 1));
    mix(disc);
    char key[24];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(hash));
    return key;
}

} // namespace

LastPlace loadLastPlace(const settings::SettingsStore& store)
{
    LastPlace place;
    place.catalog = store.getString(Main, PlaceCatalog);
    // Without a catalog, the other keys are ignored and an empty place is returned.
    if (place.catalog.empty())
        return {};
    place.category = store.getInt(Main, PlaceCategory, -1);
    place.disc = store.getString(Main, PlaceDisc);
    place.treePath = splitTreePath(store.getString(Main, PlaceTree));
    return place;
}

bool storeLastPlace(settings::SettingsStore& store, const LastPlace& place)
{
    std::string tree;
    for (const std::string& name : place.treePath) {
        // An empty name, or one holding "/" or a line break, drops the whole tree path rather than
        // keeping a shorter, wrong one.
        if (name.empty() || name.find(TreeSeparator) != std::string::npos || !fitsOneLine(name)) {
            tree.clear();
            break;
        }
        tree += (tree.empty() ? "" : "/") + name;
    }
    const bool disc = fitsOneLine(place.disc);
    if (place.catalog.empty() || !fitsOneLine(place.catalog)) {
        // Every key is deleted even after a failed delete, because the delete runs before the &&
        // with ok.
        bool ok = store.deleteKey(Main, PlaceCatalog);
        for (const std::string_view key : {PlaceCategory, PlaceDisc, PlaceTree})
            ok = store.deleteKey(Main, key) && ok;
        return ok;
    }
    // Writing stops at the first failing write; a disc name that is not one line is stored empty,
    // along with the tree path.
    return store.writeString(Main, PlaceCatalog, place.catalog) &&
           store.writeInt(Main, PlaceCategory, place.category) &&
           store.writeString(Main, PlaceDisc, disc ? place.disc : std::string()) &&
           store.writeString(Main, PlaceTree, disc ? tree : std::string());
}

std::vector<std::string> treePathOf(const model::DiscTree& tree, model::DiscTree::Index node)
{
    std::vector<std::string> names;
    // Also stops at an index outside the tree; names are gathered bottom-up, then reversed.
    for (model::DiscTree::Index i = node; i != model::DiscTree::None && i < tree.size(); i = tree.parent(i))
        names.emplace_back(tree.name(i));
    std::reverse(names.begin(), names.end());
    return names;
}

model::DiscTree::Index findTreePath(const model::DiscTree& tree, const std::vector<std::string>& names)
{
    model::DiscTree::Index node = model::DiscTree::None;
    for (const std::string& name : names) {
        // Starting from None, the first name is looked for among the top-level nodes; the first
        // sibling with the name wins, and an empty list gives None.
        model::DiscTree::Index child = tree.child(node, 0);
        while (child != model::DiscTree::None && tree.name(child) != name)
            child = tree.nextSibling(child);
        if (child == model::DiscTree::None)
            return model::DiscTree::None;
        node = child;
    }
    return node;
}

std::optional<std::string> lastScanFolder(const settings::SettingsStore& store, const std::string& catalog,
                                          const std::string& disc)
{
    // The value is "folder", a tab, then the catalog path and disc name it
    // belongs to, so that a hash collision never offers a stranger's folder.
    const std::string value = store.getString(ScanFolders, scanFolderKey(catalog, disc));
    const std::string owner = '\t' + catalog + '\t' + disc;
    // Requiring the value to be longer than the owner part rejects an empty folder as well as a
    // value stored for another catalog or disc.
    if (value.size() <= owner.size() || !value.ends_with(owner))
        return std::nullopt;
    return value.substr(0, value.size() - owner.size());
}

bool storeScanFolder(settings::SettingsStore& store, const std::string& catalog, const std::string& disc,
                     const std::string& folder)
{
    // The disc may be empty; the catalog and the folder may not.
    if (catalog.empty() || folder.empty() || !fitsOneLine(catalog) || !fitsOneLine(disc) ||
        !fitsOneLine(folder))
        return false;
    return store.writeString(ScanFolders, scanFolderKey(catalog, disc),
                             folder + '\t' + catalog + '\t' + disc);
}

} // namespace qb::document
