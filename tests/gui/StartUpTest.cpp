/*
 * Tests the order of events when the main window starts: the start-up tip comes only after the
 * start-up catalog is loaded and its overdue-debtor reminder shown, comes at most once, never
 * comes when the settings turn it off, and waits while a modal dialog is open. Help and debtor
 * questions are scripted; help.onTips records in SeenAtTip what the window showed at the moment
 * the tip was asked for. catalogWithOverdueDebtor saves a sample catalog with one added debtor
 * whose return date has long passed, so exactly one reminder is expected.
 */
#include "GuiTest.h"
#include "SampleCatalog.h"
#include "ScriptedDebtorQuestions.h"
#include "ScriptedHelpQuestions.h"
#include "TestWindow.h"
#include "app/lending/DebtorCommands.h"
#include "app/help/HelpCommands.h"
#include "storage/CatalogFile.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

using namespace qb;
using app::CMainDlg;

namespace {

// A catalog with a debtor whose return date has passed.
QString catalogWithOverdueDebtor(const guitest::TestWindow& t)
{
    model::Catalog catalog = guitest::catalogWithStoredIcons();
    model::DebtorRecord late;
    late.name = "Ann";
    late.hasReturnDate = 1;
    late.day = 1;
    late.month = 1;
    late.year = 2001;
    catalog.debtors.push_back(late);
    const QString file = t.path(QStringLiteral("start.sav"));
    storage::CatalogFile::save(catalog, guitest::TestWindow::toPath(file));
    return file;
}

// What the window showed at the moment the tip came.
struct SeenAtTip
{
    QStringList categories;
    QString status;
    // Stays -1 until onTips runs, so a tip that never came fails the reminder check.
    int reminders = -1;
    // Set only by the modal-question test, from QApplication::activeModalWidget at tip time.
    bool blocked = false;
};

} // namespace

class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    // The start-up catalog is loaded, and its reminder read, before the tip
    // comes; the tip does not wait for itself to be closed.
    void theTipFollowsTheLoadedCatalogAndItsReminder_data()
    {
        // Two rows: the catalog named on the command line, and the same catalog reopened through
        // openLastCatalog and setOpenAtStart.
        QTest::addColumn<bool>("reopened");
        QTest::newRow("command line") << false;
        QTest::newRow("reopened from last time") << true;
    }
    void theTipFollowsTheLoadedCatalogAndItsReminder()
    {
        QFETCH(bool, reopened);
        guitest::TestWindow t;
        guitest::ScriptedHelpQuestions help;
        guitest::ScriptedDebtorQuestions debtors;
        t.window->help().setQuestions(&help);
        t.window->debtorCommands().setQuestions(&debtors);
        const QString file = catalogWithOverdueDebtor(t);
        SeenAtTip seen;
        // Runs when the tip is asked for and copies the categories, status text and reminder count
        // of that moment.
        help.onTips = [&] {
            for (const auto& category : t.catalog().categories())
                seen.categories << QString::fromStdString(category.name);
            seen.status = t.window->statusText();
            seen.reminders = static_cast<int>(debtors.reminders.size());
        };
        t.window->show();
        if (reopened) {
            auto options = t.window->scanOptions();
            options.openLastCatalog = true;
            t.window->setScanOptions(options);
            t.settings().setOpenAtStart(file.toStdString());
            t.window->start({}, CMainDlg::StartUpTips::WhenWanted);
        } else {
            t.window->start(file, CMainDlg::StartUpTips::WhenWanted);
        }
        QTRY_COMPARE(help.tipsShown.size(), size_t(1));
        QCOMPARE(seen.categories,
                 (QStringList{QStringLiteral("Programs"), QStringLiteral("Audio"), QStringLiteral("Books")}));
        // The status must no longer show the loading message.
        QVERIFY2(!seen.status.startsWith(QStringLiteral("Load catalog")), qPrintable(seen.status));
        QCOMPARE(seen.reminders, 1);
        // Nothing is left pending once the tip has been shown.
        QVERIFY(!t.window->startUpTipsPending());
    }

    // Without a catalog to load the tip comes at once; unwanted, never.
    void theTipComesOnceAndOnlyWhenWanted()
    {
        guitest::TestWindow t;
        guitest::ScriptedHelpQuestions help;
        t.window->help().setQuestions(&help);
        t.window->start({}, CMainDlg::StartUpTips::WhenWanted);
        QTRY_COMPARE(help.tipsShown.size(), size_t(1));
        // A 50 ms wait gives a second tip time to show up; the count must still be one.
        QTest::qWait(50);
        QCOMPARE(help.tipsShown.size(), size_t(1));

        guitest::TestWindow unwanted;
        guitest::ScriptedHelpQuestions none;
        unwanted.window->help().setQuestions(&none);
        // Tips-at-start value 1 turns the tip off: the pending flag still clears but no tip is
        // shown.
        unwanted.settings().setTipsStartUp(1);
        unwanted.window->start({}, CMainDlg::StartUpTips::WhenWanted);
        QTRY_VERIFY(!unwanted.window->startUpTipsPending());
        QVERIFY(none.tipsShown.empty());
    }

    // A question still open when loading ended keeps the tip back until it
    // is closed: the two never stand over each other.
    void theTipWaitsForAnOpenQuestion()
    {
        guitest::TestWindow t;
        guitest::ScriptedHelpQuestions help;
        t.window->help().setQuestions(&help);
        t.window->show();
        // A modal dialog parented to the window, made active before start is called.
        QDialog question(t.window.get());
        question.setModal(true);
        question.show();
        QTRY_VERIFY(QApplication::activeModalWidget() == &question);
        SeenAtTip seen;
        help.onTips = [&] { seen.blocked = QApplication::activeModalWidget() != nullptr; };
        t.window->start({}, CMainDlg::StartUpTips::WhenWanted);
        // With the dialog open for 100 ms, no tip may appear.
        QTest::qWait(100);
        QVERIFY(help.tipsShown.empty());
        question.hide();
        QTRY_COMPARE(help.tipsShown.size(), size_t(1));
        // When the tip finally came, no modal widget was active.
        QVERIFY(!seen.blocked);
    }
};

QB_GUI_TEST(StartUpTest)
#include "StartUpTest.moc"
