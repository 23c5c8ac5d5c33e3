/*
 * Exporters write through a storage::ReplacementFile, with storage::WriteError turned into
 * Error(CannotWrite) naming the target. The expected order is: construct, then write (or hand out
 * writePath), then commit. Hitting the file size limit is detected in two ways. failWrite compares
 * the file's size with RLIMIT_FSIZE after a failed write. commit compares
 * storage::fileSizeSignalCount with the count taken at construction.
 */
#include "features/spreadsheets/SpreadsheetOutput.h"

#include "model/Error.h"
#include "storage/StorageError.h"

#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>

namespace qb::features {

namespace fs = std::filesystem;

template <typename F> void SpreadsheetOutput::guarded(F&& call)
{
    // Only WriteError is translated; any other exception passes through unchanged.
    try {
        call();
    } catch (const storage::WriteError& e) {
        throw Error(ErrorCode::CannotWrite, {m_shownTarget.string()}, e.what());
    }
}

SpreadsheetOutput::SpreadsheetOutput(const fs::path& target) : m_shownTarget(target)
{
    guarded([&] { m_file = std::make_unique<storage::ReplacementFile>(target); });
    // The count is taken after the replacement file exists, so only later size signals are seen by
    // checkNoSizeLimitHit.
    m_sizeSignalsBefore = storage::fileSizeSignalCount();
}

void SpreadsheetOutput::checkNoSizeLimitHit() const
{
    if (storage::fileSizeSignalCount() != m_sizeSignalsBefore)
        throw Error(ErrorCode::FileTooLarge, {m_shownTarget.string()}, "the file size limit was reached");
}

fs::path SpreadsheetOutput::writePath() const
{
    return m_file->writePath();
}

void SpreadsheetOutput::write(std::span<const std::uint8_t> bytes)
{
    guarded([&] { m_file->write(bytes); });
}

void SpreadsheetOutput::commit()
{
    checkNoSizeLimitHit();
    guarded([&] { m_file->commit(); });
}

void SpreadsheetOutput::failWrite(const std::string& reason) const
{
    // errno is saved first because getrlimit and fstat may overwrite it.
    const int error = errno;
    rlimit limit{};
    struct stat info
    {
    };
    const bool atLimit = ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
                         ::fstat(m_file->fd(), &info) == 0 &&
                         static_cast<rlim_t>(info.st_size) + (1u << 16) >= limit.rlim_cur;
    if (error == EFBIG || atLimit)
        throw Error(ErrorCode::FileTooLarge, {m_shownTarget.string()}, "the file size limit was reached");
    throw Error(ErrorCode::CannotWrite, {m_shownTarget.string()}, reason);
}

} // namespace qb::features
