/*
 * Builds the starting catalog and gives its first categories the program's pictures.
 */
#include "document/DefaultCatalog.h"

#include "document/DefaultIcons.h"

namespace qb::document {

model::Icon defaultCategoryIcon(std::string_view name)
{
    const DefaultIconPixels* pixels = findDefaultIcon(name);
    if (pixels == nullptr)
        return model::Icon::blank();
    // Copies as many bytes as the icon holds; a nonzero mask byte marks a transparent pixel.
    model::Icon icon;
    for (std::size_t i = 0; i < icon.rgb.size(); ++i)
        icon.rgb[i] = pixels->rgb[i];
    for (std::size_t i = 0; i < icon.transparent.size(); ++i)
        icon.transparent[i] = pixels->mask[i] != 0;
    return icon;
}

model::Catalog makeDefaultCatalog()
{
    model::Catalog catalog = model::Catalog::createDefault();
    const char* pictures[] = {"software", "music", "films-books"};
    // Pictures go to categories by position; when there are fewer categories, the extra pictures
    // are skipped.
    for (std::size_t i = 0; i < std::size(pictures) && i < catalog.categories().size(); ++i)
        catalog.category(i).icon = defaultCategoryIcon(pictures[i]);
    return catalog;
}

} // namespace qb::document
