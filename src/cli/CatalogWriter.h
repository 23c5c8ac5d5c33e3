#pragma once

#include "cli/PrivateFolder.h"
#include "document/CatalogDocument.h"

#include <filesystem>
#include <functional>

namespace qb::cli {

// The catalog of a command that changes it. The catalog's lock is taken
// before the file is read and held until the object goes, so that one
// command's read-change-write is one step for every other writer (the
// window, another command): a second writer is refused at once
// (qb::Error CatalogLocked, exit status 2) rather than made to wait, since
// the window holds the lock for as long as it has the catalog open.
// Changes go through the catalog document, in a working folder of the
// command's own.
class CatalogWriter final
{
public:
    CatalogWriter();
    CatalogWriter(const CatalogWriter&) = delete;
    CatalogWriter& operator=(const CatalogWriter&) = delete;

    // Reads path under its lock; when the file is missing and
    // createMissing is set, starts a new catalog that save() writes there.
    // A catalog that was cut short is refused (CatalogIncomplete, exit
    // status 4): writing it back would make its loss permanent.
    void open(const std::filesystem::path& path, bool createMissing);
    // Makes content the catalog of path, under its lock, without reading
    // the file (it is replaced on save).
    void replace(const std::filesystem::path& path, model::Catalog content);
    // Writes the catalog atomically to its file (made now when open() found
    // none).
    void save(const document::SaveOptions& options = {});

    document::CatalogDocument& document() { return m_document; }
    const model::Catalog& catalog() const { return m_document.catalog(); }
    // Whether the file existed when it was opened.
    bool existed() const { return m_existed; }

private:
    PrivateFolder m_work;
    document::CatalogDocument m_document;
    std::filesystem::path m_path;
    bool m_existed = true;
};

// For a command that changes only what the catalog file holds (entry lists,
// debtors): reads the file, applies change and replaces the file
// atomically, all under the catalog's lock, as CatalogWriter does; the
// container is left alone. Nothing is written when change throws, and a
// catalog cut short is refused (CatalogIncomplete).
void changeCatalogFile(const std::filesystem::path& path, const std::function<void(model::Catalog&)>& change);

} // namespace qb::cli
