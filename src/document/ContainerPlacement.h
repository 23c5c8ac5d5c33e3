#pragma once

#include "platform/ProgramFolders.h"

#include <filesystem>
#include <string>

namespace qb::document {

// Where a catalog's companion container lives: "dummy.zip" in the program
// folder while the catalog is new, "<title>_ext.zip" beside the catalog file
// once it has one (save puts it there, see CatalogDocument).
class ContainerPlacement final
{
public:
    explicit ContainerPlacement(platform::ProgramFolders folders) : m_folders(std::move(folders)) {}

    // "<folder>/<title>_ext.zip"; a catalog without a title (a file named
    // ".sav") uses its whole file name, so it never shares another's name.
    static std::filesystem::path besideCatalog(const std::filesystem::path& catalogPath);

    // Whether an opened catalog has its container already: in the working
    // folder, in the program folder or beside the catalog file.
    bool existsForOpen(const std::filesystem::path& catalogPath) const;

    void removeDummy() const;

private:
    platform::ProgramFolders m_folders;
};

// Copies a file through an unnamed file in the target's folder, flushed and
// put in the target's place. Throws qb::Error CannotWrite.
void copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace qb::document
