/*
 * Tests the tip-of-the-day dialog, the help window, the language dialog and the way the main
 * window's help commands hand their work to a replaceable HelpQuestions object. Tests that go
 * through the main window build a TestWindow and install a scripted or throwing HelpQuestions with
 * setQuestions. They then read what that object recorded, or what test.questions was asked. Tip
 * and language tests write into a QTemporaryDir and read the results back through SettingsStore.
 * Help window tests open the compiled help found in the help folder beside the program at
 * QB_GUI_PATH.
 */
#include "GuiTest.h"
#include "ScriptedHelpQuestions.h"
#include "TestWindow.h"
#include "app/help/HelpCommands.h"
#include "app/help/TipTexts.h"
#include "app/settings/CLanguageDlg.h"
#include "app/settings/Language.h"
#include "app/settings/LanguageStartUp.h"
#include "help/HelpWindow.h"
#include "settings/TipsFile.h"
#include "views/CTipOfTheDay.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <fstream>
#include <stdexcept>

using namespace qb;

namespace {

// The compiled help beside the program built with the tests.
QString builtHelp(const char* lang)
{
    // For "de" this is the program's folder, then "/help/de/", then the help file name.
    return QFileInfo(QStringLiteral(QB_GUI_PATH)).absolutePath() + QStringLiteral("/help/") +
           QString::fromLatin1(lang) + QStringLiteral("/quillerbrooke.qch");
}

std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

// Marks the help window's own texts, so a test sees which were set again.
class MarkingTranslator final : public QTranslator
{
public:
    // Returns an empty string for every other context, so only the help window's texts change;
    // "Contents" comes back as "#Contents".
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (QByteArrayView(context) != QByteArrayView("qb::app::HelpWindow"))
            return {};
        return QStringLiteral("#") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

// Tips that fail as the core fails.
class ThrowingHelp final : public app::HelpQuestions
{
public:
    // Throws on every tip request; failureOfACommandIsShown checks that this exception's text
    // reaches the user.
    void showTips(const std::filesystem::path&, const std::filesystem::path&) override
    {
        throw std::runtime_error("disk on fire");
    }
    bool showHelp(const QString&) override { return false; }
    std::optional<app::LanguageChoice> chooseLanguage() override { return std::nullopt; }
};

} // namespace

class HelpAndTipsTest : public QObject
{
    Q_OBJECT

private slots:
    // The tips file starts with a comment line and a blank line, and the dialog must skip both,
    // which leaves two tips. A second Next wraps from the last tip back to the first.
    void tipWindowShowsTipsAndStoresItsState()
    {
        QTemporaryDir dir;
        const auto tips = toPath(dir.filePath(QStringLiteral("tips.txt")));
        const auto ini = toPath(dir.filePath(QStringLiteral("quillerbrooke.ini")));
        std::ofstream(tips) << ";comment\n\nFirst tip\nSecond tip\n";
        {
            // The block ends the dialog's life before the ini file is read.
            views::CTipOfTheDay dialog(tips, ini);
            QCOMPARE(dialog.heading(), QStringLiteral("Did you know..."));
            QCOMPARE(dialog.tipText(), QStringLiteral("First tip"));
            QVERIFY(dialog.startUpBox()->isChecked());
            QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
            QCOMPARE(dialog.tipText(), QStringLiteral("Second tip"));
            QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
            QCOMPARE(dialog.tipText(), QStringLiteral("First tip"));
            dialog.show();
            dialog.grab(); // draws the band, the bulb and the text
            dialog.startUpBox()->setChecked(false);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
        }
        // Escape kept the position but not the box.
        settings::SettingsStore store(ini);
        QCOMPARE(store.tipsFilePos(), 20); // after "First tip", read again after the wrap
        QCOMPARE(store.tipsStartUp(), 0);
        {
            views::CTipOfTheDay dialog(tips, ini);
            QCOMPARE(dialog.tipText(), QStringLiteral("Second tip"));
            dialog.startUpBox()->setChecked(false);
            QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
        }
        // The value 1 comes from the unchecked box that the Close button saved.
        QCOMPARE(store.tipsStartUp(), 1);
        // A stored value of 1 makes a new dialog start with its box unchecked.
        QVERIFY(!views::CTipOfTheDay(tips, ini).startUpBox()->isChecked());
    }

