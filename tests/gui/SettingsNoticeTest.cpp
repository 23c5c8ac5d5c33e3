#include "GuiTest.h"
#include "TestWindow.h"
#include "app/Commands.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace qb;

namespace {

// Takes writing away from the settings folder: a plain read-only folder
// does not stop root, so for root the folder becomes a file.
void makeUnwritable(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    if (::geteuid() != 0) {
        ::chmod(folder.c_str(), 0555);
        return;
    }
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";
}

void makeWritable(const std::filesystem::path& folder)
{
    if (std::filesystem::is_directory(folder))
        ::chmod(folder.c_str(), 0755);
    else
        std::filesystem::remove(folder);
}

// The warnings naming the settings folder (in whichever language is on).
QStringList settingsWarnings(const guitest::ScriptedQuestions& questions, const std::filesystem::path& folder)
{
    QStringList found;
    for (const QString& question : questions.asked)
        if (question.startsWith(QStringLiteral("warn: ")) &&
            question.contains(QString::fromStdString(folder.string())))
            found << question;
    return found;
}

} // namespace

class SettingsNoticeTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { settings::SettingsStore::forgetWriteFailures(); }

    // A settings folder that cannot be written is told at start-up, once.
    void unwritableAtStartIsToldOnce()
    {
        QTemporaryDir dir;
        const auto config = guitest::TestWindow::toPath(dir.filePath(QStringLiteral("config")));
        makeUnwritable(config);
        guitest::ScriptedQuestions questions;
        platform::FakeDriveService drives;
        app::AppEnvironment environment{
            platform::ProgramFolders(guitest::TestWindow::toPath(dir.filePath(QStringLiteral("data"))),
                                     guitest::TestWindow::toPath(dir.filePath(QStringLiteral("run")))),
            config / "quillerbrooke.ini", &questions, &drives};
        environment.folders.create();
        {
            app::CMainDlg window(environment, 1);
            QCoreApplication::processEvents();
            const QStringList warnings = settingsWarnings(questions, config);
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.front().contains(QString::fromStdString(config.string())),
                     qPrintable(warnings.front()));
            // Later failed writes stay quiet. (Each switch asks to save the
            // new catalog first.)
            questions.answers = {app::Answer::No, app::Answer::No};
            window.action(app::Command::LanguageGerman)->trigger();
            window.action(app::Command::LanguageEnglish)->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(settingsWarnings(questions, config).size(), 1);
        }
        makeWritable(config);
    }

    // Writable at start, then not: the command whose write failed is
    // followed by the warning, and the next one is not.
    void aFailedWriteIsToldAfterItsCommand()
    {
        guitest::TestWindow t;
        const auto config = guitest::TestWindow::toPath(t.path(QStringLiteral("config")));
        QCoreApplication::processEvents();
        QVERIFY(settingsWarnings(t.questions, config).isEmpty());
        makeUnwritable(config);
        t.questions.answers = {app::Answer::No, app::Answer::No}; // "Save file ?" before each switch
        t.window->action(app::Command::LanguageGerman)->trigger();
        QVERIFY(settingsWarnings(t.questions, config).isEmpty()); // not in the middle of the command
        QCoreApplication::processEvents();
        QCOMPARE(settingsWarnings(t.questions, config).size(), 1);
        t.window->action(app::Command::LanguageEnglish)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(settingsWarnings(t.questions, config).size(), 1);
        makeWritable(config);
    }
};

QB_GUI_TEST(SettingsNoticeTest)
#include "SettingsNoticeTest.moc"
