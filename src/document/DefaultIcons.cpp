/*
 * Answers every picture lookup with null, so categories get blank icons.
 */
#include "document/DefaultIcons.h"

namespace qb::document {

const DefaultIconPixels* findDefaultIcon(std::string_view)
{
    return nullptr;
}

} // namespace qb::document