    void tipWindowWithoutFile_data()
    {
        // Two cases: nothing at the tips path, or a folder in its place.
        QTest::addColumn<bool>("folder");
        QTest::newRow("missing") << false;
        QTest::newRow("a folder") << true;
    }

    void tipWindowWithoutFile()
    {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const auto tips = toPath(dir.filePath(QStringLiteral("tips.txt")));
        // A child folder makes the tips path a folder that is not empty.
        if (folder)
            std::filesystem::create_directories(tips / "inside");
        views::CTipOfTheDay dialog(tips, toPath(dir.filePath(QStringLiteral("q.ini"))));
        // Both cases give the same text, and Next is disabled because there is nothing to step
        // through.
        QCOMPARE(dialog.tipText(), QStringLiteral("Tips file does not exist"));
        QVERIFY(!dialog.nextButton()->isEnabled());
    }

    // The command with a folder where the tips file is written still gets
    // to the tip window, which then finds no file.
    void tipCommandOverAFolder()
    {
        guitest::TestWindow test;
        guitest::ScriptedHelpQuestions help;
        test.window->help().setQuestions(&help);
        const auto tips = test.environment.folders.programFolder() / "tips.txt";
        std::filesystem::create_directories(tips / "inside");
        test.window->action(app::Command::TipOfTheDay)->trigger();
        // The scripted help still got exactly one showTips call.
        QCOMPARE(help.tipsShown.size(), size_t(1));
        // Writing the tips left the folder in place.
        QVERIFY(std::filesystem::is_directory(tips / "inside"));
        // No message went to the user.
        QCOMPARE(test.questions.asked, QStringList());
    }

    // A failure of the core inside a command reaches the user as a message
    // and the window goes on.
    void failureOfACommandIsShown()
    {
        guitest::TestWindow test;
        ThrowingHelp help;
        test.window->help().setQuestions(&help);
        test.window->action(app::Command::TipOfTheDay)->trigger();
        // Exactly one message, and it carries the text of the exception.
        QCOMPARE(test.questions.asked.size(), 1);
        QVERIFY(test.questions.asked.constFirst().startsWith(QStringLiteral("fail: ")));
        QVERIFY(test.questions.asked.constFirst().contains(QStringLiteral("disk on fire")));
    }

    void tipCommandWritesTheTipsFirst()
    {
        guitest::TestWindow test;
        guitest::ScriptedHelpQuestions help;
        test.window->help().setQuestions(&help);
        // Needs the full set of tips, so the check below compares against a real first tip.
        QVERIFY(app::TipTexts::all().size() >= 20);
        // Writes the tips file into the program folder, then passes its path and the settings path
        // on. The first line of that file must equal the first tip text.
        test.window->help().showTipsAtStartUp();
        QCOMPARE(help.tipsShown.size(), size_t(1));
        const auto [tips, ini] = help.tipsShown.front();
        QCOMPARE(tips, test.environment.folders.programFolder() / "tips.txt");
        QCOMPARE(ini, test.environment.settingsPath);
        std::ifstream in(tips);
        std::string first;
        std::getline(in, first);
        QCOMPARE(QString::fromStdString(first), app::TipTexts::all().constFirst());

        // A stored value of 1 turns off tips at start-up, so the second call must not reach
        // showTips and the count stays at 1.
        test.settings().setTipsStartUp(1);
        test.window->help().showTipsAtStartUp();
        QCOMPARE(help.tipsShown.size(), size_t(1));
    }

    void helpWindowOpensOnItsContentsInEachLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("firstTitle");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Getting started");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("Начало работы");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Erste Schritte");
    }

    void helpWindowOpensOnItsContentsInEachLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, firstTitle);
        app::HelpWindow window;
        QVERIFY(window.openHelpFile(builtHelp(lang.toLatin1().constData())));
        window.show();
        // The contents fill in only after the window is shown, so the test polls for up to 20000
        // ms.
        QTRY_VERIFY_WITH_TIMEOUT(window.contentsCount() > 0, 20000);
        QTRY_VERIFY(window.browser()->documentTitle() == firstTitle);
        // Three side tabs: Contents, Index and Search, in the order the next test checks.
        QCOMPARE(window.sideTabs()->count(), 3);
        QVERIFY(window.browser()->toPlainText().contains(firstTitle));
    }

    void theHelpWindowSetsItsTextsAgainWhenTheLanguageChanges()
    {
        app::HelpWindow window;
        QVERIFY(window.openHelpFile(builtHelp("de")));
        // Before the event the tab shows the English source text, even though the German help file
        // is loaded.
        QCOMPARE(window.sideTabs()->tabText(0), QStringLiteral("Contents"));
        MarkingTranslator marking;
        // The translator is installed only while the event is sent, so only texts set again during
        // LanguageChange handling carry the "#" mark.
        QCoreApplication::installTranslator(&marking);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QCoreApplication::removeTranslator(&marking);
        QCOMPARE(window.sideTabs()->tabText(0), QStringLiteral("#Contents"));
        QCOMPARE(window.sideTabs()->tabText(1), QStringLiteral("#Index"));
        QCOMPARE(window.sideTabs()->tabText(2), QStringLiteral("#Search"));
        QCOMPARE(window.windowTitle(), QStringLiteral("#Quillerbrooke Help"));
    }

    void missingHelpIsReported()
    {
        guitest::TestWindow test;
        guitest::ScriptedHelpQuestions help;
        // Makes the scripted showHelp report failure.
        help.helpOpens = false;
        test.window->help().setQuestions(&help);
        test.window->help().showHelpTopics(app::English);
        // The failure must produce exactly one message.
        QVERIFY(test.questions.asked.filter(QStringLiteral("Cannot locate help file")).size() == 1);
    }

    void languageDialogStartsOnEnglishWithTheBoxChecked()
    {
        app::CLanguageDlg dialog;
        QVERIFY(dialog.button(app::English)->isChecked());
        QVERIFY(dialog.doNotShowBox()->isChecked());
        QCOMPARE(dialog.choice().language, int(app::English));
        // Clicking the checked box unchecks it, so doNotShowAgain becomes false.
        dialog.button(app::German)->click();
        dialog.doNotShowBox()->click();
        const app::LanguageChoice choice = dialog.choice();
        QCOMPARE(choice.language, int(app::German));
        QVERIFY(!choice.doNotShowAgain);
        // The language buttons show icons; the Russian button's icon must not be null.
        QVERIFY(!dialog.button(app::Russian)->icon().isNull());
    }

    // One store and one scripted queue last through every step, so each call sees what the
    // previous call stored or used up.
    void startLanguageIsAskedUntilTheBoxIsKept()
    {
        QTemporaryDir dir;
        settings::SettingsStore store(toPath(dir.filePath(QStringLiteral("q.ini"))));
        guitest::ScriptedHelpQuestions help;
        // Unchecked box: German this time, and the dialog again next time.
        help.languageChoices.push_back(app::LanguageChoice{app::German, false});
        QCOMPARE(app::chooseStartLanguage(store, &help), int(app::German));
        // -1 here means no language is stored, so the next call asks again.
        QCOMPARE(store.language(), -1);
        // Checked box: stored as one less.
        help.languageChoices.push_back(app::LanguageChoice{app::English, true});
        QCOMPARE(app::chooseStartLanguage(store, &help), int(app::English));
        // "One less" means English is stored as 0. The later steps show that a stored 1 is read
        // back as Russian.
        QCOMPARE(store.language(), 0);
        QCOMPARE(app::chooseStartLanguage(store, &help), int(app::English)); // not asked again
        store.setLanguage(7);
        // A stored 7 matches no language, so the dialog is asked for. The scripted queue is empty,
        // which gives no choice, as Escape would. The result is English, and the stored 7 is left
        // alone.
        QCOMPARE(app::chooseStartLanguage(store, &help), int(app::English)); // asked, left by Escape
        QCOMPARE(store.language(), 7);
        store.setLanguage(1);
        QCOMPARE(app::chooseStartLanguage(store, &help), int(app::Russian));
    }
};

QB_GUI_TEST(HelpAndTipsTest)
#include "HelpAndTipsTest.moc"
