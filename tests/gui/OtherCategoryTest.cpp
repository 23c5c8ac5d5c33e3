/*
 * Exercises the Other category's lists through the main window: creating and removing list tabs,
 * and adding, modifying, copying, moving, deleting and clearing entries. It also covers header
 * sorting, the column menu, the hover card, column widths, save and reload, the command line
 * tool's output, and lists written by another writer. OtherWindow wraps a TestWindow and a
 * ScriptedEntryQuestions. Each test queues names, entries, confirmations or answers first, then
 * clicks a button or emits a page signal, and the script hands the values out in order and logs
 * what was asked. Checks read the stored catalog through list() and titles() as well as the pages'
 * models.
 */
#include "GuiTest.h"
#include "ScriptedEntryQuestions.h"
#include "TestWindow.h"
#include "app/lists/EntryCommands.h"
#include "document/CatalogDocument.h"
#include "features/lists/EntryListOperations.h"
#include "settings/SettingsStore.h"
#include "storage/CatalogFile.h"
#include "views/CEntryDlg.h"
#include "views/COtherCategoryView.h"
#include "views/COtherListPage.h"
#include "views/DuplicatesModel.h"
#include "views/EntryListModel.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace qb;
using app::Command;
using features::EntryTexts;
using views::COtherCategoryView;
using views::COtherListPage;
using Button = views::COtherCategoryView::Button;

namespace {

// A window on a catalog whose "Other" category has the given lists, with
// the entry questions scripted.
struct OtherWindow
{
    explicit OtherWindow(const std::vector<std::string>& lists = {})
    {
        // Lists are added to the default catalog before it reaches the document; the window then
        // shows the catalog's last category.
        model::Catalog catalog = model::Catalog::createDefault();
        for (const auto& name : lists)
            features::addEntryList(catalog, name, {}, 200);
        t.window->document().newCatalog(std::move(catalog));
        t.window->showCategory(static_cast<int>(t.catalog().categories().size()) - 1);
    }

