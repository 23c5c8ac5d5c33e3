/*
 * Exercises lending. Debtor records are kept in the catalog, and are filled by lending entries
 * from the Other category's lists or discs from a disc tab's menu. Lent entry rows get a mark
 * value of 100 and a single space in their status cell, while lent discs mark their tab. Marks
 * follow every change to the debtors or the entries, and titles match across lists without regard
 * to case. Opening a catalog reminds of overdue debtors. The Lending helper connects scripted
 * questions and a fixed clock to the debtor commands before it opens a catalog, so dates and
 * reminders are predictable. Stored dates come out as MM/DD/YY, for example "03/09/24" for Today.
 */
#include "GuiTest.h"
#include "SampleCatalog.h"
#include "ScriptedDebtorQuestions.h"
#include "ScriptedEntryQuestions.h"
#include "TestWindow.h"
#include "app/FileCommands.h"
#include "app/discs/DiscCommands.h"
#include "app/lending/CAddDebtorDlg.h"
#include "app/lending/CDebtorsDlg.h"
#include "app/lending/DebtorCommands.h"
#include "app/lending/WidgetDebtorQuestions.h"
#include "app/lists/EntryCommands.h"
#include "features/lending/DebtorClock.h"
#include "features/lending/LentMarks.h"
#include "storage/CatalogFile.h"
#include "toolkit/Artwork.h"
#include "views/CDiscTabView.h"
#include "views/COtherCategoryView.h"
#include "views/COtherListPage.h"
#include "views/EntryListModel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

using namespace qb;
using namespace std::chrono;
using app::DebtorCommands;
using app::DebtorDialogMode;
using guitest::ScriptedDebtorQuestions;

namespace {

// Today, 2024-03-09, is what the fixed clock returns unless a test sets it to another day.
constexpr year_month_day Today = 2024y / March / 9d;

// Two lists of entries, "Dune" in both, and one disc.
model::Catalog lendingCatalog()
{
    // The first list, from the sample catalog, ends up with three rows, with the two new titles at
    // rows 1 and 2. The second list has one row, whose title differs only in case, so lending row
    // 1 marks four rows as {0, 100, 100, 100}.
    model::Catalog catalog = guitest::catalogWithStoredIcons();
    auto& novels = catalog.other().lists.at(0);
    for (const char* title : {"Dune", "Solaris"})
        novels.appendRow().texts = {title, "English", "SF", "", ""};
    model::EntryList films("Films");
    for (const char* header : {"Title", "Language", "Genre", "Comments", "Status"})
        films.insertColumn(99, {0, 90, header, false});
    films.appendRow().texts = {"DUNE", "English", "SF", "", ""};
    catalog.other().lists.push_back(std::move(films));
    return catalog;
}

std::vector<int> marks(const model::Catalog& catalog)
{
    // Flattens every row's mark value, list by list and row by row, to match the flattened vectors
    // the tests compare against.
    std::vector<int> values;
    for (const auto& list : catalog.other().lists)
        for (const auto& row : list.rows())
            values.push_back(row.value);
    return values;
}

bool showsImage(const QAction* action, const char* name)
{
    // Compares 16×16 renderings of the action's icon and the named built-in icon, because the
    // icons themselves cannot be compared directly.
    return action->icon().pixmap(16, 16).toImage() ==
           toolkit::ownIcon(QString::fromLatin1(name)).pixmap(16, 16).toImage();
}

model::DebtorRecord debtor(const char* name, std::vector<model::LentItem> items = {})
{
    model::DebtorRecord d;
    d.name = name;
    d.items = std::move(items);
    return d;
}

// Triggers the item of a menu (or of one of its submenus) with this text.
bool trigger(QMenu* menu, const QString& text)
{
    // Searches depth first, looking into an action's submenu before testing the action itself. It
    // triggers only the first enabled action with exactly this text, and returns false when there
    // is none.
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr && trigger(action->menu(), text))
            return true;
        if (action->text() == text && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// The Status cells of an entry list as its page shows them: lent or not.
std::vector<bool> statusMarks(const app::CMainDlg& window, int list)
{
    const views::EntryListModel* model = window.otherView()->page(list)->entryModel();
    std::vector<bool> lent;
    for (int row = 0; row < model->rowCount(); ++row)
        lent.push_back(model->index(row, 4).data(views::EntryListModel::LentRole).toBool());
    return lent;
}

int otherCategory(const model::Catalog& catalog)
{
    const auto& categories = catalog.categories();
    // Returns the index of the first Other category, or -1 when the catalog has none.
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (categories[i].type == model::CategoryType::Other)
            return static_cast<int>(i);
    return -1;
}

// Saves a grab of the widget when the screenshot folder is given.
void keepPicture(QWidget& widget, const char* file)
{
    const QString folder = qEnvironmentVariable("QB_SCREENSHOT_DIR");
    // Does nothing unless QB_SCREENSHOT_DIR is set. The 200 ms wait gives the widget time to paint
    // before it is grabbed.
    if (folder.isEmpty())
        return;
    widget.show();
    QTest::qWait(200);
    widget.grab().save(folder + QLatin1Char('/') + QString::fromLatin1(file));
}

// Takes the URLs the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // The URL handler is given the slot by its name, "open", so the slot has to keep that name and
    // its argument type.
    void open(const QUrl& url) { urls << url; }
};

} // namespace

