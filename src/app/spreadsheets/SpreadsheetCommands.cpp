/*
 * Moves one of the catalog's entry lists to or from a spreadsheet file. Reads go through list() on
 * the const catalog; every change goes through the ListChange callback, and listChanged is told
 * afterwards, so callers decide how the change is applied and shown. The user is asked for files,
 * overwrite and format through SpreadsheetQuestions, and each successful command ends in
 * tellDone().
 */
#include "app/spreadsheets/SpreadsheetCommands.h"

#include "app/ErrorText.h"
#include "features/spreadsheets/SpreadsheetExchange.h"
#include "toolkit/StoredText.h"
#include "toolkit/WaitCursor.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qb::app {

SpreadsheetCommands::ListChange SpreadsheetCommands::direct(model::Catalog& catalog)
{
    // The catalog is captured by reference and must outlive the callback; at() throws for a list
    // index past the end.
    return [&catalog](std::size_t list, const std::function<void(model::EntryList&)>& change) {
        change(catalog.other().lists.at(list));
    };
}

SpreadsheetCommands::SpreadsheetCommands(const model::Catalog& catalog, SpreadsheetQuestions& questions,
                                         ListChange changeList, std::function<void(std::size_t)> listChanged)
    : m_catalog(catalog), m_changeList(std::move(changeList)), m_given(questions), m_questions(&questions),
      m_listChanged(std::move(listChanged))
{
}

const model::EntryList* SpreadsheetCommands::list(std::size_t index) const
{
    // Null when the catalog has no "other" part or the index is past its lists, so callers can
    // refuse before asking anything.
    if (!m_catalog.hasOther() || index >= m_catalog.other().lists.size())
        return nullptr;
    return &m_catalog.other().lists[index];
}

QString SpreadsheetCommands::startFolder() const
{
    // The catalog's own folder is preferred while it still exists, then Documents, then the home
    // folder.
    if (!m_catalogFile.empty()) {
        const QFileInfo file(QString::fromStdString(m_catalogFile.string()));
        if (file.dir().exists())
            return file.absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QString SpreadsheetCommands::errorText(const Error& error)
{
    return tr("Database error: ") + app::errorText(error);
}

bool SpreadsheetCommands::exportList(std::size_t listIndex)
{
    const model::EntryList* source = list(listIndex);
    if (source == nullptr)
        return false;
    std::optional<QString> path = m_questions->exportFileName(startFolder());
    if (!path || path->isEmpty())
        return false;
    // An ".xls" name, in any letter case, is not written as it is: the user may take the suggested
    // .xlsx name or cancel the export.
    if (path->endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive)) {
        const QString xlsx = QString::fromStdString(features::xlsxInstead(path->toStdString()).string());
        if (!m_questions->offerXlsxInstead(*path, xlsx))
            return false;
        path = xlsx;
    }
    // The overwrite question uses the final name, after any switch to .xlsx.
    if (QFileInfo::exists(*path) && !m_questions->confirmOverwrite(*path))
        return false;
    toolkit::WaitCursor wait;
    // The records are built before the write, so a failing write leaves the catalog untouched.
    const auto records = features::recordsOfList(*source);
    try {
        features::exportSpreadsheet(path->toStdString(), records);
    } catch (const Error& e) {
        // The wait cursor is released before the error box, so the box is not shown under a busy
        // cursor.
        wait.release();
        m_questions->showError(errorText(e));
        return false;
    }
    wait.release();
    // Reports the record count, which need not match the rows of the file.
    tellDone(tr("Rows written to %1: %2").arg(*path).arg(records.size()), *path);
    return true;
}

void SpreadsheetCommands::tellDone(const QString& text, const QString& file)
{
    // The status line is optional; the done message always goes to the questions, with the file's
    // folder.
    if (m_statusMessage)
        m_statusMessage(text);
    m_questions->informDone(text, QFileInfo(file).absolutePath());
}

std::optional<std::size_t> SpreadsheetCommands::importList(std::size_t listIndex)
{
    // Nullopt means nothing was attempted (no such list or no file chosen); 0 means a file was
    // tried and failed.
    if (list(listIndex) == nullptr)
        return std::nullopt;
    const std::optional<QString> path = m_questions->importFileName(startFolder());
    if (!path || path->isEmpty())
        return std::nullopt;
    toolkit::WaitCursor wait;
    const features::SheetImport read = features::importSpreadsheet(path->toStdString());
    if (read.error) { // all or nothing: the list stays as it was
        wait.release();
        m_questions->showError(errorText(*read.error));
        return 0;
    }
    features::ListColumnHeaders headers;
    // Column titles are translated, then converted to the catalog's stored text form before
    // appending.
    headers.comments = toolkit::toStored(tr("Comments"));
    headers.status = toolkit::toStored(tr("Status"));
    // An empty sheet neither changes the list nor calls listChanged, but still reports zero rows
    // read.
    if (!read.records.empty())
        m_changeList(listIndex, [&](model::EntryList& target) {
            features::appendToList(target, read.records, headers);
        });
    if (!read.records.empty() && m_listChanged)
        m_listChanged(listIndex);
    wait.release();
    // The count reported and returned is the number of records read, all of them appended.
    tellDone(tr("Rows read from %1: %2").arg(*path).arg(read.records.size()), *path);
    return read.records.size();
}

} // namespace qb::app
