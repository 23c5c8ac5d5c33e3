/*
 * Checks that a second start of the GUI program, given a catalog path, hands that path to the
 * program already running and then ends normally. environmentIn prepares both processes alike: an
 * owner-only run folder, a settings file for a returning user, the offscreen platform and XDG
 * folders inside one temporary directory, so the two share sockets and settings. The test waits
 * for the first instance's socket before starting the second, then polls the shared settings until
 * the handed-over catalog appears as recent file 1, and finally stops the first process.
 */
#include "GuiTest.h"
#include "SampleCatalog.h"
#include "settings/SettingsStore.h"
#include "storage/CatalogFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace qb;

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private:
    QProcessEnvironment environmentIn(const QTemporaryDir& dir)
    {
        QDir(dir.path()).mkpath(QStringLiteral("run"));
        // The run folder is limited to its owner before either process uses it as XDG_RUNTIME_DIR.
        QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A user past the first start: no language dialog and no tip window.
        QDir(dir.path()).mkpath(QStringLiteral("config/quillerbrooke"));
        // This ini path is the one the program reads through XDG_CONFIG_HOME below, and the test
        // later reads it back to see what the running program recorded.
        settings::SettingsStore store(
            dir.filePath(QStringLiteral("config/quillerbrooke/quillerbrooke.ini")).toStdString());
        store.setLanguage(0);
        store.setTipsStartUp(1);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
        return environment;
    }

private slots:
    void secondStartHandsOverAndEnds()
    {
        QTemporaryDir dir;
        const QString catalog = dir.filePath(QStringLiteral("handed over.sav"));
        model::Catalog written = guitest::catalogWithStoredIcons();
        storage::CatalogFile::save(written, std::filesystem::path(catalog.toStdString()));

        QProcess first;
        first.setProcessEnvironment(environmentIn(dir));
        first.start(QStringLiteral(QB_GUI_PATH), {});
        QVERIFY(first.waitForStarted());
        // Up to 15 s for the socket to appear under the run folder, so the second start finds an
        // instance already listening.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dir.filePath(QStringLiteral("run/quillerbrooke.socket"))),
                                 15000);

        QProcess second;
        second.setProcessEnvironment(environmentIn(dir));
        second.start(QStringLiteral(QB_GUI_PATH), {catalog});
        // The second process must end on its own with code 0 while the first keeps running.
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        // The running program opened the catalog handed to it.
        const settings::SettingsStore store(std::filesystem::path(
            dir.filePath(QStringLiteral("config/quillerbrooke/quillerbrooke.ini")).toStdString()));
        // Polled for up to 15 s, since the running program opens the catalog on its own schedule
        // after the second process has ended.
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(store.recentFile(1)), catalog, 15000);

        // Terminate first, then kill if it has not ended within 5 s, so no process outlives the
        // test.
        first.terminate();
        if (!first.waitForFinished(5000)) {
            first.kill();
            first.waitForFinished(5000);
        }
    }
};

QB_GUI_TEST(SingleInstanceTest)
#include "SingleInstanceTest.moc"
