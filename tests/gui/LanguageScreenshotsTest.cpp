/*
 * Saves PNG pictures for the help pages and the README in one interface language. The pictures
 * cover the main window on a disc, the search dialog and its results, an Other list, the debtor
 * dialog, the options sheet and the help window. initTestCase reads the target folder and the
 * language from environment variables and skips the whole class when no folder is set. It then
 * installs the translation, and cleanupTestCase sets English back. Each picture builds its own
 * PictureWindow or dialog over a sample catalog whose texts come from SampleTexts for that
 * language. save then shows the widget, waits, and grabs it into the folder.
 */
#include "GuiTest.h"
#include "ScriptedDebtorQuestions.h"
#include "ScriptedQuestions.h"
#include "ScriptedSearchQuestions.h"
#include "app/AppEnvironment.h"
#include "app/CMainDlg.h"
#include "app/lending/CAddDebtorDlg.h"
#include "app/search/CSearchDlg.h"
#include "app/search/CSearchResultSheet.h"
#include "app/search/SearchCommands.h"
#include "app/settings/COptionsSheet.h"
#include "app/settings/Language.h"
#include "document/CatalogDocument.h"
#include "help/HelpWindow.h"
#include "platform/FakeDriveService.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"
#include "views/COtherCategoryView.h"
#include "views/DiscTreeView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <array>

using namespace qb;

