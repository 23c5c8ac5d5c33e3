/*
 * Exercises the job runner that does work away from the window's thread behind a progress window,
 * and returns an outcome with a status, an optional value and the caught error. The work talks to
 * the window only through the Progress object it is given: range, step and text go out, and the
 * cancel request comes back. The run call returns only when the work has ended, but events keep
 * being delivered meanwhile. For that reason the checks on the open window are scheduled with
 * QTimer::singleShot before the run, and they fire from inside it. Later tests drive saving and
 * opening through the window's file commands, and check where document reports arrive and what a
 * cancelled or failed job leaves behind.
 */
#include "app/BackgroundJob.h"

#include "GuiTest.h"
#include "SampleCatalog.h"
#include "TestWindow.h"
#include "app/ErrorText.h"
#include "app/FileCommands.h"
#include "document/CatalogDocument.h"
#include "storage/CatalogFile.h"
#include "storage/StorageError.h"
#include "toolkit/CStoreProgressDlg.h"
#include "views/CDiscTabView.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

using namespace qb;

namespace {

// A catalog large enough that writing it takes a noticeable moment.
model::Catalog largeCatalog()
{
    // Builds 100 discs, each with 100 folders of 80 files. That is 100 × 100 × (1 + 80) = 810,000
    // tree entries, enough for the progress window to be open when the checks run.
    model::Catalog catalog = model::Catalog::createDefault();
    for (int d = 0; d < 100; ++d) {
        model::Disc disc;
        disc.setName("Disc " + std::to_string(d));
        for (int folder = 0; folder < 100; ++folder) {
            const auto parent =
                disc.tree.append(model::DiscTree::None, "folder" + std::to_string(folder), 1, 1);
            for (int file = 0; file < 80; ++file)
                disc.tree.append(parent, "file-with-a-longer-name-" + std::to_string(file) + ".txt", 3, 3);
        }
        // finish is called once per disc, after every entry of that disc has been appended.
        disc.tree.finish();
        catalog.collection(0).discs.push_back(std::move(disc));
    }
    return catalog;
}

// Notes the thread and kind of every change report of a document.
struct ThreadOfReports final : document::DocumentObserver
{
    // Registers in the constructor and unregisters in the destructor, so reports are collected for
    // exactly the lifetime of this object. The watched document is held by reference, so it has to
    // outlive the observer.
    explicit ThreadOfReports(document::CatalogDocument& watched) : doc(watched) { doc.addObserver(this); }
    ~ThreadOfReports() override { doc.removeObserver(this); }
    void documentChanged(const document::Change& change) override
    {
        // Accumulates with a logical AND, so a single report from any thread other than the
        // application's main thread leaves the flag false for good.
        allOnThisThread = allOnThisThread && QThread::currentThread() == qApp->thread();
        kinds.push_back(change.kind);
    }

    document::CatalogDocument& doc;
    bool allOnThisThread = true;
    std::vector<document::ChangeKind> kinds;
};

} // namespace

class BackgroundJobTest : public QObject
{
    Q_OBJECT

private slots:
    void workRunsBesideALiveEventLoopAndStopsOnCancel()
    {
        guitest::TestWindow t;
        int ticks = 0;
        // A 5 ms ticker counts how often the event loop delivered timer events while the job ran.
        // The later check of more than 5 ticks shows that the window stayed live.
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(5);
        QString shownText;
        // Fires about 150 ms into the job. runningWindow is non-null only while a job is running,
        // as the null check after the run confirms. Clicking the window's push button is what sets
        // the job's cancel request.
        QTimer::singleShot(150, t.window.get(), [&shownText] {
            toolkit::CStoreProgressDlg* window = app::BackgroundJob::runningWindow();
            QVERIFY(window != nullptr);
            shownText = window->message() + QLatin1Char('|') + window->itemText();
            // Either application-modal or window-modal is accepted.
            QVERIFY(window->isModal() || window->windowModality() == Qt::WindowModal);
            window->findChild<QPushButton*>()->click();
        });
        const auto outcome = app::BackgroundJob(t.window.get(), QStringLiteral("Working"))
                                 .run<int>([](model::Progress& progress) {
                                     // The window shows the job title as its message and the
                                     // progress text as its item text. With the title "Working"
                                     // the joined string becomes "Working|step three".
                                     progress.setRange(10);
                                     progress.setStep(3);
                                     progress.setText("step three");
                                     int spins = 0;
                                     // Polls for cancellation every 2 ms and returns the number of
                                     // polls. A cancelled job therefore still hands back a value,
                                     // which the has_value check relies on.
                                     while (!progress.cancelRequested()) {
                                         std::this_thread::sleep_for(std::chrono::milliseconds(2));
                                         ++spins;
                                     }
                                     return spins;
                                 });
        QCOMPARE(outcome.status, app::JobStatus::Cancelled);
        QVERIFY(outcome.value.has_value());
        QCOMPARE(shownText, QStringLiteral("Working|step three"));
        QVERIFY(ticks > 5); // the window's own events went on meanwhile
        QCOMPARE(app::BackgroundJob::runningWindow(), nullptr);
    }