    // The view as it is now (views are made anew when a catalog is loaded).
    COtherCategoryView& view()
    {
        COtherCategoryView* v = t.window->otherView();
        // The script is installed on every call, so a window that has loaded a catalog since still
        // uses it.
        t.window->entries().setQuestions(&questions);
        return *v;
    }
    const model::EntryList& list(std::size_t i) { return features::entryList(t.catalog(), i); }
    // Marks a row lent in the stored list, as a catalog from another writer has it.
    void markLent(std::size_t listIndex, std::size_t row, bool withStatusText)
    {
        // Changes go straight into the document, not through the view, so a test calls refreshList
        // afterwards when the page must show them.
        t.document().changeEntryLists([&](model::OtherCollection& other) {
            auto& entry = other.lists.at(listIndex).rows()[row];
            // In these tests a row value of 100 reads as lent (LentRole and isLent report it),
            // while 7 does not.
            entry.value = 100;
            // Column 4 is Status; a lent row carries one space there, as the copied and saved rows
            // compared below expect.
            if (withStatusText)
                entry.texts[4].assign(1, ' '); // not = " ": GCC 12 warns wrongly (-Wrestrict) on that
        });
    }
    void clearRows(std::size_t listIndex)
    {
        t.document().changeEntryLists(
            [&](model::OtherCollection& other) { other.lists.at(listIndex).rows().clear(); });
    }
    void click(Button which) { view().button(which)->click(); }
    void add(std::size_t listIndex, EntryTexts texts)
    {
        view().setCurrentTab(static_cast<int>(listIndex));
        // The entry is queued before the click because Add takes it from the script; the tab is
        // set first since the entry goes to the current list.
        questions.entries.push_back(std::move(texts));
        click(Button::AddEntry);
    }
    QStringList titles(std::size_t i)
    {
        QStringList out;
        for (const auto& row : list(i).rows())
            out << QString::fromStdString(row.texts[0]);
        return out;
    }
    void lend(const std::string& title, const std::string& listName)
    {
        model::DebtorRecord debtor;
        debtor.name = "Ann";
        debtor.items.push_back({title, listName});
        t.document().changeDebtors([&](std::vector<model::DebtorRecord>& all) { all.push_back(debtor); });
    }
    // Triggers the item of a menu (and its submenus) with this text.
    static bool trigger(QMenu* menu, const QString& text)
    {
        // Submenus are searched first, depth first, and a disabled item with the text is passed
        // over, so a grayed target makes this return false.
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

    guitest::TestWindow t;
    guitest::ScriptedEntryQuestions questions;
};

QLabel* entryCountLabel(guitest::TestWindow& t)
{
    // Matched by exact text; null when no such label exists.
    for (QLabel* label : t.window->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Entries in category :"))
            return label;
    return nullptr;
}

} // namespace

class OtherCategoryTest : public QObject
{
    Q_OBJECT

private slots:
    void newListHasFourColumnsAndGainsStatusWithItsFirstEntry()
    {
        OtherWindow w;
        QCOMPARE(w.view().tabCount(), 0);
        QVERIFY(w.view().button(Button::NewList)->isEnabled());
        QVERIFY(!w.view().button(Button::AddEntry)->isEnabled());
        QVERIFY(!w.t.window->entryCountShown());

        w.questions.names = {QStringLiteral("Books")};
        w.click(Button::NewList);
        QCOMPARE(w.view().tabCount(), 1);
        // A fresh list has four columns; the fifth, Status, appears only with the first entry.
        QCOMPARE(w.view().currentPage()->entryModel()->columnCount(), 4);
        QVERIFY(w.view().button(Button::AddEntry)->isEnabled());
        QVERIFY(!w.view().button(Button::DeleteEntry)->isEnabled());
        QVERIFY(w.t.window->entryCountShown());

        w.add(0, {"Dune", "ENG", "sf", ""});
        auto* model = w.view().currentPage()->entryModel();
        QCOMPARE(model->columnCount(), 5);
        QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Status"));
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Dune"));
        QVERIFY(entryCountLabel(w.t) != nullptr && entryCountLabel(w.t)->isVisibleTo(w.t.window.get()));
        // No question was asked that the script had no value for.
        QVERIFY(w.questions.unexpected.isEmpty());
    }

    void nameThatExistsIsAskedAgainUntilFree()
    {
        OtherWindow w({"Books"});
        // Names are compared without case, so BOOKS and books are both refused and asked again
        // before Films is taken: three prompts in all.
        w.questions.names = {QStringLiteral("BOOKS"), QStringLiteral("books"), QStringLiteral("Films")};
        w.click(Button::NewList);
        QCOMPARE(w.questions.prompts.size(), 3u);
        QCOMPARE(w.questions.prompts[1].title, QStringLiteral("Name exists"));
        QCOMPARE(w.questions.prompts[1].label, QStringLiteral("Select another name"));
        QCOMPARE(w.questions.prompts[0].maxLength, 25);
        QCOMPARE(w.view().tabCount(), 2);
        QCOMPARE(w.view().currentTab(), 1);
        QCOMPARE(w.list(1).name(), "Films");

        // A nullopt name cancels the prompt, so after Books is refused no list is added.
        w.questions.names = {QStringLiteral("Books"), std::nullopt};
        w.click(Button::NewList);
        QCOMPARE(w.view().tabCount(), 2);
    }

