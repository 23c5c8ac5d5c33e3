#pragma once

#include "storage/ReplacementFile.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace qb::features {

// The new version of an exported file, made the way the catalog is saved
// (storage::ReplacementFile): written beside the target, put in its place by
// commit() only when complete, a symbolic link written through, the mode of
// the file it replaces kept, nothing left behind by a failure or a kill,
// and a write past the file size limit failing with EFBIG instead of the
// signal that would end the process. Errors are Error(CannotWrite) or
// Error(FileTooLarge).
class SpreadsheetOutput final
{
public:
    explicit SpreadsheetOutput(const std::filesystem::path& target);
    SpreadsheetOutput(const SpreadsheetOutput&) = delete;
    SpreadsheetOutput& operator=(const SpreadsheetOutput&) = delete;

    // A name that opens the new file, for libraries that write by name.
    std::filesystem::path writePath() const;
    void write(std::span<const std::uint8_t> bytes);
    void commit();

    // Throws the error for a library's failed write: FileTooLarge when the
    // file has reached the file size limit, else CannotWrite with reason.
    [[noreturn]] void failWrite(const std::string& reason) const;
    // Throws FileTooLarge when any file reached the size limit since this
    // output was made: a library may not notice a short write to a
    // temporary file of its own and report success for a cut-short file.
    void checkNoSizeLimitHit() const;

private:
    template <typename F> void guarded(F&& call);

    std::filesystem::path m_shownTarget;
    unsigned m_sizeSignalsBefore = 0;
    std::unique_ptr<storage::ReplacementFile> m_file;
};

} // namespace qb::features
