#include "GuiTest.h"
#include "SampleCatalog.h"
#include "TestWindow.h"
#include "storage/CatalogFile.h"

#include <QDialog>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

using namespace qb;
using app::Command;

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void toolBarKeepsItsOrder()
    {
        guitest::TestWindow t;
        auto* bar = t.window->findChild<QToolBar*>();
        QStringList order;
        for (QAction* item : bar->actions())
            order << (item->isSeparator() ? QStringLiteral("|") : item->text());
        QCOMPARE(order.join(QLatin1Char(',')),
                 QStringLiteral("New Catalog,Open Catalog,Save,|,Scan CD,Series naming,|,Select CDRom,"
                                "Folder select,|,Debtors,|,Search,|, Setup,|,Add category"));
        QVERIFY(t.window->action(Command::SeriesNaming)->isCheckable());
        QVERIFY(t.window->action(Command::SeriesNaming)->isChecked());
        QCOMPARE(t.window->action(Command::Save)->toolTip(), QStringLiteral("Save current catalog"));
    }

    void menusFollowTheirRulesWhenShown()
    {
        guitest::TestWindow t;
        QStringList menus;
        for (QAction* menu : t.window->menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus,
                 (QStringList{QStringLiteral("&File"), QStringLiteral("&Options"), QStringLiteral("&Tools"),
                              QStringLiteral("&Language"), QStringLiteral("&?")}));
        emit t.window->menuBar()->actions().at(3)->menu()->aboutToShow();
        QVERIFY(!t.window->action(Command::LanguageEnglish)->isEnabled()); // the language in force
        for (Command later : {Command::ExportHtml, Command::Compare, Command::HelpTopics, Command::Debtors,
                              Command::Search}) {
            QVERIFY(!t.window->action(later)->isEnabled());
            QVERIFY(t.window->action(later)->toolTip().endsWith(QStringLiteral("(not yet available)")));
        }
        QVERIFY(t.window->action(Command::Setup)->isEnabled());
        QVERIFY(t.window->action(Command::SelectDrive)->isEnabled());
        QVERIFY(t.window->action(Command::FolderAsDisc)->isEnabled());
        QVERIFY(!t.window->action(Command::ScanDisc)->isEnabled()); // no drive chosen yet
        QVERIFY(t.window->action(Command::AddCategory)->isEnabled());
    }

    void statusBarStartsWithTheDriveText()
    {
        guitest::TestWindow t;
        QCOMPARE(t.window->statusText(), QStringLiteral("\t- CD Drive is not selected -"));
        QCOMPARE(t.window->selectedDrive(), -1);
        QCOMPARE(t.window->windowTitle(), QStringLiteral("Quillerbrooke v1.121"));
    }

    void catalogHandedOverWaitsForTheOpenQuestion()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("handed.sav"));
        model::Catalog written = guitest::catalogWithStoredIcons();
        storage::CatalogFile::save(written, guitest::TestWindow::toPath(file));
        t.window->show();
        QDialog question(t.window.get());
        question.setModal(true);
        question.show();

        t.window->activateFromOutside(file);
        QTest::qWait(400);
        QVERIFY(!t.catalog().hasFile);
        question.close();
        QTRY_VERIFY(t.catalog().hasFile);
    }

    void windowSizeIsRemembered()
    {
        guitest::TestWindow t;
        t.window->show();
        t.window->resize(640, 470);
        QTRY_COMPARE(t.window->size(), QSize(640, 470));
        t.questions.answers.push_back(app::Answer::No);
        QVERIFY(t.window->close());

        app::CMainDlg again(t.environment, 1);
        QCOMPARE(again.size(), QSize(640, 470));
    }
};

QB_GUI_TEST(MainWindowTest)
#include "MainWindowTest.moc"