class DebtorsTest : public QObject
{
    Q_OBJECT

    struct Lending
    {
        Lending()
        {
            // The questions and the clock are connected before the catalog is opened, so any
            // reminder that open produces goes to the scripted questions and uses the fixed date.
            t.window->debtorCommands().setQuestions(&questions);
            t.window->debtorCommands().setClock(&clock);
            const QString file = t.path(QStringLiteral("start.sav"));
            model::Catalog start = lendingCatalog();
            storage::CatalogFile::save(start, guitest::TestWindow::toPath(file));
            t.window->files().open(file);
        }
        DebtorCommands& commands() { return t.window->debtorCommands(); }

        guitest::TestWindow t;
        ScriptedDebtorQuestions questions;
        features::FixedDebtorClock clock{Today};
    };

private slots:
    void lentEntriesAreMarkedSavedAndRemindedAfterReopening()
    {
        Lending l;
        QAction* button = l.t.window->action(app::Command::Debtors);
        QVERIFY(button->isEnabled());
        QVERIFY(showsImage(button, "debtors"));

        l.questions.edits.push_back(ScriptedDebtorQuestions::named("Ann"));
        // Lends rows 1 and 2 of list 0 to a new debtor. The dialog opens in Prefilled mode, with
        // both titles, a return date set and today's day of 9.
        l.commands().lendEntries(0, {1, 2}, DebtorCommands::NewDebtor); // Dune, Solaris
        QCOMPARE(l.questions.opened.size(), 1u);
        const auto& [prepared, mode] = l.questions.opened.front();
        QCOMPARE(mode, DebtorDialogMode::Prefilled);
        QCOMPARE(prepared.items, (std::vector<model::LentItem>{{"Dune", "Novels"}, {"Solaris", "Novels"}}));
        QCOMPARE(prepared.hasReturnDate, 1);
        QCOMPARE(prepared.day, 9);

        const auto& debtors = l.t.catalog().debtors;
        QCOMPARE(debtors.size(), 1u);
        QCOMPARE(debtors[0].addedDate, std::string("03/09/24"));
        QCOMPARE(debtors[0].changedDate, std::string("03/09/24"));
        QCOMPARE(marks(l.t.catalog()), (std::vector<int>{0, 100, 100, 100})); // DUNE in Films too
        // A lent row's status cell (column 4) becomes a single space.
        QCOMPARE(l.t.catalog().other().lists[0].rows()[1].texts[4], std::string(" "));
        QVERIFY(showsImage(button, "debtors-lent"));

        const QString file = l.t.path(QStringLiteral("lent.sav"));
        QVERIFY(l.t.window->files().saveTo(file, QStringLiteral("lent")));
        l.t.window->files().newCatalog();
        QVERIFY(l.t.catalog().debtors.empty());
        QVERIFY(showsImage(button, "debtors"));
        // A catalog without debtors shows the plain debtors image and produces no reminder.
        QVERIFY(l.questions.reminders.isEmpty());

        QVERIFY(l.t.window->files().open(file));
        QCOMPARE(marks(l.t.catalog()), (std::vector<int>{0, 100, 100, 100}));
        // Reopening reminds of the debtor, because its return date equals Today and a date on the
        // current day counts as due. Each item is listed indented by six spaces.
        QCOMPARE(
            l.questions.reminders,
            QStringList{QStringLiteral(
                            "Check your debtors :\n\n- Ann (return date: %1)\n      Dune\n      Solaris\n\n")
                            .arg(DebtorCommands::returnDateText(Today))});
        QVERIFY(showsImage(button, "debtors-lent"));

        // Reopened at start-up, the same reminder.
        l.t.window->files().newCatalog();
        l.t.settings().setOpenAtStart(file.toStdString());
        // Opening at start-up goes through the same reminder, so the count rises to 2.
        l.t.window->files().reopenAtStart();
        QCOMPARE(l.questions.reminders.size(), 2);

        // The day before the return date there is nothing to remind of.
        l.clock.set(2024y / March / 8d);
        QVERIFY(l.t.window->files().open(file));
        QCOMPARE(l.questions.reminders.size(), 2);
        QVERIFY(l.questions.unexpected.isEmpty());
    }

