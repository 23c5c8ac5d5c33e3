#include "GuiTest.h"
#include "TestWindow.h"
#include "app/Language.h"
#include "model/Text.h"
#include "toolkit/StoredText.h"
#include "views/CDiscTabView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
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
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

// Marks every text it is asked for, so a test sees which texts were set again.
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("#") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void aLanguageSwitchSetsTheWindowsTextsAgain()
    {
        guitest::TestWindow t;
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        announceLanguageChange();
        QTRY_COMPARE(t.window->action(Command::Save)->text(), QStringLiteral("#Save"));
        QCOMPARE(t.window->action(Command::Save)->toolTip(), QStringLiteral("#Save current catalog"));
        QCOMPARE(t.window->menuBar()->actions().at(0)->text(), QStringLiteral("#&File"));
        QCOMPARE(t.window->windowTitle(), QStringLiteral("#Quillerbrooke v1.121"));
        const auto* empty = t.window->discView(0)->findChild<QLabel*>();
        QVERIFY(empty != nullptr);
        QCOMPARE(empty->text(), QStringLiteral("#No discs in this category yet."));

        QCoreApplication::removeTranslator(&marking);
        announceLanguageChange();
        QTRY_COMPARE(t.window->action(Command::Save)->text(), QStringLiteral("Save"));
        QCOMPARE(t.window->menuBar()->actions().at(0)->text(), QStringLiteral("&File"));
    }

    void languageCommandsSwitchWithoutARestart()
    {
        guitest::TestWindow t;
        QVERIFY(t.window->action(Command::LanguageRussian)->isEnabled());
        t.questions.answers.push_back(Answer::No);
        t.window->action(Command::LanguageRussian)->trigger();
        QCOMPARE(t.window->language(), int(app::Russian));
        QCOMPARE(app::installedLanguage(), int(app::Russian));
        QCOMPARE(t.settings().language(), 1);
        QCOMPARE(model::text::legacyCodePage(), std::string("CP1251"));
        // Stored texts that are not UTF-8 now read as Windows-1251.
        QCOMPARE(toolkit::fromStored("\xcf\xf0\xe8\xe2\xe5\xf2"),
                 QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442"));
        emit t.window->menuBar()->actions().at(3)->menu()->aboutToShow();
        QVERIFY(!t.window->action(Command::LanguageRussian)->isEnabled());

        t.questions.answers.push_back(Answer::No);
        t.window->action(Command::LanguageEnglish)->trigger();
        QCOMPARE(app::installedLanguage(), int(app::English));
        QCOMPARE(model::text::legacyCodePage(), std::string("CP1252"));
    }

    void theCodePageSettingWins()
    {
        guitest::TestWindow t;
        settings::SettingsStore store = t.settings();
        QCOMPARE(app::legacyCodePageFor(store, app::German), std::string("CP1252"));
        QCOMPARE(app::legacyCodePageFor(store, app::Russian), std::string("CP1251"));
        QVERIFY(store.writeString("Main", "CodePage", "CP1250"));
        QCOMPARE(app::legacyCodePageFor(store, app::Russian), std::string("CP1250"));
    }
};

QB_GUI_TEST(TranslationTest)
#include "TranslationTest.moc"
