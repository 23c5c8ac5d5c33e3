#pragma once

#include "model/Catalog.h"
#include "model/Icon.h"

#include <string_view>

namespace qb::document {

// The catalog of a start, of "New Catalog" and of the command line:
// "Software", "Music" and "Films,Books ..." with the program's own pictures.
model::Catalog makeDefaultCatalog();

// The picture of the program's icon set ("software", "music", "films-books")
// as a stored icon; a blank icon for other names.
model::Icon defaultCategoryIcon(std::string_view name);

} // namespace qb::document
