/*
 * Tests the window's file commands: New, Save, Save As, Open, Exit, the recent-files menu,
 * reopening the last catalog at start, and catalogs written by other writers. Each test drives the
 * window through its actions or FileCommands after queuing scripted answers and file names, where
 * std::nullopt stands for a cancelled file dialog. It then checks the catalog, window title,
 * status text, settings and bytes on disk. mark() renames category 0 so firstName shows whether a
 * catalog was kept or replaced. saveAs() queues the file name before triggering Save As, because
 * the command takes it from the queue while it runs.
 */
#include "app/FileCommands.h"

#include "GuiTest.h"
#include "SampleCatalog.h"
#include "TestWindow.h"
#include "document/RecentFiles.h"
#include "storage/CatalogFile.h"
#include "toolkit/COutlookBar.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"
#include "views/DiscTreeModel.h"
#include "views/DiscTreeView.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <algorithm>

using namespace qb;
using app::Answer;
using app::Command;

namespace {

// Marks the window's catalog, so a test sees whether New replaced it.
void mark(guitest::TestWindow& t)
{
    t.document().renameCategory(0, "Marked");
}

// The default catalog's first category is "Software", which tells a new catalog from a marked one.
QString firstName(guitest::TestWindow& t)
{
    return QString::fromStdString(t.catalog().categories().at(0).name);
}

model::Catalog loadCatalog(const QString& path)
{
    return storage::CatalogFile::load(guitest::TestWindow::toPath(path));
}

void saveAs(guitest::TestWindow& t, const QString& path)
{
    t.questions.fileNames.push_back(path);
    t.window->action(Command::SaveAs)->trigger();
}

} // namespace

class FileCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Yes saves to a new file, then starts anew; No starts anew without writing; Cancel keeps the
    // marked catalog.
    void newOnUnsavedCatalog_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("written");
        QTest::newRow("yes saves, then starts anew") << Answer::Yes << true << true;
        QTest::newRow("no starts anew") << Answer::No << true << false;
        QTest::newRow("cancel keeps the catalog") << Answer::Cancel << false << false;
    }

    void newOnUnsavedCatalog()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, replaced);
        QFETCH(bool, written);
        guitest::TestWindow t;
        mark(t);
        const QString file = t.path(QStringLiteral("kept.sav"));
        t.questions.answers.push_back(answer);
        // Only a Yes leads to the save dialog, so only then is a file name queued.
        if (answer == Answer::Yes)
            t.questions.fileNames.push_back(file);

        t.window->action(Command::NewCatalog)->trigger();

        // Exactly one yes/no/cancel question is asked, whatever the answer.
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("ask: ")),
                 QStringList{QStringLiteral("ask: Save file ?")});
        QCOMPARE(firstName(t), replaced ? QStringLiteral("Software") : QStringLiteral("Marked"));
        QCOMPARE(QFileInfo::exists(file), written);
        if (written)
            QCOMPARE(loadCatalog(file).categories().at(0).name, std::string("Marked"));
        // Even after the Yes path saved the old catalog, the new catalog has no file.
        QCOMPARE(t.document().hasFile(), false);
        QVERIFY(t.questions.unexpected.isEmpty());
    }

    void newOnUnsavedCatalogCancelledInTheSaveDialogKeepsIt()
    {
        guitest::TestWindow t;
        mark(t);
        t.questions.answers.push_back(Answer::Yes);
        // std::nullopt cancels the save dialog, so New returns false and the catalog stays.
        t.questions.fileNames.push_back(std::nullopt);
        QVERIFY(!t.window->files().newCatalog());
        QCOMPARE(firstName(t), QStringLiteral("Marked"));
    }

    void newOnNamedCatalogSavesSilently()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("named.sav"));
        saveAs(t, file);
        mark(t);
        // A catalog with a file is written back to it without a question, and the new catalog's
        // title is the bare product title.
        QVERIFY(t.window->files().newCatalog());
        QCOMPARE(loadCatalog(file).categories().at(0).name, std::string("Marked"));
        QVERIFY(t.questions.askedStartingWith(QStringLiteral("ask: ")).isEmpty());
        QCOMPARE(t.window->windowTitle(), app::CMainDlg::productTitle());
    }

    void saveAsThenSaveWritesTheNewFileWithoutAsking()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("first.sav"));
        saveAs(t, file);
        QVERIFY(t.document().hasFile());
        // A named catalog's title is the product title followed by its path in brackets.
        QCOMPARE(t.window->windowTitle(), QStringLiteral("%1 [%2]").arg(app::CMainDlg::productTitle(), file));

        mark(t);
        const auto dialogsBefore = t.questions.asked.size();
        t.window->action(Command::Save)->trigger();
        // The question count staying the same shows that Save on a named catalog opens no dialog.
        QCOMPARE(t.questions.asked.size(), dialogsBefore);
        QCOMPARE(loadCatalog(file).categories().at(0).name, std::string("Marked"));
        QCOMPARE(t.window->statusText(), QStringLiteral("Catalog saved  ."));
    }

    // A save right before an open (Open saves a catalog with a file first)
    // leaves no message behind once the loading one has had its time.
    void statusMessagesGoAfterSaveThenOpen()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("first.sav"));
        saveAs(t, file);
        QCOMPARE(t.window->statusText(), QStringLiteral("Catalog saved  ."));
        QVERIFY(t.window->files().open(file));
        // Open replaces the save message with the loading message at once.
        QCOMPARE(t.window->statusText(), QStringLiteral("Loading complete ."));
        const QString resting = QStringLiteral("\t- CD Drive is not selected -");
        QTRY_COMPARE(t.window->statusText(), resting);
        // Waiting longer than StatusRestoreMs shows that nothing brings a message back once the
        // resting text is shown.
        QTest::qWait(app::CMainDlg::StatusRestoreMs + 200);
        QCOMPARE(t.window->statusText(), resting);
    }

    void saveWithoutSuffixAddsTheCatalogSuffix()
    {
        guitest::TestWindow t;
        saveAs(t, t.path(QStringLiteral("plain")));
        QVERIFY(QFileInfo::exists(t.path(QStringLiteral("plain.sav"))));
        // The ".sav" suffix is added to the file, and the title is the file's base name.
        QCOMPARE(t.document().title(), std::string("plain"));
    }

    void containerFollowsTheCatalogFile()
    {
        guitest::TestWindow t;
        const QString dummy = QString::fromStdString(t.environment.folders.dummyContainer().string());
        // The descriptions container starts at the dummy path with known bytes.
        QVERIFY(guitest::writeBytes(dummy, "descriptions"));
        QDir(t.path({})).mkpath(QStringLiteral("F"));
        QDir(t.path({})).mkpath(QStringLiteral("G"));

        const std::vector<std::uint8_t> expected{'d', 'e', 's', 'c', 'r', 'i', 'p', 't', 'i', 'o', 'n', 's'};
        saveAs(t, t.path(QStringLiteral("F/X.sav")));
        const QString first = t.path(QStringLiteral("F/X_ext.zip"));
        // The first Save As moves the container next to the catalog as "<name>_ext.zip", so the
        // dummy is gone.
        QVERIFY(!QFileInfo::exists(dummy));
        QCOMPARE(guitest::readBytes(first), expected);
        QCOMPARE(QString::fromStdString(t.document().containerPath().string()), first);

        // A second Save As into another folder gives the catalog a copy there and leaves the first
        // container in place.
        saveAs(t, t.path(QStringLiteral("G/Y.sav")));
        const QString second = t.path(QStringLiteral("G/Y_ext.zip"));
        QCOMPARE(QString::fromStdString(t.document().containerPath().string()), second);
        QCOMPARE(guitest::readBytes(second), expected);
        QVERIFY(QFileInfo::exists(first));
    }

    void failedSaveIsReportedAndLeavesTheCatalogUnnamed()
    {
        guitest::TestWindow t;
        // The folder does not exist, so the save fails.
        saveAs(t, t.path(QStringLiteral("no/such/folder/a.sav")));
        const QStringList failures = t.questions.askedStartingWith(QStringLiteral("fail: "));
        QCOMPARE(failures.size(), 1);
        QVERIFY(failures.first().contains(QStringLiteral("could not be saved")));
        QVERIFY(!t.document().hasFile());
        QCOMPARE(t.document().filePath().string(), std::string());
        QCOMPARE(t.window->windowTitle(), app::CMainDlg::productTitle());
        // recentMenu is null while no file has been saved.
        QCOMPARE(t.window->recentMenu(), nullptr);
    }

    void sixthRecentFilePushesOutTheOldest()
    {
        guitest::TestWindow t;
        QStringList files;
        for (int i = 1; i <= 6; ++i) {
            files << t.path(QStringLiteral("c%1.sav").arg(i));
            // Six saves under six names fill the recent list beyond its five places.
            saveAs(t, files.last());
        }
        QVERIFY(t.window->recentMenu() != nullptr);
        QStringList shown;
        for (QAction* item : t.window->recentMenu()->actions())
            shown << item->text();
        QStringList newestFirst = files.mid(1);
        std::reverse(newestFirst.begin(), newestFirst.end());
        // The menu lists the five newest, newest first; the first file was pushed out.
        QCOMPARE(shown, newestFirst);

        // The same path is listed already (another spelling of a name is
        // another file here).
        document::RecentFiles recent(t.settings());
        // add returns false for a path already listed, and the list stays at five; the comparison
        // is by exact path spelling.
        QVERIFY(!recent.add(files.last().toStdString()));
        QCOMPARE(recent.list().size(), std::size_t{5});
        QCOMPARE(t.settings().recentFileCount(), 5);
    }

    void missingRecentFileLeavesTheList()
    {
        guitest::TestWindow t;
        const QString gone = t.path(QStringLiteral("gone.sav"));
        const QString kept = t.path(QStringLiteral("kept.sav"));
        saveAs(t, gone);
        saveAs(t, kept);
        QVERIFY(QFile::remove(gone));

        // The later save put "kept" first, so "gone" is the second menu item.
        QCOMPARE(t.window->recentMenu()->actions().at(1)->text(), gone);
        t.window->recentMenu()->actions().at(1)->trigger();

        // Opening the missing file warns once and takes it out of the menu and of the stored list.
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("warn: ")).size(), 1);
        QVERIFY(t.questions.asked.last().endsWith(QStringLiteral("File not found !")));
        QCOMPARE(t.window->recentMenu()->actions().size(), 1);
        QCOMPARE(t.window->recentMenu()->actions().at(0)->text(), kept);
        QCOMPARE(t.settings().recentFile(2), std::string());
    }

    void exitOnNamedCatalogSavesWithoutAsking()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("named.sav"));
        saveAs(t, file);
        mark(t);
        t.window->show();

        // Closing saves a changed, named catalog without asking and remembers it for the next
        // start.
        QVERIFY(t.window->close());
        QVERIFY(t.questions.askedStartingWith(QStringLiteral("ask: ")).isEmpty());
        QCOMPARE(QString::fromStdString(t.settings().openAtStart()), file);
        QCOMPARE(loadCatalog(file).categories().at(0).name, std::string("Marked"));
    }

    // Cancel keeps the window. No closes without saving, and Yes with a file name saves and
    // remembers the file. Yes with a cancelled save dialog keeps the window.
    void exitOnUnnamedCatalog_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("nameGiven");
        QTest::addColumn<bool>("closes");
        QTest::newRow("cancel stays") << Answer::Cancel << false << false;
        QTest::newRow("no ends without saving") << Answer::No << false << true;
        QTest::newRow("yes saves and remembers it") << Answer::Yes << true << true;
        QTest::newRow("yes but no name stays") << Answer::Yes << false << false;
    }

    void exitOnUnnamedCatalog()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, nameGiven);
        QFETCH(bool, closes);
        guitest::TestWindow t;
        const QString dummy = QString::fromStdString(t.environment.folders.dummyContainer().string());
        // The dummy container exists as long as the window stays open; a close removes it.
        QVERIFY(guitest::writeBytes(dummy, "x"));
        const QString file = t.path(QStringLiteral("at-exit.sav"));
        t.questions.answers.push_back(answer);
        if (answer == Answer::Yes)
            t.questions.fileNames.push_back(nameGiven ? std::optional<QString>(file) : std::nullopt);
        mark(t); // an untouched new catalog ends without a question
        t.window->show();

        QCOMPARE(t.window->close(), closes);
        QCOMPARE(t.window->isVisible(), !closes);
        QCOMPARE(QFileInfo::exists(file), nameGiven);
        // Only a catalog saved during the close is remembered for the next start.
        QCOMPARE(QString::fromStdString(t.settings().openAtStart()), nameGiven ? file : QString());
        QCOMPARE(QFileInfo::exists(dummy), !closes);
        QVERIFY(t.questions.unexpected.isEmpty());
    }

    void damagedFileGivesIOErrorAndKeepsTheCatalog()
    {
        guitest::TestWindow t;
        const QString bad = t.path(QStringLiteral("bad.sav"));
        // 31 is the text's length, so the file holds the text with no trailing null byte.
        QVERIFY(guitest::writeBytes(bad, QByteArray("not a catalog at all, just text", 31)));
        mark(t);
        t.questions.answers.push_back(Answer::No);

        QVERIFY(!t.window->files().open(bad));

        const QStringList failures = t.questions.askedStartingWith(QStringLiteral("fail: "));
        QCOMPARE(failures.size(), 1);
        // The damaged file yields one failure message, and the marked catalog stays, still
        // unnamed, with its three bar items.
        QVERIFY(failures.first().contains(QStringLiteral("I/O Error !")));
        QCOMPARE(firstName(t), QStringLiteral("Marked"));
        QVERIFY(!t.document().hasFile());
        QCOMPARE(t.window->windowTitle(), app::CMainDlg::productTitle());
        QCOMPARE(t.window->categoryBar()->count(), 3);
    }

    void catalogFromAnotherWriterOpensWithItsIconsAndSavesUnchanged()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("other writer.sav"));
        model::Catalog written = guitest::catalogWithStoredIcons();
        // The file is written by the storage layer directly, not through the window, and its bytes
        // are kept for the final comparison.
        storage::CatalogFile::save(written, guitest::TestWindow::toPath(file));
        const std::vector<std::uint8_t> original = guitest::readBytes(file);

        QVERIFY(t.window->files().open(file));

        toolkit::COutlookBar* bar = t.window->categoryBar();
        QCOMPARE(bar->count(), 3);
        QCOMPARE(bar->item(0).name, QStringLiteral("Programs"));
        QCOMPARE(bar->item(2).name, QStringLiteral("Books"));
        const QImage first = bar->item(0).icon.toImage();
        // The icon's centre pixel has its stored colour and its corner is fully transparent, so
        // the stored icons are shown with their alpha.
        QCOMPARE(first.pixel(10, 10), qRgb(0, 100, 255));
        QCOMPARE(qAlpha(first.pixel(1, 1)), 0);
        QCOMPARE(t.window->categoryTitle(), QStringLiteral("Programs"));
        QCOMPARE(t.window->discView(0)->tabCount(), 1);
        QCOMPARE(t.window->statusText(), QStringLiteral("Loading complete ."));

        t.window->action(Command::Save)->trigger();
        // Saving without changes writes the same bytes back.
        QCOMPARE(guitest::readBytes(file), original);
    }

    void catalogBuiltByTheCommandLineOpensAndSavesUnchanged()
    {
        guitest::TestWindow t;
        // The fixture's icon stream is embedded base64-encoded in the JSON the command line tool
        // builds from.
        const std::vector<std::uint8_t> stream =
            guitest::readBytes(QStringLiteral(QB_FIXTURES) + QStringLiteral("/imagelist/il_3.bin"));
        const QByteArray base64 =
            QByteArray(reinterpret_cast<const char*>(stream.data()), static_cast<qsizetype>(stream.size()))
                .toBase64();
        const QByteArray json =
            QByteArrayLiteral(R"({"format": "quillerbrooke-catalog", "version": 1, "iconStream": ")") +
            base64 + QByteArrayLiteral(R"(",
          "categories": [
            {"name": "Spiele", "type": "discs",
             "discs": [{"name": "Disc 7", "tree": [[0, "Setup", 0, 1], [1, "setup.exe", 2, 2]]}]},
            {"name": "H\u00f6rb\u00fccher", "type": "discs"},
            {"name": "Filme", "type": "other",
             "lists": [{"name": "DVD", "columns": [[0, 80, "Title"], [0, 60, "Language"], [0, 60, "Genre"],
                        [0, 80, "Comments"], [0, 40, "Status"]],
                        "rows": [{"value": 0, "texts": ["Metropolis", "German", "Classic", "", ""]}]}]}]})");
        const QString jsonFile = t.path(QStringLiteral("built.json"));
        const QString file = t.path(QStringLiteral("built.sav"));
        QVERIFY(guitest::writeBytes(jsonFile, json));
        QProcess build;
        // QB_CLI_PATH names the command line tool; "build" turns the JSON into a catalog file. The
        // wait gives up after 15000 ms, and a failure shows the tool's error output.
        build.start(QStringLiteral(QB_CLI_PATH), {QStringLiteral("build"), jsonFile, file});
        QVERIFY(build.waitForFinished(15000));
        QVERIFY2(build.exitCode() == 0, build.readAllStandardError().constData());
        const std::vector<std::uint8_t> original = guitest::readBytes(file);

        QVERIFY(t.window->files().open(file));
        toolkit::COutlookBar* bar = t.window->categoryBar();
        QCOMPARE(bar->count(), 3);
        QCOMPARE(bar->item(1).name, QStringLiteral("H\u00f6rb\u00fccher"));
        // The third category's icon comes from the embedded stream.
        QCOMPARE(bar->item(2).icon.toImage().pixel(10, 10), qRgb(80, 100, 195));
        QCOMPARE(t.window->discView(0)->tabCount(), 1);

        t.window->action(Command::Save)->trigger();
        // The GUI writes the tool's file back byte for byte.
        QCOMPARE(guitest::readBytes(file), original);
    }

    void reopenAtStartOpensTheRememberedCatalog()
    {
        // The static directory lives until the program ends, so the file is still there when the
        // reopen runs after this block.
        const QString file = [] {
            static QTemporaryDir keep;
            return keep.filePath(QStringLiteral("last.sav"));
        }();
        model::Catalog written = guitest::catalogWithStoredIcons();
        storage::CatalogFile::save(written, guitest::TestWindow::toPath(file));
        guitest::TestWindow t;
        t.settings().setOpenAtStart(file.toStdString());

        // start without a file schedules the reopen instead of opening at once, so the test waits
        // for the document to get its file.
        t.window->start();
        QVERIFY(t.window->reopenPending());
        QTRY_VERIFY(t.document().hasFile());
        QCOMPARE(QString::fromStdString(t.document().filePath().string()), file);
    }

    void reopenOfAMissingFileForgetsIt()
    {
        guitest::TestWindow t;
        t.settings().setOpenAtStart(t.path(QStringLiteral("missing.sav")).toStdString());
        t.window->files().reopenAtStart();
        QVERIFY(!t.document().hasFile());
        // The reopen opens nothing and removes the OpenAtStart key, so getString returns the
        // supplied default.
        QCOMPARE(t.settings().getString("Main", "OpenAtStart", "absent"), std::string("absent"));
    }

    void catalogGivenToTheProgramOpensInsteadOfTheLastOne()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("given.sav"));
        model::Catalog written = guitest::catalogWithStoredIcons();
        storage::CatalogFile::save(written, guitest::TestWindow::toPath(file));
        // A file given to start opens instead, and no reopen is scheduled.
        t.window->start(file);
        QVERIFY(!t.window->reopenPending());
        QTRY_VERIFY(t.document().hasFile());
    }

    void openAsksBeforeDroppingAnUnsavedCatalogWithDiscs()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("other.sav"));
        model::Catalog written = guitest::catalogWithStoredIcons();
        storage::CatalogFile::save(written, guitest::TestWindow::toPath(file));
        // An empty disc makes the unsaved catalog one with discs, so Open asks, and Cancel keeps
        // it.
        t.edit([](model::Catalog& catalog) { catalog.collection(0).discs.emplace_back(); });
        t.questions.answers.push_back(Answer::Cancel);

        QVERIFY(!t.window->files().open(file));
        QCOMPARE(t.catalog().discCount(), std::size_t{1});
        QVERIFY(!t.document().hasFile());
    }

    // A loaded disc's tree is built when it is first drawn: opening a
    // catalog of several discs builds the shown (last) disc's tree alone,
    // though the window shows the first tab for a moment while it builds
    // its views, and another disc's tree when its tab is picked.
    void openingBuildsOnlyTheShownDiscsTree()
    {
        guitest::TestWindow t;
        // The window is shown and exposed so that drawing, which builds a tree, can happen at all.
        t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
        model::Catalog written = model::Catalog::createDefault();
        for (int d = 0; d < 4; ++d) {
            model::Disc disc;
            disc.setName("Disc " + std::to_string(d));
            // Each disc has one root folder with ten files, finished so it can be saved.
            const auto root = disc.tree.append(model::DiscTree::None, "DISC_" + std::to_string(d), 1, 1);
            for (int file = 0; file < 10; ++file)
                disc.tree.append(root, "file_" + std::to_string(file), 3, 3);
            disc.tree.finish();
            written.collection(0).discs.push_back(std::move(disc));
        }
        const QString file = t.path(QStringLiteral("several discs.sav"));
        storage::CatalogFile::save(written, guitest::TestWindow::toPath(file));

        QVERIFY(t.window->files().open(file));
        views::CDiscTabView* view = t.window->discView(0);
        QVERIFY(view->isVisible());
        QCOMPARE(view->tabCount(), 4);
        // Reads, for each disc of collection 0, whether its tree links are built.
        const auto built = [&t] {
            QList<bool> flags;
            for (const model::Disc& disc : t.catalog().collection(0).discs)
                flags << disc.tree.linksBuilt();
            return flags;
        };
        const int shown = view->currentTab();
        // The open selects the last disc, tab 3.
        QCOMPARE(shown, 3);
        QList<bool> expected(4, false);
        expected[shown] = true;
        QTRY_VERIFY(built()[shown]);
        // The short wait lets pending events run, so the check shows that the other discs are
        // still unbuilt and not just unbuilt yet.
        QTest::qWait(50);
        QCOMPARE(built(), expected);

        // Picks tab 0, or tab 1 if tab 0 were the one shown.
        const int other = shown == 0 ? 1 : 0;
        view->selectDiscTab(other);
        expected[other] = true;
        QTRY_COMPARE(built(), expected);
        views::CDiscTreePage* page = view->page(other);
        // Waits until the root row has been laid out, then checks that it shows this disc's root
        // folder.
        QTRY_VERIFY(page->tree()->visualRect(page->treeModel()->indexOf(0)).isValid());
        QCOMPARE(page->treeModel()->index(0, 0).data().toString(), QStringLiteral("DISC_%1").arg(other));
    }
};

QB_GUI_TEST(FileCommandsTest)
#include "FileCommandsTest.moc"