    void copyAndMoveKeepCommentAndLentMarkAndMoveFollowsInDebtors()
    {
        OtherWindow w({"Books", "Films"});
        w.add(0, {"Dune", "ENG", "sf", "signed"});
        w.add(0, {"Emma", "ENG", "novel", ""});
        w.markLent(0, 0, true);
        // The debtor holds the title in lower case; the move below still updates it, so the match
        // ignores case.
        w.lend("dune", "Books");
        // The lent mark was written behind the view, so the page is refreshed before rows are
        // picked.
        w.view().refreshList(0);

        COtherListPage* page = w.view().page(0);
        page->selectRow(0);
        QVERIFY(w.view().button(Button::ModifyEntry)->isEnabled());
        std::unique_ptr<QMenu> menu;
        // "Copy to ..." then "Move to ..." the second list.
        QMenu* copyMenu = nullptr;
        QMenu* moveMenu = nullptr;
        menu.reset(page->buildListMenu(nullptr));
        for (QAction* a : menu->actions()) {
            if (a->text() == QStringLiteral("Copy to ..."))
                copyMenu = a->menu();
            if (a->text() == QStringLiteral("Move to ..."))
                moveMenu = a->menu();
        }
        QVERIFY(copyMenu && moveMenu);
        // Each copy target is written as its text, with "(gray)" when disabled and "-" for a
        // separator; the list the row is in is grayed.
        const QStringList targets = [&] {
            QStringList out;
            for (QAction* a : copyMenu->actions())
                out << (a->isSeparator()
                            ? QStringLiteral("-")
                            : a->text() + (a->isEnabled() ? QString() : QStringLiteral("(gray)")));
            return out;
        }();
        QCOMPARE(targets, (QStringList{QStringLiteral("New category"), QStringLiteral("-"),
                                       QStringLiteral("Books(gray)"), QStringLiteral("Films")}));
        w.clearRows(1);
        // The copy keeps all five texts, including the comment and the one-space status, and the
        // lent value 100, while the source keeps both rows.
        QVERIFY(OtherWindow::trigger(copyMenu, QStringLiteral("Films")));
        QCOMPARE(w.list(1).rows().at(0).texts,
                 (std::vector<std::string>{"Dune", "ENG", "sf", "signed", " "}));
        QCOMPARE(w.list(1).rows().at(0).value, 100);
        QCOMPARE(w.list(0).rows().size(), 2u);

        // The menus built earlier are used again; row 0 is selected anew before moving.
        page->selectRow(0);
        QVERIFY(OtherWindow::trigger(moveMenu, QStringLiteral("Films")));
        QCOMPARE(w.titles(0), QStringList{QStringLiteral("Emma")});
        // The moved Dune lands after the copy, so Films holds two Dune rows and index 1 is the
        // moved one, still lent with its comment.
        QCOMPARE(w.titles(1), (QStringList{QStringLiteral("Dune"), QStringLiteral("Dune")}));
        QVERIFY(features::isLent(w.list(1).rows()[1]));
        QCOMPARE(w.list(1).rows()[1].texts[3], "signed");
        // The move rewrites the debtor item's list name to Films.
        QCOMPARE(w.t.catalog().debtors[0].items[0].listName, "Films");
        QCOMPARE(w.view().page(1)->entryModel()->rowCount(), 2);
    }

    void moveToNewCategoryCreatesTheListFirst()
    {
        OtherWindow w({"Books"});
        w.add(0, {"Dune", "", "", ""});
        w.view().page(0)->selectRow(0);
        w.questions.names = {QStringLiteral("Later")};
        // NewTarget asks for a name (Later here), creates that list as a second tab, then moves
        // the row into it.
        emit w.view().page(0)->moveRequested({0}, COtherListPage::NewTarget);
        QCOMPARE(w.view().tabCount(), 2);
        QCOMPARE(w.titles(1), QStringList{QStringLiteral("Dune")});
        QVERIFY(w.titles(0).isEmpty());
    }

