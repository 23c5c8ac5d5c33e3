#pragma once

#include <filesystem>

namespace qb::features {

// A temporary file beside the target for libraries that write files by
// name: commit() flushes it and renames it over the target; otherwise it is
// removed, so a failed export leaves any earlier file of that name as it was.
class SpreadsheetOutput final
{
public:
    explicit SpreadsheetOutput(std::filesystem::path target);
    ~SpreadsheetOutput();
    SpreadsheetOutput(const SpreadsheetOutput&) = delete;
    SpreadsheetOutput& operator=(const SpreadsheetOutput&) = delete;

    const std::filesystem::path& tempPath() const { return m_temp; }
    // Throws Error(CannotWrite).
    void commit();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    bool m_committed = false;
};

} // namespace qb::features
