/*
 * Tests spreadsheet export and import of catalog lists through app::SpreadsheetCommands, with file
 * names, overwrite answers and format offers taken in order from queues in
 * ScriptedSpreadsheetQuestions. catalogWithList adds a "Books" list of two rows to a default
 * catalog, one marked lent with a multi-line comment and a one-space status. The tests round-trip
 * that list, keep or replace an existing file, feed damaged and narrow files, swap an .xls name
 * for .xlsx and check where dialogs start. The last test drives the same commands from the list
 * view's signals in a full window, checking the document's change flag and that undo takes back
 * the import in one step.
 */
#include "app/spreadsheets/SpreadsheetCommands.h"

#include "GuiTest.h"
#include "ScriptedSpreadsheetQuestions.h"
#include "TestWindow.h"
#include "app/Commands.h"
#include "document/CatalogDocument.h"
#include "features/spreadsheets/SpreadsheetExchange.h"
#include "views/COtherCategoryView.h"
#include "views/COtherListPage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace qb;

namespace {

model::Catalog catalogWithList()
{
    model::Catalog catalog = model::Catalog::createDefault();
    model::EntryList list("Books");
    for (const char* h : {"Title", "Language", "Genre", "Comments", "Status"})
        list.insertColumn(9, {0, 80, h});
    // The status cell is a single space; after export and import it comes back as an empty string
    // (see rows[2] in the first test).
    list.appendRow().texts = {"Zed", "ENG", "Book", "long\ncomment", " "};
    // This row is marked lent, yet the imported copy has value 0, so the lent mark does not travel
    // through the file.
    list.rows().back().value = model::EntryList::LentValue;
    list.appendRow().texts = {"Äpfel", "GER", "Koch", "", ""};
    catalog.other().lists.push_back(list);
    return catalog;
}

// An unopenable file yields an empty array, so a missing file compares unequal instead of stopping
// the test.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SpreadsheetCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void exportThenImportAppendsSortedNotLent()
    {
        QTemporaryDir dir;
        model::Catalog catalog = catalogWithList();
        guitest::ScriptedSpreadsheetQuestions questions;
        std::vector<std::size_t> changed;
        // The callback collects the index of every list the commands report as changed.
        app::SpreadsheetCommands commands(catalog, questions, [&](std::size_t i) { changed.push_back(i); });
        // With a catalog file set, the file dialog starts in its folder: startFolders[0] must
        // equal dir.path().
        commands.setCatalogFile(dir.filePath(QStringLiteral("books.sav")).toStdString());

        const QString path = dir.filePath(QStringLiteral("books.xlsx"));
        questions.fileNames.push_back(path);
        QString status;
        commands.setStatusMessage([&](const QString& text) { status = text; });
        QVERIFY(commands.exportList(0));
        QCOMPARE(questions.startFolders.value(0), dir.path());
        QVERIFY(QFile::exists(path));
        // What was written and where, with the folder to open.
        QCOMPARE(status, QStringLiteral("Rows written to %1: 2").arg(path));
        // The scripted notice joins the status text and the folder to open with '|'.
        QCOMPARE(questions.notices, QStringList{status + QLatin1Char('|') + dir.path()});

        questions.fileNames.push_back(path);
        // Two rows read and appended to the two already there, giving four rows and one change
        // report for list 0.
        QCOMPARE(commands.importList(0), std::optional<std::size_t>(2));
        QCOMPARE(status, QStringLiteral("Rows read from %1: 2").arg(path));
        QCOMPARE(changed, std::vector<std::size_t>{0});
        const auto& rows = catalog.other().lists[0].rows();
        QCOMPARE(rows.size(), std::size_t(4));
        // Folded titles in code point order: "zed" before "äpfel".
        QCOMPARE(rows[2].texts, (std::vector<std::string>{"Zed", "ENG", "Book", "long\ncomment", ""}));
        // Value 0 here while the source row was lent.
        QCOMPARE(rows[2].value, 0);
        QCOMPARE(rows[3].texts, (std::vector<std::string>{"Äpfel", "GER", "Koch", "", ""}));
        QVERIFY(questions.errors.isEmpty());
    }