    void removingTheFirstTabMakesTheNextCurrentAndAddGoesThere()
    {
        OtherWindow w({"Books", "Films", "Games"});
        w.view().setCurrentTab(0);
        // One true confirmation answers the Remove question; the log shows it as "confirm: "
        // followed by the question text.
        w.questions.confirmations = {true};
        w.click(Button::RemoveList);
        QCOMPARE(w.questions.asked.last(), QStringLiteral("confirm: Remove 'Books' ?"));
        QCOMPARE(w.view().tabCount(), 2);
        // Removing the first tab makes the next list, Films, current at index 0, and Add goes into
        // it.
        QCOMPARE(w.view().currentTab(), 0);
        w.questions.entries.push_back(EntryTexts{"Alien", "", "", ""});
        w.click(Button::AddEntry);
        QCOMPARE(w.titles(0), QStringList{QStringLiteral("Alien")});
        QCOMPARE(w.list(0).name(), "Films");

        w.view().setCurrentTab(1);
        w.questions.confirmations = {true};
        w.click(Button::RemoveList);
        // Removing tab 1 of two moves the current tab back to index 0.
        QCOMPARE(w.view().currentTab(), 0);
        w.questions.confirmations = {true};
        w.click(Button::RemoveList);
        QCOMPARE(w.view().tabCount(), 0);
        // With no list left, Remove and Add are disabled, New List stays enabled and the entry
        // count is hidden.
        QVERIFY(!w.view().button(Button::RemoveList)->isEnabled());
        QVERIFY(!w.view().button(Button::AddEntry)->isEnabled());
        QVERIFY(w.view().button(Button::NewList)->isEnabled());
        QVERIFY(!w.t.window->entryCountShown());
    }

