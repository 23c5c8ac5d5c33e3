/*
 * GUI tests for the reports: the three-page compare-catalogs wizard, the colour selection dialog,
 * the HTML export dialog, the ReportCommands export with its progress window, and the shipped
 * icons. The helpers write small catalogs into a QTemporaryDir. ScriptedReportQuestions stands in
 * for user prompts: it records messages, colour requests and opened reports, and it supplies
 * queued colours, folders and export settings in order. The wizard and ReportCommands receive a
 * settings file path inside that directory, so the tests can read back colours the dialogs stored
 * through SettingsStore. Each case builds fresh questions, so a recorded message list holds only
 * that case's messages.
 */
#include "GuiTest.h"
#include "ScriptedReportQuestions.h"
#include "app/reports/CColorSelectDlg.h"
#include "app/reports/CCompareCatalogsPage1.h"
#include "app/reports/CCompareCatalogsPage2.h"
#include "app/reports/CCompareCatalogsPage3.h"
#include "app/reports/CCompareCatalogsSheet.h"
#include "app/reports/CFarbePropPage.h"
#include "app/reports/CHtmlExportDlg.h"
#include "app/reports/ReportCommands.h"
#include "settings/SettingsStore.h"
#include "storage/CatalogFile.h"
#include "toolkit/CColorControl.h"
#include "toolkit/CStoreProgressDlg.h"
#include "toolkit/ColourButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace qb;
using app::CFarbePropPage;
using features::Rgb;

namespace {

// The full message expected, compared exactly, when the second file is too short to read as a
// catalog.
const QString NotComparable = QStringLiteral(
    "warn: Compare cannot be done!\n\nProbably one of these files comes from the older version.\n"
    "In such case you must first open this file with program\nand then save it. Afterwards you can compare "
    "your catalogs.");

// Saves a default catalog plus one extra list, "Books", with a single "Title" column and one row
// per title, then returns the saved path. The comparison tests differ only in these titles.
QString saveTitles(const QTemporaryDir& dir, const char* name, const std::vector<std::string>& titles)
{
    model::Catalog catalog = model::Catalog::createDefault();
    model::EntryList list("Books");
    list.insertColumn(0, {0, 100, "Title", false});
    for (const auto& title : titles)
        list.appendRow().texts = {title};
    catalog.other().lists.push_back(std::move(list));
    const QString path = dir.filePath(QString::fromLatin1(name));
    storage::CatalogFile::save(catalog, path.toStdString());
    return path;
}

// Builds a catalog whose collection 0 holds one disc named "Disc one" with a single root entry;
// finish() follows the append. The export test expects this disc's page at
// site/Software/Disc_one.html.
model::Catalog smallCatalog()
{
    model::Catalog catalog = model::Catalog::createDefault();
    model::Disc disc;
    disc.setName("Disc one");
    disc.tree.append(model::DiscTree::None, "CD_ROOT", 1, 1);
    disc.tree.finish();
    catalog.collection(0).discs.push_back(std::move(disc));
    return catalog;
}

// Reads the page's red, green and blue spin boxes as one Rgb for comparisons.
Rgb fieldsRgb(const CFarbePropPage* page)
{
    return {page->field(CFarbePropPage::Red)->value(), page->field(CFarbePropPage::Green)->value(),
            page->field(CFarbePropPage::Blue)->value()};
}

// Selecting everything first makes the typed text replace the old value. Return then commits it,
// so the field's range check runs.
void typeInto(QSpinBox* field, const char* text)
{
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(text));
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

class ReportDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void wizardPageOneRefusesWithItsMessages()
    {
        QTemporaryDir dir;
        const QString a = saveTitles(dir, "a.sav", {"Dune"});
        const QString b = saveTitles(dir, "b.sav", {"Dune"});
        QFile shortFile(dir.filePath(QStringLiteral("short.sav")));
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        shortFile.write("1234567");
        shortFile.close();
        const QString missing = dir.filePath(QStringLiteral("missing.sav"));

