#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>

namespace qb::app {

class CMainDlg;
class ContainerOps;
class ContainerPlacement;

// New, Open, Save, Save As, the recent files, reopening at start and the
// questions of Exit, on the main window's catalog.
class FileCommands final
{
    Q_DECLARE_TR_FUNCTIONS(FileCommands)

public:
    explicit FileCommands(CMainDlg& window) : m_window(window) {}

    // True when a new catalog replaced the old one.
    bool newCatalog();
    // Opens the file, or asks for one when path is empty. True when the
    // catalog of the file is open; after a damaged file the catalog shown
    // stays.
    bool open(const QString& path = {});
    bool save();
    bool saveAs();
    // Writes the catalog to path and lets the container follow it. False
    // with the reason shown when the file could not be written; the previous
    // file is then still in place.
    bool saveTo(const QString& path, const QString& title);
    // The questions and the saving of Exit; true when the program may end.
    bool confirmExit();
    void reopenAtStart();
    void openRecent(std::size_t index);
    // The state of a new catalog: default categories, "dummy.zip" container.
    void resetToNew();

    static QString titleOf(const QString& path);

private:
    bool saveUnderNewName();
    bool settleBeforeOpen();
    void failedOpen(const QString& file, const QString& reason);
    QString startFolder() const;
    ContainerPlacement placement() const;
    ContainerOps containerOps() const;
    void addRecent(const QString& path);
    void reportContainerNote(const std::string& note);
    // Whether the catalog holds something the user would miss.
    bool worthKeeping() const;

    CMainDlg& m_window;
};

} // namespace qb::app
