#pragma once

#include "app/BackgroundJob.h"

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <functional>

namespace qb::document {
struct PendingSave;
struct SaveOptions;
} // namespace qb::document

namespace qb::app {

struct CommandContext;
class DebtorCommands;
class PasswordCommands;

// New, Open, Save, Save As, the recent files, reopening at start and the
// questions of Exit. The document keeps the file state and does the work;
// these commands ask the questions, run the long parts on the background
// runner and tell the user how it went.
class FileCommands final
{
    Q_DECLARE_TR_FUNCTIONS(FileCommands)

public:
    // recentFilesChanged runs after the list of recent files changed.
    FileCommands(CommandContext& context, PasswordCommands& passwords, DebtorCommands& debtors,
                 std::function<void()> recentFilesChanged);

    // True when a new catalog replaced the old one.
    bool newCatalog();
    // What New does before it replaces the catalog (the language switch does
    // it too): a catalog with a file is saved to it, one without is saved,
    // dropped or kept as the user answers. False when it must stay shown.
    bool settleBeforeNew();
    // Opens the file, or asks for one when path is empty. True when the
    // catalog of the file is open; after a file that cannot be read the
    // catalog shown stays.
    bool open(const QString& path = {});
    bool save();
    bool saveAs();
    // Writes the catalog to path (its container follows it). False with the
    // reason shown when the file could not be written; the previous file is
    // then still in place. A file that another program changed since it was
    // loaded is overwritten or saved elsewhere only as the user says.
    bool saveTo(const QString& path, const QString& title = {});
    // The questions and the saving of Exit; true when the program may end.
    bool confirmExit();
    void reopenAtStart();
    void openRecent(std::size_t index);
    // A new catalog: default categories, "dummy.zip" container.
    void resetToNew();

    static QString titleOf(const QString& path);

private:
    // Checks and locks here, writes on the background runner; the value is
    // the save for the document to finish when the file was written.
    JobOutcome<document::PendingSave> writeCatalog(const std::filesystem::path& target,
                                                   const document::SaveOptions& options);
    bool saveUnderNewName();
    bool settleBeforeOpen();
    void failedOpen(const QString& file, const QString& reason);
    QString startFolder() const;
    // Whether the catalog holds something the user would miss.
    bool worthKeeping() const;
    void removeDummy() const;

    CommandContext& m_context;
    PasswordCommands& m_passwords;
    DebtorCommands& m_debtors;
    std::function<void()> m_recentFilesChanged;
};

} // namespace qb::app