        struct Case
        {
            QString first, second, message;
            int selectedField; // whose text is selected afterwards, 0 none
        };
        // Each case traces as follows: an empty or missing first name selects field 1, and a
        // missing second name selects field 2. The same file, even spelt with "./", is refused as
        // one file. The 7-byte file is refused as not comparable.
        const Case cases[] = {
            {QString(), QString(), QStringLiteral("warn: Enter the valid name "), 1},
            {missing, b, QStringLiteral("warn: Enter the valid name "), 1},
            {a, missing, QStringLiteral("warn: Enter the valid name "), 2},
            {a, a, QStringLiteral("warn: Cannot compare one file !"), 0},
            {a, dir.filePath(QStringLiteral("./a.sav")), QStringLiteral("warn: Cannot compare one file !"),
             0},
            {a, shortFile.fileName(), NotComparable, 0},
        };
        for (const Case& c : cases) {
            // A new sheet and a new questions object for each case, so the comparison sees exactly
            // one message.
            guitest::ScriptedReportQuestions questions;
            app::CCompareCatalogsSheet sheet(questions, dir.filePath(QStringLiteral("s.ini")).toStdString(),
                                             dir.filePath(QStringLiteral("r.txt")));
            sheet.show();
            sheet.page1()->firstField()->setText(c.first);
            sheet.page1()->secondField()->setText(c.second);
            sheet.next();
            // A refused next() leaves the wizard on page 0.
            QCOMPARE(sheet.currentId(), 0);
            QCOMPARE(questions.messages, QStringList{c.message});
            if (c.selectedField != 0) {
                QLineEdit* field =
                    c.selectedField == 1 ? sheet.page1()->firstField() : sheet.page1()->secondField();
                // The faulty field's whole text ends up selected, ready to be typed over.
                QCOMPARE(field->selectedText(), field->text());
            }
        }
    }

