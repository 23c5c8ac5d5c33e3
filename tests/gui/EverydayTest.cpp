/*
 * Exercises the main window the way everyday use does: the Edit menu and its shortcuts, undo of
 * deleted discs, categories and entries, the question before quitting, and keeping the catalog
 * over a language switch. It also checks following the desktop's dark colours and icon sharpness
 * at fractional scales. Helpers scan a sample folder into a new disc of collection 0, list a
 * collection's disc names, switch on one boolean scan option in both the settings store and the
 * window, and read a menu's non-separator texts. init installs English before every test so menu
 * and status texts can be compared literally.
 */
#include "DiscFixtures.h"
#include "GuiTest.h"
#include "ScriptedEntryQuestions.h"
#include "TestWindow.h"
#include "app/Commands.h"
#include "app/FileCommands.h"
#include "app/categories/CategoryCommands.h"
#include "app/discs/ScanCommands.h"
#include "app/lists/EntryCommands.h"
#include "app/settings/Language.h"
#include "document/ScanSettings.h"
#include "features/lists/EntryListOperations.h"
#include "storage/CatalogFile.h"
#include "toolkit/Artwork.h"
#include "toolkit/DesktopLook.h"
#include "views/CDiscTabView.h"
#include "views/COtherCategoryView.h"
#include "views/COtherListPage.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

using namespace qb;
using app::Answer;
using app::Command;

namespace {

std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

// Each disc gets its own folder under "discs/" and is scanned into collection 0's view under its
// name.
void addDisc(guitest::TestWindow& t, const QString& name)
{
    const QString folder = t.path(QStringLiteral("discs/") + name);
    guitest::makeSampleDisc(folder);
    t.window->scans().scanIntoNewDisc(*t.window->discView(0), toPath(folder), name);
}

QStringList discNames(const guitest::TestWindow& t, std::size_t k = 0)
{
    QStringList names;
    for (const auto& disc : t.catalog().collection(k).discs)
        names << QString::fromStdString(disc.name);
    return names;
}

// flag is a pointer to a bool member of ScanOptions: the current options are loaded, that one flag
// is set, and the result is written back to the store and handed to the window.
void setOption(guitest::TestWindow& t, bool document::ScanOptions::*flag)
{
    settings::SettingsStore store = t.settings();
    document::ScanOptions options = document::loadScanOptions(store);
    options.*flag = true;
    QVERIFY(document::storeScanOptions(store, options));
    t.window->setScanOptions(options);
}

QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* item : menu->actions())
        if (!item->isSeparator())
            texts << item->text();
    return texts;
}

} // namespace

class EverydayTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and each data row.
    void init() { QVERIFY(app::installTranslation(app::English)); }

    // The Edit menu holds the everyday commands with the keys people reach
    // for; the keys work on the disc shown.
    void editMenuAndShortcutsWorkOnTheDiscShown()
    {
        guitest::TestWindow t;
        addDisc(t, QStringLiteral("One"));
        // A scan ends with its counts.
        QVERIFY2(t.window->statusText().startsWith(QStringLiteral("\"One\" scanned: ")),
                 qPrintable(t.window->statusText()));
        QVERIFY(t.window->statusText().contains(QStringLiteral(" files")));
        addDisc(t, QStringLiteral("Two"));
        t.window->showCategory(0);
        // The Edit menu is the second menu bar entry; emitting aboutToShow lets it update its
        // items as it would just before opening.
        QMenu* edit = t.window->menuBar()->actions().at(1)->menu();
        emit edit->aboutToShow();
        QCOMPARE(menuTexts(edit),
                 (QStringList{QStringLiteral("&Undo"), QStringLiteral("&Rename..."),
                              QStringLiteral("&Delete..."), QStringLiteral("Up&date disc..."),
                              QStringLiteral("&Previous disc"), QStringLiteral("&Next disc")}));
        // A fresh window has nothing to undo.
        QVERIFY(!t.window->action(Command::Undo)->isEnabled());
        const std::pair<Command, QKeySequence> keys[] = {
            {Command::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {Command::DeleteSelection, QKeySequence(Qt::Key_Delete)},
            {Command::Rename, QKeySequence(Qt::Key_F2)},
            {Command::UpdateDisc, QKeySequence(Qt::Key_F5)},
            {Command::PreviousDisc, QKeySequence(Qt::ALT | Qt::Key_Left)},
            {Command::NextDisc, QKeySequence(Qt::ALT | Qt::Key_Right)},
            {Command::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        };
        for (const auto& [command, key] : keys)
            QCOMPARE(t.window->action(command)->shortcut(), key);

        // Key clicks go to the window, so it must be shown and active for the shortcuts to fire.
        t.window->show();
        t.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
        views::CDiscTabView* view = t.window->discView(0);
        view->selectDiscTab(0);
        // Alt+Right moves to the next disc tab and Alt+Left back.
        QTest::keyClick(t.window.get(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(view->currentTab(), 1);
        QTest::keyClick(t.window.get(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(view->currentTab(), 0);

        // Delete asks first; no leaves the disc.
        t.questions.confirmations.push_back(false);
        QTest::keyClick(t.window.get(), Qt::Key_Delete);
        // The question names the disc on the current tab, tab 0.
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("confirm: Delete 'One'")).size(), 1);
        QCOMPARE(discNames(t), (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
        t.questions.confirmations.push_back(true);
        QTest::keyClick(t.window.get(), Qt::Key_Delete);
        QCOMPARE(discNames(t), QStringList{QStringLiteral("Two")});

        // F2 renames the disc shown and consumes the scripted name; "Two" is the only disc left.
        t.questions.names.push_back(QStringLiteral("Deux"));
        QTest::keyClick(t.window.get(), Qt::Key_F2);
        QCOMPARE(discNames(t), QStringList{QStringLiteral("Deux")});
        // The rename is no destructive change: it ends the undo history.
        QVERIFY(!t.window->action(Command::Undo)->isEnabled());

        t.questions.confirmations.push_back(true);
        QTest::keyClick(t.window.get(), Qt::Key_Delete);
        // Deleting a disc is undoable, and the Undo text names the step.
        QVERIFY(t.window->action(Command::Undo)->isEnabled());
        QCOMPARE(t.window->action(Command::Undo)->text(), QStringLiteral("&Undo Delete disc"));
        QTest::keyClick(t.window.get(), Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z restores the disc together with its tab and reports the undo in the status text.
        QCOMPARE(discNames(t), QStringList{QStringLiteral("Deux")});
        QCOMPARE(t.window->discView(0)->tabCount(), 1);
        QVERIFY(t.window->statusText().contains(QStringLiteral("Undone: Delete disc")));
        QVERIFY(t.questions.unexpected.isEmpty());
    }

    // A deleted category comes back with its discs and their stored
    // descriptions; a save ends the history.
    void undoBringsBackACategoryUntilTheNextSave()
    {
        guitest::TestWindow t;
        // A second disc category is added before the disc is scanned into collection 0.
        t.document().addCategory("Extra", model::CategoryType::DiscCollection, {});
        addDisc(t, QStringLiteral("One"));
        // The stored details of the new disc are kept to compare after the undo.
        const auto described = t.document().storedDetails(0, 0, {1, 1}).outcome;
        const std::size_t collections = t.catalog().collectionCount();
        t.questions.confirmations.push_back(true);
        // remove consumes the queued confirmation and deletes category 0 with its discs.
        t.window->categories().remove(0);
        QCOMPARE(t.catalog().collectionCount(), collections - 1);
        QCOMPARE(t.window->action(Command::Undo)->text(), QStringLiteral("&Undo Delete category"));
        t.window->action(Command::Undo)->trigger();
        // The undo restores the category count, the disc, its stored details and its tab.
        QCOMPARE(t.catalog().collectionCount(), collections);
        QCOMPARE(discNames(t), QStringList{QStringLiteral("One")});
        QCOMPARE(t.document().storedDetails(0, 0, {1, 1}).outcome, described);
        QCOMPARE(t.window->discView(0)->tabCount(), 1);

        t.questions.confirmations.push_back(true);
        t.window->categories().remove(0);
        // The catalog has no file yet, so Save asks for a file name; once saved, the history is
        // gone.
        t.questions.fileNames.push_back(t.path(QStringLiteral("saved.sav")));
        t.window->action(Command::Save)->trigger();
        QVERIFY(!t.document().canUndo());
        QVERIFY(!t.window->action(Command::Undo)->isEnabled());
    }

    // Entries deleted with the Delete key come back with Ctrl+Z.
    void deletedEntriesComeBack()
    {
        guitest::TestWindow t;
        model::Catalog catalog = model::Catalog::createDefault();
        features::addEntryList(catalog, "Films", {}, 200);
        // The default catalog plus a Films entry list replaces the window's catalog; the entry
        // list is the last category.
        t.window->document().newCatalog(std::move(catalog));
        guitest::ScriptedEntryQuestions entryQuestions;
        const int other = static_cast<int>(t.catalog().categories().size()) - 1;
        t.window->showCategory(other);
        // Entry commands take their questions from this separate object, so the confirmation below
        // goes to entryQuestions, not to t.questions.
        t.window->entries().setQuestions(&entryQuestions);
        for (const char* title : {"Alien", "Brazil"}) {
            features::EntryTexts texts;
            texts.title = title;
            entryQuestions.entries.push_back(texts);
            // Each Add Entry click consumes one scripted EntryTexts with only its title set.
            t.window->otherView()->button(views::COtherCategoryView::Button::AddEntry)->click();
        }
        QCOMPARE(features::entryList(t.catalog(), 0).rows().size(), 2u);
        t.window->otherView()->page(0)->table()->clearSelection();
        // Row 0 ("Alien") alone is selected before the delete.
        t.window->otherView()->page(0)->table()->selectRow(0);
        entryQuestions.confirmations.push_back(true);
        t.window->action(Command::DeleteSelection)->trigger();
        QCOMPARE(features::entryList(t.catalog(), 0).rows().size(), 1u);
        QCOMPARE(t.window->action(Command::Undo)->text(), QStringLiteral("&Undo Delete entries"));
        t.window->action(Command::Undo)->trigger();
        QCOMPARE(features::entryList(t.catalog(), 0).rows().size(), 2u);
        // The undo keeps the entry category shown and refills its table.
        QCOMPARE(t.window->selectedCategory(), other);
        QCOMPARE(t.window->otherView()->page(0)->table()->model()->rowCount(), 2);
    }

    // "Ask before quitting with unsaved changes": Quit asks instead of
    // saving; without changes it just quits.
    void quitAsksWhenTheOptionIsOn_data()
    {
        // Yes saves the deletion, so the file on disk holds no discs. No and Cancel leave it as
        // last saved with one disc, and Cancel also keeps the window open.
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("discsOnDisk");
        QTest::newRow("save") << Answer::Yes << true << 0;
        QTest::newRow("don't save") << Answer::No << true << 1;
        QTest::newRow("cancel") << Answer::Cancel << false << 1;
    }

    void quitAsksWhenTheOptionIsOn()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, closes);
        QFETCH(int, discsOnDisk);
        guitest::TestWindow t;
        // The option is switched on before anything else, so every later step runs with it.
        setOption(t, &document::ScanOptions::askOnExit);
        addDisc(t, QStringLiteral("One"));
        const QString file = t.path(QStringLiteral("quit.sav"));
        t.questions.fileNames.push_back(file);
        // Save As names and saves the catalog, so it counts as unchanged and quitting asks
        // nothing.
        t.window->action(Command::SaveAs)->trigger();
        QVERIFY(!t.window->changed());
        QVERIFY(t.window->files().confirmExit()); // nothing to ask
        QVERIFY(t.questions.askedStartingWith(QStringLiteral("ask:")).isEmpty());

        t.questions.confirmations.push_back(true);
        // Deleting the disc creates the unsaved change; the answer queued next is consumed by
        // confirmExit.
        t.window->action(Command::DeleteSelection)->trigger();
        t.questions.answers.push_back(answer);
        QCOMPARE(t.window->files().confirmExit(), closes);
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("ask: Save the changes")).size(), 1);
        // Reading the file back shows whether the answer saved the change.
        const model::Catalog onDisk = storage::CatalogFile::load(toPath(file));
        QCOMPARE(static_cast<int>(onDisk.collection(0).discs.size()), discsOnDisk);
    }

    // "Keep the catalog open when the language changes": no question, the
    // catalog and the category shown stay, the texts change.
    void languageSwitchKeepsTheCatalogWhenAsked()
    {
        guitest::TestWindow t;
        setOption(t, &document::ScanOptions::keepCatalogOnLanguageSwitch);
        addDisc(t, QStringLiteral("One"));
        t.window->showCategory(1);
        t.window->action(Command::LanguageGerman)->trigger();
        // With the option on, switching the language asks nothing and keeps the catalog, its
        // changed state and the category shown.
        QVERIFY(t.questions.asked.isEmpty());
        QCOMPARE(t.window->language(), int(app::German));
        QCOMPARE(discNames(t), QStringList{QStringLiteral("One")});
        QVERIFY(t.window->changed());
        QCOMPARE(t.window->selectedCategory(), 1);
        QCOMPARE(t.window->discView(0)->tabCount(), 1);
        // The texts change in place as the language change reaches the window.
        QTRY_COMPARE(t.window->menuBar()->actions().at(0)->text(), QStringLiteral("&Datei"));
        QCOMPARE(t.window->menuBar()->actions().at(1)->text(), QStringLiteral("&Bearbeiten"));
        t.window->action(Command::LanguageEnglish)->trigger();
        QTRY_COMPARE(t.window->menuBar()->actions().at(1)->text(), QStringLiteral("&Edit"));
        QCOMPARE(discNames(t), QStringList{QStringLiteral("One")});
    }

    // A dark desktop gets a dark window; a light one is left alone.
    void theWindowFollowsTheDesktopsColours_data()
    {
        // qtScheme follows Qt's colour scheme values: 0 unknown, 1 light, 2 dark. When Qt states a
        // scheme, it decides even against a dark GTK theme. Otherwise a dark platform palette, a
        // GTK_THEME ending in ":dark", a prefer-dark setting of 1 or a theme name ending "-dark"
        // each mean dark.
        QTest::addColumn<int>("qtScheme");
        QTest::addColumn<bool>("darkPlatform");
        QTest::addColumn<QString>("gtkTheme");
        QTest::addColumn<QString>("gtkSettings");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << 0 << false << QString() << QString() << false;
        QTest::newRow("dark platform palette") << 0 << true << QString() << QString() << true;
        QTest::newRow("GTK_THEME dark") << 0 << false << QStringLiteral("Adwaita:dark") << QString() << true;
        QTest::newRow("prefers dark")
            << 0 << false << QString() << QStringLiteral("[Settings]\ngtk-application-prefer-dark-theme=1\n")
            << true;
        QTest::newRow("dark theme name")
            << 0 << false << QString() << QStringLiteral("[Settings]\ngtk-theme-name=Adwaita-dark\n") << true;
        // A prefer-dark value of 0 counts as light.
        QTest::newRow("not preferred")
            << 0 << false << QString() << QStringLiteral("gtk-application-prefer-dark-theme=0\n") << false;
        QTest::newRow("Qt says light") << 1 << false << QStringLiteral("Adwaita:dark") << QString() << false;
        QTest::newRow("Qt says dark") << 2 << false << QString() << QString() << true;
    }

    void theWindowFollowsTheDesktopsColours()
    {
        QFETCH(int, qtScheme);
        QFETCH(bool, darkPlatform);
        QFETCH(QString, gtkTheme);
        QFETCH(QString, gtkSettings);
        QFETCH(bool, dark);
        // The palette is restored at the end so every row starts light, which the next check
        // requires.
        const QPalette before = QApplication::palette();
        toolkit::DesktopColours desktop;
        desktop.platform = darkPlatform ? toolkit::darkPalette() : before;
        desktop.qtColourScheme = qtScheme;
        desktop.gtkTheme = gtkTheme;
        desktop.gtkSettings = gtkSettings;
        QVERIFY(!toolkit::isDarkPalette(before));
        QCOMPARE(toolkit::desktopPrefersDark(desktop), dark);
        QCOMPARE(toolkit::followDesktopLook(desktop), dark);
        // followDesktopLook installs its own dark palette only when the desktop wants dark and the
        // platform palette is not dark already; new windows and their views then inherit it.
        const bool ours = dark && !darkPlatform;
        QCOMPARE(toolkit::isDarkPalette(QApplication::palette()), ours);
        if (ours) {
            guitest::TestWindow t;
            QVERIFY(toolkit::isDarkPalette(t.window->palette()));
            QVERIFY(toolkit::isDarkPalette(t.window->discView(0)->palette()));
        }
        QApplication::setPalette(before);
    }

    // The program's icons are drawn from vector pictures: sharp at any scale.
    void iconsAreSharpWhenScaled()
    {
        for (const char* name : {"scan", "save", "tree-disc", "tree-disc-lent", "debtors"}) {
            const QIcon icon = toolkit::ownIcon(QString::fromLatin1(name));
            // A 16×16 pixmap at scale 1.5 has to come out 24×24 device pixels, and at 2.0 32×32,
            // with a matching device pixel ratio.
            for (const qreal scale : {1.5, 2.0}) {
                const QPixmap picture = icon.pixmap(QSize(16, 16), scale);
                QCOMPARE(picture.size(), QSize(16, 16) * scale);
                QCOMPARE(picture.devicePixelRatio(), scale);
            }
        }
    }
};

QB_GUI_TEST(EverydayTest)
#include "EverydayTest.moc"
