/*
 * Adds a scanned disc to a catalog: the folder is scanned under the collection's next disc number,
 * the records go into the companion container, and only then is the disc with its tree appended. A
 * throw at either step therefore leaves the collection's disc list unchanged.
 */
#include "scan/ScanIntoCatalog.h"

#include <stdexcept>

namespace qb::scan {

namespace fs = std::filesystem;

namespace {

void ensureContainer(const model::Catalog& catalog, storage::CompanionContainer& container)
{
    // The index is made only for a missing container, from the catalog's disc counts before the
    // new disc is appended.
    if (fs::exists(container.path()))
        return;
    std::vector<int> counts;
    for (const auto& c : catalog.collections())
        counts.push_back(static_cast<int>(c.discs.size()));
    container.freshIndex(counts);
}

void checkCollection(const model::Catalog& catalog, std::size_t collection)
{
    if (collection >= catalog.collectionCount())
        throw std::out_of_range("no disc collection " + std::to_string(collection));
}

} // namespace

ScanOutcome addScannedDisc(model::Catalog& catalog, std::size_t collection, const fs::path& containerPath,
                           const ScanRequest& request, model::Progress& progress)
{
    checkCollection(catalog, collection);
    auto& discs = catalog.collection(collection).discs;
    const int k = static_cast<int>(collection);
    // The new disc's number: a collection holding 3 discs gets disc 3.
    const int d = static_cast<int>(discs.size());

    ScanResult result =
        DiscScanner(request.options).scan(request.folder, k, d, request.workingFolder, progress);
    ScanOutcome outcome{result.cancelled, result.counts, {}, result.unreadableFolders};
    // A cancelled scan returns before the container is opened, so nothing is stored.
    if (result.cancelled)
        return outcome;

    storage::CompanionContainer container(containerPath, request.workingFolder);
    ensureContainer(catalog, container);
    outcome.container = container.storeScannedDisc(k, d);

    model::Disc disc;
    disc.setName(request.discName);
    disc.tree = std::move(result.tree);
    discs.push_back(std::move(disc));
    return outcome;
}

} // namespace qb::scan
