/*
 * GUI tests for the scan commands, run against a test window whose dialogs answer from queues
 * filled beforehand and whose drives are simulated. Each test queues its answers (folders, images,
 * names, drive choices, series starts) and then triggers an action or calls the scan commands
 * directly. The result is then checked in three places: the disc tabs, the catalog, and the log of
 * questions asked. A disc tree scanned directly with the scanner serves as the reference for what
 * a command should store. Answers must be queued before the trigger, since each prompt consumes
 * the next one in its queue.
 */
#include "app/discs/ScanCommands.h"

#include "DiscFixtures.h"
#include "GuiTest.h"
#include "TestWindow.h"
#include "app/FileCommands.h"
#include "app/discs/DiscCommands.h"
#include "app/discs/DriveCommands.h"
#include "app/discs/ScanJob.h"
#include "model/Progress.h"
#include "platform/DriveSelection.h"
#include "scan/DiscScanner.h"
#include "storage/Container.h"
#include "toolkit/CStoreProgressDlg.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"

#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <thread>

using namespace qb;
using app::Command;

namespace {

std::filesystem::path toPath(const QString& path)
{
    // QString::toStdString yields UTF-8, so non-ASCII test paths reach std::filesystem as UTF-8
    // bytes.
    return std::filesystem::path(path.toStdString());
}

// Builds the reference tree by running the scanner straight on the folder, outside the window,
// with a progress object that is never cancelled.
model::DiscTree scannedDirectly(const QString& folder, const QString& working)
{
    model::Progress quiet;
    // The working folder is created first, so the scan always has a place for its temporaries.
    QDir().mkpath(working);
    return scan::DiscScanner(scan::ScanOptions{}).scan(toPath(folder), 7, 7, toPath(working), quiet).tree;
}

storage::CompanionContainer containerOf(guitest::TestWindow& t)
{
    // Reopens the document's companion container with the same working folder, so a test can read
    // what a command stored there.
    return storage::CompanionContainer(t.document().containerPath(), t.environment.folders.workingFolder());
}

// A drive whose medium is the folder; chosen in "Select CDRom".
void chooseDriveWithMedium(guitest::TestWindow& t, const QString& folder, const std::string& label)
{
    t.drives.addDrive("TESTVEND DVD-ROM 1.0", "/dev/sr0");
    t.drives.insertMedium(0, toPath(folder), label);
    t.window.reset(); // drives are listed at start
    // A fresh window is built after the drive is added, so the new drive appears in its list.
    t.window = std::make_unique<app::CMainDlg>(t.environment, 1);
    // The drive choice is queued before the trigger, so the "Select CDRom" prompt finds its answer
    // waiting.
    t.questions.driveChoices.push_back(app::DriveChoice{0, {}});
    t.window->action(Command::SelectDrive)->trigger();
}

} // namespace

class ScanCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void folderSelectAddsTheFolderAsTheLastDisc()
    {
        guitest::TestWindow t;
        const QString folder = t.path(QStringLiteral("disc"));
        guitest::makeSampleDisc(folder);
        // An existing "Older" disc means the scanned disc must land at index 1, which checks that
        // it is appended as the last disc.
        t.edit([](model::Catalog& catalog) {
            catalog.collection(0).discs.push_back(model::Disc{"Older", {}, {}, {}});
        });

        // Consumed in order: the folder dialog takes the path, then the name prompt takes
        // "Sample".
        t.questions.folders.push_back(folder);
        t.questions.names.push_back(QStringLiteral("Sample"));
        QVERIFY(t.window->action(Command::FolderAsDisc)->isEnabled());
        t.window->action(Command::FolderAsDisc)->trigger();

        views::CDiscTabView* view = t.window->discView(0);
        QCOMPARE(view->tabCount(), 2);
        QCOMPARE(view->currentTab(), 1);
        QCOMPARE(view->tabCaption(1), QStringLiteral("Sample"));
        const model::Disc& disc = t.catalog().collection(0).discs.at(1);
        QCOMPARE(disc.name, std::string("Sample"));
        QVERIFY(disc.tree == scannedDirectly(folder, t.path(QStringLiteral("direct"))));
        // The count of six comes from the files that makeSampleDisc writes.
        QVERIFY(view->page(1)->discText().contains(QStringLiteral("Files : 6")));

        // Collection 0, disc 1: the stored member must be indexed and carry bytes.
        const storage::DiscMember member = containerOf(t).readDiscMember(0, 1);
        QVERIFY(member.indexed);
        QVERIFY(member.bytes.has_value());
        // An empty working folder shows the command removed its temporaries.
        QVERIFY(std::filesystem::is_empty(t.environment.folders.workingFolder()));
        QVERIFY(t.questions.unexpected.isEmpty());
    }

    void catalogScannedByTheCommandLineOpensWithItsDetails()
    {
        guitest::TestWindow t;
        const QString folder = t.path(QStringLiteral("disc"));
        guitest::makeSampleDisc(folder);
        const QString file = t.path(QStringLiteral("cli.sav"));
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Pointing the XDG folders into the test folder makes the child process keep its settings
        // and data there instead of the user's.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), t.path(QStringLiteral("cli-config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), t.path(QStringLiteral("cli-data")));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(QB_CLI_PATH),
                  {QStringLiteral("scan"), file, QStringLiteral("1"), folder, QStringLiteral("From CLI")});
        // Waits up to 60000 ms; a hang fails the test instead of blocking it.
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);

        QVERIFY(t.window->files().open(file));
        // The tool was given collection "1", and the opened catalog is checked in disc view 1.
        views::CDiscTabView* view = t.window->discView(1);
        QCOMPARE(view->tabCount(), 1);
        QCOMPARE(view->tabCaption(0), QStringLiteral("From CLI"));
        const model::DiscTree& tree = view->page(0)->disc().tree;
        QVERIFY(tree == scannedDirectly(folder, t.path(QStringLiteral("direct"))));
        // Asking for details of readme.txt must show exactly one text, found through the node's
        // key.
        t.window->discCommands().showFileDetails(*view, 0, tree.keyOf(guitest::findNode(tree, "readme.txt")));
        QCOMPARE(t.questions.shownTexts.size(), std::size_t{1});
        QVERIFY(t.questions.unexpected.isEmpty());
    }

    void scanImageAddsTheImageAsADiscNamedAfterItsLabel()
    {
        guitest::TestWindow t;
        const QString fixtures = QStringLiteral(QB_FIXTURES) + QStringLiteral("/media/");
        t.questions.images.push_back(fixtures + QStringLiteral("tree.iso"));
        t.questions.names.push_back(QStringLiteral("TREE_DISC"));
        QVERIFY(t.window->action(Command::ImageAsDisc)->isEnabled());
        QVERIFY(!t.window->action(Command::ImageAsDisc)->associatedObjects().isEmpty()); // in the File menu
        t.window->action(Command::ImageAsDisc)->trigger();

        // The name prompt was offered the image's label as its text.
        QCOMPARE(t.questions.prompts.back().text, QStringLiteral("TREE_DISC"));
        QCOMPARE(t.window->discView(0)->tabCount(), 1);
        const model::Disc& disc = t.catalog().collection(0).discs.at(0);
        QCOMPARE(disc.name, std::string("TREE_DISC"));
        QVERIFY(disc.tree ==
                scannedDirectly(fixtures + QStringLiteral("tree"), t.path(QStringLiteral("direct"))));
        QVERIFY(containerOf(t).readDiscMember(0, 0).bytes.has_value());
        QVERIFY(t.questions.unexpected.isEmpty());

        // A damaged image: an error, and the catalog stays as it was.
        t.questions.images.push_back(fixtures + QStringLiteral("damaged.iso"));
        t.questions.names.push_back(QStringLiteral("Damaged"));
        // Called directly rather than through the action, to run the failing path with the same
        // queued answers.
        t.window->scans().imageAsDisc();
        // The failure leaves the one disc from the first scan and logs one "fail:" question.
        QCOMPARE(t.catalog().collection(0).discs.size(), std::size_t{1});
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("fail:")).size(), 1);
    }

    void folderSelectCancelledOrUnreadableAddsNothing()
    {
        guitest::TestWindow t;
        // Three attempts in turn: the folder dialog cancelled, a folder that does not exist, and a
        // real folder with the name prompt cancelled. Only the third reaches the name prompt, so
        // exactly one "name:" question is expected.
        t.questions.folders.push_back(std::nullopt);
        t.window->scans().folderAsDisc();
        t.questions.folders.push_back(t.path(QStringLiteral("missing")));
        t.window->scans().folderAsDisc();
        const QString folder = t.path(QStringLiteral("disc"));
        guitest::makeSampleDisc(folder);
        t.questions.folders.push_back(folder);
        t.questions.names.push_back(std::nullopt);
        t.window->scans().folderAsDisc();
        QCOMPARE(t.window->discView(0)->tabCount(), 0);
        QVERIFY(t.catalog().collection(0).discs.empty());
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("name:")).size(), 1);
    }

    void seriesNamingAsksOnceAndCountsOn()
    {
        guitest::TestWindow t;
        const QString folder = t.path(QStringLiteral("disc"));
        guitest::makeSampleDisc(folder);
        chooseDriveWithMedium(t, folder, "LABEL");
        // The window reports 100 for drive index 0, the same pattern as 102 for index 2 further
        // down.
        QCOMPARE(t.window->selectedDrive(), 100);
        QVERIFY(t.window->action(Command::ScanDisc)->isEnabled());
        QVERIFY(!t.window->scans().series().enabled()); // the toggle starts released
        t.window->action(Command::SeriesNaming)->trigger();
        QVERIFY(t.window->scans().series().enabled());

        // A single start is queued, yet three scans follow, because the series asks only once.
        // From "Disk" and 7 the tabs become Disk7, Disk8 and Disk9.
        t.questions.seriesStarts.push_back(app::SeriesStart{QStringLiteral("Disk"), 7});
        for (int i = 0; i < 3; ++i) {
            t.window->action(Command::ScanDisc)->trigger();
            t.drives.insertMedium(0, toPath(folder), "LABEL"); // the scan ejected it
        }
        views::CDiscTabView* view = t.window->discView(0);
        QCOMPARE(view->tabCount(), 3);
        QCOMPARE(view->tabCaption(0), QStringLiteral("Disk7"));
        QCOMPARE(view->tabCaption(1), QStringLiteral("Disk8"));
        QCOMPARE(view->tabCaption(2), QStringLiteral("Disk9"));
        QCOMPARE(t.questions.seriesProposals.size(), std::size_t{1});
        // Records what the window proposed before the answer: prefix "CD" and number 0.
        QCOMPARE(t.questions.seriesProposals[0].prefix, QStringLiteral("CD"));
        QCOMPARE(t.questions.seriesProposals[0].number, 0);
        // Each of the three scans ejected the medium once.
        QCOMPARE(t.drives.ejected().size(), std::size_t{3});

        // Releasing and pressing the button again starts over.
        t.window->action(Command::SeriesNaming)->trigger();
        t.window->action(Command::SeriesNaming)->trigger();
        // Re-pressing the toggle asks for a new start, shown by the second proposal. Cancelling it
        // with nullopt stops the scan, so the tab count stays 3.
        t.questions.seriesStarts.push_back(std::nullopt);
        t.window->action(Command::ScanDisc)->trigger();
        QCOMPARE(t.questions.seriesProposals.size(), std::size_t{2});
        QCOMPARE(t.questions.seriesProposals[1].prefix, QStringLiteral("CD"));
        QCOMPARE(t.questions.seriesProposals[1].number, 0);
        QCOMPARE(view->tabCount(), 3);
    }

    void failedSeriesScanUsesUpItsNumber()
    {
        guitest::TestWindow t;
        const QString folder = t.path(QStringLiteral("disc"));
        guitest::makeSampleDisc(folder);
        chooseDriveWithMedium(t, folder, "LABEL");
        t.window->action(Command::SeriesNaming)->trigger();
        // The series starts at CD 1 while the drive reports NotMounted, so the first scan fails
        // with the "not ready" warning.
        t.questions.seriesStarts.push_back(app::SeriesStart{QStringLiteral("CD"), 1});
        t.drives.setState(0, platform::DriveState::NotMounted);
        t.window->scans().scanDisc();
        QCOMPARE(t.questions.asked.last(),
                 QStringLiteral("warn: %1|Drive is not ready !").arg(app::CMainDlg::productTitle()));
        QCOMPARE(t.window->drivePicture(), app::DrivePicture::NotReady);
        QCOMPARE(t.window->discView(0)->tabCount(), 0);

        t.drives.insertMedium(0, toPath(folder), "LABEL");
        t.window->scans().scanDisc();
        // After the medium is back, the next disc is CD2: the failed attempt used up number 1.
        QCOMPARE(t.window->discView(0)->tabCaption(0), QStringLiteral("CD2"));
    }

    void withoutSeriesTheLabelOrThePromptNamesTheDisc()
    {
        guitest::TestWindow t;
        const QString folder = t.path(QStringLiteral("disc"));
        guitest::makeSampleDisc(folder);
        // The medium has an empty label, which tests the label-as-name option with nothing to use.
        chooseDriveWithMedium(t, folder, "");
        QVERIFY(!t.window->scans().series().enabled());
        scan::ScanOptions options = t.window->scanOptions();
        // With ejecting off, the medium stays in the drive between scans, which the empty eject
        // list confirms at the end.
        options.ejectAfterScan = false;
        options.useLabelAsName = true;
        t.window->setScanOptions(options);

        t.window->scans().scanDisc(); // no label: an empty name, no prompt
        QCOMPARE(t.window->discView(0)->tabCaption(0), QString());

        options.useLabelAsName = false;
        t.window->setScanOptions(options);
        t.questions.names.push_back(QStringLiteral("Typed"));
        t.window->scans().scanDisc();
        QCOMPARE(t.window->discView(0)->tabCaption(1), QStringLiteral("Typed"));
        QCOMPARE(t.questions.prompts.back().label, QStringLiteral("Set new CD Name"));
        // Cancelling the name prompt adds no disc, so the tab count stays at 2.
        t.questions.names.push_back(std::nullopt);
        t.window->scans().scanDisc();
        QCOMPARE(t.window->discView(0)->tabCount(), 2);
        QVERIFY(t.drives.ejected().empty());
        QVERIFY(t.questions.unexpected.size() == 0);
    }

    void selectCdRomTakesTheDriveValue()
    {
        guitest::TestWindow t;
        t.drives.addDrive("A", "/dev/sr0");
        t.drives.addDrive("B", "/dev/sr1");
        t.drives.addDrive("PLEXTOR DVDR   PX-716A 1.11", "/dev/sr2");
        // Only the third drive holds a medium, so choosing it can make the window ready.
        t.drives.insertMedium(2, toPath(t.path({})), "X");
        t.window.reset();
        t.window = std::make_unique<app::CMainDlg>(t.environment, 1);

        t.questions.driveChoices.push_back(app::DriveChoice{2, {}});
        t.window->action(Command::SelectDrive)->trigger();
        QCOMPARE(t.window->selectedDrive(), 102);
        // The expected status text keeps the drive's internal spacing as given to addDrive.
        QCOMPARE(t.window->statusText(),
                 QStringLiteral("Selected CD Drive  :   PLEXTOR DVDR   PX-716A 1.11"));
        QCOMPARE(t.window->drivePicture(), app::DrivePicture::Ready);
        QVERIFY(t.window->action(Command::ScanDisc)->isEnabled());

        t.questions.driveChoices.push_back(std::nullopt); // cancelled: all stays
        t.window->action(Command::SelectDrive)->trigger();
        QCOMPARE(t.window->selectedDrive(), 102);
        QVERIFY(t.window->action(Command::ScanDisc)->isEnabled());

        t.questions.driveChoices.push_back(app::DriveChoice{0, {}}); // no medium
        t.window->action(Command::SelectDrive)->trigger();
        // Choosing a drive without a medium clears the selection instead of keeping the previous
        // drive.
        QCOMPARE(t.window->selectedDrive(), platform::kNoDriveSelected);
        QCOMPARE(t.window->drivePicture(), app::DrivePicture::NotReady);
        QVERIFY(!t.window->action(Command::ScanDisc)->isEnabled());
        // Each of the three selections logs a question containing this text.
        QCOMPARE(t.questions.asked.filter(QStringLiteral("drive: scan of 3")).size(), 3);
    }

    void drivePictureFollowsTheMedium()
    {
        guitest::TestWindow t;
        t.drives.addDrive("A", "/dev/sr0");
        t.window.reset();
        t.window = std::make_unique<app::CMainDlg>(t.environment, 1);
        t.questions.driveChoices.push_back(app::DriveChoice{0, {}});
        t.window->action(Command::SelectDrive)->trigger();
        QCOMPARE(t.window->drivePicture(), app::DrivePicture::NotReady);

        t.drives.insertMedium(0, toPath(t.path({})), "X");
        // The window notices the medium change only as events are processed, so QTRY_COMPARE
        // retries until it does or times out.
        QTRY_COMPARE(t.window->drivePicture(), app::DrivePicture::Ready);
        QCOMPARE(t.window->selectedDrive(), 100);
        QVERIFY(t.window->action(Command::ScanDisc)->isEnabled());
        t.drives.removeMedium(0);
        QTRY_COMPARE(t.window->drivePicture(), app::DrivePicture::NotReady);
        QVERIFY(!t.window->action(Command::ScanDisc)->isEnabled());
    }

    void scanKeepsTheWindowAliveAndCanBeCancelled()
    {
        guitest::TestWindow t;
        t.window->show();
        bool sawProgress = false;
        // The timer fires while run() below is still waiting on the worker, which shows the window
        // keeps processing events. It then reads the progress dialog's message and item text and
        // clicks its cancel button.
        QTimer::singleShot(100, t.window.get(), [&sawProgress] {
            toolkit::CStoreProgressDlg* window = app::ScanJob::runningWindow();
            QVERIFY(window != nullptr);
            sawProgress = window->message() == QStringLiteral("Reading info....") &&
                          window->itemText().contains(QStringLiteral("somewhere"));
            QPushButton* cancel = window->findChild<QPushButton*>();
            QVERIFY(cancel != nullptr && cancel->isVisible());
            cancel->click();
        });
        // A scan that runs until it is cancelled, standing in for a slow disc.
        const auto scanUntilCancelled = [](const document::ScanJobSpec&, model::Progress& progress) {
            progress.setText("somewhere/deep");
            // Polls the cancel flag every 5 ms, so the worker ends soon after the button is
            // clicked.
            while (!progress.cancelRequested())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            document::ScannedDisc disc;
            disc.cancelled = true;
            return disc;
        };
        // The spec is default-built because this worker ignores it.
        const auto outcome = app::ScanJob(t.window.get(), scanUntilCancelled).run(document::ScanJobSpec{});
        QVERIFY(sawProgress);
        QCOMPARE(outcome.status, app::JobStatus::Cancelled);
        // Once run() returns, no progress window is registered as running.
        QCOMPARE(app::ScanJob::runningWindow(), nullptr);
    }

    void cancelledOrFailedScanTakesTheTabAway()
    {
        guitest::TestWindow t;
        views::CDiscTabView* view = t.window->discView(0);
        // The scan of a folder that is gone fails in the worker.
        QVERIFY(!t.window->scans().scanIntoNewDisc(*view, toPath(t.path(QStringLiteral("gone"))),
                                                   QStringLiteral("Gone")));
        QCOMPARE(view->tabCount(), 0);
        QVERIFY(t.catalog().collection(0).discs.empty());
        // The failure is reported once as a "fail: Scan CD" question.
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("fail: Scan CD")).size(), 1);
    }
};

// The test class is declared with Q_OBJECT in this .cpp file, so its moc output is included after
// it.
QB_GUI_TEST(ScanCommandsTest)
#include "ScanCommandsTest.moc"
