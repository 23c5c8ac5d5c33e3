#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qb::storage {

class ZipError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct ZipMemberInfo
{
    std::string name; // the bytes as stored, folders included
    bool isFolder = false;
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    std::uint32_t crc = 0; // of the uncompressed data; 0 while unknown
};

// One ZIP file opened for one operation. Members live at the top level of
// the companion container; archives found on discs may hold folders.
class ZipArchive final
{
public:
    enum class Mode
    {
        ReadWrite = 0,
        ReadOnly = 1,
        Create = 2, // a new empty archive, replacing a file of that name
    };

    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Throws ZipError when the file cannot be opened in that mode.
    void open(const std::filesystem::path& path, Mode mode);
    bool isOpen() const;

    // Index of the member with this stored name (the same bytes, else the
    // first that differs only in ASCII letter case), or -1.
    int find(const std::string& name) const;
    // Indices stay as they are until close(): a removed member keeps its
    // index (info() on it throws) and is still counted.
    int count() const;
    ZipMemberInfo info(int index) const;

    // Writes the member under its own base name into folder; returns the path
    // written. Never writes outside folder. Throws ZipError.
    std::filesystem::path extract(int index, const std::filesystem::path& folder) const;
    // Reads a member into memory, refusing members larger than maxBytes.
    std::string read(int index, std::uint64_t maxBytes) const;
    // Adds the file under its name without folders, compression level 1,
    // replacing a member of that name. The file is read at close().
    void addFile(const std::filesystem::path& file);
    void remove(int index);
    void rename(int index, const std::string& newName);

    // Writes all changes (atomically: the old file stays if writing fails).
    void close();
    // Drops all changes.
    void discard();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Adds bytes as the member name, through a file in workingFolder that is
// removed afterwards, and closes the archive. Throws ZipError.
void addMemberAndClose(ZipArchive& zip, const std::filesystem::path& workingFolder, const std::string& name,
                       std::string_view bytes);

} // namespace qb::storage