    void wizardComparesHighlightsAndWritesTheReport()
    {
        QTemporaryDir dir;
        const QString a = saveTitles(dir, "a.sav", {"Dune", "Ubik"});
        const QString b = saveTitles(dir, "b.sav", {"DUNE", "Solaris"});
        const std::filesystem::path settingsPath = dir.filePath(QStringLiteral("s.ini")).toStdString();
        // A red component of 300 is out of range, so the stored colour cannot be used as it is.
        const int badColour[] = {300, 0, 0};
        settings::SettingsStore(settingsPath)
            .writeIntList(settings::keys::Main, settings::keys::CompareColor1, badColour);

        guitest::ScriptedReportQuestions questions;
        app::CCompareCatalogsSheet sheet(questions, settingsPath, dir.filePath(QStringLiteral("r.txt")));
        sheet.show();
        sheet.page1()->firstField()->setText(a);
        sheet.page1()->secondField()->setText(b);
        sheet.next();
        QCOMPARE(sheet.currentId(), 1);
        // The comparison finishes asynchronously, so the test polls until page 2 reports it done.
        QTRY_VERIFY(sheet.page2()->compared());
        QVERIFY(questions.messages.isEmpty());

        // The bad colour is repaired in the settings; the absent rows carry it.
        const settings::SettingsStore store(settingsPath);
        QCOMPARE(store.storedCompareColor(1), std::optional(settings::Rgb{205, 138, 109}));
        QTreeWidget* list1 = sheet.page2()->list(1);
        // Dune appears in both catalogs, despite "DUNE" being spelt differently, so it is not
        // highlighted. Ubik is absent from b, so its row carries colour 1 with white text.
        QCOMPARE(list1->topLevelItemCount(), 2);
        QCOMPARE(list1->topLevelItem(1)->text(0), QStringLiteral("Ubik"));
        QCOMPARE(list1->topLevelItem(1)->background(0).color(), QColor(205, 138, 109));
        QCOMPARE(list1->topLevelItem(1)->foreground(0).color(), QColor(Qt::white));
        QCOMPARE(list1->topLevelItem(0)->background(0).style(), Qt::NoBrush);
        // In list 2, Solaris is the absent row and carries colour 2.
        QCOMPARE(sheet.page2()->list(2)->topLevelItem(1)->background(0).color(), QColor(0, 0, 128));

        // A swatch click picks one colour and stores it at once.
        questions.colours.push_back(app::ColourPair{{1, 2, 3}, {0, 0, 0}});
        sheet.page2()->swatch(2)->click();
        QCOMPARE(questions.colourRequests.size(), std::size_t(1));
        QVERIFY(questions.colourRequests[0].singleColour);
        // The request is for a single colour and starts from the swatch's current colour 2.
        QCOMPARE(questions.colourRequests[0].start, (Rgb{0, 0, 128}));
        // The pick is written to the settings at once, before the wizard finishes.
        QCOMPARE(store.storedCompareColor(2), std::optional(settings::Rgb{1, 2, 3}));
        QCOMPARE(sheet.page2()->list(2)->topLevelItem(1)->background(0).color(), QColor(1, 2, 3));

        sheet.next();
        QCOMPARE(sheet.currentId(), 2);
        // A report in a folder that does not exist is refused with a message, and the wizard stays
        // open.
        sheet.page3()->pathField()->setText(dir.filePath(QStringLiteral("no/such/folder/r.txt")));
        sheet.accept();
        QCOMPARE(questions.messages, QStringList{QStringLiteral("warn: Enter correct Name !")});
        QVERIFY(sheet.isVisible());

        // Never over a compared catalog (however spelt) or its descriptions.
        QFile container(a.chopped(4) + QStringLiteral("_ext.zip"));
        QVERIFY(container.open(QIODevice::WriteOnly));
        container.write("PK");
        container.close();
        const QByteArray before = [&] {
            QFile f(b);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        for (const QString& target :
             {dir.filePath(QStringLiteral("./b.sav")), a.chopped(4) + QStringLiteral("_ext.zip")}) {
            questions.messages.clear();
            sheet.page3()->pathField()->setText(target);
            sheet.accept();
            QCOMPARE(questions.messages.size(), 1);
            QVERIFY(questions.messages[0].contains(QStringLiteral("compared catalogs")));
            QVERIFY(sheet.isVisible());
        }
        QFile kept(b);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);

        const QString report = dir.filePath(QStringLiteral("r.txt"));
        sheet.page3()->pathField()->setText(report);
        sheet.accept();
        // Only a valid path gets through. The report is written and handed to openedReports for
        // opening.
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        QCOMPARE(questions.openedReports, QStringList{report});
        QFile written(report);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        // The report uses CRLF line ends. Entries of b that a lacks are listed under Catalog1;
        // here that is only Solaris.
        QVERIFY(text.startsWith("Compare Result :\r\n\r\nCatalog1 : " + a.toUtf8()));
        QVERIFY(text.contains("Catalog1: " + a.toUtf8() +
                              "\r\n\r\nThe following entries are not present :\r\n\r\n"
                              "Solaris\r\n"));
    }

    void wizardWithoutReportWritesNothing()
    {
        QTemporaryDir dir;
        const QString a = saveTitles(dir, "a.sav", {"Dune"});
        const QString b = saveTitles(dir, "b.sav", {"Ubik"});
        guitest::ScriptedReportQuestions questions;
        const QString report = dir.filePath(QStringLiteral("r.txt"));
        app::CCompareCatalogsSheet sheet(questions, dir.filePath(QStringLiteral("s.ini")).toStdString(),
                                         report);
        sheet.show();
        sheet.page1()->firstField()->setText(a);
        sheet.page1()->secondField()->setText(b);
        sheet.next();
        QTRY_VERIFY(sheet.page2()->compared());
        sheet.next();
        // With Create unticked, Show is disabled and accepting writes no file and opens nothing.
        sheet.page3()->createBox()->setChecked(false);
        QVERIFY(!sheet.page3()->showBox()->isEnabled());
        sheet.accept();
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        QVERIFY(!QFile::exists(report));
        QVERIFY(questions.openedReports.isEmpty());
    }

