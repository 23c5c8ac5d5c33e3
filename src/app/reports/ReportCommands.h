#pragma once

#include "model/Catalog.h"

#include <QCoreApplication>
#include <filesystem>

class QMainWindow;

namespace qb::app {

class CMainDlg;
class ReportQuestions;

// File > Export ... > HTML and Tools > Compare ...: the dialogs, the work
// on the background runner, and the messages and status text after.
class ReportCommands final
{
    Q_DECLARE_TR_FUNCTIONS(ReportCommands)

public:
    ReportCommands(QMainWindow* window, ReportQuestions& questions, std::filesystem::path settingsPath,
                   std::filesystem::path programFolder);

    // Returns true when every page was written.
    bool exportHtml(const model::Catalog& catalog);
    void compare();

    // The commands of the main window, with the real dialogs.
    static void exportHtml(CMainDlg& window);
    static void compare(CMainDlg& window);

private:
    QMainWindow* m_window;
    ReportQuestions& m_questions;
    std::filesystem::path m_settingsPath;
    std::filesystem::path m_programFolder;
};

} // namespace qb::app