    void deleteAndClearAsk()
    {
        OtherWindow w({"Books"});
        for (const char* title : {"A", "B", "C"})
            w.add(0, {title, "", "", ""});
        COtherListPage* page = w.view().page(0);
        // Rows 2 and 0 are selected in that order, yet the question lists A before C, following
        // row order.
        page->table()->selectionModel()->select(page->entryModel()->index(2, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        page->table()->selectionModel()->select(page->entryModel()->index(0, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        w.questions.confirmations = {true};
        page->table()->setFocus();
        // The Delete key on the focused table starts the deletion, with one question for both
        // rows.
        QTest::keyClick(page->table(), Qt::Key_Delete);
        QCOMPARE(w.questions.asked.last(), QStringLiteral("confirm: Delete \n\"A\"\n\"C\"\n ?"));
        QCOMPARE(w.titles(0), QStringList{QStringLiteral("B")});
        // No row stays selected after deleting, so Delete is disabled.
        QVERIFY(!w.view().button(Button::DeleteEntry)->isEnabled());

        w.questions.yesNo = {true};
        // clearRequested asks a yes/no question, answered by the queued true.
        emit page->clearRequested();
        QVERIFY(w.titles(0).isEmpty());
        const auto asked = w.questions.asked.size();
        emit page->clearRequested();
        QCOMPARE(w.questions.asked.size(), asked); // "Delete all ?" is not asked for an empty list
    }

    void modifyRenamesTheTitleInLentItems()
    {
        OtherWindow w({"Books"});
        w.add(0, {"Dune", "ENG", "sf", ""});
        // The debtor's item is in upper case, and the rename still reaches it.
        w.lend("DUNE", "Books");
        w.questions.entries.push_back(EntryTexts{"Dune Messiah", "ENG", "sf", "second"});
        emit w.view().page(0)->modifyRequested(0);
        // The editor is opened as a modification and is handed the stored title.
        QCOMPARE(w.questions.editorCalls.back().modify, true);
        QCOMPARE(w.questions.editorCalls.back().texts.title, "Dune");
        QCOMPARE(w.titles(0), QStringList{QStringLiteral("Dune Messiah")});
        QCOMPARE(w.t.catalog().debtors[0].items[0].title, "Dune Messiah");
    }

    void sortingByHeaderIsStoredAndSaved()
    {
        OtherWindow w({"Books"});
        for (const char* title : {"b", "C", "a"})
            w.add(0, {title, "", "", ""});
        QHeaderView* header = w.view().page(0)->table()->horizontalHeader();
        // The first header click sorts descending and the second ascending. The order ignores
        // case: by code point C would come before a and b, but here it ranks as c.
        emit header->sectionClicked(0);
        // titles reads the stored rows, so sorting reorders the catalog itself, not only the view.
        QCOMPARE(w.titles(0), (QStringList{QStringLiteral("C"), QStringLiteral("b"),
                                           QStringLiteral("a")})); // the first click sorts descending
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        emit header->sectionClicked(0);
        QCOMPARE(w.titles(0), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("C")}));
        QCOMPARE(w.view().page(0)->entryModel()->index(0, 0).data().toString(), QStringLiteral("a"));

        const QString path = w.t.path(QStringLiteral("sorted.sav"));
        // Save As takes its file name from the queued names; the reloaded third row being C shows
        // the sorted order was written.
        w.t.questions.fileNames.push_back(path);
        w.t.window->action(Command::SaveAs)->trigger();
        const auto saved = storage::CatalogFile::load(guitest::TestWindow::toPath(path));
        QCOMPARE(features::entryList(saved, 0).rows()[2].texts[0], "C");
    }

    void headerMenuHidesShowsAndRenamesColumns()
    {
        OtherWindow w({"Books"});
        w.add(0, {"A", "", "", ""});
        COtherListPage* page = w.view().page(0);
        // Built for column 2, Genre; its first item, for Title, is disabled so the title column
        // cannot be hidden.
        std::unique_ptr<QMenu> menu(page->buildHeaderMenu(2, nullptr));
        QVERIFY(!menu->actions().at(0)->isEnabled()); // Title stays
        // Triggering Genre hides the column and stores width 0 for it.
        QVERIFY(OtherWindow::trigger(menu.get(), QStringLiteral("Genre")));
        QVERIFY(page->table()->isColumnHidden(2));
        QCOMPARE(w.list(0).columns()[2].width, 0);

        w.questions.names = {QStringLiteral("Kind")};
        // Change name renames the column the menu was built for, taking the queued name.
        QVERIFY(OtherWindow::trigger(menu.get(), QStringLiteral("Change name")));
        QCOMPARE(page->entryModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Kind"));

        // Built with -1, the menu has no column of its own but still offers Show all columns,
        // which gives the hidden column width 80 again.
        menu.reset(page->buildHeaderMenu(-1, nullptr));
        QVERIFY(OtherWindow::trigger(menu.get(), QStringLiteral("Show all columns")));
        QVERIFY(!page->table()->isColumnHidden(2));
        QCOMPARE(w.list(0).columns()[2].width, 80);
    }

    void hoverCardAndLentMark()
    {
        OtherWindow w({"Books"});
        // The comment holds a backslash and an n, two characters, which the hover card shows as a
        // line break.
        w.add(0, {"Dune", "ENG", "sf", "first\\nsigned"});
        w.markLent(0, 0, false);
        COtherListPage* page = w.view().page(0);
        QCOMPARE(page->hoverText(0),
                 QStringLiteral("Description :\nTitle : Dune\nLanguage : ENG\nGenre : sf\n"
                                "Comments :\nfirst\nsigned"));
        // LentRole on the Status column reports the mark set by markLent, even without status
        // text.
        QCOMPARE(page->entryModel()->index(0, 4).data(views::EntryListModel::LentRole).toBool(), true);
        std::unique_ptr<QMenu> menu(page->buildListMenu(nullptr));
        // The window connects lending and the spreadsheet exchange.
        for (QAction* a : menu->actions()) {
            if (a->text() == QStringLiteral("Add to debtor") ||
                a->text() == QStringLiteral("Import data from Excel"))
                QVERIFY(a->isEnabled());
        }
    }

    // Widths the user drags stay through later changes and are saved; a new
    // list shows every column, the lent mark's included.
    void draggedWidthsStayAndAreSavedAndNewListsShowEveryColumn()
    {
        OtherWindow w;
        // A wide window leaves room, so all five columns of a new list must end inside the
        // viewport.
        w.t.window->resize(1200, 700);
        w.t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.t.window.get()));
        w.questions.names = {QStringLiteral("Books")};
        w.click(Button::NewList);
        w.add(0, {"Dune", "ENG", "sf", "first edition"});
        QTableView* table = w.view().page(0)->table();
        QHeaderView* header = table->horizontalHeader();
        QCOMPARE(header->count(), 5);
        // On failure the message gives the last column's start, its width and the viewport width.
        QVERIFY2(header->sectionViewportPosition(4) + header->sectionSize(4) <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 > %3")
                                .arg(header->sectionViewportPosition(4))
                                .arg(header->sectionSize(4))
                                .arg(table->viewport()->width())));

        header->resizeSection(0, 230); // what a drag of the column's edge does
        // The new width is written to the stored list at once.
        QCOMPARE(w.list(0).columns()[0].width, 230);
        w.add(0, {"Solaris", "ENG", "sf", ""}); // the page is laid out anew
        // Adding a row lays the page out again, and the dragged width must survive that.
        QCOMPARE(header->sectionSize(0), 230);
        QVERIFY(w.t.document().changed());

        const QString path = w.t.path(QStringLiteral("widths.sav"));
        w.t.questions.fileNames.push_back(path);
        w.t.window->action(Command::SaveAs)->trigger();
        const auto saved = storage::CatalogFile::load(guitest::TestWindow::toPath(path));
        QCOMPARE(features::entryList(saved, 0).columns()[0].width, 230);
    }