    void entriesLentFromTheListMenuAreMarkedAndFollowEntryChanges()
    {
        Lending l;
        l.t.window->showCategory(otherCategory(l.t.catalog()));
        views::COtherListPage* page = l.t.window->otherView()->page(0);
        QItemSelectionModel* selection = page->table()->selectionModel();
        // The rows are selected through the table's selection model, because the list menu lends
        // whatever rows are selected.
        for (const int row : {1, 2}) // Dune, Solaris
            selection->select(page->entryModel()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);

        l.questions.edits.push_back(ScriptedDebtorQuestions::named("Ann"));
        const std::unique_ptr<QMenu> menu(page->buildListMenu(nullptr));
        QVERIFY(trigger(menu.get(), QStringLiteral("New debtor")));
        QCOMPARE(l.questions.opened.size(), 1u);
        QCOMPARE(l.questions.opened.front().first.items,
                 (std::vector<model::LentItem>{{"Dune", "Novels"}, {"Solaris", "Novels"}}));
        QCOMPARE(l.questions.opened.front().second, DebtorDialogMode::Prefilled);
        QCOMPARE(l.t.catalog().debtors.size(), 1u);
        QCOMPARE(statusMarks(*l.t.window, 0), (std::vector<bool>{false, true, true}));
        // Lending from list 0 also marks the title in list 1 that differs only in case.
        QCOMPARE(statusMarks(*l.t.window, 1), std::vector<bool>{true}); // DUNE
        l.t.window->resize(1000, 560);
        keepPicture(*l.t.window, "other-list-lent.png");

        const QString file = l.t.path(QStringLiteral("lent.sav"));
        QVERIFY(l.t.window->files().saveTo(file, QStringLiteral("lent")));
        l.t.window->files().newCatalog();
        QVERIFY(l.t.window->files().open(file));
        QCOMPARE(statusMarks(*l.t.window, 0), (std::vector<bool>{false, true, true}));
        QCOMPARE(statusMarks(*l.t.window, 1), std::vector<bool>{true});

        // A title changed to a lent one is marked at once, and a deleted
        // lent title leaves the rest as they were.
        guitest::ScriptedEntryQuestions entries;
        l.t.window->entries().setQuestions(&entries);
        entries.entries.push_back(features::EntryTexts{"SOLARIS", "English", "Novel", ""});
        // Renaming row 0 of list 0 to an upper-case form of a lent title marks it at once, since
        // the match ignores case.
        emit l.t.window->otherView()->modifyEntryRequested(0, 0);
        QCOMPARE(statusMarks(*l.t.window, 0), (std::vector<bool>{true, true, true}));
        entries.confirmations.push_back(true);
        // Deleting the only row of list 1 leaves the marks of list 0 as they were.
        emit l.t.window->otherView()->deleteEntriesRequested(1, {0});
        QCOMPARE(statusMarks(*l.t.window, 0), (std::vector<bool>{true, true, true}));
        QVERIFY(entries.unexpected.isEmpty());
        QVERIFY(l.questions.unexpected.isEmpty());
    }