    void colourDialogSingleColour()
    {
        guitest::ScriptedReportQuestions questions;
        app::ColourRequest request;
        request.start = {10, 20, 30};
        request.background = request.start;
        request.singleColour = true;
        // In single-colour mode only the background is edited, so the text radio is hidden and
        // mode is ignored.
        request.mode = 1; // ignored: one colour is the background
        app::CColorSelectDlg dialog(questions, request);
        dialog.show();
        QVERIFY(dialog.textButton()->isHidden());
        QVERIFY(dialog.preview()->text().isEmpty());
        QVERIFY(dialog.backgroundButton()->isChecked());
        QCOMPARE(fieldsRgb(dialog.page()), (Rgb{10, 20, 30}));
        dialog.page()->field(CFarbePropPage::Green)->setValue(200);
        // Editing a field changes the background at once. The swatch shows the new colour beside
        // the unchanged starting one.
        QCOMPARE(dialog.background(), (Rgb{10, 200, 30}));
        QCOMPARE(dialog.swatch()->newColor(), QColor(10, 200, 30));
        QCOMPARE(dialog.swatch()->currentColor(), QColor(10, 20, 30));
    }

    void colourDialogModesKeepTheTwoColoursApart()
    {
        guitest::ScriptedReportQuestions questions;
        app::ColourRequest request;
        request.start = {1, 2, 3};
        request.background = {255, 255, 255};
        request.text = {0, 0, 128};
        request.mode = 1;
        app::CColorSelectDlg dialog(questions, request);
        dialog.show();
        // Mode 1 selects the text colour, so the fields load the text colour, {0, 0, 128}.
        QVERIFY(dialog.textButton()->isChecked());
        QCOMPARE(dialog.preview()->text(), QStringLiteral("Preview"));
        QCOMPARE(fieldsRgb(dialog.page()), (Rgb{0, 0, 128}));

        dialog.page()->field(CFarbePropPage::Red)->setValue(50);
        QCOMPARE(dialog.text(), (Rgb{50, 0, 128}));
        // Each radio loads its own colour into the fields, and later edits go only to the colour
        // selected. Blue 0 on white gives {255, 255, 0} while the text stays {50, 0, 128}.
        dialog.backgroundButton()->click();
        QCOMPARE(dialog.mode(), 0);
        QCOMPARE(fieldsRgb(dialog.page()), (Rgb{255, 255, 255}));
        dialog.page()->field(CFarbePropPage::Blue)->setValue(0);
        dialog.textButton()->click();
        QCOMPARE(fieldsRgb(dialog.page()), (Rgb{50, 0, 128}));
        QCOMPARE(dialog.background(), (Rgb{255, 255, 0}));
        QCOMPARE(dialog.text(), (Rgb{50, 0, 128}));
        // The preview's window colour follows the background.
        QCOMPARE(dialog.preview()->palette().color(QPalette::Window), QColor(255, 255, 0));
    }

    void colourDialogFieldEdges()
    {
        guitest::ScriptedReportQuestions questions;
        app::ColourRequest request;
        request.start = {200, 100, 50};
        request.background = request.start;
        app::CColorSelectDlg dialog(questions, request);
        dialog.show();
        CFarbePropPage* page = dialog.page();

        // 300 is refused with a range message, and the fields and background keep their earlier
        // values.
        typeInto(page->field(CFarbePropPage::Red), "300");
        QCOMPARE(questions.messages,
                 QStringList{QStringLiteral("warn: Please enter an integer between 0 and 255.")});
        QCOMPARE(fieldsRgb(page), (Rgb{200, 100, 50}));
        QCOMPARE(dialog.background(), (Rgb{200, 100, 50}));

        // The spin buttons stop at the ends.
        page->field(CFarbePropPage::Red)->setValue(255);
        page->field(CFarbePropPage::Red)->stepUp();
        QCOMPARE(page->field(CFarbePropPage::Red)->value(), 255);

        // No saturation: a grey whatever the hue.
        for (const char* hue : {"0", "77", "200"}) {
            typeInto(page->field(CFarbePropPage::Hue), hue);
            typeInto(page->field(CFarbePropPage::Saturation), "0");
            const Rgb c = fieldsRgb(page);
            QCOMPARE(c.red, c.green);
            QCOMPARE(c.green, c.blue);
            QCOMPARE(dialog.background(), c);
        }
    }

