/*
 * Turns a folder, or a regular file read as a disc image, into a ScanResult. A folder is first
 * inventoried with FolderInventory, with sizes and times, then its kept listings are walked by
 * DirectoryWalk, which writes the records, and DiscFacts are built from the finished tree. An
 * image is read whole by DiscImage, then inventoried and walked the same way but without facts.
 * Both paths end in walkInto, which sets the progress total and, only when the walk was not
 * cancelled, finishes the tree and the records and fills the counts.
 */
#include "scan/DiscScanner.h"

#include "scan/DirectoryWalk.h"
#include "scan/DiscImage.h"
#include "scan/FolderInventory.h"
#include "scan/RecordsFile.h"
#include "scan/ScanFacts.h"

#include <chrono>

namespace qb::scan {

DiscScanner::DiscScanner(const ScanOptions& options) : m_options(repaired(options)) {}

bool DiscScanner::isImage(const std::filesystem::path& path)
{
    std::error_code ec;
    // With the error_code overload, a missing or unreachable path gives false instead of throwing,
    // so it takes the folder route, where FolderInventory::read throws ScanError.
    return std::filesystem::is_regular_file(path, ec);
}

ScanResult DiscScanner::scan(const std::filesystem::path& folder, int collection, int disc,
                             const std::filesystem::path& workingFolder, model::Progress& progress) const
{
    if (isImage(folder))
        return scanImage(folder, collection, disc, workingFolder, progress);
    ScanResult result;
    RecordsFile records(workingFolder / RecordsFile::fileName(collection, disc));

    // The total is unknown while folders are being read; walkInto sets it to the file count
    // afterwards.
    progress.setRange(0);
    FolderInventory inventory;
    inventory.recordFacts(true);
    if (!inventory.read(folder, DirectoryWalk::folderLevel(m_options), progress)) {
        result.cancelled = true;
        return result;
    }
    DirectoryWalk walk(inventory, m_options, records, progress);
    FactsRecorder facts(m_options.checksums);
    walk.recordFacts(&facts);
    const auto scanDate =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    walkInto(
        result, inventory, records, progress, [&](model::DiscTree& tree) { return walk.run(folder, tree); },
        walk);
    if (!result.cancelled) {
        model::DiscFacts done = facts.finish(result.tree, scanDate);
        // Facts are kept only when they cover every node of a non-empty tree; otherwise
        // result.facts stays null.
        if (done.size() == result.tree.size() && !result.tree.empty())
            result.facts = std::make_shared<const model::DiscFacts>(std::move(done));
    }
    return result;
}

ScanResult DiscScanner::scanImage(const std::filesystem::path& image, int collection, int disc,
                                  const std::filesystem::path& workingFolder, model::Progress& progress) const
{
    ScanResult result;
    progress.setRange(0);
    // Throws ScanError for an unreadable image; nullopt means cancelled and is handled like a
    // cancelled inventory, before any records file is set up.
    const std::optional<DiscImage> contents = DiscImage::read(image, m_options, workingFolder, progress);
    FolderInventory inventory;
    if (!contents || !inventory.read(*contents, DirectoryWalk::folderLevel(m_options), progress)) {
        result.cancelled = true;
        return result;
    }
    RecordsFile records(workingFolder / RecordsFile::fileName(collection, disc));
    DirectoryWalk walk(inventory, m_options, records, progress);
    walkInto(
        result, inventory, records, progress,
        [&](model::DiscTree& tree) { return walk.run(*contents, tree); }, walk);
    return result;
}

void DiscScanner::walkInto(ScanResult& result, const FolderInventory& inventory, RecordsFile& records,
                           model::Progress& progress, const std::function<bool(model::DiscTree&)>& run,
                           const DirectoryWalk& walk)
{
    result.counts.totalFolders = inventory.totalFolders();
    result.counts.totalFiles = inventory.totalFiles();
    progress.setRange(inventory.totalFiles());
    progress.setStep(0);
    // On cancel the tree is cleared and records.finish() is never reached, so recordsFile and the
    // listed counts stay empty.
    if (!run(result.tree)) {
        result.tree.clear();
        result.cancelled = true;
        return;
    }
    result.tree.finish();
    records.finish();
    result.recordsFile = records.path();
    result.counts.folders = walk.foldersListed();
    result.counts.files = walk.filesListed();
    result.counts.records = records.count();
    result.counts.unreadableFolders = inventory.unreadableCount();
    result.unreadableFolders = inventory.unreadableFolders();
}

} // namespace qb::scan
