/*
 * Checks, in English, Russian and German and at the user's font size and 1.5 times it, that the
 * texts of the dialogs fit their widgets, that each tip of the day fits the tip window, and that a
 * size the user gives a dialog is stored and held above what the dialog needs. dialogs() gives a
 * name and a factory for each dialog, built on a fresh Subjects that owns the data and scripted
 * questions the dialog borrows. clippedOnEveryPage shows the window, brings each tab and wizard
 * page forward and gathers what clippedTexts reports. The test prefixes each report with the
 * dialog's name and fails once with the whole list. cleanup puts back English and the font saved
 * in initTestCase, so every row starts from the same state.
 */
#include "GuiTest.h"
#include "SampleCatalog.h"
#include "ScriptedDebtorQuestions.h"
#include "ScriptedPasswordQuestions.h"
#include "ScriptedReportQuestions.h"
#include "TestWindow.h"
#include "app/DialogSizes.h"
#include "app/FileCommands.h"
#include "app/accounts/CAccountInfoDlg.h"
#include "app/accounts/CPasswordManagerDlg.h"
#include "app/accounts/CPasswordOptionsDlg.h"
#include "app/categories/CAddIconSheet.h"
#include "app/categories/CWizardCategory.h"
#include "app/help/AboutDialog.h"
#include "app/help/TipTexts.h"
#include "app/lending/CAddDebtorDlg.h"
#include "app/lending/CDebtorsDlg.h"
#include "app/lending/DebtorListSession.h"
#include "app/reports/CColorSelectDlg.h"
#include "app/reports/CCompareCatalogsSheet.h"
#include "app/reports/CHtmlExportDlg.h"
#include "app/search/CSearchDlg.h"
#include "app/search/CSearchResultDlg.h"
#include "app/search/CSearchResultSheet.h"
#include "app/settings/CLanguageDlg.h"
#include "app/settings/COptionsSheet.h"
#include "app/settings/Language.h"
#include "features/lending/DebtorClock.h"
#include "settings/SettingsStore.h"
#include "settings/TipsFile.h"
#include "toolkit/CRenameItemDlg.h"
#include "toolkit/CStoreProgressDlg.h"
#include "views/CArchiveListDlg.h"
#include "views/CCommentsDlg.h"
#include "views/CDiscChooserDlg.h"
#include "views/CDiscNameDlg.h"
#include "views/CEntryDlg.h"
#include "views/CMp3InfoDlg.h"
#include "views/COtherCategoryView.h"
#include "views/CSelectDriveDlg.h"
#include "views/CTextViewDlg.h"
#include "views/CTipOfTheDay.h"
#include "views/TipFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWizard>
#include <functional>

using namespace qb;

