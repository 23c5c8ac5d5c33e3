/*
 * Tests small dialogs and helpers: the name prompt's refusal of an empty name and its length
 * limit, the progress dialog's count, the scan options sheet's linked fields and what Setup
 * stores, reading pictures from icon files, turning images into stored icons, and the About box
 * texts. iconFile builds .ico bytes in memory, so the icon tests need no fixture files.
 * onNextModal queues work to run on the modal dialog that the next command opens.
 */
#include "GuiTest.h"
#include "SampleCatalog.h"
#include "TestWindow.h"
#include "app/help/AboutDialog.h"
#include "app/settings/COptionsSheet.h"
#include "toolkit/CRenameItemDlg.h"
#include "toolkit/CStoreProgressDlg.h"
#include "toolkit/IconImage.h"
#include "toolkit/IconPicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace qb;

namespace {

// An .ico file of square 32-bit images, one per size, each filled with colour.
QByteArray iconFile(const std::vector<std::pair<int, QRgb>>& images)
{
    // Standard .ico layout: a 6-byte header (reserved 0, type 1, image count), one 16-byte
    // directory entry per image, then each image as a 40-byte bitmap header, 32-bit pixels and a
    // 1-bit mask. The first image starts after the directory: for two images at 6 + 32 = 38.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    const auto imageSize = [](int side) {
        // Each mask row holds 1 bit per pixel, padded to 4 bytes. A side of 16 gives ((16 + 31) /
        // 32) * 4 = 4 bytes per row and 64 in all, so the image takes 40 + 1024 + 64 = 1128 bytes.
        return quint32(40 + side * side * 4 + ((side + 31) / 32) * 4 * side);
    };
    for (const auto& [side, colour] : images) {
        // Width and height take one byte each, so a side must stay below 256. Then 0 colours and
        // reserved, 1 plane, 32 bits, byte size and offset.
        out << quint8(side) << quint8(side) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << imageSize(side) << offset;
        offset += imageSize(side);
    }
    for (const auto& [side, colour] : images) {
        // The height is twice the side, as icon bitmaps count the mask rows with the colour rows.
        // There is no compression and the remaining header fields are zero.
        out << quint32(40) << qint32(side) << qint32(2 * side) << quint16(1) << quint16(32) << quint32(0)
            << quint32(0) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
        for (int i = 0; i < side * side; ++i)
            out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(255);
        for (int i = 0; i < ((side + 31) / 32) * 4 * side; ++i)
            out << quint8(0);
    }
    return bytes;
}

