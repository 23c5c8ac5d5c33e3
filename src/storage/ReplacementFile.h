#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace qb::storage {

// A new version of a file, written beside it and put in its place only when
// complete. It is made as an unnamed file (O_TMPFILE), so a process killed
// while writing leaves nothing behind; where the file system cannot do that,
// it gets a name the next writer in that folder recognises and removes once
// no live process holds it. A symbolic link is followed: the file it points
// to is replaced and the link stays. The replaced file's mode, and its group
// where allowed, carry over. Throws WriteError, or qb::Error FileTooLarge
// when a file-size limit stops the write.
class ReplacementFile final
{
public:
    enum class Links
    {
        Follow,  // a link at target: the file it points to is replaced
        Replace, // a link at target is itself replaced (working files)
    };
    explicit ReplacementFile(const std::filesystem::path& target, Links links = Links::Follow);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // The file that commit() replaces (links resolved).
    const std::filesystem::path& target() const { return m_target; }
    // Open for reading too, so that a writer can check what it wrote.
    int fd() const { return m_fd; }
    bool isUnnamed() const { return m_tempPath.empty(); }

    // A name that opens the new file for writing, for libraries that write
    // by name ("/proc/self/fd/N" while it is unnamed).
    std::filesystem::path writePath() const;

    void write(std::span<const std::uint8_t> bytes);
    // Starts writing what was written so far to disk without waiting, so
    // that commit's flush has less left to wait for (where the system can).
    void startFlush();
    // Puts the file in the target's place, flushed to disk first unless it
    // is a working copy that no crash needs to keep.
    void commit(bool flushToDisk = true);
    // Drops the new version; the target stays as it was.
    void abandon();

    // Removes temporary files of earlier writers of target that no live
    // process holds any more.
    static void removeLeftovers(const std::filesystem::path& target);
    // The mark in the names of such files.
    static constexpr const char* kTempMark = ".qbtmp-";

private:
    void open();
    void carryOverMode();
    void linkIntoPlace();

    std::filesystem::path m_target;
    std::filesystem::path m_tempPath; // empty while unnamed
    int m_fd = -1;
};

// The file a path names after following symbolic links (at most 40), even
// when the last one dangles.
std::filesystem::path resolveLinks(const std::filesystem::path& path);

// Turns the file-size limit signal into a plain EFBIG from write(), so that
// a save past the limit fails with a message instead of ending the process.
// The signals are counted: libraries that write files of their own and do
// not check every write can be caught out afterwards.
void ignoreFileSizeSignal();
unsigned fileSizeSignalCount();

} // namespace qb::storage
