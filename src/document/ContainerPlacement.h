#pragma once

#include "platform/ProgramFolders.h"

#include <filesystem>
#include <string>

namespace qb::document {

// Where a catalog's companion container lives and how it follows the
// catalog file: "dummy.zip" in the program folder while the catalog is new,
// "<title>_ext.zip" beside the catalog file once it has one.
class ContainerPlacement final
{
public:
    explicit ContainerPlacement(platform::ProgramFolders folders) : m_folders(std::move(folders)) {}

    // "<folder>/<title>_ext.zip"; a catalog without a title (a file named
    // ".sav") uses its whole file name, so it never shares another's name.
    static std::filesystem::path besideCatalog(const std::filesystem::path& catalogPath);

    // Puts the container beside catalogPath: the new catalog's "dummy.zip"
    // moves there, any other container is copied. Returns the container path
    // from now on. Throws qb::Error CannotWrite; the source is then
    // unchanged.
    std::filesystem::path followSave(const std::filesystem::path& catalogPath,
                                     const std::filesystem::path& current) const;

    // Whether an opened catalog has its container already: in the working
    // folder, in the program folder or beside the catalog file.
    bool existsForOpen(const std::filesystem::path& catalogPath) const;

    void removeDummy() const;

private:
    platform::ProgramFolders m_folders;
};

// Copies a file through a temporary file in the target's folder, flushed and
// renamed over the target. Throws qb::Error CannotWrite.
void copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames, or copies and removes when the two lie on different file systems.
void moveFile(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace qb::document