    void lendingToADebtorMergesTitlesAndKeepsTheAddedDate()
    {
        Lending l;
        auto ann = debtor("Ann", {{"dune", "Films"}});
        ann.addedDate = "01/02/24";
        // The second debtor already holds the lower-case title from the other list, and its added
        // date is set to "01/02/24".
        l.t.edit([&](model::Catalog& c) { c.debtors = {debtor("Zed"), ann}; });
        l.clock.set(2024y / April / 1d);
        l.questions.edits.push_back([](model::DebtorRecord r) { return std::optional(r); });
        // Lends to existing debtor 1. The title the debtor already holds, matched without regard
        // to case, is not added again, so only the second title joins. The added date stays, and
        // the changed date becomes the clock's 04/01/24.
        l.commands().lendEntries(0, {1, 2}, 1);
        const auto& merged = l.t.catalog().debtors.at(1);
        QCOMPARE(merged.items, (std::vector<model::LentItem>{{"dune", "Films"}, {"Solaris", "Novels"}}));
        QCOMPARE(merged.addedDate, std::string("01/02/24"));
        QCOMPARE(merged.changedDate, std::string("04/01/24"));
        QCOMPARE(marks(l.t.catalog()), (std::vector<int>{0, 100, 100, 100}));

        // Cancel, an empty name, a debtor or list that is gone: nothing changes.
        const auto before = l.t.catalog().debtors;
        // A cancelled dialog (nullopt), an empty name, debtor index 7, list 9 and an empty row set
        // each leave the debtor list equal to the copy taken before.
        l.questions.edits.push_back([](model::DebtorRecord) { return std::optional<model::DebtorRecord>(); });
        l.commands().lendEntries(0, {0}, DebtorCommands::NewDebtor);
        l.questions.edits.push_back(ScriptedDebtorQuestions::named(""));
        l.commands().lendEntries(0, {0}, 0);
        l.commands().lendEntries(0, {0}, 7);
        l.commands().lendEntries(9, {0}, DebtorCommands::NewDebtor);
        l.commands().lendEntries(0, {}, DebtorCommands::NewDebtor);
        QCOMPARE(l.t.catalog().debtors, before);
        QVERIFY(l.questions.unexpected.isEmpty());
    }

