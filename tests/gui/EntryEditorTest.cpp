/*
 * Tests the entry editor dialog against a small sample catalog. The checks cover the live
 * duplicate check that lists titles containing the typed text, modify mode that leaves the edited
 * entry out, and the byte-exact round trip of untouched texts. They also cover the immediate
 * double-quote replacement, Enter and Return never closing the dialog, and typed genres remembered
 * per language in a settings store. Editor bundles a temporary directory, a settings store inside
 * it and the dialog built on that store, and genres() reads a combo box's items for comparison.
 */
#include "GuiTest.h"
#include "features/lists/EntryListOperations.h"
#include "settings/SettingsStore.h"
#include "views/CEntryDlg.h"
#include "views/DuplicatesModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace qb;
using views::CEntryDlg;

namespace {

// Builds an "Other" category and two entry lists: Books holds three titles and Films one, with
// "ring" appearing at the start, middle or end of several of them and one non-Latin UTF-8 title.
// Titles sit in the first text field and the other three fields stay empty.
model::Catalog sampleCatalog()
{
    model::Catalog catalog;
    catalog.addOther("Other");
    const auto books = features::addEntryList(catalog, "Books", {}, 100);
    const auto films = features::addEntryList(catalog, "Films", {}, 100);
    for (const char* title : {"The Lord of the Rings", "Ringo", "\xD0\x92\xD0\xBE\xD0\xB9\xD0\xBD\xD0\xB0"})
        features::appendEntry(catalog, books, {title, "", "", ""}, {});
    features::appendEntry(catalog, films, {"Strings Attached", "", "", ""}, {});
    return catalog;
}

// The members are declared in construction order: the directory must exist before the settings
// file path is taken from it, and the settings store before the dialog's genres read it.
struct Editor
{
    // The language index selects whose genre list the dialog offers and where typed genres are
    // stored; index 2 stores them under Main/GenreGER, as a later test reads.
    explicit Editor(const model::Catalog& catalog, int language = 0)
        : settings(dir.filePath(QStringLiteral("settings.ini")).toStdString()),
          dialog(catalog, features::EntryGenres(settings, language))
    {
    }
    // Reads the duplicates model row by row, so the list keeps the model's order: Books entries
    // before Films.
    QStringList duplicateTitles() const
    {
        QStringList out;
        for (int row = 0; row < dialog.duplicates()->rowCount(); ++row)
            out << dialog.duplicates()->title(row);
        return out;
    }

    QTemporaryDir dir;
    settings::SettingsStore settings;
    CEntryDlg dialog;
};

// Lists every item of the box in its order, built-in genres included.
QStringList genres(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

class EntryEditorTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the typed text, the expected duplicate titles in model order and the result
    // label text. A single character searches nothing and leaves the label empty, matching ignores
    // case and position, and the Cyrillic row checks the same case-insensitive match outside the
    // Latin script.
    void duplicateCheckFindsTitlesAnywhereInAnyCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("result");
        QTest::newRow("one character") << QStringLiteral("r") << QStringList() << QString();
        QTest::newRow("start") << QStringLiteral("the LORD")
                               << QStringList{QStringLiteral("The Lord of the Rings")}
                               << QStringLiteral("Possible duplicates found");
        // "RING" matches at the end of one book title, the start of another and the middle of the
        // film title, across both lists.
        QTest::newRow("middle and end")
            << QStringLiteral("RING")
            << QStringList{QStringLiteral("The Lord of the Rings"), QStringLiteral("Ringo"),
                           QStringLiteral("Strings Attached")}
            << QStringLiteral("Possible duplicates found");
        QTest::newRow("end") << QStringLiteral("ttached") << QStringList{QStringLiteral("Strings Attached")}
                             << QStringLiteral("Possible duplicates found");
        QTest::newRow("Cyrillic") << QStringLiteral("\u0412\u041e\u0419")
                                  << QStringList{QStringLiteral("\u0412\u043e\u0439\u043d\u0430")}
                                  << QStringLiteral("Possible duplicates found");
        QTest::newRow("nothing") << QStringLiteral("zz") << QStringList() << QStringLiteral("OK");
    }
    void duplicateCheckFindsTitlesAnywhereInAnyCase()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        QFETCH(QString, result);
        const model::Catalog catalog = sampleCatalog();
        Editor e(catalog);
        // Inserting one QChar at a time mimics typing, so the check runs after every change and
        // the one-character row shows that no search starts that early.
        for (const QChar c : typed) // one keystroke at a time, any script
            e.dialog.titleEdit()->insert(QString(c));
        QCOMPARE(e.duplicateTitles(), found);
        QCOMPARE(e.dialog.resultLabel()->text(), result);
        // The dialog expands exactly when there is something to show.
        QCOMPARE(e.dialog.expanded(), !found.isEmpty());
        if (result == QStringLiteral("Possible duplicates found"))
            QCOMPARE(e.dialog.resultLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }

    void modifyModeLeavesTheEntryItselfOut()
    {
        const model::Catalog catalog = sampleCatalog();
        Editor e(catalog);
        e.dialog.setModifyMode(true);
        // setOwnEntry names the entry being modified by list and row, so it is left out of the
        // duplicates.
        e.dialog.setOwnEntry({0, 0}); // "The Lord of the Rings" in Books
        e.dialog.setTexts({"Rings", "ENG", "", ""});
        QCOMPARE(e.dialog.confirmButton()->text(), QStringLiteral("&Modify"));
        // "Rings" would match "The Lord of the Rings" too, but as the own entry it is skipped;
        // column 1 of the model holds the list name.
        QCOMPARE(e.duplicateTitles(), QStringList{QStringLiteral("Strings Attached")});
        QCOMPARE(e.dialog.duplicates()->index(0, 1).data().toString(), QStringLiteral("Films"));
        e.dialog.setTexts({"The Lord of the Rings", "ENG", "", ""});
        // Typing the own title back in finds nothing, and the label returns to "OK".
        QVERIFY(e.duplicateTitles().isEmpty());
        QCOMPARE(e.dialog.resultLabel()->text(), QStringLiteral("OK"));
    }

    // Texts the user leaves alone come back byte for byte, a stored double
    // quote and a text in a legacy code page included.
    void untouchedTextsComeBackAsStored()
    {
        // The title shows the stored double quotes unchanged, and texts() returns the stored
        // struct, byte for byte, as long as nothing is edited.
        const model::Catalog catalog = sampleCatalog();
        Editor e(catalog);
        const features::EntryTexts stored{"say \"hi\"", "ENG", "\xe4\xf6", "line\\nline"};
        e.dialog.setTexts(stored);
        QCOMPARE(e.dialog.titleEdit()->text(), QStringLiteral("say \"hi\""));
        QCOMPARE(e.dialog.texts(), stored);
        e.dialog.show();
        QTest::keyClick(e.dialog.titleEdit(), Qt::Key_End);
        QTest::keyClicks(e.dialog.titleEdit(), QStringLiteral("!"));
        // Once the title is edited it is rebuilt from the edit, so its double quotes come back as
        // single ones, while the untouched genre keeps its stored bytes.
        QCOMPARE(e.dialog.texts().title, "say 'hi'!");
        QCOMPARE(e.dialog.texts().genre, stored.genre);
    }