namespace {

std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

// The language named by QB_SCREENSHOT_LANG (en, ru, de); English otherwise.
int pictureLanguage()
{
    // Any other value, an unset variable among them, gives English.
    const QString code = qEnvironmentVariable("QB_SCREENSHOT_LANG");
    if (code == QStringLiteral("ru"))
        return app::Russian;
    if (code == QStringLiteral("de"))
        return app::German;
    return app::English;
}

// The compiled help beside the program built with the tests.
QString builtHelp(int language)
{
    // Any language other than Russian or German uses the "en" folder.
    const char* code = language == app::Russian ? "ru" : language == app::German ? "de" : "en";
    return QFileInfo(QStringLiteral(QB_GUI_PATH)).absolutePath() + QStringLiteral("/help/") +
           QString::fromLatin1(code) + QStringLiteral("/quillerbrooke.qch");
}

// The catalog's own texts in the language of the pictures (the three
// default category names stay English in every language).
struct SampleTexts
{
    // Each field holds a UTF-8 byte string that the catalog model and the dialogs take as is.
    // QString::fromUtf8 is used only where a QString is needed.
    const char* other;
    const char* books;
    const char* films;
    const char* tools;
    const char* games;
    const char* toolsComment;
    const char* fileComment;
    const char* fantasy;
    const char* sf;
    const char* novel;
    const char* drama;
    const char* paperback;
    const char* firstEdition;
    const char* debtor;
    const char* debtorInfo;
};

const SampleTexts& sampleTexts(int language)
{
    // The three tables are function-local statics, so the reference returned below stays valid for
    // the whole run.
    static const SampleTexts english{"Other",
                                     "Books",
                                     "Films",
                                     "Office 1",
                                     "Games 1",
                                     "Office tools and network utilities, bought in May",
                                     "Read this before installing",
                                     "fantasy",
                                     "sf",
                                     "novel",
                                     "drama",
                                     "paperback",
                                     "first edition",
                                     "Anna Schmidt",
                                     "Returns books on Fridays"};
    static const SampleTexts russian{
        "\xd0\x94\xd1\x80\xd1\x83\xd0\xb3\xd0\xbe\xd0\xb5",
        "\xd0\x9a\xd0\xbd\xd0\xb8\xd0\xb3\xd0\xb8",
        "\xd0\xa4\xd0\xb8\xd0\xbb\xd1\x8c\xd0\xbc\xd1\x8b",
        "\xd0\x9e\xd1\x84\xd0\xb8\xd1\x81 1",
        "\xd0\x98\xd0\xb3\xd1\x80\xd1\x8b 1",
        "\xd0\x9e\xd1\x84\xd0\xb8\xd1\x81\xd0\xbd\xd1\x8b\xd0\xb5 "
        "\xd0\xbf\xd1\x80\xd0\xbe\xd0\xb3\xd1\x80\xd0\xb0\xd0\xbc\xd0\xbc\xd1\x8b \xd0\xb8 "
        "\xd1\x81\xd0\xb5\xd1\x82\xd0\xb5\xd0\xb2\xd1\x8b\xd0\xb5 "
        "\xd1\x83\xd1\x82\xd0\xb8\xd0\xbb\xd0\xb8\xd1\x82\xd1\x8b, "
        "\xd0\xba\xd1\x83\xd0\xbf\xd0\xbb\xd0\xb5\xd0\xbd \xd0\xb2 \xd0\xbc\xd0\xb0\xd0\xb5",
        "\xd0\x9f\xd1\x80\xd0\xbe\xd1\x87\xd0\xb8\xd1\x82\xd0\xb0\xd1\x82\xd1\x8c "
        "\xd0\xbf\xd0\xb5\xd1\x80\xd0\xb5\xd0\xb4 "
        "\xd1\x83\xd1\x81\xd1\x82\xd0\xb0\xd0\xbd\xd0\xbe\xd0\xb2\xd0\xba\xd0\xbe\xd0\xb9",
        "\xd1\x84\xd1\x8d\xd0\xbd\xd1\x82\xd0\xb5\xd0\xb7\xd0\xb8",
        "\xd1\x84\xd0\xb0\xd0\xbd\xd1\x82\xd0\xb0\xd1\x81\xd1\x82\xd0\xb8\xd0\xba\xd0\xb0",
        "\xd1\x80\xd0\xbe\xd0\xbc\xd0\xb0\xd0\xbd",
        "\xd0\xb4\xd1\x80\xd0\xb0\xd0\xbc\xd0\xb0",
        "\xd0\xbc\xd1\x8f\xd0\xb3\xd0\xba\xd0\xb0\xd1\x8f "
        "\xd0\xbe\xd0\xb1\xd0\xbb\xd0\xbe\xd0\xb6\xd0\xba\xd0\xb0",
        "\xd0\xbf\xd0\xb5\xd1\x80\xd0\xb2\xd0\xbe\xd0\xb5 "
        "\xd0\xb8\xd0\xb7\xd0\xb4\xd0\xb0\xd0\xbd\xd0\xb8\xd0\xb5",
        "\xd0\x90\xd0\xbd\xd0\xbd\xd0\xb0 \xd0\xa1\xd0\xbc\xd0\xb8\xd1\x80\xd0\xbd\xd0\xbe\xd0\xb2\xd0\xb0",
        "\xd0\x92\xd0\xbe\xd0\xb7\xd0\xb2\xd1\x80\xd0\xb0\xd1\x89\xd0\xb0\xd0\xb5\xd1\x82 "
        "\xd0\xba\xd0\xbd\xd0\xb8\xd0\xb3\xd0\xb8 \xd0\xbf\xd0\xbe "
        "\xd0\xbf\xd1\x8f\xd1\x82\xd0\xbd\xd0\xb8\xd1\x86\xd0\xb0\xd0\xbc"};
    static const SampleTexts german{"Sonstiges",
                                    "B\xc3\xbc"
                                    "cher",
                                    "Filme",
                                    "B\xc3\xbcro 1",
                                    "Spiele 1",
                                    "B\xc3\xbcroprogramme und Netzwerkwerkzeuge, gekauft im Mai",
                                    "Vor der Installation lesen",
                                    "Fantasy",
                                    "Science-Fiction",
                                    "Roman",
                                    "Drama",
                                    "Taschenbuch",
                                    "Erstausgabe",
                                    "Anna Schmidt",
                                    "Bringt B\xc3\xbc"
                                    "cher freitags zur\xc3\xbc"
                                    "ck"};
    // An unknown language falls back to the English table.
    return language == app::Russian ? russian : language == app::German ? german : english;
}

void addEntryList(model::Catalog& catalog, const char* name,
                  std::initializer_list<std::array<const char*, 4>> rows,
                  std::initializer_list<int> lent = {})
{
    // Each list gets the same five columns with fixed widths, then one row per entry in rows.
    model::EntryList list(name);
    // The headers a list made in the window gets: the entry commands' texts.
    const std::array<std::pair<const char*, int>, 5> columns = {
        {{"Title", 170}, {"Language", 90}, {"Genre", 120}, {"Comments", 150}, {"Status", 90}}};
    for (const auto& [header, width] : columns) {
        // Translated in the entry commands' context, so the headers match those of a list made in
        // the window in the current interface language.
        const QString shown = QCoreApplication::translate("qb::app::EntryCommands", header);
        list.insertColumn(99, {0, width, shown.toUtf8().toStdString(), false});
    }
    for (const auto& texts : rows)
        list.appendRow().texts = {texts[0], texts[1], texts[2], texts[3], ""};
    for (const int row : lent)
        list.rows()[static_cast<std::size_t>(row)].value = 100;
    catalog.other().lists.push_back(std::move(list));
}

// A small catalog for the pictures: two disc collections with folder trees
// and comments, and an "Other" category with two lists. The key "star"
// finds files, folders and entries.
model::Catalog sampleCatalog(const SampleTexts& text)
{
    using model::DiscTree;
    // Categories end up as Software, Music, then Other. The tests reach them as 0 and 2, and the
    // search dialog is given their names in that order.
    model::Catalog catalog;
    catalog.addDiscCollection("Software");
    catalog.addDiscCollection("Music");
    catalog.addOther(text.other);

    model::Disc tools;
    tools.setName(text.tools);
    tools.comment = text.toolsComment;
    auto& t = tools.tree;
    // Every name containing "star" below is a hit for the search picture's key, whether a file, a
    // folder or an entry.
    const auto archives = t.append(DiscTree::None, "Archives", 1, 1);
    t.append(archives, "startup-kit.rar", 3, 3);
    t.append(archives, "tools.zip", 3, 3);
    const auto docs = t.append(DiscTree::None, "Docs", 1, 1);
    t.append(docs, "manual.pdf", 3, 3);
    t.append(docs, "readme.txt", 3, 3);
    const auto setup = t.append(DiscTree::None, "Setup", 1, 1);
    t.append(setup, "setup.exe", 3, 3);
    t.append(setup, "star-office.cab", 3, 3);
    t.append(DiscTree::None, "autorun.inf", 3, 3);
    t.append(DiscTree::None, "starter.nfo", 3, 3);
    t.finish();
    // Counting appended nodes from zero, node 5 is readme.txt. mainWindowWithADisc selects that
    // node so its comment shows.
    tools.fileComments.push_back({1, 5, text.fileComment});
    catalog.collection(0).discs.push_back(std::move(tools));

    model::Disc games;
    games.setName(text.games);
    const auto ship = games.tree.append(DiscTree::None, "Starship", 1, 1);
    games.tree.append(ship, "starship.exe", 3, 3);
    games.tree.finish();
    catalog.collection(0).discs.push_back(std::move(games));

    model::Disc jazz;
    // This disc name stays the same in every language; debtorDialog lists it under "Music".
    jazz.setName("Jazz 1");
    jazz.tree.append(DiscTree::None, "Blue in Green.mp3", 3, 3);
    jazz.tree.append(DiscTree::None, "Stardust.mp3", 3, 3);
    jazz.tree.finish();
    catalog.collection(1).discs.push_back(std::move(jazz));

    addEntryList(catalog, text.books,
                 {{"Stardust", "ENG", text.fantasy, text.paperback},
                  {"Dune", "ENG", text.sf, text.firstEdition},
                  {"Krieg und Frieden", "GER", text.novel, ""},
                  {"\xd0\x92\xd0\xbe\xd0\xb9\xd0\xbd\xd0\xb0 \xd0\xb8 \xd0\xbc\xd0\xb8\xd1\x80", "RUS",
                   text.novel, ""},
                  {"The Hobbit", "ENG", text.fantasy, ""}},
                 {1});
    // The debtor borrowed Dune from the Books list, the same row that addEntryList marked with
    // lent index 1.
    model::DebtorRecord anna;
    anna.name = text.debtor;
    anna.items = {{"Dune", text.books}};
    catalog.debtors.push_back(anna);
    addEntryList(catalog, text.films,
                 {{"Star Wars", "ENG", text.sf, "DVD"}, {"Metropolis", "GER", text.drama, ""}});
    return catalog;
}

// A main window in the language of the pictures, on throwaway folders.
struct PictureWindow
{
    // Members start in declaration order, so dir, questions and drives already exist when
    // environment takes paths from dir and pointers to the other two. Moving environment above
    // them would break that.
    explicit PictureWindow(int language)
        : environment{platform::ProgramFolders(toPath(dir.filePath(QStringLiteral("data/quillerbrooke"))),
                                               toPath(dir.filePath(QStringLiteral("run")))),
                      toPath(dir.filePath(QStringLiteral("config/quillerbrooke.ini"))), &questions, &drives}
    {
        // The folders must exist before the window is built on them.
        environment.folders.create();
        window = std::make_unique<app::CMainDlg>(environment, language);
        // Replaces the window's document with the sample catalog in the picture language.
        window->document().newCatalog(sampleCatalog(sampleTexts(language)));
        window->resize(880, 560);
    }