    void theDiscTabMenuLendsDiscsByName()
    {
        Lending l;
        l.t.edit([&](model::Catalog& c) { c.debtors = {debtor("Ann"), debtor("Bob")}; });
        views::CDiscTabView* view = l.t.window->discView(0);
        QVERIFY(view != nullptr);
        // The tab menu has an "Add to debtor" submenu: "New debtor", a separator, then one entry
        // per debtor in catalog order. Entry 3 is the second debtor, and its data is LendToDebtor
        // with index 1.
        std::unique_ptr<QMenu> menu(view->createTabMenu(nullptr));
        QMenu* lend = nullptr;
        for (QAction* item : menu->actions())
            if (item->text() == QStringLiteral("Add to debtor"))
                lend = item->menu();
        QVERIFY(lend != nullptr);
        QStringList texts;
        for (QAction* item : lend->actions()) {
            QVERIFY(item->isEnabled());
            texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        QCOMPARE(texts, (QStringList{QStringLiteral("New debtor"), QStringLiteral("-"), QStringLiteral("Ann"),
                                     QStringLiteral("Bob")}));
        QCOMPARE(lend->actions().at(3)->data().value<views::TabCommand>(),
                 (views::TabCommand{views::TabCommand::LendToDebtor, 1}));

        l.questions.edits.push_back(ScriptedDebtorQuestions::named("Cy"));
        // The new debtor's information gets the disc name followed by CRLF. Lending to debtor 1,
        // whose information was empty, adds a leading CRLF, as the expected texts show.
        l.t.window->discCommands().run(*view, 0, views::TabCommand{views::TabCommand::NewDebtor});
        l.questions.edits.push_back([](model::DebtorRecord r) { return std::optional(r); });
        l.t.window->discCommands().run(*view, 0, views::TabCommand{views::TabCommand::LendToDebtor, 1});
        const auto& debtors = l.t.catalog().debtors;
        QCOMPARE(debtors.size(), 3u);
        QCOMPARE(debtors[2].information, std::string("Utilities 1\r\n"));
        // The disc is one of the debtor's items and marks its tab, not entries.
        const std::string category = features::collectionName(l.t.catalog(), 0);
        QCOMPARE(debtors[2].items, (std::vector<model::LentItem>{{"Utilities 1", category}}));
        QCOMPARE(debtors[2].changedDate, std::string("03/09/24"));
        QCOMPARE(debtors[1].information, std::string("\r\nUtilities 1\r\n"));
        QCOMPARE(debtors[1].items, (std::vector<model::LentItem>{{"Utilities 1", category}}));
        // Lending a disc marks no entry rows. It marks the disc's tab, and the tab's tool tip
        // lists the debtors holding the disc, in catalog order.
        QCOMPARE(marks(l.t.catalog()), (std::vector<int>{0, 0, 0, 0}));
        QVERIFY(view->isMarkedLent(0));
        QCOMPARE(view->findChild<QTabWidget*>()->tabToolTip(0), QStringLiteral("Lent to Bob, Cy"));
        // Once both debtors holding the disc are removed, the tab is no longer marked lent.
        l.t.edit([&](model::Catalog& c) {
            c.debtors.pop_back();
            c.debtors.pop_back();
        });
        QVERIFY(!l.t.window->discView(0)->isMarkedLent(0));
    }

    void theDebtorListWorksOnACopyAndMarksFollowAtOnce()
    {
        Lending l;
        l.t.edit([&](model::Catalog& c) {
            c.debtors = {debtor("Ann", {{"Dune", "Novels"}}), debtor("Bob", {{"Solaris", "Novels"}})};
        });
        l.t.edit([&](model::Catalog& c) { c.debtors[0].addedDate = "01/01/24"; });

        // Removing Ann shows at once; dropping the list brings her marks back.
        l.questions.removals.push_back(true);
        std::vector<int> whileOpen;
        // The list session works on a copy. Removing debtor 0 updates the marks at once, while the
        // dialog is still open. Returning false drops the copy, so the catalog keeps both debtors
        // and their marks come back.
        l.questions.lists.push_back([&](app::DebtorListSession& session) {
            session.remove(0);
            whileOpen = marks(l.t.catalog());
            return false;
        });
        l.commands().openDebtorList();
        QCOMPARE(whileOpen, (std::vector<int>{0, 0, 100, 0}));
        QCOMPARE(l.questions.removalNames, QStringList{QStringLiteral("Ann")});
        QCOMPARE(l.t.catalog().debtors.size(), 2u);
        QCOMPARE(marks(l.t.catalog()), (std::vector<int>{0, 100, 100, 100}));

        // Add, modify on a later day, remove refused, then OK.
        l.clock.set(2024y / May / 5d);
        // Two dialog answers are queued in order: one for add(), and one for modify(0), which
        // clears the debtor's items.
        l.questions.edits.push_back(ScriptedDebtorQuestions::named("Cy"));
        l.questions.edits.push_back([](model::DebtorRecord r) {
            r.items.clear();
            return std::optional(r);
        });
        l.questions.removals.push_back(false);
        l.questions.lists.push_back([&](app::DebtorListSession& session) {
            // remove(1) is refused by the queued false, so this session ends with three debtors
            // and is accepted.
            return session.add() && session.modify(0) && !session.remove(1);
        });
        l.commands().openDebtorList();
        const auto& debtors = l.t.catalog().debtors;
        QCOMPARE(debtors.size(), 3u);
        QCOMPARE(debtors[2].name, std::string("Cy"));
        // An added debtor gets today's date as its added date and an empty changed date. A
        // modified debtor keeps its added date and gets today as its changed date. With the first
        // debtor's items cleared, only the title held by the second debtor stays marked.
        QCOMPARE(debtors[2].addedDate, std::string("05/05/24"));
        QCOMPARE(debtors[2].changedDate, std::string());
        QCOMPARE(l.questions.opened.front().second, DebtorDialogMode::Plain);
        QCOMPARE(debtors[0].addedDate, std::string("01/01/24"));
        QCOMPARE(debtors[0].changedDate, std::string("05/05/24"));
        QCOMPARE(marks(l.t.catalog()), (std::vector<int>{0, 0, 100, 0}));
        QVERIFY(l.questions.unexpected.isEmpty());
    }

    void theReminderListsOverdueDebtorsAndSurvivesImpossibleDates()
    {
        Lending l;
        const auto withDate = [](const char* name, int y, int m, int d) {
            auto r = debtor(name);
            r.hasReturnDate = 1;
            r.year = y;
            r.month = m;
            r.day = d;
            return r;
        };
        // A debtor with hasReturnDate 0 is never listed, whatever date it holds.
        auto none = withDate("None", 2000, 1, 1);
        none.hasReturnDate = 0;
        l.t.edit([&](model::Catalog& c) {
            // February 31 and month 13 with day -4 cannot be real dates. The expected text below
            // leaves them out without any failure, and "Later" (the day after Today) is not
            // overdue.
            c.debtors = {withDate("Feb", 2024, 2, 31),
                         withDate("Today", 2024, 3, 9),
                         none,
                         withDate("Later", 2024, 3, 10),
                         withDate("Long ago", 1999, 12, 31),
                         withDate("Odd", 2024, 13, -4)};
        });
        // Each overdue debtor with the return date (four-digit year) and the items.
        const auto due = [](int y, unsigned m, unsigned d) {
            return DebtorCommands::returnDateText(std::chrono::year_month_day{
                std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)});
        };
        // Overdue debtors appear in catalog order, each followed by a blank line. Their return
        // dates go through returnDateText, which uses a four-digit year.
        QCOMPARE(l.commands().reminderText(),
                 QStringLiteral("Check your debtors :\n\n- Today (return date: %1)\n\n"
                                "- Long ago (return date: %2)\n\n")
                     .arg(due(2024, 3, 9), due(1999, 12, 31)));
        QVERIFY(due(1999, 12, 31).contains(QStringLiteral("1999")));
        l.t.edit([&](model::Catalog& c) {
            auto held = withDate("Held", 2024, 3, 1);
            held.items = {{"Dune", "Novels"}, {"Alien", "Films"}};
            c.debtors = {held};
        });
        QCOMPARE(
            l.commands().reminderText(),
            QStringLiteral("Check your debtors :\n\n- Held (return date: %1)\n      Dune\n      Alien\n\n")
                .arg(due(2024, 3, 1)));
        l.t.edit([&](model::Catalog& c) { c.debtors = {none}; });
        // With no debtor due, remindOverdue asks nothing.
        l.commands().remindOverdue();
        QVERIFY(l.questions.reminders.isEmpty());
    }

