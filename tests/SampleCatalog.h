#pragma once

#include "model/Catalog.h"

namespace qb::test {

// A small catalog that uses every section: two disc collections (one of them
// empty), discs with nested trees, comments, an "Other" list with a lent
// entry, and a debtor with lent items.
model::Catalog makeSampleCatalog();

// A catalog of `discs` discs in one collection, each a tree of folders and
// files with `nodesPerDisc` nodes, for load and save measurements.
model::Catalog makeLargeCatalog(int discs, int nodesPerDisc);

} // namespace qb::test