    // Members are destroyed in reverse order, so the window goes first, before the environment,
    // the fakes and the temporary folder it points into.
    QTemporaryDir dir;
    guitest::ScriptedQuestions questions;
    platform::FakeDriveService drives;
    app::AppEnvironment environment;
    std::unique_ptr<app::CMainDlg> window;
};

} // namespace

// The pictures of the help pages and the README in one interface language,
// taken only when QB_SCREENSHOT_DIR names a folder; scripts/screenshot-languages
// runs this under a virtual X server for each language.
class LanguageScreenshotsTest : public QObject
{
    Q_OBJECT

    QString m_folder;
    int m_language = app::English;

    // A failed check here returns only from save; the calling test goes on but is marked failed.
    // QVERIFY2 names the file that could not be written.
    void save(QWidget& widget, const char* name)
    {
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // The extra 300 ms gives the exposed window time to finish painting before the grab.
        QTest::qWait(300);
        const QString file = m_folder + QLatin1Char('/') + QString::fromLatin1(name);
        QVERIFY2(widget.grab().save(file), qPrintable(file));
    }

private slots:
    void initTestCase()
    {
        m_folder = qEnvironmentVariable("QB_SCREENSHOT_DIR");
        // Skipping in initTestCase skips every picture in this class.
        if (m_folder.isEmpty())
            QSKIP("QB_SCREENSHOT_DIR is not set");
        QDir().mkpath(m_folder);
        m_language = pictureLanguage();
        // A missing translation does not stop the run; the pictures then show English texts.
        if (!app::installTranslation(m_language))
            qWarning("No translation for language %d: the pictures show English", m_language);
    }