    void aCatalogFromAnotherWriterLoadsRemindsAndSavesBackTheSame()
    {
        Lending l;
        model::Catalog other = lendingCatalog();
        // The name holds a byte that is not valid UTF-8, so any conversion of text would change
        // the saved bytes.
        auto legacy = debtor("M\xfcller", {{"Dune", "Novels"}}); // CP1252, not UTF-8
        legacy.hasReturnDate = 1;
        legacy.year = 2023;
        legacy.month = 2;
        legacy.day = 31;
        legacy.information = "line\r\nline 2";
        auto due = debtor("Due");
        due.hasReturnDate = 1;
        due.year = 2024;
        due.month = 1;
        due.day = 1;
        other.debtors = {legacy, due};
        // The stored mark on row 2 disagrees with the debtors, and is expected to survive loading
        // and saving unchanged.
        other.other().lists[0].rows()[2].value = 100; // marks that disagree stay as stored
        other.other().lists[0].rows()[2].texts[4] = " ";
        const QString file = l.t.path(QStringLiteral("other.sav"));
        storage::CatalogFile::save(other, guitest::TestWindow::toPath(file));
        const auto before = guitest::readBytes(file);

        QVERIFY(l.t.window->files().open(file));
        // Only the debtor due on 2024-01-01 is reminded of. The one with the impossible 2023 date
        // is left out.
        QCOMPARE(l.questions.reminders,
                 QStringList{QStringLiteral("Check your debtors :\n\n- Due (return date: %1)\n\n")
                                 .arg(DebtorCommands::returnDateText(2024y / January / 1d))});
        QVERIFY(l.t.window->files().save());
        // Saving without edits writes back exactly the bytes that were read.
        QCOMPARE(guitest::readBytes(file), before);
    }

    void theDebtorDialogCollectsFieldsItemsAndTheReturnDate()
    {
        ScriptedDebtorQuestions questions;
        model::DebtorRecord record =
            debtor("M\xfcller", {{"Dune", "Novels"}, {"Alien", "Films"}, {"Emma", "Novels"}});
        record.email = "mueller@example.org";
        record.information = "first\r\nsecond";
        record.addedDate = "01/02/24";
        record.hasReturnDate = 0;
        record.year = 2024;
        record.month = 6;
        record.day = 30;
        // In Prefilled mode, with an existing added date, the dialog is titled "Modify debtor".
        // The CRLF in the information is shown as a plain line break, and an unchecked return-date
        // box disables the picker while the stored date stays in it.
        app::CAddDebtorDlg dialog(record, DebtorDialogMode::Prefilled, QDate(2024, 3, 9), questions);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Modify debtor"));
        QCOMPARE(dialog.confirmButton()->text(), QStringLiteral("&Modify"));
        QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("M\u00fcller"));
        QCOMPARE(dialog.infoEdit()->toPlainText(), QStringLiteral("first\nsecond"));
        QCOMPARE(dialog.itemList()->rowCount(), 3);
        QCOMPARE(dialog.itemList()->columnWidth(0), 170);
        QVERIFY(!dialog.returnDateBox()->isChecked());
        QVERIFY(!dialog.returnDatePicker()->isEnabled());
        QCOMPARE(dialog.returnDatePicker()->date(), QDate(2024, 6, 30));
        keepPicture(dialog, "debtor-dialog.png");

