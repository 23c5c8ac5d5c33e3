/*
 * Starts the program. It sets up the look and icon, then parses the command line. From there it
 * either checks the installation and ends, hands a catalog to an instance that is already running
 * and ends, or builds the environment, chooses and installs the interface language, and shows the
 * main window. A screenshot run skips the language question, starts the timer that grabs the
 * window, and opens a catalog only when one was given. A normal run starts the window with its
 * start-up tips.
 */
#include "app/ApplicationIdentity.h"
#include "app/CMainDlg.h"
#include "app/ErrorText.h"
#include "app/InstallationCheck.h"
#include "app/InstanceChannel.h"
#include "app/WidgetQuestions.h"
#include "app/help/HelpCommands.h"
#include "app/help/WidgetHelpQuestions.h"
#include "app/settings/Language.h"
#include "app/settings/LanguageStartUp.h"
#include "platform/CacheFolder.h"
#include "platform/LinuxDriveService.h"
#include "platform/ProgramFolders.h"
#include "platform/SingleInstance.h"
#include "platform/SystemMemory.h"
#include "settings/SettingsStore.h"
#include "toolkit/Artwork.h"
#include "toolkit/DesktopLook.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

using namespace qb;

struct Arguments
{
    QString catalog;
    QString screenshot; // take a picture of the window into this file and end
    bool checkInstallation = false;
};

Arguments parseArguments(const QApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QApplication::translate("main", "Disc catalogue"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("catalog"),
                                 QApplication::translate("main", "Catalog file to open"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QApplication::translate("main", "Save a picture of the window and end."), QStringLiteral("file"));
    parser.addOption(screenshot);
    const QCommandLineOption check(
        QStringLiteral("check-installation"),
        QApplication::translate(
            "main", "Check that the help, the translations and the pictures are in place, and end."));
    parser.addOption(check);
    parser.process(app);
    Arguments arguments;
    if (!parser.positionalArguments().isEmpty())
        arguments.catalog = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    arguments.screenshot = parser.value(screenshot);
    arguments.checkInstallation = parser.isSet(check);
    return arguments;
}

// Whether a window other than the main one is up (the load's progress, a message).
bool otherWindowShown(const QWidget& main)
{
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [&main](const QWidget* w) { return w != &main && w->isVisible(); });
}

// The picture is taken once the window has settled (1.5 s; 0.3 s with a
// catalog), and with a catalog only once it is shown: its name in the title
// and no progress window left, however long a big catalog takes (a minute
// at most).
void scheduleScreenshot(app::CMainDlg& window, const QString& file, const QString& catalog)
{
    auto* timer = new QTimer(&window);
    timer->setInterval(10);
    // Shared, so that the copy of the lambda kept by the connection reads the same clock started
    // here.
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    // Checked every 10 ms. For a catalog /data/Films.db, the title must contain "Films" and no
    // other top-level window may be visible.
    QObject::connect(timer, &QTimer::timeout, &window, [&window, file, catalog, elapsed] {
        const bool shown = catalog.isEmpty()
                               ? elapsed->elapsed() >= 1500
                               : elapsed->elapsed() >= 300 &&
                                     window.windowTitle().contains(QFileInfo(catalog).completeBaseName()) &&
                                     !otherWindowShown(window);
        // Once 60000 ms have passed, the picture is taken whether or not the window has settled.
        if (!shown && elapsed->elapsed() < 60000)
            return;
        // The exit code is 0 when the file was written and 1 otherwise.
        const bool saved = window.grab().save(file);
        // Straight out: a picture run asks no questions and stores nothing.
        QApplication::exit(saved ? 0 : 1);
    });
    timer->start();
}

} // namespace

int main(int argc, char* argv[])
{
    platform::useSystemMemory();
    QApplication app(argc, argv);
    app::setApplicationIdentity();
    QApplication::setApplicationVersion(QStringLiteral(QB_VERSION));
    toolkit::ensureArtworkLoaded();
    toolkit::followDesktopLook(toolkit::currentDesktopColours());
    QApplication::setWindowIcon(toolkit::ownIcon(QStringLiteral("quillerbrooke")));
    const Arguments arguments = parseArguments(app);
    // Runs before any folder is created or the instance lock is taken.
    if (arguments.checkInstallation)
        return app::checkInstallation();

    const auto folders = platform::ProgramFolders::fromEnvironment();
    try {
        folders.create();
    } catch (const std::exception& error) {
        // If the folders cannot be made, the program shows the error and ends with code 1.
        QMessageBox::critical(nullptr, QStringLiteral("Quillerbrooke"), app::errorText(error));
        return 1;
    }
    const platform::SingleInstance instance(folders.instanceLockFile());
    const QString socket = QString::fromStdString(folders.instanceSocket().string());
    // A second start passes its catalog path, which may be empty, to the running instance and ends
    // with 0 without opening a window.
    if (instance.anotherRuns()) {
        app::InstanceChannel::notifyRunning(socket, arguments.catalog);
        return 0;
    }

    app::WidgetQuestions questions;
    platform::LinuxDriveService drives;
    app::AppEnvironment environment{folders, settings::defaultSettingsPath(), &questions, &drives};
    environment.cacheFolder = platform::cacheFolderFromEnvironment();
    // A picture run asks no questions: it starts in the stored language or English.
    app::WidgetHelpQuestions languageQuestions;
    auto settings = environment.settings();
    const int language =
        app::chooseStartLanguage(settings, arguments.screenshot.isEmpty() ? &languageQuestions : nullptr);
    app::installTranslation(language);
    // Applied with the same language number as the translation just installed.
    app::applyLegacyCodePage(environment.settings(), language);

    app::CMainDlg window(environment, language);
    // The shared questions get their parent widget and settings path only once the window exists.
    questions.setParentWidget(&window);
    questions.setSettingsPath(environment.settingsPath);
    // A request from another start arrives as activationRequested and is routed to
    // activateFromOutside.
    app::InstanceChannel channel(socket);
    QObject::connect(&channel, &app::InstanceChannel::activationRequested, &window,
                     &app::CMainDlg::activateFromOutside);
    window.show();
    if (!arguments.screenshot.isEmpty()) {
        scheduleScreenshot(window, arguments.screenshot, arguments.catalog);
        // Without a catalog, a screenshot run never calls start(), so it pictures the empty
        // window.
        if (!arguments.catalog.isEmpty())
            window.start(arguments.catalog);
    } else {
        // The tip comes over the loaded catalog, after the debtor reminder.
        window.start(arguments.catalog, app::CMainDlg::StartUpTips::WhenWanted);
    }
    return app.exec();
}
