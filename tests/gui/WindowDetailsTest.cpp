/*
 * Covers dialog and menu details a user notices: which button Enter triggers in the debtor dialog,
 * how a very long debtor info is shown and kept, ampersands in menu entries, the colour a colour
 * button shows, password templates with non-ASCII characters, the width of the name prompt, the
 * fallback viewer for reports, and the application display name. Most tests build a dialog on its
 * own with scripted question objects, which hold queued answers and record what was asked or sent,
 * so no real modal dialog, colour picker or mail program is involved.
 */
#include "GuiTest.h"
#include "ScriptedDebtorQuestions.h"
#include "ScriptedReportQuestions.h"
#include "TestWindow.h"
#include "app/ApplicationIdentity.h"
#include "app/lending/CAddDebtorDlg.h"
#include "app/reports/CCompareCatalogsPage2.h"
#include "app/reports/CCompareCatalogsSheet.h"
#include "app/reports/CHtmlExportDlg.h"
#include "app/accounts/CPasswordOptionsDlg.h"
#include "app/reports/WidgetReportQuestions.h"
#include "features/lists/EntryListOperations.h"
#include "toolkit/CRenameItemDlg.h"
#include "toolkit/ColourButton.h"
#include "views/COtherCategoryView.h"
#include "views/COtherListPage.h"
#include "views/CTextViewDlg.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <fstream>

using namespace qb;

namespace {

// The colour in the middle of a button as the screen shows it.
QColor shownColour(QWidget* button)
{
    // grab() renders the widget as drawn, so the middle pixel is the colour on screen rather than
    // a stored value.
    const QImage picture = button->grab().toImage();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

// Returns the submenu of the first action whose text matches exactly, or nullptr when no action
// matches or the matching action has no menu.
QMenu* submenu(QMenu* menu, const QString& title)
{
    for (QAction* item : menu->actions())
        if (item->text() == title)
            return item->menu();
    return nullptr;
}

} // namespace

// Faults of the window's dialogs and menus that a user sees.
class WindowDetailsTest : public QObject
{
    Q_OBJECT

private slots:
    // Enter anywhere but in the info field confirms the debtor dialog; it
    // never sends mail.
    void enterInTheDebtorDialogConfirms_data()
    {
        // Four rows: add mode and modify mode, each with the focus in the name field or in the
        // email field.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("field");
        for (const auto mode : {app::DebtorDialogMode::Plain, app::DebtorDialogMode::Prefilled})
            for (const char* field : {"name", "email"})
                QTest::addRow("%s %s", mode == app::DebtorDialogMode::Plain ? "add" : "modify", field)
                    << static_cast<int>(mode) << QString::fromLatin1(field);
    }

    void enterInTheDebtorDialogConfirms()
    {
        QFETCH(int, mode);
        QFETCH(QString, field);
        guitest::ScriptedDebtorQuestions questions;
        model::DebtorRecord record;
        record.name = "Ann";
        record.email = "ann@example.org";
        app::CAddDebtorDlg dialog(record, static_cast<app::DebtorDialogMode>(mode), QDate(2024, 3, 9),
                                  questions);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLineEdit* edit = field == QStringLiteral("name") ? dialog.nameEdit() : dialog.emailEdit();
        edit->setFocus();
        // Return goes to the focused line edit; the dialog's default button must take it.
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(dialog.confirmButton()->isDefault());
        QVERIFY(!dialog.sendEmailButton()->isDefault());
        // The scripted questions record every mail sent, and none may be sent.
        QVERIFY(questions.mails.isEmpty());
        QVERIFY(!dialog.isVisible());
        // Qualified so that QDialog's own result() is called.
        QCOMPARE(dialog.QDialog::result(), int(QDialog::Accepted));
    }

