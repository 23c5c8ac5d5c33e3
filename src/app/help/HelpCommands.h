#pragma once

#include "app/AppEnvironment.h"
#include "app/help/HelpQuestions.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

class QWidget;

namespace qb::app {

// The help key, "Help Topics" and "Tip of the Day" of the main window.
class HelpCommands final
{
    Q_DECLARE_TR_FUNCTIONS(HelpCommands)

public:
    HelpCommands(QWidget& window, const AppEnvironment& environment);
    ~HelpCommands();

    // Tests put scripted windows in place of the real ones; not owned.
    void setQuestions(HelpQuestions* questions) { m_questions = questions; }

    // The compiled help of a language (1 English, 2 Russian, 3 German).
    static QString helpFile(int language);
    // Where the tips file of the program lives.
    std::filesystem::path tipsFile() const;

    // Opens the help of the language, or says that it is missing.
    void showHelpTopics(int language);
    // Writes the tips of the interface language, then shows the tip window.
    void showTipOfTheDay();
    // The tip window once the main window is up, when the user wants it.
    void showTipsAtStartUp();

private:
    const AppEnvironment& m_env;
    std::unique_ptr<HelpQuestions> m_own;
    HelpQuestions* m_questions;
};

} // namespace qb::app