    // An exception thrown by the work becomes status Failed, with no value, and the exception is
    // kept in outcome.error. errorText turns this end-of-data error into the "file ends early"
    // sentence and includes its offset, here "at byte 12".
    void failuresComeBackAsTheirException()
    {
        guitest::TestWindow t;
        const auto outcome =
            app::BackgroundJob(t.window.get(), QString()).run<int>([](model::Progress&) -> int {
                throw storage::EndOfDataError("short record", 12);
            });
        QCOMPARE(outcome.status, app::JobStatus::Failed);
        QVERIFY(!outcome.value.has_value());
        const QString text = app::errorText(outcome.error);
        QVERIFY(text.startsWith(QStringLiteral("The file ends early (damaged).")));
        QVERIFY(text.contains(QStringLiteral("at byte 12")));
    }

    // Three inputs to errorText are checked. A CatalogLocked Error gives its path, a fixed
    // sentence, a blank line and "Details: " followed by the detail text. A permission-denied
    // filesystem_error starts with "no permission". A plain runtime_error comes back as its what()
    // text unchanged.
    void errorTextsNameTheFileAndTheReason()
    {
        const QString locked =
            app::errorText(Error(ErrorCode::CatalogLocked, {"/home/a/discs.sav"}, "flock: EWOULDBLOCK"));
        QCOMPARE(locked, QStringLiteral("/home/a/discs.sav is in use by another program.\n\n"
                                        "Details: flock: EWOULDBLOCK"));
        const std::filesystem::filesystem_error denied("open", std::filesystem::path("/x.sav"),
                                                       std::make_error_code(std::errc::permission_denied));
        QVERIFY(app::errorText(denied).startsWith(QStringLiteral("no permission")));
        QCOMPARE(app::errorText(std::runtime_error("plain")), QStringLiteral("plain"));
    }

