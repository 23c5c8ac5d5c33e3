/*
 * GUI tests that build each detail dialog directly from sample data, inspect its widgets, then
 * drive it through QTest key and mouse events or direct setter calls. The anonymous-namespace
 * helper turns a table column into a string list, so a whole sort order can be checked in one
 * comparison. Each slot makes its own dialogs. The comments and drive tests wait until the shown
 * dialog is exposed before sending input.
 */
#include "GuiTest.h"
#include "views/CArchiveListDlg.h"
#include "views/CCommentsDlg.h"
#include "views/CDiscNameDlg.h"
#include "views/CMp3InfoDlg.h"
#include "views/CSelectDriveDlg.h"
#include "views/CTextViewDlg.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace qb;

namespace {

// Reads column c of every row in the current display order. It uses item(r, c) without a null
// check, so every cell in that column must be filled.
QStringList column(QTableWidget* table, int c)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << table->item(r, c)->text();
    return texts;
}

} // namespace

class DetailWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void mp3WindowTakesNoSeparatorAndFillsEmptyFields()
    {
        // The stored line separates fields with tildes and holds empty fields as a single space;
        // the dialog shows such a field as empty text, as checked for field 5.
        const storage::Mp3Fields stored = storage::splitMp3Line("a.mp3~128~44100~Mono~Song~ ~ ~ ~ ~Rock~");
        views::CMp3InfoDlg dialog(QStringLiteral("a.mp3"), stored);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("MP3 Info - a.mp3"));
        QVERIFY(dialog.edit(0)->isReadOnly());
        QVERIFY(dialog.edit(3)->isReadOnly());
        QVERIFY(!dialog.edit(4)->isReadOnly());
        QCOMPARE(dialog.edit(5)->text(), QString());

        dialog.show();
        QLineEdit* title = dialog.edit(4);
        title->setFocus();
        title->end(false);
        // Typing at the end of "Song" gives "Song_x": the editable field turns the tilde, which is
        // the field separator, into an underscore.
        QTest::keyClicks(title, QStringLiteral("~x"));
        QCOMPARE(title->text(), QStringLiteral("Song_x"));
        // Field 7 keeps only digits, so the typed "19a9" becomes "199".
        QTest::keyClicks(dialog.edit(7), QStringLiteral("19a9"));
        QCOMPARE(dialog.edit(7)->text(), QStringLiteral("199"));
        dialog.edit(9)->clear();

        const storage::Mp3Fields fields = dialog.fields();
        // When joined back, each empty field is written as a single space: the cleared field 9
        // turns "Rock" into " ", and the untouched empty fields stay " ".
        QCOMPARE(storage::joinMp3Line(fields), std::string("a.mp3~128~44100~Mono~Song_x~ ~ ~199~ ~ ~"));
        QCOMPARE(fields[5], std::string(" ")); // untouched: the stored bytes
    }

    void archiveListingSortsSizesAsNumbers()
    {
        // Each line is comma-separated into three columns. The trailing newline of the first line
        // is dropped, and the backslash in "x\\y" is kept as text.
        const std::vector<std::string> lines = {"big.bin,data,1200\n", "small.txt, ,9", "mid.dat,x\\y,100",
                                                "Error,Error,Error"};
        views::CArchiveListDlg dialog(QStringLiteral("pack.zip"), lines);
        QTableWidget* table = dialog.table();
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(column(table, 0), (QStringList{QStringLiteral("big.bin"), QStringLiteral("small.txt"),
                                                QStringLiteral("mid.dat"), QStringLiteral("Error")}));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("x\\y"));
        QCOMPARE(table->columnWidth(0), 160);

        // The first sort on a column is ascending and compares sizes as numbers: "9" < "100" <
        // "1200", where text order would give "100", "1200", "9". The non-numeric "Error" sorts
        // first.
        dialog.sortBy(2);
        QCOMPARE(column(table, 2), (QStringList{QStringLiteral("Error"), QStringLiteral("9"),
                                                QStringLiteral("100"), QStringLiteral("1200")}));
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        // A second sort on the same column flips the order to descending; switching to column 0
        // starts again at ascending.
        dialog.sortBy(2);
        QCOMPARE(column(table, 2).first(), QStringLiteral("1200"));
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        dialog.sortBy(0);
        QCOMPARE(column(table, 0).first(), QStringLiteral("Error"));
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    }

    void textViewerShowsTheLinesReadOnly()
    {
        // Both "\r\n" and "\n" endings are stripped and the lines are joined with "\n", so the
        // empty third line becomes a blank line and "last" ends the text.
        const std::vector<std::string> lines = {"first\r\n", "second\n", "\n", "last"};
        views::CTextViewDlg dialog(QStringLiteral("readme.txt"), lines);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("readme.txt"));
        QVERIFY(dialog.textEdit()->isReadOnly());
        QCOMPARE(dialog.textEdit()->toPlainText(), QStringLiteral("first\nsecond\n\nlast"));
        QCOMPARE(dialog.textEdit()->font().pixelSize(), views::CTextViewDlg::StartSize);
        QCOMPARE(dialog.sizeList()->count(), 16);

        // Setting the size combo applies the new pixel size at once, and the family still follows
        // the font combo.
        dialog.sizeList()->setCurrentText(QStringLiteral("36"));
        QCOMPARE(dialog.textEdit()->font().pixelSize(), 36);
        QCOMPARE(dialog.textEdit()->font().family(), dialog.fontList()->currentFont().family());
    }

    void commentsDialogTakesEnterAsANewLine()
    {
        views::CCommentsDlg dialog(QStringLiteral("one\ntwo"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Return inserts a line break at the cursor instead of accepting the dialog, so the dialog
        // stays open and the text gains an empty line.
        QCOMPARE(dialog.edit()->textCursor().position(), 3); // the end of the first line
        QTest::keyClick(dialog.edit(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.text(), QStringLiteral("one\n\ntwo"));
    }

    void seriesDialogKeepsItsNumberInRange()
    {
        views::CDiscNameDlg dialog(QStringLiteral("CD"), 0);
        // The spin box clamps its value: stepping down from 0 stays at 0, and 40000 is cut to
        // MaxNumber.
        dialog.numberBox()->stepDown();
        QCOMPARE(dialog.number(), 0);
        dialog.numberBox()->setValue(40000);
        QCOMPARE(dialog.number(), views::CDiscNameDlg::MaxNumber);
        dialog.prefixEdit()->setText(QStringLiteral("Disk"));
        QCOMPARE(dialog.prefix(), QStringLiteral("Disk"));
    }

    void driveDialogChoosesByDoubleClick()
    {
        const std::vector<platform::DriveInfo> drives = {{"HL-DT-ST DVDRAM 1.00", "/dev/sr0"},
                                                         {"TSSTcorp CDDVDW", "/dev/sr1"}};
        views::CSelectDriveDlg dialog(drives, views::CSelectDriveDlg::Mode::ScanSelection);
        QCOMPARE(dialog.list()->count(), 2);
        // A row shows a space, the device path in parentheses, a tab, then the drive name.
        QCOMPARE(dialog.list()->item(1)->text(), QStringLiteral(" (/dev/sr1)\tTSSTcorp CDDVDW"));
        QVERIFY(dialog.findChild<QPushButton*>() == nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect second = dialog.list()->visualItemRect(dialog.list()->item(1));
        // The single click selects the second row; the double click then accepts the dialog with
        // that row chosen, since this mode has no push button.
        QTest::mouseClick(dialog.list()->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(dialog.list()->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenRow(), 1);

        // Even with no drives, the RootPicking mode still builds a push button.
        views::CSelectDriveDlg empty({}, views::CSelectDriveDlg::Mode::RootPicking);
        QCOMPARE(empty.list()->count(), 0);
        QVERIFY(empty.findChild<QPushButton*>() != nullptr); // any folder may stand in
    }
};

QB_GUI_TEST(DetailWindowsTest)
#include "DetailWindowsTest.moc"