        // Unchanged texts keep their bytes; the date follows the box.
        model::DebtorRecord same = dialog.record();
        // An unchanged dialog gives back a record equal to the input, including its non-UTF-8 name
        // and CRLF line ends.
        QCOMPARE(same, record);
        dialog.returnDateBox()->setChecked(true);
        QVERIFY(dialog.returnDatePicker()->isEnabled());
        dialog.returnDatePicker()->setDate(QDate(2024, 7, 1));

        // Delete key on two selected items: asked, refused, asked, done.
        dialog.itemList()->selectRow(0);
        dialog.itemList()->selectionModel()->select(dialog.itemList()->model()->index(2, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        questions.itemDeletions = {false, true};
        QTest::keyClick(dialog.itemList(), Qt::Key_Delete);
        QCOMPARE(dialog.itemList()->rowCount(), 3);
        QTest::keyClick(dialog.itemList(), Qt::Key_Delete);
        QCOMPARE(dialog.itemList()->rowCount(), 1);

        // Enter in the info field starts a new line instead of confirming.
        dialog.show();
        dialog.infoEdit()->setFocus();
        dialog.infoEdit()->moveCursor(QTextCursor::End);
        // Return in the information field adds a line instead of confirming. The record converts
        // the line breaks back to CRLF.
        QTest::keyClick(dialog.infoEdit(), Qt::Key_Return);
        QTest::keyClicks(dialog.infoEdit(), QStringLiteral("third"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.record().information, std::string("first\r\nsecond\r\nthird"));

        dialog.sendEmailButton()->click();
        QCOMPARE(questions.mails, QStringList{QStringLiteral("mueller@example.org")});

        const model::DebtorRecord out = dialog.record();
        QCOMPARE(out.name, record.name);
        QCOMPARE(out.items, (std::vector<model::LentItem>{{"Alien", "Films"}}));
        QCOMPARE(out.addedDate, std::string("01/02/24"));
        QCOMPARE(out.hasReturnDate, 1);
        // Packs year, month and day as YYYYMMDD, so 2024-07-01 becomes 20240701, and checks the
        // picker's date after the box was checked.
        QCOMPARE(out.year * 10000 + out.month * 100 + out.day, 20240701);
        QVERIFY(questions.unexpected.isEmpty());
    }

    void thePlainDialogStaysOpenWithoutAName()
    {
        ScriptedDebtorQuestions questions;
        model::DebtorRecord impossible = debtor("X");
        impossible.hasReturnDate = 1;
        impossible.year = 2023;
        impossible.month = 2;
        impossible.day = 31;
        app::CAddDebtorDlg shown(impossible, DebtorDialogMode::Prefilled, QDate(2024, 3, 9), questions);
        // A stored date that cannot exist falls back to the given today in the picker.
        QCOMPARE(shown.returnDatePicker()->date(), QDate(2024, 3, 9));

        app::CAddDebtorDlg dialog({}, DebtorDialogMode::Plain, QDate(2024, 3, 9), questions);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add debtor"));
        QCOMPARE(dialog.confirmButton()->text(), QStringLiteral("&Add"));
        QVERIFY(dialog.returnDateBox()->isChecked());
        QCOMPARE(dialog.returnDatePicker()->date(), QDate(2024, 3, 9));
        dialog.show();
        // Confirming with an empty name keeps the dialog open and its result Rejected. Once a name
        // is entered, confirming closes it as Accepted.
        dialog.confirmButton()->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.QDialog::result(), int(QDialog::Rejected));
        dialog.nameEdit()->setText(QStringLiteral("Ann"));
        dialog.confirmButton()->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.QDialog::result(), int(QDialog::Accepted));
        QCOMPARE(dialog.record().name, std::string("Ann"));
    }

