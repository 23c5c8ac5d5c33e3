/*
 * Builds the default catalog and gives its categories the program's own icons by position,
 * stopping at whichever is shorter, the picture list or the category list.
 */
#include "app/DefaultCatalog.h"

#include "toolkit/Artwork.h"

namespace qb::app {

model::Catalog makeDefaultCatalog()
{
    model::Catalog catalog = model::Catalog::createDefault();
    const char* pictures[] = {"software", "music", "films-books"};
    for (std::size_t i = 0; i < std::size(pictures) && i < catalog.categories().size(); ++i)
        catalog.category(i).icon = toolkit::ownCategoryIcon(QString::fromLatin1(pictures[i]));
    return catalog;
}

} // namespace qb::app
