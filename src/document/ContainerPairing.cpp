/*
 * Finds the container that matches a catalog just read. The one beside the catalog comes first,
 * with a staged container left by a save cut short as the fallback. For read-only use, a
 * mismatching container is copied privately and its discs remapped, so the shared file stays as it
 * is.
 */
#include "document/ContainerPairing.h"

#include "document/ContainerPlacement.h"
#include "storage/Container.h"

namespace qb::document {

namespace fs = std::filesystem;
using State = storage::PairCheck::State;

fs::path stagedContainer(const fs::path& container)
{
    // For "a_ext.zip" this gives "a_ext.zip.new".
    fs::path staged = container;
    staged += ".new";
    return staged;
}

PairedContainer findPairedContainer(const fs::path& catalogFile, const model::Catalog& catalog)
{
    const fs::path real = ContainerPlacement::besideCatalog(catalogFile);
    const fs::path staged = stagedContainer(real);
    std::error_code ec;
    PairedContainer found{real, false, storage::checkPair(real, catalog)};
    // The staged file counts only when it matches; otherwise the real container's check is
    // returned, mismatch and all.
    if (found.check.state != State::Matches && fs::exists(staged, ec)) {
        storage::PairCheck check = storage::checkPair(staged, catalog);
        if (check.state == State::Matches)
            return {staged, true, std::move(check)};
    }
    return found;
}

fs::path containerForReading(const fs::path& catalogFile, const model::Catalog& catalog,
                             const fs::path& privateFolder, bool* mismatch)
{
    const PairedContainer found = findPairedContainer(catalogFile, catalog);
    if (mismatch != nullptr)
        *mismatch = found.check.state == State::Mismatch;
    if (found.check.state != State::Mismatch)
        return found.path;
    const fs::path copy = privateFolder / found.path.filename();
    copyFileAtomically(found.path, copy);
    storage::CompanionContainer(copy, privateFolder / "work").remapDiscs(found.check.members);
    return copy;
}

} // namespace qb::document