    // Clicking a row of the duplicates list copies its title into the edit, and the check box
    // switches the whole duplicate check off and on.
    void clickingADuplicateCopiesItsTitleAndTheCheckCanBeTurnedOff()
    {
        const model::Catalog catalog = sampleCatalog();
        Editor e(catalog);
        QTest::keyClicks(e.dialog.titleEdit(), QStringLiteral("ring"));
        // With "ring" typed, row 1 is "Ringo"; emitting clicked directly works even though the
        // dialog is never shown.
        emit e.dialog.duplicatesView()->clicked(e.dialog.duplicates()->index(1, 1));
        QCOMPARE(e.dialog.titleEdit()->text(), QStringLiteral("Ringo"));
        e.dialog.checkBox()->click();
        // Switching the check off collapses the list and clears the label; switching it back on
        // expands again because "Ringo" still matches.
        QVERIFY(!e.dialog.expanded());
        QVERIFY(e.dialog.resultLabel()->text().isEmpty());
        e.dialog.checkBox()->click();
        QVERIFY(e.dialog.expanded());
    }

    void doubleQuoteBecomesSingleAtOnceAndEnterNeverCloses()
    {
        const model::Catalog catalog = sampleCatalog();
        Editor e(catalog);
        e.dialog.show();
        QTest::keyClicks(e.dialog.titleEdit(), QStringLiteral("say \"hi"));
        QCOMPARE(e.dialog.titleEdit()->text(), QStringLiteral("say 'hi"));
        // The replacement keeps the cursor at the end: 7 is the length of "say 'hi".
        QCOMPARE(e.dialog.titleEdit()->cursorPosition(), 7);
        // Return in the comments field and Enter in the title field must both leave the dialog
        // open.
        QTest::keyClick(e.dialog.commentsEdit(), Qt::Key_Return);
        QTest::keyClick(e.dialog.titleEdit(), Qt::Key_Enter);
        QVERIFY(e.dialog.isVisible());
        QCOMPARE(e.dialog.texts().title, "say 'hi");
    }

    void emptyTitleKeepsTheDialogOpenButTheGenreIsRemembered()
    {
        const model::Catalog catalog = sampleCatalog();
        // Language 2 stores typed genres under Main/GenreGER.
        Editor e(catalog, 2);
        e.dialog.show();
        e.dialog.genreBox()->setCurrentText(QStringLiteral("Krimi"));
        QSignalSpy accepted(&e.dialog, &QDialog::accepted);
        // With an empty title the confirm is refused (no accepted signal), yet the typed genre is
        // already stored.
        e.dialog.confirmButton()->click();
        QCOMPARE(accepted.size(), 0);
        QCOMPARE(e.settings.getString("Main", "GenreGER"), "Krimi");
        // A built-in genre, matched in any case, is not stored, so the remembered genre stays
        // "Krimi" after the accepted confirm.
        e.dialog.genreBox()->setCurrentText(QStringLiteral("action")); // built-in, any case
        e.dialog.titleEdit()->setText(QStringLiteral("Heat"));
        e.dialog.confirmButton()->click();
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(e.settings.getString("Main", "GenreGER"), "Krimi");
    }

    void genreTypedUnderGermanIsOfferedOnlyUnderGerman()
    {
        const model::Catalog catalog = sampleCatalog();
        QTemporaryDir dir;
        const settings::SettingsStore store(dir.filePath(QStringLiteral("settings.ini")).toStdString());
        {
            CEntryDlg german(catalog, features::EntryGenres(store, 2));
            german.titleEdit()->setText(QStringLiteral("Tatort"));
            german.genreBox()->setCurrentText(QStringLiteral("Krimi"));
            german.confirm();
        }
        CEntryDlg germanAgain(catalog, features::EntryGenres(store, 2));
        QVERIFY(genres(germanAgain.genreBox()).contains(QStringLiteral("Krimi")));
        // Remembered genres are listed after the built-in ones, which start with "Action".
        QCOMPARE(genres(germanAgain.genreBox()).first(), QStringLiteral("Action"));
        for (int language : {0, 1}) {
            CEntryDlg other(catalog, features::EntryGenres(store, language));
            QVERIFY(!genres(other.genreBox()).contains(QStringLiteral("Krimi")));
        }
    }
};

QB_GUI_TEST(EntryEditorTest)
#include "EntryEditorTest.moc"
