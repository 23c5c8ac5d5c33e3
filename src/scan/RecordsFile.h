#pragma once

#include "model/Records.h"
#include "storage/ArchiveWriter.h"

#include <filesystem>
#include <string>

namespace qb::scan {

// The records file of a scan ("%d_%d.obj" in the working folder): the
// descriptions of the disc's files, one after the other in the order the
// walk meets them. It stays open for the whole walk. Unless finish()
// succeeds, the file is removed again, so a cancelled or failed scan
// leaves nothing behind.
class RecordsFile final
{
public:
    static std::string fileName(int collection, int disc);

    // Creates the file anew (an existing one is truncated). Throws ScanError.
    explicit RecordsFile(std::filesystem::path path);
    ~RecordsFile();
    RecordsFile(const RecordsFile&) = delete;
    RecordsFile& operator=(const RecordsFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::int64_t count() const { return m_count; }

    // Throws ScanError when the file cannot be written: a records file
    // with a record missing in the middle would be unreadable.
    void append(const model::CFileObject& record);
    // Writes what is buffered and closes; the file stays. Throws ScanError.
    void finish();

private:
    void flush();
    void removeFile();

    std::filesystem::path m_path;
    int m_fd = -1;
    storage::ArchiveWriter m_buffer;
    std::int64_t m_count = 0;
    bool m_finished = false;
};

} // namespace qb::scan