    // All classes run in one QApplication, so English is installed again for any class that runs
    // after this one.
    void cleanupTestCase() { app::installTranslation(app::English); }

    void mainWindowWithADisc()
    {
        PictureWindow w(m_language);
        w.window->showCategory(0);
        views::CDiscTabView* discs = w.window->discView(0);
        QVERIFY(discs != nullptr);
        // Tab 0 holds the first disc of the Software collection, the one with the folder tree and
        // comments.
        discs->tabWidget()->setCurrentIndex(0);
        views::CDiscTreePage* page = discs->currentPage();
        QVERIFY(page != nullptr);
        page->tree()->expandAll();
        page->selectNode(5); // readme.txt, with its comment
        save(*w.window, "main-window.png");
    }

    void searchDialogAndResults()
    {
        PictureWindow w(m_language);
        w.window->showCategory(0);
        // The dialog gets the three category names in catalog order, with the last one translated.
        app::CSearchDlg dialog(w.window.get(),
                               {QStringLiteral("Software"), QStringLiteral("Music"),
                                QString::fromUtf8(sampleTexts(m_language).other)},
                               0);
        dialog.keyEdit()->setText(QStringLiteral("star"));
        dialog.allCategoriesBox()->setChecked(true);
        dialog.commentsBox()->setChecked(true);
        save(dialog, "search.png");
        dialog.hide();

        // The searches object receives only a raw pointer, so the unique_ptr keeps the scripted
        // answers alive for the rest of this function.
        auto scripted = std::make_unique<guitest::ScriptedSearchQuestions>();
        scripted->requests.push_back(features::SearchRequest{"star", {}, false, true});
        w.window->searches().setQuestions(scripted.get());
        w.window->show();
        w.window->searches().search();
        app::CSearchResultSheet* sheet = w.window->searches().resultSheet();
        QVERIFY(sheet != nullptr);
        sheet->resize(700, 320);
        save(*sheet, "search-results.png");
    }

    void otherList()
    {
        PictureWindow w(m_language);
        // Category 2 is Other, and its tab 0 is the Books list.
        w.window->showCategory(2);
        QVERIFY(w.window->otherView() != nullptr);
        w.window->otherView()->setCurrentTab(0);
        save(*w.window, "other-list.png");
    }

    void debtorDialog()
    {
        guitest::ScriptedDebtorQuestions questions;
        model::DebtorRecord record;
        const SampleTexts& text = sampleTexts(m_language);
        record.name = text.debtor;
        record.phone = "+49 30 1234567";
        record.email = "anna@example.org";
        record.information = text.debtorInfo;
        // Both items name a title and a category that exist in the sample catalog.
        record.items = {{"Dune", text.books}, {"Jazz 1", "Music"}};
        record.hasReturnDate = 1;
        record.year = 2026;
        record.month = 12;
        record.day = 24;
        // The Prefilled mode opens the dialog on this record's values.
        app::CAddDebtorDlg dialog(record, app::DebtorDialogMode::Prefilled, QDate(2026, 12, 1), questions);
        save(dialog, "debtor.png");
    }

    void optionsSheet()
    {
        app::COptionsSheet sheet(scan::ScanOptions{});
        save(sheet, "options.png");
        // The first QTabWidget found is the sheet's page tabs. Tab 1 is saved as the second
        // picture.
        auto* pages = sheet.findChild<QTabWidget*>();
        QVERIFY(pages != nullptr);
        pages->setCurrentIndex(1);
        save(sheet, "options-files.png");
    }

    void helpWindowOnItsContents()
    {
        app::HelpWindow window;
        window.resize(900, 580);
        QVERIFY(window.openHelpFile(builtHelp(m_language)));
        // Without a timeout argument QTRY_VERIFY polls for Qt Test's default of 5000 ms, while the
        // contents load after the file opens.
        QTRY_VERIFY(window.contentsCount() > 0);
        save(window, "help.png");
    }
};

QB_GUI_TEST(LanguageScreenshotsTest)
#include "LanguageScreenshotsTest.moc"
