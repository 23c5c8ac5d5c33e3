#pragma once

#include "model/Catalog.h"

namespace qb::app {

// The catalog of a start or of "New Catalog": "Software", "Music" and
// "Films,Books ..." with the program's own pictures.
model::Catalog makeDefaultCatalog();

} // namespace qb::app