    void existingFileIsKeptUnlessReplacementIsConfirmed()
    {
        QTemporaryDir dir;
        model::Catalog catalog = catalogWithList();
        guitest::ScriptedSpreadsheetQuestions questions;
        app::SpreadsheetCommands commands(catalog, questions);
        const QString path = dir.filePath(QStringLiteral("books.ods"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
        file.close();

        questions.fileNames.push_back(path);
        // A refused replacement leaves the old bytes in place and the export reports false.
        questions.overwrites.push_back(false);
        QVERIFY(!commands.exportList(0));
        QCOMPARE(contents(path), QByteArray("earlier"));

        questions.fileNames.push_back(path);
        questions.overwrites.push_back(true);
        QVERIFY(commands.exportList(0));
        // "PK" is the zip signature that both .ods and .xlsx files start with.
        QVERIFY(contents(path).startsWith("PK"));
        // The replace question is asked for both attempts, refused and confirmed alike.
        QCOMPARE(questions.asked.filter(QStringLiteral("overwrite")).size(), 2);

        questions.fileNames.push_back(std::nullopt); // cancelled
        QVERIFY(!commands.exportList(0));
    }

    void importErrorsSayWhatIsWrongAndChangeNothing()
    {
        QTemporaryDir dir;
        model::Catalog catalog = catalogWithList();
        const auto before = catalog.other().lists[0].rows();
        guitest::ScriptedSpreadsheetQuestions questions;
        std::vector<std::size_t> changed;
        app::SpreadsheetCommands commands(catalog, questions, [&](std::size_t i) { changed.push_back(i); });
        // Returns an empty name when the file cannot be created, so a failed write shows up as a
        // failed import.
        const auto write = [&](const char* name, const QByteArray& text) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            if (!file.open(QIODevice::WriteOnly))
                return QString();
            file.write(text);
            return file.fileName();
        };
        questions.fileNames.push_back(
            write("cut.csv", "Title,Language,Genre,Comments\nb,,,\na,,,\nc,\"open"));
        // A failed read still returns a count (0); an empty optional is what the import gives when
        // no file was picked.
        QCOMPARE(commands.importList(0), std::optional<std::size_t>(0));
        QVERIFY(questions.errors.value(0).startsWith(QStringLiteral("Database error: the file is damaged")));

        // Has Title, Language and Genre but lacks the Comments column the list needs.
        questions.fileNames.push_back(write("narrow.csv", "Title,Language,Genre\nx,,\n"));
        QCOMPARE(commands.importList(0), std::optional<std::size_t>(0));
        QVERIFY(questions.errors.value(1).startsWith(
            QStringLiteral("Database error: the sheet \"data_table\" has no column \"Comments\"")));

        questions.fileNames.push_back(write("other.xlsx", "not a workbook"));
        // Only the error text and the untouched rows are checked for this case.
        commands.importList(0);
        QVERIFY(questions.errors.value(2).startsWith(QStringLiteral("Database error: the file is damaged")));
        // After three failed imports the rows equal the copy taken at the start and no list was
        // reported as changed.
        QVERIFY(catalog.other().lists[0].rows() == before);
        QVERIFY(changed.empty());
    }

    void anXlsNameIsOfferedAsXlsx()
    {
        QTemporaryDir dir;
        model::Catalog catalog = catalogWithList();
        guitest::ScriptedSpreadsheetQuestions questions;
        app::SpreadsheetCommands commands(catalog, questions);
        const QString xls = dir.filePath(QStringLiteral("books.xls"));
        const QString xlsx = dir.filePath(QStringLiteral("books.xlsx"));
        questions.fileNames.push_back(xls);
        // Declining the .xlsx offer ends the export with neither file written.
        questions.xlsxOffers.push_back(false);
        QVERIFY(!commands.exportList(0));
        QVERIFY(!QFile::exists(xls) && !QFile::exists(xlsx));

        questions.fileNames.push_back(xls);
        questions.xlsxOffers.push_back(true);
        QVERIFY(commands.exportList(0));
        QVERIFY(!QFile::exists(xls));
        QVERIFY(contents(xlsx).startsWith("PK"));
        // The offer names the .xls path and is asked on both attempts.
        QCOMPARE(questions.asked.filter(QStringLiteral("xlsx instead: ") + xls).size(), 2);
        QVERIFY(questions.errors.isEmpty());
    }

    void dialogsStartInDocumentsForANewCatalog()
    {
        model::Catalog catalog = catalogWithList();
        guitest::ScriptedSpreadsheetQuestions questions;
        app::SpreadsheetCommands commands(catalog, questions);
        // No catalog file is set and no file name is queued, so the import yields no value.
        QVERIFY(!commands.importList(0));
        // The start folder must still be an existing folder, and the one offered must not lie
        // under a /bin path.
        QVERIFY(!commands.startFolder().isEmpty());
        QVERIFY(QDir(commands.startFolder()).exists());
        QVERIFY(!questions.startFolders.value(0).contains(QStringLiteral("/bin")));
    }

    void theListMenuExportsAndImportsThroughTheDocument()
    {
        guitest::TestWindow t;
        t.document().newCatalog(catalogWithList());
        guitest::ScriptedSpreadsheetQuestions questions;
        t.window->spreadsheets().setQuestions(&questions);
        // The last category is shown so that otherView returns the lists view.
        t.window->showCategory(static_cast<int>(t.catalog().categories().size()) - 1);
        views::COtherCategoryView* view = t.window->otherView();
        QVERIFY(view != nullptr);

        const QString path = t.path(QStringLiteral("list.csv"));
        questions.fileNames.push_back(path);
        // The signals carry list index 0, as the view would send them.
        emit view->exportExcelRequested(0);
        QVERIFY(QFile::exists(path));
        // Export leaves the document unchanged; only the import below marks it changed.
        QVERIFY(!t.document().changed());

        questions.fileNames.push_back(path);
        emit view->importExcelRequested(0);
        QCOMPARE(t.catalog().other().lists[0].rows().size(), std::size_t(4));
        QCOMPARE(view->page(0)->table()->model()->rowCount(), 4); // the view follows the document
        QVERIFY(t.document().changed());
        QVERIFY(questions.errors.isEmpty());
        QCOMPARE(t.window->statusText(), QStringLiteral("Rows read from %1: 2").arg(path));
        // One notice per command: the export and the import.
        QCOMPARE(questions.notices.size(), 2);

        // The import is taken back whole with Ctrl+Z.
        QAction* undo = t.window->action(app::Command::Undo);
        // The undo text names the import, and one trigger brings back two rows and leaves nothing
        // more to undo.
        QCOMPARE(undo->text(), QStringLiteral("&Undo Import"));
        undo->trigger();
        QCOMPARE(t.catalog().other().lists[0].rows().size(), std::size_t(2));
        QCOMPARE(t.window->otherView()->page(0)->table()->model()->rowCount(), 2);
        QVERIFY(!t.document().canUndo());
    }
};

QB_GUI_TEST(SpreadsheetCommandsTest)
#include "SpreadsheetCommandsTest.moc"
