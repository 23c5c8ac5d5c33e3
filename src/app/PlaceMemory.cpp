/*
 * Stores and restores where the user was in a catalog, and the last scanned folder of each disc.
 * Places are kept in the settings store only for a catalog with a file, keyed by its path.
 * rememberPlace reads the category, the disc tab and the selected tree node through the Navigator,
 * and returnToPlace shows them again, checking each part against the current catalog.
 */
#include "app/PlaceMemory.h"

#include "app/Navigator.h"
#include "document/CatalogDocument.h"
#include "document/LastPlace.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"

namespace qb::app {

void rememberPlace(const Navigator& navigator, const document::CatalogDocument& document,
                   settings::SettingsStore store)
{
    document::LastPlace place;
    // Without a file, an empty place is stored, which returnToPlace then never matches.
    if (document.hasFile()) {
        place.catalog = document.filePath().string();
        place.category = navigator.selectedCategory();
        views::CDiscTabView* view = navigator.discView(place.category);
        // Categories without a disc view, or with no page, store only the catalog and the
        // category.
        views::CDiscTreePage* page = view != nullptr ? view->currentPage() : nullptr;
        if (page != nullptr) {
            place.disc = page->disc().name;
            place.treePath = document::treePathOf(page->disc().tree, page->selectedNode());
        }
    }
    document::storeLastPlace(store, place);
}

void returnToPlace(Navigator& navigator, const document::CatalogDocument& document,
                   const settings::SettingsStore& store)
{
    const document::LastPlace place = document::loadLastPlace(store);
    // The place is used only for the same catalog file and a category index inside the current
    // catalog.
    if (!document.hasFile() || place.catalog != document.filePath().string() || place.category < 0 ||
        place.category >= static_cast<int>(document.catalog().categories().size()))
        return;
    navigator.showCategory(place.category);
    views::CDiscTabView* view = navigator.discView(place.category);
    if (view == nullptr || place.disc.empty())
        return;
    const auto& discs = document.catalog().collection(view->collection()).discs;
    for (std::size_t i = 0; i < discs.size(); ++i) {
        if (discs[i].name != place.disc)
            continue;
        const int tab = static_cast<int>(i);
        const model::DiscTree& tree = discs[i].tree;
        // The disc is matched by name; when the stored tree path is no longer found, only the disc
        // tab is selected.
        const model::DiscTree::Index node = document::findTreePath(tree, place.treePath);
        if (node == model::DiscTree::None)
            view->selectDiscTab(tab);
        else
            navigator.showDiscItem(place.category, tab, tree.keyOf(node));
        return;
    }
}

std::optional<std::string> lastScanFolder(const document::CatalogDocument& document,
                                          const settings::SettingsStore& store, const std::string& disc)
{
    if (!document.hasFile())
        return std::nullopt;
    return document::lastScanFolder(store, document.filePath().string(), disc);
}

void rememberScanFolder(const document::CatalogDocument& document, settings::SettingsStore store,
                        const std::string& disc, const std::filesystem::path& folder)
{
    if (document.hasFile())
        document::storeScanFolder(store, document.filePath().string(), disc, folder.string());
}

} // namespace qb::app