    // A debtor whose info holds a megabyte opens with only the beginning
    // shown; the info is kept whole unless the user asks for all of it.
    void longDebtorInfoIsShownCutAndKept()
    {
        guitest::ScriptedDebtorQuestions questions;
        model::DebtorRecord record;
        record.name = "Ann";
        // 25,000 lines of 40 digits plus CR LF. The CR LF pair appears as one line break, so 41
        // characters per line are shown, 25,000 × 41 = 1,025,000 in all, which is the number the
        // note must mention.
        for (int line = 0; line < 25'000; ++line)
            record.information += "0123456789012345678901234567890123456789\r\n"; // 41 characters shown
        app::CAddDebtorDlg dialog(record, app::DebtorDialogMode::Prefilled, QDate(2024, 3, 9), questions);
        dialog.show();
        // Only InfoShownCharacters go into the edit. The edit is read-only, so the cut text cannot
        // be written back over the full info.
        QCOMPARE(dialog.infoEdit()->toPlainText().size(), app::CAddDebtorDlg::InfoShownCharacters);
        QVERIFY(dialog.infoEdit()->isReadOnly());
        QVERIFY(dialog.infoNote()->isVisible());
        QVERIFY(dialog.infoNote()->text().contains(QStringLiteral("1025000")));
        dialog.nameEdit()->setText(QStringLiteral("Ann B"));
        // Editing another field leaves the full info in the record, not the cut text.
        QCOMPARE(dialog.record().information, record.information);
        QCOMPARE(dialog.record().name, std::string("Ann B"));

        // After the user asks for all of it, the edit is writable and holds every character, and
        // an edit made there reaches the record.
        dialog.showAllInfoButton()->click();
        QVERIFY(!dialog.infoEdit()->isReadOnly());
        QVERIFY(dialog.infoNote()->isHidden());
        QCOMPARE(dialog.infoEdit()->toPlainText().size(), 1'025'000);
        QCOMPARE(dialog.record().information, record.information);
        dialog.infoEdit()->setPlainText(dialog.infoEdit()->toPlainText() + QStringLiteral("more"));
        QCOMPARE(dialog.record().information, record.information + "more");

        // A short info is shown whole and editable, with no note.
        record.information = "short";
        app::CAddDebtorDlg small(record, app::DebtorDialogMode::Prefilled, QDate(2024, 3, 9), questions);
        QCOMPARE(small.infoEdit()->toPlainText(), QStringLiteral("short"));
        QVERIFY(!small.infoEdit()->isReadOnly());
        QVERIFY(small.infoNote()->isHidden());
    }

    // "&" in a debtor's name is shown, not taken for a shortcut mark.
    void debtorNamesWithAmpersandInTheLendMenu()
    {
        guitest::TestWindow t;
        model::Catalog catalog = model::Catalog::createDefault();
        // An entry list in the Other category (index 2) with one row, and a debtor whose name
        // contains an ampersand.
        features::addEntryList(catalog, "Books", {}, 200);
        catalog.other().lists[0].appendRow().texts = {"Dune", "", "", "", ""};
        model::DebtorRecord tom;
        tom.name = "Tom & Jerry";
        catalog.debtors.push_back(tom);
        t.window->document().newCatalog(std::move(catalog));
        t.window->showCategory(2);
        views::COtherListPage* page = t.window->otherView()->page(0);
        QVERIFY(page != nullptr);
        page->selectRow(0);
        // The test takes ownership of the built menu.
        std::unique_ptr<QMenu> menu(page->buildListMenu(nullptr));
        QMenu* lend = submenu(menu.get(), QStringLiteral("Add to debtor"));
        QVERIFY(lend != nullptr);
        // iconText is derived from the text with shortcut marks removed, so it reads the plain
        // name only if the text escaped the "&" as "&&".
        QCOMPARE(lend->actions().last()->iconText(), QStringLiteral("Tom & Jerry"));
    }

    // The colour buttons show the very colour chosen.
    void colourButtonsShowTheChosenColour()
    {
        guitest::ScriptedReportQuestions questions;
        app::HtmlExportSettings initial;
        // All three channels differ, so a swap of red and blue would show up in the comparison.
        initial.background = {0x12, 0xAB, 0xFF};
        initial.text = {0x10, 0x20, 0x30};
        app::CHtmlExportDlg dialog(questions, initial);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(shownColour(dialog.backgroundButton()), QColor(0x12, 0xAB, 0xFF));
        QCOMPARE(shownColour(dialog.textButton()), QColor(0x10, 0x20, 0x30));
        // The queued answer for the colour dialog that the click opens.
        questions.colours.push_back(app::ColourPair{{200, 100, 50}, {0x10, 0x20, 0x30}});
        dialog.backgroundButton()->click();
        QCOMPARE(shownColour(dialog.backgroundButton()), QColor(200, 100, 50));

        QTemporaryDir dir;
        // Settings and report files go into the temporary directory, which is removed when dir
        // goes out of scope.
        const std::filesystem::path settingsPath = dir.filePath(QStringLiteral("s.ini")).toStdString();
        app::CCompareCatalogsSheet sheet(questions, settingsPath, dir.filePath(QStringLiteral("r.txt")));
        sheet.show();
        questions.colours.push_back(app::ColourPair{{1, 2, 3}, {0, 0, 0}});
        // The swatch on the comparison sheet's second page must show the colour chosen as well.
        sheet.page2()->swatch(2)->click();
        QCOMPARE(shownColour(sheet.page2()->swatch(2)), QColor(1, 2, 3));
    }

    // A template of 129 two-byte characters is within the field's 256
    // characters: the generator takes it.
    void templateOfWideCharactersIsGenerated()
    {
        app::CPasswordOptionsDlg dialog;
        dialog.show();
        dialog.tabs()->setCurrentIndex(1);
        // 129 characters of two UTF-8 bytes each make 258 bytes, more than 256 bytes but within
        // the 256 characters the field allows.
        const QString accents(129, QChar(0x00E9));
        dialog.templateEdit()->setText(accents);
        QTest::mouseClick(dialog.generateButton(), Qt::LeftButton);
        QCOMPARE(dialog.password(), accents);
        // The edit cuts 257 characters to its 256, and the generator returns the 256 that were
        // kept.
        dialog.templateEdit()->setText(QString(256, QChar(0x044F)) + QStringLiteral("A"));
        QCOMPARE(dialog.templateEdit()->text().size(), 256);
        QTest::mouseClick(dialog.generateButton(), Qt::LeftButton);
        QCOMPARE(dialog.password(), QString(256, QChar(0x044F)));
    }

    // The name prompt of a column header (259 characters allowed) stays a
    // prompt's width; a short maximum still fits its name.
    void namePromptKeepsAPromptsWidth()
    {
        toolkit::CRenameItemDlg wide;
        wide.setMaxLength(259);
        wide.setText(QStringLiteral("Comments"));
        wide.show();
        // On failure the message prints the actual width.
        QVERIFY2(wide.width() <= 600, qPrintable(QString::number(wide.width())));
        toolkit::CRenameItemDlg narrow;
        narrow.setMaxLength(25);
        narrow.setText({});
        narrow.show();
        const QFontMetrics metrics = narrow.edit()->fontMetrics();
        // The edit must be at least three quarters of the width of 25 'W's, so a name of the
        // maximum length fits.
        QVERIFY(narrow.edit()->width() >= metrics.horizontalAdvance(QString(25, QLatin1Char('W'))) * 3 / 4);
    }

    // Without a program for text files the report opens in the program's
    // own viewer.
    void reportWithoutADesktopEditorOpensInTheViewer()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        // CR LF line endings; the viewer must show them as plain line breaks with no empty last
        // line.
        std::ofstream(path.toStdString(), std::ios::binary) << "Absent in Catalog2\r\nDune\r\n";
        QWidget owner;
        app::WidgetReportQuestions questions(&owner);
        QList<QUrl> handed;
        // The opener records the URL and returns false, as if no desktop program took the file,
        // and openReport must then fall back to its own viewer.
        questions.setUrlOpener([&](const QUrl& url) {
            handed << url;
            return false;
        });
        questions.openReport(path);
        QCOMPARE(handed, QList<QUrl>{QUrl::fromLocalFile(path)});
        // The viewer is created as a child of the owner widget, which is where the test finds it.
        auto* viewer = owner.findChild<views::CTextViewDlg*>();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->textEdit()->toPlainText(), QStringLiteral("Absent in Catalog2\nDune"));
        viewer->close();
    }

    // Nothing is appended to the window titles by the platform: the main
    // window's title is the product and the catalog alone.
    void noDisplayNameIsAppendedToTitles()
    {
        const QString name = QCoreApplication::applicationName();
        // After setApplicationIdentity the display name must equal the application name. The name
        // in force before is put back afterwards for the tests that follow.
        app::setApplicationIdentity();
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        QCoreApplication::setApplicationName(name);
    }
};

QB_GUI_TEST(WindowDetailsTest)
#include "WindowDetailsTest.moc"