    void theDebtorListDialogShowsDatesAndEnablesByTheSelection()
    {
        ScriptedDebtorQuestions questions;
        features::FixedDebtorClock clock(Today);
        auto ann = debtor("Ann", {{"Dune", "Novels"}, {"Alien", "Films"}});
        ann.addedDate = "03/01/24";
        ann.changedDate = "03/09/24";
        auto bob = debtor("Bob");
        bob.addedDate = "02/11/24";
        // Ann is to bring her items back tomorrow; Bob was due a week ago.
        ann.hasReturnDate = 1;
        ann.year = 2024;
        ann.month = 3;
        ann.day = 10;
        bob.hasReturnDate = 1;
        bob.year = 2024;
        bob.month = 3;
        bob.day = 2;
        int markChanges = 0;
        // The callback counts every change of marks the session reports. One modify and one
        // removal should give exactly 2.
        app::DebtorListSession session({ann, bob}, questions, clock, [&](const auto&) { ++markChanges; });
        app::CDebtorsDlg dialog(session);
        QTreeWidget* list = dialog.list();
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("03/01/24"));
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("03/09/24"));
        QCOMPARE(list->headerItem()->text(app::CDebtorsDlg::ReturnDateColumn), QStringLiteral("Return date"));
        // The return date uses the locale's short date format, with every run of y replaced by
        // yyyy, so the year always has four digits.
        QCOMPARE(list->topLevelItem(1)->text(app::CDebtorsDlg::ReturnDateColumn),
                 QLocale().toString(QDate(2024, 3, 2), QLocale()
                                                           .dateFormat(QLocale::ShortFormat)
                                                           .replace(QRegularExpression(QStringLiteral("y+")),
                                                                    QStringLiteral("yyyy"))));
        QVERIFY(
            list->topLevelItem(1)->text(app::CDebtorsDlg::ReturnDateColumn).contains(QStringLiteral("2024")));
        // With Today as 2024-03-09, a return date of the 10th is not overdue and one of the 2nd
        // is.
        QVERIFY(!dialog.isMarkedOverdue(0));
        QVERIFY(dialog.isMarkedOverdue(1));
        QCOMPARE(list->columnWidth(0), 120);
        // Remove and Modify stay disabled until a debtor is the current item.
        QVERIFY(!dialog.removeButton()->isEnabled());
        QVERIFY(!dialog.modifyButton()->isEnabled());
        list->setCurrentItem(list->topLevelItem(0));
        QVERIFY(dialog.removeButton()->isEnabled());
        QVERIFY(dialog.modifyButton()->isEnabled());
        keepPicture(dialog, "debtor-list.png");

        // A double click modifies.
        questions.edits.push_back(ScriptedDebtorQuestions::named("Anna"));
        dialog.show();
        const QRect cell = list->visualItemRect(list->topLevelItem(0));
        // A single click first makes the row current, and the double click then opens the modify
        // dialog, which renames the debtor and counts one change of marks.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Anna"));
        QCOMPARE(markChanges, 1);

        // The Delete key removes after the question.
        list->setCurrentItem(list->topLevelItem(1));
        questions.removals.push_back(true);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(questions.removalNames, QStringList{QStringLiteral("Bob")});
        // After the last current debtor is removed, Remove is disabled again, and the session
        // holds a single debtor.
        QVERIFY(!dialog.removeButton()->isEnabled());
        QCOMPARE(markChanges, 2);
        QCOMPARE(session.debtors().size(), 1u);
        QVERIFY(questions.unexpected.isEmpty());
    }

    void sendEmailHandsAMailtoAddressToTheDesktop()
    {
        UrlCatcher catcher;
        // Routes mailto URLs to the catcher's open slot instead of the desktop, until the handler
        // is unset.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        app::WidgetDebtorQuestions questions(nullptr, features::DebtorClock::system());
        questions.sendEmail(QStringLiteral(" ann@example.org "));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(catcher.urls.size(), 1);
        // sendEmail trims the surrounding spaces and builds a single mailto URL.
        QCOMPARE(catcher.urls.front().toString(), QStringLiteral("mailto:ann@example.org"));
    }
};

QB_GUI_TEST(DebtorsTest)
#include "DebtorsTest.moc"
