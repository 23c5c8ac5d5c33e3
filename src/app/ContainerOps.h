#pragma once

#include "model/Catalog.h"
#include "platform/ProgramFolders.h"

#include <cstddef>
#include <string>

namespace qb::app {

// The companion-container changes that the file and category commands make.
// Each returns a note for the user when something went wrong or a damaged
// container was set aside (empty when all went well); a failure never stops
// the command that asked, since the catalog itself is not affected.
class ContainerOps final
{
public:
    explicit ContainerOps(platform::ProgramFolders folders) : m_folders(std::move(folders)) {}

    // A new container with an empty index (one section per disc collection),
    // for a new catalog or an opened one without container.
    std::string freshIndex(const model::Catalog& catalog) const;
    // An index section for the disc collection added at position k.
    std::string addCollection(const model::Catalog& catalog, std::size_t k) const;
    // Drops the members and index section of collection k and renumbers the
    // later ones. Call before the collection leaves the catalog.
    std::string deleteCollection(const model::Catalog& catalog, std::size_t k) const;

    // Adds the working records file of the newest disc d of collection k.
    std::string storeScannedDisc(const model::Catalog& catalog, int k, int d) const;
    // Drops disc d's member and key; the later discs move down.
    std::string deleteDisc(const model::Catalog& catalog, int k, int d) const;
    // Moves disc d of k to the end of collection t, where it is disc e.
    std::string moveDisc(const model::Catalog& catalog, int k, int d, int t, int e) const;

private:
    platform::ProgramFolders m_folders;
};

} // namespace qb::app
