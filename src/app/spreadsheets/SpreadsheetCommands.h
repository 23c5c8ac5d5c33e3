#pragma once

#include "app/spreadsheets/SpreadsheetQuestions.h"
#include "model/Catalog.h"
#include "model/Error.h"

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

namespace qb::app {

// "Export data to Excel" and "Import data from Excel" of an entry list's
// context menu: the current list to or from a spreadsheet file.
class SpreadsheetCommands final
{
    Q_DECLARE_TR_FUNCTIONS(SpreadsheetCommands)

public:
    // Changes list `list` of the catalog: the window goes through its
    // document, so that the views follow its change reports.
    using ListChange =
        std::function<void(std::size_t list, const std::function<void(model::EntryList&)>& change)>;
    // A change made straight in a catalog that nothing else shows.
    static ListChange direct(model::Catalog& catalog);

    // listChanged is called with the list's index after an import appended
    // rows, so the list view and its entry count follow.
    SpreadsheetCommands(const model::Catalog& catalog, SpreadsheetQuestions& questions, ListChange changeList,
                        std::function<void(std::size_t)> listChanged = {});
    SpreadsheetCommands(model::Catalog& catalog, SpreadsheetQuestions& questions,
                        std::function<void(std::size_t)> listChanged = {})
        : SpreadsheetCommands(catalog, questions, direct(catalog), std::move(listChanged))
    {
    }

    // Tests script the dialogs; nullptr goes back to the constructor's.
    void setQuestions(SpreadsheetQuestions* questions)
    {
        m_questions = questions != nullptr ? questions : &m_given;
    }

    // Writes the list to the file the user picks; true when written.
    bool exportList(std::size_t listIndex);
    // Appends the rows of the file the user picks to the list, all of them
    // or, when the file cannot be read whole, none; the number appended,
    // nothing when cancelled.
    std::optional<std::size_t> importList(std::size_t listIndex);

    // The file of the catalog, whose folder the dialogs start in; empty
    // while it has none (they start in Documents then).
    void setCatalogFile(std::filesystem::path file) { m_catalogFile = std::move(file); }
    QString startFolder() const;
    // "Database error: " and a reason a person can act on.
    static QString errorText(const Error& error);
    // Where the line after an export or import goes besides the notice
    // (the window's status bar).
    void setStatusMessage(std::function<void(const QString&)> show) { m_statusMessage = std::move(show); }

private:
    void tellDone(const QString& text, const QString& file);
    const model::EntryList* list(std::size_t index) const;

    const model::Catalog& m_catalog;
    std::filesystem::path m_catalogFile;
    ListChange m_changeList;
    SpreadsheetQuestions& m_given;
    SpreadsheetQuestions* m_questions;
    std::function<void(std::size_t)> m_listChanged;
    std::function<void(const QString&)> m_statusMessage;
};

} // namespace qb::app