// Runs work on the modal dialog that the next command opens.
template <typename Dialog, typename Work> void onNextModal(Work work)
{
    // The single shot fires only once the event loop runs, which is inside the modal loop of the
    // dialog the next command opens, so the active modal widget is that dialog. A failed QVERIFY
    // returns from the lambda and marks the test failed.
    QTimer::singleShot(0, [work] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        work(dialog);
    });
}

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // Accepting with an empty name leaves the prompt open. After one letter is typed it closes as
    // accepted, with that letter as its text.
    void namePromptNeedsAName()
    {
        toolkit::CRenameItemDlg prompt;
        prompt.show();
        prompt.accept();
        QVERIFY(prompt.isVisible());
        QTest::keyClicks(prompt.edit(), QStringLiteral("a"));
        prompt.accept();
        QVERIFY(!prompt.isVisible());
        QCOMPARE(prompt.result(), int(QDialog::Accepted));
        QCOMPARE(prompt.text(), QStringLiteral("a"));
    }

    void namePromptTakesNoMoreThanItsMaximum()
    {
        toolkit::CRenameItemDlg prompt;
        prompt.setMaxLength(5);
        prompt.setText({});
        QTest::keyClicks(prompt.edit(), QStringLiteral("abcdefgh"));
        QCOMPARE(prompt.edit()->text(), QStringLiteral("abcde"));
        QCOMPARE(prompt.text(), QStringLiteral("abcde"));
    }

    // A preset longer than the maximum is shown whole and typing cannot make it longer. text()
    // keeps giving the preset until backspaces bring the edit down to 5 characters.
    void longPresetIsShownButOnlyShrinks()
    {
        toolkit::CRenameItemDlg prompt;
        prompt.setMaxLength(5);
        prompt.setText(QStringLiteral("abcdefgh"));
        QCOMPARE(prompt.edit()->text(), QStringLiteral("abcdefgh"));
        prompt.edit()->end(false);
        QTest::keyClicks(prompt.edit(), QStringLiteral("x"));
        QCOMPARE(prompt.edit()->text(), QStringLiteral("abcdefgh"));
        QTest::keyClick(prompt.edit(), Qt::Key_Backspace);
        QCOMPARE(prompt.text(), QStringLiteral("abcdefgh")); // 7 still too long
        QTest::keyClick(prompt.edit(), Qt::Key_Backspace);
        QTest::keyClick(prompt.edit(), Qt::Key_Backspace);
        QCOMPARE(prompt.text(), QStringLiteral("abcde"));
    }

    // Without a count, steps leave the value at 0. With a count of 3, five steps stop at 3.
    void progressWithoutCountNeverMoves()
    {
        toolkit::CStoreProgressDlg empty(nullptr);
        empty.step();
        empty.setStep(3);
        QCOMPARE(empty.value(), 0);
        QVERIFY(!empty.cancelRequested());

        toolkit::CStoreProgressDlg counted(nullptr, 3);
        counted.setMessage(QStringLiteral("Loading . Please wait..."));
        counted.showCentred();
        for (int i = 0; i < 5; ++i)
            counted.step();
        QCOMPARE(counted.value(), 3);
        QCOMPARE(counted.message(), QStringLiteral("Loading . Please wait..."));
    }

    // With scanAllFolders off, the level spin box is enabled. Checking "Scan all folders" disables
    // it, and the result then reports 32, the spin box's maximum, in place of the 5 just set.
    void setupTakesTheAllFoldersAndAllFilesRules()
    {
        scan::ScanOptions options;
        options.scanAllFolders = false;
        options.folderLevel = 4;
        options.allowAnySize = true;
        app::COptionsSheet sheet(options);
        QSpinBox* level = sheet.spinBox(&scan::ScanOptions::folderLevel);
        QVERIFY(level->isEnabled());
        QVERIFY(
            !sheet.spinBox(&scan::ScanOptions::filesPerFolder)->isEnabled());  // "Scan all files" is checked
        QVERIFY(!sheet.spinBox(&scan::ScanOptions::maxFileSize)->isEnabled()); // "Allow any size" is checked
        QCOMPARE(sheet.spinBox(&scan::ScanOptions::maxFileSize)->minimum(), 1);
        QCOMPARE(level->maximum(), 32);
        QCOMPARE(sheet.spinBox(&scan::ScanOptions::filesPerFolder)->maximum(), 2000);

        level->setValue(5);
        QCOMPARE(sheet.result().folderLevel, 5);
        sheet.checkBox(&scan::ScanOptions::scanAllFolders)->setChecked(true);
        QVERIFY(!level->isEnabled());
        QCOMPARE(sheet.result().folderLevel, 32);
        sheet.checkBox(&scan::ScanOptions::mp3)->setChecked(false);
        QVERIFY(!sheet.result().mp3);
    }

    void setupStoresOnOkOnly()
    {
        guitest::TestWindow t;
        // The first Setup is answered as cancelled, so nothing is written under Main/Scan.
        t.questions.setups.push_back(std::nullopt); // the sheet was cancelled
        t.window->action(app::Command::Setup)->trigger();
        QVERIFY(t.settings().getBinary("Main", "Scan").empty());

        // The options loaded here have "Scan all folders" checked, so the level of 5 set below is
        // dropped and 32 is stored, while the label-as-name choice is kept.
        app::COptionsSheet sheet(scan::loadScanOptions(t.settings()));
        sheet.spinBox(&scan::ScanOptions::folderLevel)->setValue(5); // dropped: "Scan all folders" is checked
        sheet.checkBox(&scan::ScanOptions::useLabelAsName)->setChecked(true);
        sheet.accept();
        t.questions.setups.push_back(sheet.result());
        t.window->action(app::Command::Setup)->trigger();
        const scan::ScanOptions stored = scan::loadScanOptions(t.settings());
        QCOMPARE(stored.folderLevel, 32);
        QVERIFY(stored.useLabelAsName);
        QCOMPARE(t.window->scanOptions(), stored);
    }

    void iconFileShowsAllItsImages()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("two.ico"));
        // A 16-pixel red image and a 32-pixel blue one. The second reads back at 32 by 32 and
        // blue.
        QVERIFY(guitest::writeBytes(path, iconFile({{16, qRgb(255, 0, 0)}, {32, qRgb(0, 0, 255)}})));
        const std::vector<QImage> pictures = toolkit::readPictures(path);
        QCOMPARE(pictures.size(), std::size_t{2});
        QCOMPARE(pictures[1].size(), QSize(32, 32));
        QCOMPARE(pictures[1].pixel(5, 5), qRgb(0, 0, 255));

        toolkit::IconPicker picker;
        // The picker starts with its own pictures and nothing selected. Loading the file replaces
        // them with the file's two pictures and selects the first.
        QVERIFY(picker.count() > 3); // the program's own set
        QCOMPARE(picker.selectedIndex(), -1);
        QVERIFY(picker.loadFile(path));
        QCOMPARE(picker.count(), 2);
        QCOMPARE(picker.selectedIndex(), 0);
    }

    void unreadablePictureFilesGiveNoIcons()
    {
        QTemporaryDir dir;
        const QString damaged = dir.filePath(QStringLiteral("damaged.ico"));
        QByteArray bytes = iconFile({{32, qRgb(1, 2, 3)}});
        // Keeps 40 bytes: the 6-byte header, the 16-byte directory entry and 18 bytes of the
        // 40-byte bitmap header, so the file names an image it does not hold.
        bytes.truncate(40);
        QVERIFY(guitest::writeBytes(damaged, bytes));
        QVERIFY(toolkit::readPictures(damaged).empty());
        QVERIFY(toolkit::readPictures(dir.filePath(QStringLiteral("missing.png"))).empty());
        const QString text = dir.filePath(QStringLiteral("words.svg"));
        QVERIFY(guitest::writeBytes(text, "<svg unclosed"));
        QVERIFY(toolkit::readPictures(text).empty());
    }

    void storedIconsKeepTheirShape()
    {
        // A 32 by 32 transparent picture with an opaque square from 8 to 23. Icon arrays are
        // indexed y * 32 + x, with three rgb bytes per pixel, so the blue of (8,8) is at (8 * 32 +
        // 8) * 3 + 2 and holds 30.
        QImage picture(32, 32, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        for (int y = 8; y < 24; ++y)
            for (int x = 8; x < 24; ++x)
                picture.setPixel(x, y, qRgba(10, 20, 30, 255));
        picture.setPixel(4, 4, qRgba(250, 250, 250, 200)); // nearly opaque: blended onto the bar's grey
        const model::Icon icon = toolkit::fromImage(picture);
        QVERIFY(icon.transparent[0]);
        QVERIFY(!icon.transparent[8 * 32 + 8]);
        QCOMPARE(int(icon.rgb[(8 * 32 + 8) * 3 + 2]), 30);
        QVERIFY(!icon.transparent[4 * 32 + 4]);
        // Turning the icon back into an image and into an icon again gives the same icon.
        QCOMPARE(toolkit::fromImage(toolkit::toImage(icon)), icon);

        // A 64-pixel picture still gives a 32-wide icon: the square's pixel at (16,16) is opaque
        // and the corner stays transparent.
        const model::Icon scaled = toolkit::fromImage(picture.scaled(64, 64));
        QVERIFY(!scaled.transparent[16 * 32 + 16]);
        QVERIFY(scaled.transparent[0]);
    }

    // The About labels must hold the product title and "FREEWARE", and none may contain "example."
    // or an "@".
    void aboutShowsProductWithoutPlaceholderAddresses()
    {
        app::AboutDialog about;
        QStringList texts;
        for (QLabel* label : about.findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(app::CMainDlg::productTitle()));
        QVERIFY(texts.contains(QStringLiteral("FREEWARE")));
        QVERIFY(texts.filter(QStringLiteral("example.")).isEmpty());
        QVERIFY(texts.filter(QStringLiteral("@")).isEmpty());
    }
};

QB_GUI_TEST(DialogsTest)
#include "DialogsTest.moc"