namespace {

// A text as shown: without the marks of its shortcut letters.
QString visible(QString text)
{
    // A doubled ampersand is a literal one, so it is parked as \x01 while single shortcut marks
    // are removed, then put back: "Save && E&xit" becomes "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// One failure line: the widget's class, the text in quotes and the widget's current size, such as
// QLabel "Name" (40x14).
QString describe(const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1 \"%2\" (%3x%4)")
        .arg(QString::fromLatin1(widget->metaObject()->className()), text)
        .arg(widget->width())
        .arg(widget->height());
}

// Texts of the shown part of the window that do not fit their place:
// labels, buttons, group titles, table headers and tabs.
QStringList clippedTexts(QWidget* window)
{
    QStringList clipped;
    // Counts a widget only if it would be visible with the window and has been given width. Pages
    // hidden behind a tab or stack fail this test and are measured when clippedOnEveryPage brings
    // them forward.
    const auto shown = [window](const QWidget* w) { return w->isVisibleTo(window) && w->width() > 0; };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!shown(label) || label->text().isEmpty())
            continue;
        // A wrapping label fits when the height it needs at its current width is within its
        // height. A one-line label needs its hinted width and its minimum height.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width() &&
                                                  label->minimumSizeHint().height() <= label->height();
        // A line of plain text is as wide as its font says.
        const bool oneLine = !label->wordWrap() && label->textFormat() != Qt::RichText &&
                             !Qt::mightBeRichText(label->text()) &&
                             !label->text().contains(QLatin1Char('\n'));
        // For one line of plain text, the font's advance of the text as shown must also fit the
        // contents rectangle, which leaves out frame and margins. Rich or multi-line text is left
        // to the hint check above, since a single advance would not measure it.
        const bool advanceFits = !oneLine || label->fontMetrics().horizontalAdvance(visible(label->text())) <=
                                                 label->contentsRect().width();
        if (!fits || !advanceFits)
            clipped << describe(label, label->text());
    }
    // A button is reported when it is narrower than its size hint or than the advance of its shown
    // text.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (shown(button) && !button->text().isEmpty() &&
            (button->sizeHint().width() > button->width() ||
             button->fontMetrics().horizontalAdvance(visible(button->text())) > button->width()))
            clipped << describe(button, button->text());
    }
    // The title has its own rule: a window narrower than DialogSizes::titleRoom is reported under
    // its title.
    if (!window->windowTitle().isEmpty() && window->width() < app::DialogSizes::titleRoom(*window))
        clipped << describe(window, window->windowTitle());
    // A group box narrower than its minimum size hint is reported by its title, although the hint
    // also covers its contents.
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (shown(box) && box->minimumSizeHint().width() > box->width())
            clipped << describe(box, box->title());
    }
    // Only horizontal headers with a model are checked. Each visible section narrower than its
    // size hint is reported with its header text from the model.
    for (QHeaderView* header : window->findChildren<QHeaderView*>()) {
        if (!shown(header) || header->orientation() != Qt::Horizontal || header->model() == nullptr)
            continue;
        for (int i = 0; i < header->count(); ++i) {
            if (!header->isSectionHidden(i) && header->sectionSizeHint(i) > header->sectionSize(i))
                clipped << describe(header, header->model()->headerData(i, Qt::Horizontal).toString());
        }
    }
    // A tab bar whose hint is wider than the bar is reported once, named by its first tab's text.
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (shown(tabs) && tabs->sizeHint().width() > tabs->width())
            clipped << describe(tabs, tabs->tabText(0));
    }
    return clipped;
}

// Every tab, page and wizard page of the window in turn, checked.
QStringList clippedOnEveryPage(QWidget* window)
{
    // The window is shown and events run first, so the layouts have given widgets their real sizes
    // before anything is measured.
    window->show();
    QApplication::processEvents();
    QStringList clipped = clippedTexts(window);
    // Only the current page counts as shown, so each tab of each tab widget is made current in
    // turn and the whole window is measured again.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            clipped << clippedTexts(window);
        }
    }
    // For a wizard, restarting at each page id makes that page the shown one.
    if (auto* wizard = qobject_cast<QWizard*>(window)) {
        for (int id : wizard->pageIds()) {
            wizard->setStartId(id);
            wizard->restart();
            QApplication::processEvents();
            clipped << clippedTexts(window);
        }
    }
    // A text measured on several pages, such as an OK button seen once per tab, is reported once.
    clipped.removeDuplicates();
    return clipped;
}

// What the dialogs are opened on.
struct Subjects
{
    // Subjects is what the dialogs are opened on. One is made per dialog, so no answers, session
    // or settings carry over from one dialog to the next.
    Subjects()
    {
        catalog = guitest::catalogWithStoredIcons();
        model::DebtorRecord ann;
        ann.name = "Anna Schmidt";
        ann.addedDate = "03/09/24";
        ann.changedDate = "03/09/24";
        debtors.push_back(ann);
        platform::DriveInfo drive;
        drive.name = "PLEXTOR DVDR   PX-716A 1.11";
        drives.push_back(drive);
    }
    // Temporary folder for the settings file that settings() names. It is removed when the
    // Subjects is destroyed.
    QTemporaryDir dir;
    std::filesystem::path settings() const { return dir.filePath(QStringLiteral("q.ini")).toStdString(); }

