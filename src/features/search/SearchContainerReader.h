#pragma once

#include "model/Error.h"
#include "storage/Container.h"
#include "storage/ContainerIndex.h"
#include "storage/ZipArchive.h"

#include <optional>
#include <string>

namespace qb::features {

// The description members of a catalog's discs for the span of one search:
// the container is opened and its index read on the first request, and each
// member is read straight into memory, so nothing is left in the working
// folder. A container, index or member that cannot be read gives no member,
// and a member whose records break off gives the records before the damage;
// either is kept as the reader's failure, so that a search can say that it
// did not see everything. A missing container is no failure: the catalog
// then has no descriptions. Nothing is ever written. The reader keeps
// its own copy of the container's paths, so it may outlive the object it
// was made from.
class SearchContainerReader final
{
public:
    explicit SearchContainerReader(storage::CompanionContainer container);

    std::optional<std::string> member(int collection, int disc);

    // The first damage met (qb::Error ContainerUnreadable), if any.
    const std::optional<Error>& failure() const { return m_failure; }

private:
    bool open();
    void fail(const std::string& detail);

    storage::CompanionContainer m_container;
    std::optional<storage::ContainerIndex> m_index;
    storage::ZipArchive m_zip;
    bool m_tried = false;
    std::optional<Error> m_failure;
};

} // namespace qb::features