    void colourDialogDoubleClickAcceptsTheColourUnderTheCursor()
    {
        guitest::ScriptedReportQuestions questions;
        app::ColourRequest request;
        request.start = {128, 128, 128};
        request.background = request.start;
        app::CColorSelectDlg dialog(questions, request);
        dialog.show();
        // The mouse events below need the dialog mapped on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        toolkit::CColorControl* field = dialog.page()->hueSaturationField();
        const QPoint at = field->pointFor(1.0 / 3.0, 1.0); // full green
        // A double click both sets the colour under the cursor and accepts the dialog.
        QTest::mouseDClick(field, Qt::LeftButton, {}, at);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The expected colour is derived from the control's own hue, saturation and lightness, so
        // the check does not depend on how the pixel position rounds.
        const Rgb expected = features::toRgb({field->hue(), field->saturation(), field->lightness()});
        QCOMPARE(dialog.background(), expected);
        QVERIFY(expected.green > expected.red && expected.green > expected.blue);

        // The lightness bar: a click at the top gives white.
        app::CColorSelectDlg second(questions, request);
        second.show();
        toolkit::CColorControl* bar = second.page()->lightnessBar();
        // A click at the very top of the lightness bar sets lightness 255, which gives white.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 0));
        QCOMPARE(second.page()->field(CFarbePropPage::Lightness)->value(), 255);
        QCOMPARE(second.background(), (Rgb{255, 255, 255}));
    }

    void exportDialogNeedsAFolder()
    {
        guitest::ScriptedReportQuestions questions;
        // With empty settings, the colour fields start as white background and black text.
        app::CHtmlExportDlg dialog(questions, {});
        dialog.show();
        QCOMPARE(dialog.backgroundText()->text(), QStringLiteral("#FFFFFF"));
        QCOMPARE(dialog.textText()->text(), QStringLiteral("#000000"));
        dialog.startButton()->click();
        QCOMPARE(questions.messages, QStringList{QStringLiteral("warn: Select the destination folder")});
        QVERIFY(dialog.isVisible());
        // Return in the empty folder field is refused like Start.
        QTest::keyClick(dialog.folderField(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());

        questions.folders.push_back(QStringLiteral("/tmp/site"));
        // Browse consumes the queued folder.
        dialog.browseButton()->click();
        // The pair's first colour becomes the background and the second the text, as the hex
        // fields below show. The text button asks with mode 1.
        questions.colours.push_back(app::ColourPair{{0x12, 0x34, 0x56}, {0xAB, 0xCD, 0xEF}});
        dialog.textButton()->click();
        QCOMPARE(questions.colourRequests.back().mode, 1);
        QCOMPARE(dialog.textText()->text(), QStringLiteral("#ABCDEF"));
        QCOMPARE(dialog.backgroundText()->text(), QStringLiteral("#123456"));
        dialog.startButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.settings().folder, QStringLiteral("/tmp/site"));
    }

