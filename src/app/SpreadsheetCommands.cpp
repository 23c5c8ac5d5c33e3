/*
 * Exports one of the catalog's other lists to a spreadsheet file and imports rows into it, asking
 * every question through SpreadsheetQuestions so the commands run without widgets. Reads go
 * through the const catalog. Writes go only through the ListChange callback, after which
 * listChanged is told the index. The callback from direct() edits the catalog in place.
 */
#include "app/SpreadsheetCommands.h"

#include "features/SpreadsheetExchange.h"
#include "toolkit/StoredText.h"
#include "toolkit/WaitCursor.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qb::app {

SpreadsheetCommands::ListChange SpreadsheetCommands::direct(model::Catalog& catalog)
{
    // The list is changed in place; at() throws std::out_of_range for an index past the end.
    return [&catalog](std::size_t list, const std::function<void(model::EntryList&)>& change) {
        change(catalog.other().lists.at(list));
    };
}

SpreadsheetCommands::SpreadsheetCommands(const model::Catalog& catalog, SpreadsheetQuestions& questions,
                                         ListChange changeList, std::function<void(std::size_t)> listChanged)
    : m_catalog(catalog), m_changeList(std::move(changeList)), m_questions(questions),
      m_listChanged(std::move(listChanged))
{
}

// Null when the catalog has no other lists or index is past their end, which is how exportList and
// importList refuse a bad index.
const model::EntryList* SpreadsheetCommands::list(std::size_t index) const
{
    if (!m_catalog.hasOther() || index >= m_catalog.other().lists.size())
        return nullptr;
    return &m_catalog.other().lists[index];
}

// Folder for the file dialogs: the saved catalog's folder if it still exists, else the documents
// folder, else the home folder. An unsaved catalog skips the first choice.
QString SpreadsheetCommands::startFolder() const
{
    if (m_catalog.hasFile && !m_catalog.filePath.empty()) {
        const QFileInfo file(QString::fromStdString(m_catalog.filePath));
        if (file.dir().exists())
            return file.absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// Builds the user-facing text for an error: arg(0) is read as the path and arg(1) as the extra
// value some codes carry. Codes not listed fall back to what(). Every text starts with "Database
// error: ".
QString SpreadsheetCommands::errorText(const Error& error)
{
    const QString path = QString::fromStdString(error.arg(0));
    const QString detail = QString::fromStdString(error.detail());
    QString reason;
    switch (error.code()) {
    case ErrorCode::SheetFormatUnknown:
        reason = tr("%1 is not an .xlsx, .ods, .xls or .csv file").arg(path);
        break;
    case ErrorCode::SheetTableMissing:
        reason = tr("the file has no sheet \"data_table\"");
        break;
    case ErrorCode::SheetColumnMissing:
        reason =
            tr("the sheet \"data_table\" has no column \"%1\"").arg(QString::fromStdString(error.arg(1)));
        break;
    case ErrorCode::SheetDamaged:
        reason = tr("the file is damaged (%1)").arg(detail);
        break;
    case ErrorCode::SheetTooLarge:
        reason = tr("the file is too large to read (%1)").arg(detail);
        break;
    case ErrorCode::SheetTextTooLong:
        reason =
            tr("the text in row %1 is longer than a cell can hold").arg(QString::fromStdString(error.arg(1)));
        break;
    case ErrorCode::SheetXlsNotWritten:
        reason = tr("%1: .xls workbooks are read but not written; export to %2 instead")
                     .arg(path, QString::fromStdString(error.arg(1)));
        break;
    case ErrorCode::FileTooLarge:
        reason = tr("cannot write %1: the file size limit was reached").arg(path);
        break;
    case ErrorCode::CannotRead:
        reason = tr("cannot read %1 (%2)").arg(path, detail);
        break;
    case ErrorCode::CannotWrite:
        reason = tr("cannot write %1 (%2)").arg(path, detail);
        break;
    default:
        reason = QString::fromStdString(error.what());
        break;
    }
    return tr("Database error: ") + reason;
}

bool SpreadsheetCommands::exportList(std::size_t listIndex)
{
    const model::EntryList* source = list(listIndex);
    if (source == nullptr)
        return false;
    std::optional<QString> path = m_questions.exportFileName(startFolder());
    if (!path || path->isEmpty())
        return false;
    // A .xls name is swapped for the name xlsxInstead gives, but only after the user accepts;
    // declining ends the export with nothing written.
    if (path->endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive)) {
        const QString xlsx = QString::fromStdString(features::xlsxInstead(path->toStdString()).string());
        if (!m_questions.offerXlsxInstead(*path, xlsx))
            return false;
        path = xlsx;
    }
    if (QFileInfo::exists(*path) && !m_questions.confirmOverwrite(*path))
        return false;
    toolkit::WaitCursor wait;
    try {
        features::exportSpreadsheet(path->toStdString(), features::recordsOfList(*source));
    } catch (const Error& e) {
        // The wait cursor is released first, so the error box does not show the busy cursor.
        wait.release();
        m_questions.showError(errorText(e));
        return false;
    }
    return true;
}

// Returns nullopt when the list is absent or no file was chosen, and 0 after a read error or for
// an empty sheet; otherwise it returns the number of rows appended. For example, a sheet of 3 rows
// appends 3 and returns 3.
std::optional<std::size_t> SpreadsheetCommands::importList(std::size_t listIndex)
{
    if (list(listIndex) == nullptr)
        return std::nullopt;
    const std::optional<QString> path = m_questions.importFileName(startFolder());
    if (!path || path->isEmpty())
        return std::nullopt;
    toolkit::WaitCursor wait;
    const features::SheetImport read = features::importSpreadsheet(path->toStdString());
    if (read.error) { // all or nothing: the list stays as it was
        wait.release();
        m_questions.showError(errorText(*read.error));
        return 0;
    }
    features::ListColumnHeaders headers;
    // The translated names of the comments and status columns, in the stored form that
    // appendToList takes.
    headers.comments = toolkit::toStored(tr("Comments"));
    headers.status = toolkit::toStored(tr("Status"));
    // An empty import changes nothing, so neither the list nor listChanged is touched.
    if (!read.records.empty())
        m_changeList(listIndex, [&](model::EntryList& target) {
            features::appendToList(target, read.records, headers);
        });
    if (!read.records.empty() && m_listChanged)
        m_listChanged(listIndex);
    return read.records.size();
}

} // namespace qb::app
