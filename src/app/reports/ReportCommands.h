#pragma once

#include "model/Catalog.h"

#include <QCoreApplication>
#include <filesystem>

class QMainWindow;

namespace qb::app {

class ReportQuestions;

// File > Export ... > HTML and Tools > Compare ...: the dialogs, the work
// on the background runner, and the messages and status text after.
class ReportCommands final
{
    Q_DECLARE_TR_FUNCTIONS(ReportCommands)

public:
    // questions: whom the commands ask unless setQuestions() says otherwise.
    ReportCommands(QMainWindow* window, ReportQuestions& questions, std::filesystem::path settingsPath,
                   std::filesystem::path programFolder);

    // Tests script the dialogs; nullptr goes back to the constructor's.
    void setQuestions(ReportQuestions* questions)
    {
        m_questions = questions != nullptr ? questions : &m_given;
    }

    // Returns true when every page was written.
    bool exportHtml(const model::Catalog& catalog);
    void compare();

private:
    QMainWindow* m_window;
    ReportQuestions& m_given;
    ReportQuestions* m_questions;
    std::filesystem::path m_settingsPath;
    std::filesystem::path m_programFolder;
};

} // namespace qb::app