    model::Catalog catalog;
    std::vector<model::DebtorRecord> debtors;
    std::vector<platform::DriveInfo> drives;
    guitest::ScriptedDebtorQuestions debtorQuestions;
    guitest::ScriptedPasswordQuestions passwordQuestions;
    guitest::ScriptedReportQuestions reportQuestions;
    // Filled only by the Debtors factory. CDebtorsDlg is given the session by reference, so it
    // must live as long as the dialog.
    std::unique_ptr<app::DebtorListSession> session;
    // A fixed clock, so the dates the debtor dialogs show do not depend on the day the test runs.
    features::FixedDebtorClock clock{
        std::chrono::year_month_day{std::chrono::year(2024), std::chrono::March, std::chrono::day(9)}};
};

using Factory = std::function<std::unique_ptr<QWidget>(Subjects&)>;

// Builds a T and hands it back as a QWidget pointer, so every factory lambda has the same return
// type.
template <typename T, typename... Args> std::unique_ptr<QWidget> make(Args&&... args)
{
    return std::make_unique<T>(std::forward<Args>(args)...);
}

// The name given with each factory starts each failure line and is compared to skip one sheet at
// the larger size.
std::vector<std::pair<const char*, Factory>> dialogs()
{
    using namespace app;
    using namespace views;
    return {
        {"About", [](Subjects&) { return make<AboutDialog>(); }},
        {"Language", [](Subjects&) { return make<CLanguageDlg>(); }},
        {"Rename", [](Subjects&) { return make<toolkit::CRenameItemDlg>(); }},
        {"Progress",
         [](Subjects&) {
             // A progress dialog with a count of 10 and a message taken through FileCommands'
             // translation context, so the translated text is the one measured.
             auto dialog = std::make_unique<toolkit::CStoreProgressDlg>(nullptr, 10);
             dialog->setMessage(FileCommands::tr("Loading . Please wait..."));
             return dialog;
         }},
        {"Options", [](Subjects&) { return make<COptionsSheet>(document::ScanOptions{}); }},
        {"Category wizard", [](Subjects&) { return make<CWizardCategory>(true); }},
        {"Icons", [](Subjects&) { return make<CAddIconSheet>(); }},
        {"Search",
         [](Subjects&) {
             return make<CSearchDlg>(nullptr,
                                     QStringList{QStringLiteral("Software"), QStringLiteral("Music")}, 0);
         }},
        {"Search results",
         [](Subjects&) {
             auto sheet = std::make_unique<CSearchResultSheet>(nullptr);
             sheet->showHits({}, {}, QIcon()); // the columns are laid out with the hits
             return sheet;
         }},
        {"Search result",
         [](Subjects&) {
             auto dialog = std::make_unique<CSearchResultDlg>(nullptr);
             dialog->showDiscHits({});
             return dialog;
         }},
        {"Debtors",
         [](Subjects& s) {
             // The session gets a callback that does nothing. It is stored in the Subjects before
             // the dialog that uses it is made.
             s.session = std::make_unique<DebtorListSession>(s.debtors, s.debtorQuestions, s.clock,
                                                             [](const auto&) {});
             return make<CDebtorsDlg>(*s.session);
         }},
        {"Debtor",
         [](Subjects& s) {
             return make<CAddDebtorDlg>(s.debtors.front(), DebtorDialogMode::Plain, QDate(2024, 3, 9),
                                        s.debtorQuestions);
         }},
        {"Passwords",
         [](Subjects& s) {
             return make<CPasswordManagerDlg>(std::vector<features::AccountStore::Ref>{},
                                              s.passwordQuestions);
         }},
        {"Account", [](Subjects& s) { return make<CAccountInfoDlg>(AccountFields{}, s.passwordQuestions); }},
        {"Password rules", [](Subjects&) { return make<CPasswordOptionsDlg>(); }},
        {"HTML export",
         [](Subjects& s) { return make<CHtmlExportDlg>(s.reportQuestions, HtmlExportSettings{}); }},
        {"Colour", [](Subjects& s) { return make<CColorSelectDlg>(s.reportQuestions, ColourRequest{}); }},
        {"Compare",
         [](Subjects& s) {
             return make<CCompareCatalogsSheet>(s.reportQuestions, s.settings(),
                                                QStringLiteral("compare.txt"));
         }},
        {"Entry",
         [](Subjects& s) {
             auto dialog = std::make_unique<CEntryDlg>(
                 s.catalog, features::EntryGenres(settings::SettingsStore(s.settings()), 0));
             dialog->setTexts({"Books", "", "", ""}); // opens the duplicates panel
             return dialog;
         }},
        {"Comments", [](Subjects&) { return make<CCommentsDlg>(QStringLiteral("A comment")); }},
        {"Disc chooser",
         [](Subjects&) { return make<CDiscChooserDlg>(QStringList{QStringLiteral("CD1")}, 0); }},
        {"Disc name", [](Subjects&) { return make<CDiscNameDlg>(QStringLiteral("CD"), 1); }},
        {"MP3",
         [](Subjects&) { return make<CMp3InfoDlg>(QStringLiteral("song.mp3"), document::Mp3Fields{}); }},
        {"Drives",
         [](Subjects& s) { return make<CSelectDriveDlg>(s.drives, CSelectDriveDlg::Mode::ScanSelection); }},
        {"Text",
         [](Subjects&) {
             return make<CTextViewDlg>(QStringLiteral("file.txt"), std::vector<std::string>{"text"});
         }},
        {"Archive",
         [](Subjects&) {
             return make<CArchiveListDlg>(QStringLiteral("a.zip"), std::vector<std::string>{"a.txt, ,3"});
         }},
        {"Tip",
         [](Subjects& s) {
             // The tip window looks for its tips file in the same temporary folder as the settings
             // file.
             return make<CTipOfTheDay>(s.settings().parent_path() / "tips.txt", s.settings());
         }},
    };
}

} // namespace

