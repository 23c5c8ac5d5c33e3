#pragma once

#include "platform/ProgramFolders.h"

#include <filesystem>
#include <string>

namespace qb::app {

// Where a catalog's companion container lives and how it follows the
// catalog file: "dummy.zip" in the program folder while the catalog is new,
// "<title>_ext.zip" beside the catalog file once it has one.
class ContainerPlacement final
{
public:
    explicit ContainerPlacement(platform::ProgramFolders folders) : m_folders(std::move(folders)) {}

    static std::filesystem::path besideCatalog(const std::filesystem::path& catalogPath,
                                               const std::string& title);

    // Called after the catalog file was written to catalogPath. The new
    // catalog's "dummy.zip" moves beside the file (unless the title is
    // empty); any other container is copied there. Returns the container
    // path from now on. Throws storage::WriteError with the reason; the
    // source container is then unchanged.
    std::filesystem::path followSave(const std::filesystem::path& catalogPath, const std::string& title,
                                     const std::filesystem::path& current) const;

    // Whether an opened catalog has its container already: in the working
    // folder, in the program folder or beside the catalog file.
    bool existsForOpen(const std::filesystem::path& catalogPath, const std::string& title) const;

    void removeDummy() const;

private:
    platform::ProgramFolders m_folders;
};

// Copies a file through a temporary file in the target's folder, flushed and
// renamed over the target. Throws storage::WriteError.
void copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames, or copies and removes when the two lie on different file systems.
void moveFile(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace qb::app
