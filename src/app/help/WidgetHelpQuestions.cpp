#include "app/help/WidgetHelpQuestions.h"

#include "app/settings/CLanguageDlg.h"
#include "help/HelpWindow.h"
#include "views/CTipOfTheDay.h"

#include <QMessageBox>

namespace qb::app {

WidgetHelpQuestions::~WidgetHelpQuestions()
{
    delete m_helpWindow.data();
}

void WidgetHelpQuestions::showTips(const std::filesystem::path& tipsFile,
                                   const std::filesystem::path& settingsFile)
{
    views::CTipOfTheDay dialog(tipsFile, settingsFile, m_parent);
    if (dialog.readFailed())
        QMessageBox::warning(m_parent, dialog.windowTitle(),
                             views::CTipOfTheDay::tr("Error reading the tips file"));
    dialog.exec();
}

bool WidgetHelpQuestions::showHelp(const QString& helpFile)
{
    // A language switch brings another help file: start a fresh window for it.
    if (m_helpWindow && m_helpFile != helpFile)
        delete m_helpWindow.data();
    if (!m_helpWindow) {
        // Owned here rather than by the main window so that it stays a window of its own.
        m_helpWindow = new HelpWindow;
        if (!m_helpWindow->openHelpFile(helpFile)) {
            delete m_helpWindow.data();
            return false;
        }
        m_helpFile = helpFile;
    }
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
    return true;
}

std::optional<LanguageChoice> WidgetHelpQuestions::chooseLanguage()
{
    CLanguageDlg dialog(m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

} // namespace qb::app
