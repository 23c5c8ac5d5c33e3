#pragma once

#include "app/help/HelpQuestions.h"

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <memory>

namespace qb::app {

struct CommandContext;

// The help key, "Help Topics" and "Tip of the Day" of the main window.
class HelpCommands final
{
    Q_DECLARE_TR_FUNCTIONS(HelpCommands)

public:
    explicit HelpCommands(CommandContext& context);
    ~HelpCommands();

    // Tests script the windows; nullptr goes back to the real ones.
    void setQuestions(HelpQuestions* questions);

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
    CommandContext& m_context;
    std::unique_ptr<HelpQuestions> m_own;
    HelpQuestions* m_questions;
};

} // namespace qb::app
