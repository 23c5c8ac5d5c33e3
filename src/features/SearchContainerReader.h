#pragma once

#include "storage/Container.h"
#include "storage/ContainerIndex.h"
#include "storage/ZipArchive.h"

#include <optional>
#include <string>

namespace qb::features {

// The description members of a catalog's discs for the span of one search:
// the container is opened and its index read on the first request, and each
// member is read straight into memory, so nothing is left in the working
// folder. A container, index or member that cannot be read gives no member;
// nothing is ever written. The reader keeps its own copy of the container's
// paths, so it may outlive the object it was made from.
class SearchContainerReader final
{
public:
    explicit SearchContainerReader(storage::CompanionContainer container);

    std::optional<std::string> member(int collection, int disc);

private:
    bool open();

    storage::CompanionContainer m_container;
    std::optional<storage::ContainerIndex> m_index;
    storage::ZipArchive m_zip;
    bool m_tried = false;
};

} // namespace qb::features
