#pragma once

#include "storage/ContainerIndex.h"
#include "storage/ZipArchive.h"

#include <optional>
#include <string>

namespace qb::storage {
class CompanionContainer;
}

namespace qb::features {

// The description members of a catalog's discs for the span of one search:
// the container is opened and its index read on the first request, and each
// member is read straight into memory, so nothing is left in the working
// folder. A container, index or member that cannot be read gives no member;
// nothing is ever written.
class SearchContainerReader final
{
public:
    explicit SearchContainerReader(const storage::CompanionContainer& container);

    std::optional<std::string> member(int collection, int disc);

private:
    bool open();

    const storage::CompanionContainer& m_container;
    std::optional<storage::ContainerIndex> m_index;
    storage::ZipArchive m_zip;
    bool m_tried = false;
};

} // namespace qb::features
