#include "scan/DiscScanner.h"

#include "scan/DirectoryWalk.h"
#include "scan/FolderInventory.h"
#include "scan/RecordsFile.h"

namespace qb::scan {

DiscScanner::DiscScanner(const ScanOptions& options) : m_options(repaired(options)) {}

ScanResult DiscScanner::scan(const std::filesystem::path& folder, int collection, int disc,
                             const std::filesystem::path& workingFolder, model::Progress& progress) const
{
    ScanResult result;
    RecordsFile records(workingFolder / RecordsFile::fileName(collection, disc));

    progress.setRange(0);
    FolderInventory inventory;
    if (!inventory.read(folder, DirectoryWalk::folderLevel(m_options), progress)) {
        result.cancelled = true;
        return result;
    }
    result.counts.totalFolders = inventory.totalFolders();
    result.counts.totalFiles = inventory.totalFiles();
    progress.setRange(inventory.totalFiles());
    progress.setStep(0);

    DirectoryWalk walk(inventory, m_options, records, progress);
    if (!walk.run(folder, result.tree)) {
        result.tree.clear();
        result.cancelled = true;
        return result;
    }
    result.tree.finish();
    records.finish();
    result.recordsFile = records.path();
    result.counts.folders = walk.foldersListed();
    result.counts.files = walk.filesListed();
    result.counts.records = records.count();
    result.counts.unreadableFolders = inventory.unreadableCount();
    result.unreadableFolders = inventory.unreadableFolders();
    return result;
}

} // namespace qb::scan