    void exportCommandWritesTheSiteOnTheWorker()
    {
        QTemporaryDir dir;
        guitest::ScriptedReportQuestions questions;
        QMainWindow window;
        window.show();
        app::HtmlExportSettings settings;
        settings.folder = dir.filePath(QStringLiteral("site"));
        questions.exports.push_back(settings);
        app::ReportCommands commands(&window, questions, dir.filePath(QStringLiteral("s.ini")).toStdString(),
                                     dir.path().toStdString());
        // The export runs with the queued settings and reports success.
        QVERIFY(commands.exportHtml(smallCatalog()));
        // The notice and the status bar say how many pages went where; the
        // notice offers the folder.
        QCOMPARE(questions.messages.size(), 1);
        const QString site = dir.filePath(QStringLiteral("site"));
        const QRegularExpression pages(
            QStringLiteral("^done: HTML Export successful !\n\nPages written to (.*): (\\d+)\\|(.*)$"));
        const QRegularExpressionMatch said = pages.match(questions.messages[0]);
        QVERIFY2(said.hasMatch(), qPrintable(questions.messages[0]));
        QCOMPARE(said.captured(1), site);
        QVERIFY(said.captured(2).toInt() >= 3);
        QCOMPARE(said.captured(3), site);
        QCOMPARE(
            window.statusBar()->currentMessage(),
            QStringLiteral("HTML Export successful ! Pages written to %1: %2").arg(site, said.captured(2)));
        questions.messages.clear();
        // The disc page sits under its collection's folder, and the shipped icons are copied into
        // images.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("site/Software/Disc_one.html"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("site/images/folder.gif"))));

        // A folder in the way: reported, and no success claimed.
        QFile blocker(dir.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        settings.folder = blocker.fileName();
        questions.exports.push_back(settings);
        window.statusBar()->clearMessage();
        QVERIFY(!commands.exportHtml(smallCatalog()));
        QCOMPARE(questions.messages.size(), 1);
        QVERIFY(questions.messages[0].startsWith(QStringLiteral("fail: Could not write")));
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
    }

    void exportCancelledFromTheProgressWindow()
    {
        QTemporaryDir dir;
        guitest::ScriptedReportQuestions questions;
        QMainWindow window;
        window.show();
        app::HtmlExportSettings settings;
        settings.folder = dir.filePath(QStringLiteral("site"));
        questions.exports.push_back(settings);
        model::Catalog catalog;
        catalog.addDiscCollection("Many");
        // 2000 discs with 500 entries each make the export long enough for its progress window to
        // be up when the timer fires.
        for (int d = 0; d < 2000; ++d) {
            model::Disc& disc = catalog.collection(0).discs.emplace_back();
            disc.setName("Disc " + std::to_string(d));
            for (int n = 0; n < 500; ++n)
                disc.tree.append(model::DiscTree::None, "file_" + std::to_string(n), 3, 3);
            disc.tree.finish();
        }
        // Cancel as soon as the progress window is up.
        QTimer::singleShot(0, &window, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<toolkit::CStoreProgressDlg*>(top);
                    progress && progress->isVisible())
                    for (QPushButton* button : progress->findChildren<QPushButton*>())
                        button->click();
        });
        app::ReportCommands commands(&window, questions, dir.filePath(QStringLiteral("s.ini")).toStdString(),
                                     dir.path().toStdString());
        // A cancelled export returns false without any message or status text and never reaches
        // the last disc's page.
        QVERIFY(!commands.exportHtml(catalog));
        QVERIFY(questions.messages.isEmpty());
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("site/Many/Disc_1999.html"))));
    }

    void shippedIconsAreSixteenPixelGifs()
    {
        for (const char* name : {"file.gif", "folder.gif"}) {
            // The icons are read from the resources folder, found relative to the fixtures path.
            // Each must load, measure 16 by 16 and have an alpha channel.
            const QImage image(QStringLiteral(QB_FIXTURES "/../../resources/images/") +
                               QString::fromLatin1(name));
            QVERIFY2(!image.isNull(), name);
            QCOMPARE(image.size(), QSize(16, 16));
            QVERIFY(image.hasAlphaChannel());
        }
    }
};

QB_GUI_TEST(ReportDialogsTest)
#include "ReportDialogsTest.moc"
