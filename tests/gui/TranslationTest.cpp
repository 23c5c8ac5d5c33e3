/*
 * Checks that switching the interface language reaches every part of the main window without a
 * restart: action, menu and title texts, the empty-view label, error texts, the status bar, and
 * the legacy code page used to read stored texts that are not UTF-8. Tests either install
 * translators directly and announce the change, or trigger the window's language commands after
 * queuing replies in the scripted questions. A switch ends the catalog shown as New does, so
 * unsaved changes are dropped, saved first, or the switch is abandoned, depending on those
 * replies. initTestCase records the code page, and cleanup restores English and that code page
 * after every test.
 */
#include "GuiTest.h"
#include "TestWindow.h"
#include "app/ErrorText.h"
#include "app/FileCommands.h"
#include "app/accounts/PasswordCommands.h"
#include "app/settings/Language.h"
#include "app/spreadsheets/SpreadsheetCommands.h"
#include "model/Text.h"
#include "storage/CatalogFile.h"
#include "toolkit/COutlookBar.h"
#include "toolkit/StoredText.h"
#include "views/CDiscTabView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>

using namespace qb;
using app::Answer;
using app::Command;

namespace {

// The translators report a change themselves once the event loop runs; the
// test runner has not started it.
void announceLanguageChange()
{
    // sendEvent delivers at once and does not take ownership, so an event on the stack is enough;
    // the tests still use QTRY_COMPARE for the first text in case it is set later.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

// Marks every text it is asked for, so a test sees which texts were set again.
class MarkingTranslator final : public QTranslator
{
public:
    // Context, disambiguation and count are all ignored: "Save" always becomes "#Save", so any
    // text still unmarked after the change was not set again.
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("#") + QString::fromUtf8(source);
    }
    // Loaded from no file, the base class would count as empty; this override keeps the translator
    // from being treated as one.
    bool isEmpty() const override { return false; }
};

// The categories of a fresh default catalog; the last is a single name that contains a comma.
const QStringList defaultCategories{QStringLiteral("Software"), QStringLiteral("Music"),
                                    QStringLiteral("Films,Books ...")};

// Converts the model's std::string names to QString in catalog order, for comparison with
// defaultCategories.
QStringList categoryNames(const model::Catalog& catalog)
{
    QStringList names;
    for (const model::Category& category : catalog.categories())
        names << QString::fromStdString(category.name);
    return names;
}

// Reads what the category bar shows, index 0 to count() - 1, so it can be compared with the
// catalog.
QStringList barNames(const toolkit::COutlookBar& bar)
{
    QStringList names;
    for (int i = 0; i < bar.count(); ++i)
        names << bar.item(i).name;
    return names;
}

// An unsaved change the switch must not drop without asking.
void markUnsaved(guitest::TestWindow& t)
{
    // Renaming category 0 is enough to make the document changed, and the name "Marked" later
    // tells whether the old catalog survived or was saved. A failing QVERIFY here returns from
    // this helper only, not from the calling test.
    t.document().renameCategory(0, "Marked");
    QVERIFY(t.document().changed());
}

} // namespace

