/*
 * Gives commands a catalog document that lives in a private folder of its own, plus a shorter
 * load-change-save under the catalog lock for changes to the file alone. open() and replace()
 * record the path and whether a file was there. save() writes to the document's own file, or to
 * that path when the document has none.
 */
#include "cli/CatalogWriter.h"

#include "cli/CatalogLookup.h"
#include "document/CatalogLock.h"
#include "document/OpenError.h"
#include "model/Error.h"
#include "model/Progress.h"
#include "storage/CatalogFile.h"

namespace qb::cli {

namespace fs = std::filesystem;

CatalogWriter::CatalogWriter()
    : m_document(platform::ProgramFolders(m_work.path() / "program", m_work.path() / "runtime"))
{
    m_document.setRecordsRecentFiles(false);
    m_document.setWorkingFolder(m_work.path() / "Catalogs");
}

void CatalogWriter::open(const fs::path& path, bool createMissing)
{
    m_path = path;
    std::error_code ec;
    m_existed = fs::exists(path, ec);
    // An error from exists() counts as a missing file.
    if (!m_existed && createMissing) {
        m_document.newCatalog();
        m_document.holdLock(path);
        // Made by another writer between the look and the lock: read it.
        m_existed = fs::exists(path, ec);
        // Still missing, so the new, empty catalog stays and save() writes it with saveAs.
        if (!m_existed)
            return;
    }
    model::Progress quiet;
    const auto notes = m_document.open(path, quiet);
    if (notes.incomplete)
        throw Error(ErrorCode::CatalogIncomplete, {path.string(), joinMissing(notes.missing)},
                    "nothing was changed");
}

void CatalogWriter::replace(const fs::path& path, model::Catalog content)
{
    m_path = path;
    std::error_code ec;
    m_existed = fs::exists(path, ec);
    m_document.attachTo(path, std::move(content));
}

void CatalogWriter::save(const document::SaveOptions& options)
{
    model::Progress quiet;
    if (m_document.hasFile())
        m_document.save(quiet, options);
    else
        m_document.saveAs(m_path, quiet, options);
}

void changeCatalogFile(const fs::path& path, const std::function<void(model::Catalog&)>& change)
{
    // The lock is held until return, so the load, change and save see no other writer.
    const document::CatalogLock lock(path);
    storage::LoadReport report;
    model::Catalog catalog;
    try {
        catalog = storage::CatalogFile::load(path, {}, &report);
    } catch (...) {
        throw document::currentOpenError(path);
    }
    if (report.incomplete)
        throw Error(ErrorCode::CatalogIncomplete, {path.string(), joinMissing(report.missing)},
                    "nothing was changed");
    change(catalog);
    storage::CatalogFile::save(catalog, path);
}

} // namespace qb::cli
