#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace qb::scan {

// Random access to the bytes of a file being read by the scan, or of a
// buffer in tests and fuzz targets. Reads past the end deliver fewer bytes;
// a read error of the file system delivers none.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    virtual std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;
};

class MemorySource final : public ByteSource
{
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    std::uint64_t size() const override { return m_bytes.size(); }
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    std::span<const std::uint8_t> m_bytes;
};

// A regular file opened for reading. Opening never blocks (a named pipe or a
// device is refused), so a strange entry on a disc cannot stall the scan.
class FileSource final : public ByteSource
{
public:
    // nullopt when the file cannot be opened for reading or is not a
    // regular file.
    static std::optional<FileSource> open(const std::filesystem::path& path);

    FileSource(FileSource&& other) noexcept;
    FileSource& operator=(FileSource&& other) noexcept;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    ~FileSource() override;

    std::uint64_t size() const override { return m_size; }
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;
    int descriptor() const { return m_fd; }

private:
    FileSource(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

// Reads a source front to back through a small buffer, with skips.
class ByteCursor final
{
public:
    explicit ByteCursor(const ByteSource& source, std::size_t bufferSize = 16384);

    std::uint64_t position() const { return m_position; }
    // False at the end of the data or on a read error.
    bool next(std::uint8_t& byte);
    bool peek(std::uint8_t& byte);
    // Bytes actually read into out.
    std::size_t read(std::span<std::uint8_t> out);
    // Moves on; the position may pass the end, after which reads fail.
    void skip(std::uint64_t count);
    // Bytes delivered by next() and read() so far, skips not counted.
    std::uint64_t bytesRead() const { return m_bytesRead; }

private:
    bool fill();

    const ByteSource& m_source;
    std::unique_ptr<std::uint8_t[]> m_buffer;
    std::size_t m_bufferSize;
    std::uint64_t m_windowStart = 0; // file offset of m_buffer[0]
    std::size_t m_windowLength = 0;  // valid bytes in m_buffer
    std::uint64_t m_position = 0;
    std::uint64_t m_bytesRead = 0;
};

} // namespace qb::scan