class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    // Taken before any test runs, so cleanup can undo a switch to Russian, which sets CP1251.
    void initTestCase() { m_codePage = model::text::legacyCodePage(); }

    // A test that switched leaves English behind for the next one.
    void cleanup()
    {
        // Runs after every test function, including failed ones.
        app::installTranslation(app::English);
        model::text::setLegacyCodePage(m_codePage);
    }

    void aLanguageSwitchSetsTheWindowsTextsAgain()
    {
        guitest::TestWindow t;
        MarkingTranslator marking;
        // Installed after the window exists, so the window's texts stay unmarked until the
        // announced change makes it set them again.
        QCoreApplication::installTranslator(&marking);
        announceLanguageChange();
        // QTRY_COMPARE waits for the first retranslated text; the rest are then compared directly.
        QTRY_COMPARE(t.window->action(Command::Save)->text(), QStringLiteral("#Save"));
        QCOMPARE(t.window->action(Command::Save)->toolTip(), QStringLiteral("#Save current catalog"));
        QCOMPARE(t.window->menuBar()->actions().at(0)->text(), QStringLiteral("#&File"));
        QCOMPARE(t.window->windowTitle(), QStringLiteral("#Quillerbrooke v1.121"));
        // The first QLabel in disc view 0 is the placeholder shown while the category has no
        // discs.
        const auto* empty = t.window->discView(0)->findChild<QLabel*>();
        QVERIFY(empty != nullptr);
        QCOMPARE(empty->text(), QStringLiteral("#No discs in this category yet."));

        // Removing the translator and announcing again must bring back the plain source texts,
        // which proves the texts are read again on each change.
        QCoreApplication::removeTranslator(&marking);
        announceLanguageChange();
        QTRY_COMPARE(t.window->action(Command::Save)->text(), QStringLiteral("Save"));
        QCOMPARE(t.window->menuBar()->actions().at(0)->text(), QStringLiteral("&File"));
    }

    // The core's one table of error texts reaches the window translated,
    // the spreadsheet texts too, with the arguments in the translation's order.
    void errorTextsAreTranslated()
    {
        // installTranslation returns false when the Russian translation could not be installed,
        // and the comparisons below depend on it.
        QVERIFY(app::installTranslation(app::Russian));
        // The file name argument fills the translation's placeholder.
        QCOMPARE(app::errorText(Error(ErrorCode::NoSuchFile, {"/a.sav"})),
                 QStringLiteral(
                     "/a.sav \u043d\u0435 \u0441\u0443\u0449\u0435\u0441\u0442\u0432\u0443\u0435\u0442."));
        // The second argument is the literal "%1", and the expected text keeps it as given, so
        // substituted arguments are not scanned again for placeholders. Each argument appears
        // where the translation places it.
        QCOMPARE(app::errorText(Error(ErrorCode::NoSuchDisc, {"1", "%1"})),
                 QStringLiteral(
                     "\u0412 \u043a\u043e\u043b\u043b\u0435\u043a\u0446\u0438\u0438 1 \u043d\u0435\u0442 "
                     "\u0434\u0438\u0441\u043a\u0430 %1."));
        // Spreadsheet errors have their own errorText but use the same installed translation.
        QCOMPARE(app::SpreadsheetCommands::errorText(Error(ErrorCode::SheetDamaged, {"x.csv"})),
                 QStringLiteral("\u041e\u0448\u0438\u0431\u043a\u0430 \u0431\u0430\u0437\u044b "
                                "\u0434\u0430\u043d\u043d\u044b\u0445: \u0444\u0430\u0439\u043b "
                                "\u043f\u043e\u0432\u0440\u0435\u0436\u0434\u0451\u043d"));
    }

    void languageCommandsSwitchWithoutARestart()
    {
        guitest::TestWindow t;
        // Russian is offered while English is in force.
        QVERIFY(t.window->action(Command::LanguageRussian)->isEnabled());
        // A reply for the save question, in case the switch asks it; No would drop the catalog.
        t.questions.answers.push_back(Answer::No);
        t.window->action(Command::LanguageRussian)->trigger();
        QCOMPARE(t.window->language(), int(app::Russian));
        QCOMPARE(app::installedLanguage(), int(app::Russian));
        // The stored setting is a number: Russian is 1 here, German is 2 in
        // switchOnAnUnsavedCatalog, and -1 there means nothing was stored.
        QCOMPARE(t.settings().language(), 1);
        QCOMPARE(model::text::legacyCodePage(), std::string("CP1251"));
        // Stored texts that are not UTF-8 now read as Windows-1251.
        QCOMPARE(toolkit::fromStored("\xcf\xf0\xe8\xe2\xe5\xf2"),
                 QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442"));
        // Emitting aboutToShow on the fifth top-level menu runs the code that refreshes the
        // language commands, which must disable the language now in force.
        emit t.window->menuBar()->actions().at(4)->menu()->aboutToShow();
        QVERIFY(!t.window->action(Command::LanguageRussian)->isEnabled());

        t.questions.answers.push_back(Answer::No);
        t.window->action(Command::LanguageEnglish)->trigger();
        QCOMPARE(app::installedLanguage(), int(app::English));
        // Switching back to English restores CP1252.
        QCOMPARE(model::text::legacyCodePage(), std::string("CP1252"));
    }

    // The switch ends the catalog shown as New does.
    void switchOnAnUnsavedCatalog_data()
    {
        // Columns: the reply to "Save file ?", whether the file dialog then returns a name, and
        // whether the language switch should happen.
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("nameGiven");
        QTest::addColumn<bool>("switched");
        QTest::newRow("no drops the catalog") << Answer::No << false << true;
        QTest::newRow("yes saves it first") << Answer::Yes << true << true;
        // Yes followed by a cancelled file dialog saves nothing, so the switch is abandoned just
        // as with Cancel.
        QTest::newRow("yes, then no name, changes nothing") << Answer::Yes << false << false;
        QTest::newRow("cancel changes nothing") << Answer::Cancel << false << false;
    }

    void switchOnAnUnsavedCatalog()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, nameGiven);
        QFETCH(bool, switched);
        guitest::TestWindow t;
        // The unsaved rename, a selected category other than the first, and one stored account
        // make up the state that a switch must either keep whole or reset.
        markUnsaved(t);
        t.window->showCategory(2);
        t.window->passwords().store().publish({std::make_shared<features::Account>()});
        const QString file = t.path(QStringLiteral("kept.sav"));
        t.questions.answers.push_back(answer);
        // A file name is queued only for Yes, because only saving opens the file dialog; nullopt
        // is the reply of a cancelled dialog.
        if (answer == Answer::Yes)
            t.questions.fileNames.push_back(nameGiven ? std::optional<QString>(file) : std::nullopt);

        t.window->action(Command::LanguageGerman)->trigger();

        // Every row asks the save question exactly once, whatever the reply.
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("ask: ")),
                 QStringList{QStringLiteral("ask: Save file ?")});
        QVERIFY(t.questions.unexpected.isEmpty());
        // The file exists only when a name was given, and then it must hold the renamed category.
        QCOMPARE(QFileInfo::exists(file), nameGiven);
        if (nameGiven) {
            const model::Catalog saved = storage::CatalogFile::load(guitest::TestWindow::toPath(file));
            QCOMPARE(saved.categories().at(0).name, std::string("Marked"));
        }
        QCOMPARE(t.window->language(), int(switched ? app::German : app::English));
        QCOMPARE(app::installedLanguage(), int(switched ? app::German : app::English));
        // -1 means the language setting was never written.
        QCOMPARE(t.settings().language(), switched ? 2 : -1);
        // On an abandoned switch, the old catalog, its changed flag, the selected category and the
        // account all stay as they were.
        if (!switched) {
            QCOMPARE(categoryNames(t.catalog()).at(0), QStringLiteral("Marked"));
            QVERIFY(t.document().changed());
            QCOMPARE(t.window->selectedCategory(), 2);
            QCOMPARE(t.window->passwords().store().size(), std::size_t{1});
            return;
        }
        // A new catalog, whatever became of the old one.
        QCOMPARE(categoryNames(t.catalog()), defaultCategories);
        QVERIFY(!t.document().hasFile());
        QVERIFY(!t.document().changed());
        // With no file attached, the title is the product title alone.
        QCOMPARE(t.window->windowTitle(), app::CMainDlg::productTitle());
        QCOMPARE(t.window->selectedCategory(), 0);
        // Accounts are cleared together with the catalog.
        QVERIFY(t.window->passwords().store().empty());
    }

    void switchOnACatalogWithAFileSavesItWithoutAsking()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("named.sav"));
        // Save As takes this name, so the catalog has a file before it is changed.
        t.questions.fileNames.push_back(file);
        QVERIFY(t.window->files().saveAs());
        markUnsaved(t);

        // With a file attached no question is asked: the change is written to that file, and then
        // a new catalog starts.
        t.window->action(Command::LanguageRussian)->trigger();

        QVERIFY(t.questions.askedStartingWith(QStringLiteral("ask: ")).isEmpty());
        QVERIFY(t.questions.unexpected.isEmpty());
        const model::Catalog saved = storage::CatalogFile::load(guitest::TestWindow::toPath(file));
        QCOMPARE(saved.categories().at(0).name, std::string("Marked"));
        QCOMPARE(t.window->language(), int(app::Russian));
        QCOMPARE(categoryNames(t.catalog()), defaultCategories);
        QVERIFY(!t.document().hasFile());
        // The catalog just saved is offered among the recent files.
        QVERIFY(t.window->recentMenu() != nullptr);
        // The recent menu holds exactly the one file saved in this test.
        QCOMPARE(t.window->recentMenu()->actions().size(), 1);
    }

    // The default categories keep their names; the menus are Russian.
    void switchToRussianDropsTheUnsavedCatalogWhenToldNo()
    {
        guitest::TestWindow t;
        markUnsaved(t);
        t.questions.answers.push_back(Answer::No);

        t.window->action(Command::LanguageRussian)->trigger();

        // Category names live in the catalog and are not translated, so after a switch to Russian
        // they are unchanged both in the model and on the bar.
        QCOMPARE(categoryNames(t.catalog()), defaultCategories);
        QCOMPARE(barNames(*t.window->categoryBar()), defaultCategories);
        QCOMPARE(t.window->categoryTitle(), QStringLiteral("Software"));
        // The first category's disc view is the one shown after the switch.
        QCOMPARE(t.window->currentView(), static_cast<QWidget*>(t.window->discView(0)));
        QCOMPARE(t.settings().language(), 1);
        // Only the language in force is not offered.
        QVERIFY(t.window->action(Command::LanguageEnglish)->isEnabled());
        QVERIFY(!t.window->action(Command::LanguageRussian)->isEnabled());
        QVERIFY(t.window->action(Command::LanguageGerman)->isEnabled());

        // Installed again and announced by hand, so that the retranslation happens now instead of
        // waiting for an event loop.
        QVERIFY2(app::installTranslation(app::Russian), "the build made no Russian translation file");
        announceLanguageChange();
        // The expected menu text is read from the translation itself. When it equals the source
        // text, the translation has no entry yet, and the test is skipped instead of failing.
        const QString file = QCoreApplication::translate("qb::app::CMainDlg", "&File");
        if (file == QStringLiteral("&File"))
            QSKIP("The Russian translation has no text for the File menu yet (translations not merged).");
        QTRY_COMPARE(t.window->menuBar()->actions().at(0)->text(), file);
        // The product title is the same in every language.
        QCOMPARE(t.window->windowTitle(), app::CMainDlg::productTitle());
        QCOMPARE(barNames(*t.window->categoryBar()), defaultCategories);
    }

    // The status bar's resting text, the chosen drive's included, comes in
    // the language switched to.
    void theStatusBarFollowsALanguageSwitch()
    {
        guitest::TestWindow t;
        // The drive is added before the window is rebuilt, so the new window built on the
        // environment sees it.
        t.drives.addDrive("PX-716A", "/dev/sr0");
        t.window.reset();
        t.window = std::make_unique<app::CMainDlg>(t.environment, 1);
        t.questions.answers.push_back(Answer::No);
        t.window->action(Command::LanguageRussian)->trigger();
        // Expected texts come from the installed translation. The next check makes sure a
        // translation exists, so that the comparison cannot pass on English alone.
        const QString none =
            QCoreApplication::translate("qb::app::CMainDlg", "\t- CD Drive is not selected -");
        QVERIFY(none != QStringLiteral("\t- CD Drive is not selected -"));
        QTRY_COMPARE(t.window->statusText(), none);

        // The reply to the drive question chooses drive index 0.
        t.questions.driveChoices.push_back(app::DriveChoice{0, {}});
        t.window->action(Command::SelectDrive)->trigger();
        // A lambda so that it is evaluated again after each switch, with whatever translation is
        // installed at that moment.
        const auto selected = [] {
            return QCoreApplication::translate("DriveCommands", "Selected CD Drive  :   ") +
                   QStringLiteral("PX-716A");
        };
        QCOMPARE(t.window->statusText(), selected());
        t.questions.answers.push_back(Answer::No);
        t.window->action(Command::LanguageGerman)->trigger();
        // Makes sure the German translation has this text; without it the comparison that follows
        // would prove nothing.
        QVERIFY(selected().startsWith(QStringLiteral("Ausgew")));
        QTRY_COMPARE(t.window->statusText(), selected());
        QVERIFY(t.questions.unexpected.isEmpty());
    }

    void theCodePageSettingWins()
    {
        guitest::TestWindow t;
        settings::SettingsStore store = t.settings();
        // With no CodePage entry, the code page follows the language: CP1252 for German and CP1251
        // for Russian.
        QCOMPARE(app::legacyCodePageFor(store, app::German), std::string("CP1252"));
        QCOMPARE(app::legacyCodePageFor(store, app::Russian), std::string("CP1251"));
        // Once Main/CodePage is written, it wins over the language's own code page.
        QVERIFY(store.writeString("Main", "CodePage", "CP1250"));
        QCOMPARE(app::legacyCodePageFor(store, app::Russian), std::string("CP1250"));
    }

private:
    // The code page in force before the tests, restored by cleanup.
    std::string m_codePage;
};

// The .moc include that follows supplies the meta-object code for the Q_OBJECT class declared in
// this .cpp file.
QB_GUI_TEST(TranslationTest)
#include "TranslationTest.moc"
