/*
 * Gives commands read-only access to the catalog held by the context's document.
 */
#include "app/CommandContext.h"

#include "document/CatalogDocument.h"

namespace qb::app {

const model::Catalog& CommandContext::catalog() const
{
    return document.catalog();
}

} // namespace qb::app
