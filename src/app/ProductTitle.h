#pragma once

#include <QString>

namespace qb::app {

// The product name and version: the main window's title for a new catalog
// and the title of its messages.
QString productTitle();

} // namespace qb::app