    // The card stays its time when the mouse rests on the row, though the
    // table then asks for a tool tip of its own.
    void hoverCardOutlastsTheTablesToolTip()
    {
        OtherWindow w({"Books"});
        w.add(0, {"Dune", "ENG", "sf", ""});
        w.t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.t.window.get()));
        COtherListPage* page = w.view().page(0);
        QTableView* table = page->table();
        const QModelIndex cell = page->entryModel()->index(0, 0);
        const QPoint at = table->visualRect(cell).center();
        // entered, as a mouse moving onto the cell emits it, shows the card as a tool tip.
        emit table->entered(cell);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), page->hoverText(0));
        // A ToolTip help event at the same spot is what the table receives when the mouse rests; a
        // second later the card must still show its own text.
        QHelpEvent rest(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &rest);
        QTest::qWait(1000);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), page->hoverText(0));
        // Hiding the tip keeps it from leaking into later tests.
        QToolTip::hideText();
    }

    // Through the real editor: the entry changed is not its own duplicate,
    // and a stored double quote in a title left alone stays.
    void modifyShowsOtherDuplicatesOnlyAndKeepsAStoredQuote()
    {
        OtherWindow w({"Books", "Films"});
        w.add(0, {"Dune", "ENG", "sf", ""});
        w.add(1, {"Dune", "ENG", "film", ""});
        // Both lists get a Dune row, then the stored titles are rewritten so one holds a double
        // quote and the Films one adds " Edition" after it.
        const std::string quoted = "Dune \"Deluxe\"";
        w.t.document().changeEntryLists([&](model::OtherCollection& other) {
            other.lists[0].rows()[0].texts[0] = quoted;
            other.lists[1].rows()[0].texts[0] = quoted + " Edition";
        });
        COtherCategoryView* view = w.t.window->otherView();
        view->refreshList(0);
        // With no script the real CEntryDlg opens modally; otherView() is read directly because
        // view() would install the script again.
        w.t.window->entries().setQuestions(nullptr); // the real editor
        QStringList duplicates;
        // The zero-delay timer fires inside the dialog's modal loop. There it reads the duplicates
        // as title|list name, sets the comment and confirms.
        QTimer::singleShot(0, this, [&] {
            auto* editor = qobject_cast<views::CEntryDlg*>(QApplication::activeModalWidget());
            QVERIFY(editor != nullptr);
            const auto* found = editor->duplicates();
            for (int row = 0; row < found->rowCount(); ++row)
                duplicates << found->title(row) + QLatin1Char('|') + found->index(row, 1).data().toString();
            editor->commentsEdit()->setText(QStringLiteral("boxed"));
            editor->confirmButton()->click();
        });
        emit view->page(0)->modifyRequested(0);
        // Only the Films row is listed, not the row being edited.
        QCOMPARE(duplicates, QStringList{QStringLiteral("Dune \"Deluxe\" Edition|Films")});
        // The title field was left alone, so its stored quote is kept while the comment changes.
        QCOMPARE(w.list(0).rows()[0].texts[0], quoted);
        QCOMPARE(w.list(0).rows()[0].texts[3], "boxed");
    }

    void savedListsReadBackThroughTheCommandLine()
    {
        OtherWindow w({"Books", "Films"});
        w.add(0, {"Dune", "ENG", "sf", "signed"});
        w.add(1, {"Alien", "ENG", "horror", ""});
        const QString path = w.t.path(QStringLiteral("lists.sav"));
        w.t.questions.fileNames.push_back(path);
        w.t.window->action(Command::SaveAs)->trigger();

        // A No answer is queued ahead of reopening the saved file; the reopened page shows the
        // comment in column 3.
        w.t.questions.answers.push_back(app::Answer::No);
        w.t.questions.fileNames.push_back(path);
        w.t.window->action(Command::OpenCatalog)->trigger();
        QCOMPARE(w.view().tabCount(), 2);
        QCOMPARE(w.view().page(0)->entryModel()->index(0, 3).data().toString(), QStringLiteral("signed"));

        QProcess cli;
        // QB_CLI_PATH names the command line program; dump prints JSON, which is parsed and
        // written out compact so the checks do not depend on spacing.
        cli.start(QStringLiteral(QB_CLI_PATH), {QStringLiteral("dump"), path});
        QVERIFY(cli.waitForFinished(60000));
        const QJsonObject dump = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
        const QString text = QString::fromUtf8(QJsonDocument(dump).toJson(QJsonDocument::Compact));
        QVERIFY2(text.contains(QStringLiteral("\"Books\"")) && text.contains(QStringLiteral("\"Dune\"")) &&
                     text.contains(QStringLiteral("\"signed\"")) &&
                     text.contains(QStringLiteral("\"Alien\"")),
                 qPrintable(text.left(400)));

        cli.start(QStringLiteral(QB_CLI_PATH), {QStringLiteral("entries"), path});
        QVERIFY(cli.waitForFinished(60000));
        // entries prints each list name on its own line, then each row with tabs between fields;
        // Alien's empty comment leaves an empty field between two tabs.
        QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()),
                 QStringLiteral("Books\nDune\tENG\tsf\tsigned\t0\nFilms\nAlien\tENG\thorror\t\t0\n"));
    }

    void listsOfAnotherWriterOpenShowAndSaveWithOnlyTheLoadAdjustments()
    {
        OtherWindow w;
        model::Catalog written = model::Catalog::createDefault();
        model::EntryList old("Old");
        // The list is written as another writer has it: three columns with Genre at width 0, rows
        // with three texts, and values 100 and 7.
        old.insertColumn(0, {0, 140, "Title", false});
        old.insertColumn(1, {0, 90, "Language", false});
        old.insertColumn(2, {0, 0, "Genre", false}); // hidden by its writer
        auto& lent = old.appendRow();
        lent.texts = {"Dune", "ENG", "sf"};
        lent.value = 100;
        auto& odd = old.appendRow();
        odd.texts = {"Emma", "ENG", "novel"};
        odd.value = 7;
        written.other().lists.push_back(old);
        const QString path = w.t.path(QStringLiteral("other-writer.sav"));
        storage::CatalogFile::save(written, guitest::TestWindow::toPath(path));

        w.t.questions.answers.push_back(app::Answer::No);
        w.t.questions.fileNames.push_back(path);
        w.t.window->action(Command::OpenCatalog)->trigger();
        // The last category is shown again, since opening a catalog rebuilds the views.
        w.t.window->showCategory(static_cast<int>(w.t.catalog().categories().size()) - 1);
        COtherListPage* page = w.view().page(0);
        QVERIFY(page != nullptr);
        // Opening adds the adjustments: five columns, Genre still hidden, the row with 100 lent
        // and the row with 7 not.
        QCOMPARE(page->entryModel()->columnCount(), 5);
        QVERIFY(page->table()->isColumnHidden(2));
        QVERIFY(page->entryModel()->index(0, 4).data(views::EntryListModel::LentRole).toBool());
        QVERIFY(!page->entryModel()->index(1, 4).data(views::EntryListModel::LentRole).toBool());

        w.t.questions.fileNames.push_back(path);
        w.t.window->action(Command::SaveAs)->trigger();
        // Loading with applyListAdjustments off reads back exactly what Save As wrote.
        storage::LoadOptions raw;
        raw.applyListAdjustments = false;
        const auto saved = storage::CatalogFile::load(guitest::TestWindow::toPath(path), raw);
        const model::EntryList& back = features::entryList(saved, 0);
        // The file now holds the two added columns at widths 80 and 40 with Genre still 0. The
        // lent row is padded with an empty comment and a one-space status, and the value 7 is
        // written as 0.
        QCOMPARE(back.columns().size(), 5u);
        QCOMPARE(back.columns()[2].width, 0);
        QCOMPARE(back.columns()[3].width, 80);
        QCOMPARE(back.columns()[4].width, 40);
        QCOMPARE(back.rows()[0].texts, (std::vector<std::string>{"Dune", "ENG", "sf", "", " "}));
        QCOMPARE(back.rows()[0].value, 100);
        QCOMPARE(back.rows()[1].value, 0);
    }

    // Pictures for the README, taken only when QB_SCREENSHOT_DIR names a
    // folder (scripts/screenshot-lists runs this under a real X server).
    void pictures()
    {
        const QString folder = qEnvironmentVariable("QB_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("QB_SCREENSHOT_DIR is not set");
        OtherWindow w({"Books", "Films", "Games"});
        // One title and its comment are given as UTF-8 bytes.
        const std::vector<EntryTexts> books = {
            {"The Lord of the Rings", "ENG", "fantasy", "three volumes, boxed"},
            {"Dune", "ENG", "sf", "first edition"},
            {"Krieg und Frieden", "GER", "novel", ""},
            {"\xd0\x92\xd0\xbe\xd0\xb9\xd0\xbd\xd0\xb0 \xd0\xb8 \xd0\xbc\xd0\xb8\xd1\x80", "RUS", "novel",
             "4 \xd1\x82\xd0\xbe\xd0\xbc\xd0\xb0"},
            {"The Hobbit", "ENG", "fantasy", ""},
            {"Ringworld", "ENG", "sf", "signed"}};
        for (const auto& entry : books)
            w.add(0, entry);
        w.add(1, {"Lord of War", "ENG", "action", "DVD"});
        // Row 1, Dune, is marked lent with status text and lent to a debtor, then the page is
        // refreshed to show it.
        w.markLent(0, 1, true);
        w.lend("Dune", "Books");
        w.view().refreshList(0);
        w.view().setCurrentTab(0);
        w.t.window->resize(1000, 560);
        w.t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.t.window.get()));
        // The short wait lets painting finish before the grab.
        QTest::qWait(300);
        QVERIFY(w.t.window->grab().save(folder + QStringLiteral("/other-list.png")));

        QTemporaryDir dir;
        // The editor stands alone on the catalog, with genres read from a settings file in a fresh
        // temporary folder.
        views::CEntryDlg editor(
            w.t.catalog(),
            features::EntryGenres(
                settings::SettingsStore(dir.filePath(QStringLiteral("s.ini")).toStdString()), 0));
        editor.show();
        // The title is typed one character at a time so each change is handled as typing would.
        for (const QChar c : QStringLiteral("lord"))
            editor.titleEdit()->insert(QString(c));
        editor.languageBox()->setCurrentText(QStringLiteral("ENG"));
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::qWait(300);
        QVERIFY(editor.grab().save(folder + QStringLiteral("/entry-editor.png")));
    }
};

QB_GUI_TEST(OtherCategoryTest)
#include "OtherCategoryTest.moc"