class DialogTextsFitTest : public QObject
{
    Q_OBJECT

private slots:
    // Keeps the starting font so cleanup can restore it after rows that scale it.
    void initTestCase() { m_font = QApplication::font(); }
    void cleanup()
    {
        // Runs after each row, so a failing German or 1.5x row does not leave its translation or
        // font for the next.
        app::installTranslation(app::English);
        QApplication::setFont(m_font);
    }

    // At the user's font size and at 1.5 times it (what a 1.5 scaling of
    // the desktop asks of the layouts).
    void everyDialogShowsItsTextsWhole_data()
    {
        // Six rows: three languages at two scales, named such as "ru" or "de 1.5x".
        QTest::addColumn<int>("language");
        QTest::addColumn<double>("scale");
        for (const double scale : {1.0, 1.5}) {
            const QByteArray times = scale == 1.0 ? QByteArray() : QByteArrayLiteral(" 1.5x");
            QTest::newRow("en" + times) << int(app::English) << scale;
            QTest::newRow("ru" + times) << int(app::Russian) << scale;
            QTest::newRow("de" + times) << int(app::German) << scale;
        }
    }
    void everyDialogShowsItsTextsWhole()
    {
        QFETCH(int, language);
        QFETCH(double, scale);
        QVERIFY(app::installTranslation(language));
        QFont font = m_font;
        // Scales the saved font, not the current one, so rows do not compound: 10 points becomes
        // 15 at 1.5.
        font.setPointSizeF(font.pointSizeF() * scale);
        QApplication::setFont(font);
        QTemporaryDir settings;
        // Kept alive for the whole loop over an empty settings file. The last test shows such an
        // object storing dialog sizes, so no size from another run changes how big a dialog opens
        // here.
        app::DialogSizes sizes(settings.filePath(QStringLiteral("q.ini")).toStdString());
        QStringList clipped;
        for (const auto& [name, factory] : dialogs()) {
            // The search result sheet's tab row scrolls at the larger size.
            if (scale != 1.0 && QByteArray(name) == "Search results")
                continue;
            // Declared before the dialog, so it is destroyed after the dialog that borrows from
            // it.
            Subjects subjects;
            std::unique_ptr<QWidget> dialog = factory(subjects);
            for (const QString& text : clippedOnEveryPage(dialog.get()))
                clipped << QString::fromLatin1(name) + QStringLiteral(": ") + text;
        }
        // Fails once with every clipped text of every dialog, one per line, as "Name: Class "text"
        // (WxH)".
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    // Each tip of the day shows whole in the tip window: the window grows.
    void everyTipShowsWhole_data() { everyDialogShowsItsTextsWhole_data(); }
    // Writes all tip texts into a tips file, opens the tip window on it and presses Next once per
    // tip. Each shown tip must fit its frame, and at the end the window's own texts must fit at
    // whatever size the tips made it.
    void everyTipShowsWhole()
    {
        QFETCH(int, language);
        QFETCH(double, scale);
        QFont font = m_font;
        font.setPointSizeF(font.pointSizeF() * scale);
        QApplication::setFont(font);
        QVERIFY(app::installTranslation(language));
        QTemporaryDir dir;
        const std::filesystem::path tips = dir.filePath(QStringLiteral("tips.txt")).toStdString();
        std::vector<std::string> texts;
        for (const QString& tip : app::TipTexts::all())
            texts.push_back(tip.toStdString());
        settings::writeTipsFile(tips, texts);
        app::DialogSizes sizes(dir.filePath(QStringLiteral("sizes.ini")).toStdString());
        views::CTipOfTheDay dialog(tips, dir.filePath(QStringLiteral("q.ini")).toStdString());
        dialog.show();
        QStringList cut;
        // Events run before each check so the frame has laid out the current tip. Tips are
        // reported numbered from 1.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            QApplication::processEvents();
            if (!dialog.frame()->tipFits())
                cut << QStringLiteral("%1: %2").arg(i + 1).arg(dialog.tipText());
            QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QVERIFY(clippedTexts(&dialog).isEmpty());
    }

    // A size the user gives a dialog is kept for the next one of its kind,
    // never below what its contents need; the size it opened at is not.
    void sizesTheUserGivesAreKept()
    {
        // Each dialog below is destroyed at the end of its block, so the next one opens with
        // whatever size the settings now hold.
        QTemporaryDir dir;
        const std::filesystem::path settings = dir.filePath(QStringLiteral("q.ini")).toStdString();
        app::DialogSizes sizes(settings);
        {
            views::CCommentsDlg dialog(QStringLiteral("A comment"));
            dialog.show();
            QApplication::processEvents();
            dialog.hide();
        }
        QVERIFY(!sizes.storedSize(QStringLiteral("CCommentsDlg")).isValid());
        QSize given;
        {
            views::CCommentsDlg dialog(QStringLiteral("A comment"));
            dialog.show();
            // Grows the dialog by 150 by 90 over its opening size. After it is hidden, that size
            // must be stored and the next dialog of the kind must open at it.
            given = dialog.size() + QSize(150, 90);
            dialog.resize(given);
            dialog.hide();
        }
        QCOMPARE(sizes.storedSize(QStringLiteral("CCommentsDlg")), given);
        views::CCommentsDlg again(QStringLiteral("Another"));
        again.show();
        QCOMPARE(again.size(), given);
        again.hide();

        // Stores 5 by 5, far below what the dialog needs, in the "width,height" form this test
        // writes. The dialog must still open at least as wide as its minimum size hint and its
        // title room.
        settings::SettingsStore(settings).writeString(app::DialogSizes::Section, "CCommentsDlg", "5,5");
        views::CCommentsDlg tiny(QStringLiteral("A comment"));
        tiny.show();
        QVERIFY(tiny.width() >= tiny.minimumSizeHint().width());
        QVERIFY(tiny.width() >= app::DialogSizes::titleRoom(tiny));
        tiny.hide();
        // A stored value that does not parse as a size reads back as an invalid size.
        settings::SettingsStore(settings).writeString(app::DialogSizes::Section, "CCommentsDlg", "-3,x");
        QVERIFY(!sizes.storedSize(QStringLiteral("CCommentsDlg")).isValid());
    }

private:
    QFont m_font;
};

QB_GUI_TEST(DialogTextsFitTest)
#include "DialogTextsFitTest.moc"
