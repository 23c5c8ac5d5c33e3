/*
 * Stands in for app::SpreadsheetQuestions in GUI tests. The file dialogs, the xlsx offer and the
 * overwrite prompt each pop the front of their queue through take. take logs the question in asked
 * and returns the fallback, nothing or no, when the queue is empty. Errors and done notices are
 * only collected, and start folders are kept for both file dialogs.
 */
#pragma once

#include "app/spreadsheets/SpreadsheetQuestions.h"

#include <QStringList>
#include <deque>

namespace qb::guitest {

// Scripted answers to the spreadsheet dialogs; what was asked is kept.
class ScriptedSpreadsheetQuestions final : public app::SpreadsheetQuestions
{
public:
    // Shared by the export and the import dialog, so answers are queued in the order the two open.
    std::deque<std::optional<QString>> fileNames;
    std::deque<bool> overwrites;
    std::deque<bool> xlsxOffers;
    QStringList startFolders;
    QStringList asked;
    QStringList errors;

    std::optional<QString> exportFileName(const QString& startFolder) override
    {
        startFolders << startFolder;
        return take(fileNames, QStringLiteral("export dialog"), std::optional<QString>());
    }
    std::optional<QString> importFileName(const QString& startFolder) override
    {
        startFolders << startFolder;
        return take(fileNames, QStringLiteral("import dialog"), std::optional<QString>());
    }
    bool offerXlsxInstead(const QString& xlsPath, const QString& xlsxPath) override
    {
        // Both paths go into the log, e.g. "xlsx instead: a.xls -> a.xlsx".
        return take(xlsxOffers,
                    QStringLiteral("xlsx instead: ") + xlsPath + QStringLiteral(" -> ") + xlsxPath, false);
    }
    bool confirmOverwrite(const QString& path) override
    {
        return take(overwrites, QStringLiteral("overwrite: ") + path, false);
    }
    void showError(const QString& text) override { errors << text; }
    void informDone(const QString& text, const QString& folder) override
    {
        // Text and folder are joined by '|'.
        notices << text + QLatin1Char('|') + folder;
    }
    QStringList notices;

private:
    // Records nothing as unexpected: a missing answer simply becomes the fallback.
    template <typename T> T take(std::deque<T>& queue, const QString& question, T fallback)
    {
        asked << question;
        if (queue.empty())
            return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace qb::guitest
