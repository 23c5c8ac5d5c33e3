#pragma once

#include <QString>
#include <optional>

namespace qb::app {

// The dialogs of the spreadsheet exchange, behind an interface so that tests
// can script them.
class SpreadsheetQuestions
{
public:
    virtual ~SpreadsheetQuestions() = default;

    // Save dialog offering .xlsx (proposed), .ods and .csv, starting in the
    // folder; the chosen path (with its extension), nothing when cancelled.
    virtual std::optional<QString> exportFileName(const QString& startFolder) = 0;
    // Open dialog offering .xlsx, .ods, .xls and .csv.
    virtual std::optional<QString> importFileName(const QString& startFolder) = 0;
    // An .xls name was given: .xls is read, not written. Export to the
    // same name as .xlsx instead?
    virtual bool offerXlsxInstead(const QString& xlsPath, const QString& xlsxPath) = 0;
    // The file exists: replace it?
    virtual bool confirmOverwrite(const QString& path) = 0;
    // A plain message box with the text.
    // An export or import is done: text says what was written or read,
    // folder is where the file lies.
    virtual void informDone(const QString& text, const QString& folder) = 0;
    virtual void showError(const QString& text) = 0;
};

} // namespace qb::app