    void saveAndLoadRunBehindTheProgressWindow()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("big.sav"));
        t.document().newCatalog(largeCatalog());
        ThreadOfReports saving(t.document());

        QString message;
        // Schedules a 0 ms timer on the given context. It can only fire once events are processed,
        // which happens inside the following job, and it records the progress window's message if
        // one is open at that moment.
        const auto seeWindow = [&message](QObject* context) {
            QTimer::singleShot(0, context, [&message] {
                if (toolkit::CStoreProgressDlg* window = app::BackgroundJob::runningWindow())
                    message = window->message();
            });
        };
        seeWindow(t.window.get());
        // Saving the large catalog goes through the job runner: the scheduled check sees the store
        // message, and the document is left unchanged.
        QVERIFY(t.window->files().saveTo(file));
        QCOMPARE(message, QStringLiteral("Store the catalog. Please wait ..."));
        QVERIFY(!t.window->changed());
        QVERIFY(saving.allOnThisThread);
        // A save produces exactly one report, FileStateChanged, and it is delivered on the main
        // thread.
        QCOMPARE(saving.kinds, (std::vector{document::ChangeKind::FileStateChanged}));
        // The first window drops its file here, so that the second window can open the same path.
        t.document().newCatalog(); // lets go of the file

        guitest::TestWindow other;
        ThreadOfReports loading(other.document());
        seeWindow(other.window.get());
        QVERIFY(other.window->files().open(file));
        // The load window's message is worded differently from the save message, including its
        // spacing and the dots.
        QCOMPARE(message, QStringLiteral("Loading . Please wait..."));
        // The document changed only on the window's thread, and the load
        // replaced the catalog with one report.
        QVERIFY(loading.allOnThisThread);
        QCOMPARE(
            std::count(loading.kinds.begin(), loading.kinds.end(), document::ChangeKind::CatalogReplaced), 1);
        // All 100 discs arrive. The first disc view gets one tab per disc, and the last tab (99)
        // is current.
        QCOMPARE(other.catalog().discCount(), std::size_t{100});
        QCOMPARE(other.window->discView(0)->tabCount(), 100);
        QCOMPARE(other.window->discView(0)->currentTab(), 99);
    }

    void cancelKeepsTheSavedFileAndTheShownCatalog()
    {
        // Clicks the cancel button at the first turn of the event loop, that is, as soon as the
        // job's window is up.
        const auto cancelAtOnce = [](QObject* context) {
            QTimer::singleShot(0, context, [] {
                if (toolkit::CStoreProgressDlg* window = app::BackgroundJob::runningWindow())
                    window->findChild<QPushButton*>()->click();
            });
        };
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("big.sav"));
        t.document().newCatalog(largeCatalog());
        QVERIFY(t.window->files().saveTo(file));
        // The first save runs uncancelled, and its bytes are kept as the reference. The rename
        // that follows makes the document changed again.
        const std::vector<std::uint8_t> saved = guitest::readBytes(file);
        t.document().renameDisc(0, 0, "Renamed");
        cancelAtOnce(t.window.get());
        // The cancelled save returns false, leaves the file byte for byte as it was, and keeps the
        // document marked changed. No "fail: " question is asked, so a cancel is not reported as a
        // failure.
        QVERIFY(!t.window->files().saveTo(file));
        QCOMPARE(guitest::readBytes(file), saved);
        QVERIFY(t.window->changed());
        QVERIFY(t.questions.askedStartingWith(QStringLiteral("fail: ")).isEmpty());
        t.document().newCatalog(); // lets go of the file

        guitest::TestWindow other;
        // The rename makes the new catalog changed. The queued No answers the save question that
        // open asks before replacing it.
        other.document().renameCategory(0, "Marked");
        other.questions.answers.push_back(app::Answer::No); // the changed new catalog is not saved
        cancelAtOnce(other.window.get());
        // A cancelled open keeps the renamed category and leaves no discs, no file and no tabs. It
        // also asks no failure question.
        QVERIFY(!other.window->files().open(file));
        QVERIFY(other.questions.askedStartingWith(QStringLiteral("fail: ")).isEmpty());
        QCOMPARE(other.catalog().categories().at(0).name, std::string("Marked"));
        QCOMPARE(other.catalog().discCount(), std::size_t{0});
        QVERIFY(!other.document().hasFile());
        QCOMPARE(other.window->discView(0)->tabCount(), 0);
    }

    void failedOpenKeepsTheCatalogShown()
    {
        guitest::TestWindow t;
        t.document().renameCategory(0, "Marked");
        const QString bad = t.path(QStringLiteral("bad.sav"));
        // Writes 31 bytes of plain text, which the loader has to reject.
        QVERIFY(guitest::writeBytes(bad, QByteArray("not a catalog at all, just text", 31)));
        t.questions.answers.push_back(app::Answer::No);
        QVERIFY(!t.window->files().open(bad));
        const QStringList failures = t.questions.askedStartingWith(QStringLiteral("fail: "));
        // Exactly one failure question is asked. It names the I/O error and the file, and the
        // catalog shown before, with its renamed category, stays in place.
        QCOMPARE(failures.size(), 1);
        QVERIFY(failures.first().contains(QStringLiteral("I/O Error !")));
        QVERIFY(failures.first().contains(QStringLiteral("bad.sav")));
        QCOMPARE(t.catalog().categories().at(0).name, std::string("Marked"));
    }
};

QB_GUI_TEST(BackgroundJobTest)
#include "BackgroundJobTest.moc"
