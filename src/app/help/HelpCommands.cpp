/*
 * Opens the help file of a language, writes and shows the tips of the day, and shows the tips at
 * start-up when the settings ask for it. The windows are reached through a HelpQuestions pointer.
 * It defaults to an owned WidgetHelpQuestions parented to the main window, and tests can replace
 * it.
 */
#include "app/help/HelpCommands.h"

#include "app/CommandContext.h"
#include "app/ShareFolder.h"
#include "app/UserQuestions.h"
#include "app/help/TipTexts.h"
#include "app/help/WidgetHelpQuestions.h"
#include "app/settings/Language.h"
#include "settings/TipsFile.h"

#include <QFileInfo>

namespace qb::app {

HelpCommands::HelpCommands(CommandContext& context)
    : m_context(context), m_own(std::make_unique<WidgetHelpQuestions>(&context.window)),
      m_questions(m_own.get())
{
}

void HelpCommands::setQuestions(HelpQuestions* questions)
{
    // Null restores the owned windows; an object passed in is used but not owned.
    m_questions = questions != nullptr ? questions : m_own.get();
}

HelpCommands::~HelpCommands() = default;

QString HelpCommands::helpFile(int language)
{
    // Only the Russian and German values get their own folder; any other value gets "en". German,
    // for example, gives shareFolder("help") + "/de/quillerbrooke.qch".
    const QString code = language == Russian  ? QStringLiteral("ru")
                         : language == German ? QStringLiteral("de")
                                              : QStringLiteral("en");
    return shareFolder(QStringLiteral("help")) + QStringLiteral("/") + code +
           QStringLiteral("/quillerbrooke.qch");
}

std::filesystem::path HelpCommands::tipsFile() const
{
    return m_context.environment.folders.programFolder() / "tips.txt";
}

void HelpCommands::showHelpTopics(int language)
{
    const QString file = helpFile(language);
    // A missing file and a window that cannot open the file both end in the same message.
    if (QFileInfo(file).isFile() && m_questions->showHelp(file))
        return;
    m_context.questions.inform(tr("Help"), tr("Cannot locate help file"));
}

void HelpCommands::showTipOfTheDay()
{
    std::vector<std::string> tips;
    for (const QString& tip : TipTexts::all())
        tips.push_back(tip.toStdString());
    // The tips file is rewritten on every call from the translated texts, so it follows the
    // current interface language.
    settings::writeTipsFile(tipsFile(), tips);
    m_questions->showTips(tipsFile(), m_context.environment.settingsPath);
}

void HelpCommands::showTipsAtStartUp()
{
    // The tip window appears only when the stored tipsStartUp value is 0.
    if (m_context.environment.settings().tipsStartUp() == 0)
        showTipOfTheDay();
}

} // namespace qb::app
