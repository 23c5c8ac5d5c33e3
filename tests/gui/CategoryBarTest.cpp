/*
 * Drives the main window's category bar and category commands. The covered paths are the default
 * categories and their pictures, inserting through the wizard, renaming with the duplicate-name
 * prompt, deleting with confirmation, changing icons, context menus, selection by signal and by
 * mouse, and calls posted to a window. Each test builds a fresh TestWindow. Any answers a command
 * will need, such as new categories, names, confirmations or icons, are queued in t.questions
 * before the command runs, and the questions it asks are recorded there for checking afterwards.
 */
#include "GuiTest.h"
#include "TestWindow.h"
#include "app/categories/CWizardCategory.h"
#include "app/categories/CategoryCommands.h"
#include "app/Messages.h"
#include "toolkit/COutlookBar.h"
#include "toolkit/IconImage.h"
#include "views/CDiscTabView.h"
#include "views/COtherCategoryView.h"

#include <QMenu>
#include <QRadioButton>
#include <QTest>

using namespace qb;
using app::Command;

namespace {

// Reads the item names in bar order, from index 0 to count() - 1.
QStringList barNames(const guitest::TestWindow& t)
{
    QStringList names;
    for (int i = 0; i < t.window->categoryBar()->count(); ++i)
        names << t.window->categoryBar()->item(i).name;
    return names;
}

// Starts from the blank icon and makes pixel 0 opaque, with its first rgb byte set to 200, so the
// result differs from a blank icon. The icon-change test expects that pixel to render as qRgb(200,
// 0, 0).
app::NewCategory discCollection(const QString& name)
{
    model::Icon icon = model::Icon::blank();
    icon.transparent[0] = false;
    icon.rgb[0] = 200;
    return {name, model::CategoryType::DiscCollection, icon};
}

// Returns every action's text in menu order, separators included, which usually have empty text.
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* item : menu->actions())
        texts << item->text();
    return texts;
}

} // namespace

class CategoryBarTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheDefaultCategoriesAndTheirPictures()
    {
        guitest::TestWindow t;
        // The three default categories come in a fixed order. The last of them is the Other
        // category, as the later index checks show.
        QCOMPARE(barNames(t), (QStringList{QStringLiteral("Software"), QStringLiteral("Music"),
                                           QStringLiteral("Films,Books ...")}));
        for (const model::Category& category : t.catalog().categories())
            QVERIFY(category.icon != model::Icon::blank());
        QCOMPARE(t.window->categoryTitle(), QStringLiteral("Software"));
    }

    // The new disc collection is inserted before the Other category, at index 2. The catalog then
    // has three collections, and the new category's disc view is selected and shown.
    void insertingADiscCollectionKeepsOtherLast()
    {
        guitest::TestWindow t;
        t.questions.newCategories.push_back(discCollection(QStringLiteral("Games")));
        t.window->action(Command::AddCategory)->trigger();

        // The wizard is asked first, with "other 0". In this test the catalog still has its Other
        // category.
        QCOMPARE(t.questions.asked.first(), QStringLiteral("wizard: other 0"));
        QCOMPARE(barNames(t), (QStringList{QStringLiteral("Software"), QStringLiteral("Music"),
                                           QStringLiteral("Games"), QStringLiteral("Films,Books ...")}));
        QCOMPARE(t.catalog().collectionCount(), std::size_t{3});
        QCOMPARE(t.catalog().categories().at(2).icon, discCollection({}).icon);
        QVERIFY(t.window->discView(2) != nullptr);
        QCOMPARE(t.window->selectedCategory(), 2); // the new category is shown
        QCOMPARE(t.window->currentView(), t.window->discView(2));
    }

    // "SOFTWARE" collides with "Software", so names are compared without regard to case. The title
    // and label of the prompt that follows are checked, and the name given there, "Tools", is the
    // one used.
    void insertingATakenNameAsksForAnother()
    {
        guitest::TestWindow t;
        t.questions.newCategories.push_back(discCollection(QStringLiteral("SOFTWARE")));
        t.questions.names.push_back(QStringLiteral("Tools"));
        t.window->categories().insert();
        QCOMPARE(t.questions.prompts.front().title, QStringLiteral("Name exists"));
        QCOMPARE(t.questions.prompts.front().label, QStringLiteral("Select another name"));
        QCOMPARE(barNames(t).at(2), QStringLiteral("Tools"));
    }

    // After "Games" is inserted, Other sits at index 3. Removing it with a confirmation leaves the
    // catalog without an Other category.
    void insertingTheOnlyOtherCategoryAfterItWasDeleted()
    {
        guitest::TestWindow t;
        t.questions.newCategories.push_back(discCollection(QStringLiteral("Games")));
        t.window->categories().insert();
        t.questions.confirmations.push_back(true);
        t.window->categories().remove(3);
        QVERIFY(!t.catalog().hasOther());

        t.questions.newCategories.push_back(
            app::NewCategory{QStringLiteral("Books"), model::CategoryType::Other, model::Icon::blank()});
        t.window->categories().insert();
        // With no Other category left, the wizard is asked with "other 1". An Other-type category
        // is then appended last and gets its own Other view.
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("wizard")).last(),
                 QStringLiteral("wizard: other 1"));
        QCOMPARE(barNames(t).last(), QStringLiteral("Books"));
        QVERIFY(t.window->otherView() != nullptr);
    }

    void wizardOffersOtherOnlyWhenThereIsNone()
    {
        // The constructor flag decides whether the Other choice can be picked: false disables it,
        // and true enables it while still defaulting to a disc collection.
        app::CWizardCategory withOther(false);
        QVERIFY(!withOther.namePage()->otherButton()->isEnabled());
        app::CWizardCategory withoutOther(true);
        QVERIFY(withoutOther.namePage()->otherButton()->isEnabled());
        QCOMPARE(withoutOther.namePage()->type(), model::CategoryType::DiscCollection);
    }

    void renamingMusicToLowerCaseIsRefused()
    {
        guitest::TestWindow t;
        // Two scripted answers are queued: the taken name, then nullopt to give up at the second
        // prompt.
        t.questions.names.push_back(QStringLiteral("music"));
        t.questions.names.push_back(std::nullopt); // gives up at "Name exists"
        t.window->categories().rename(1);

        // Exactly two prompts appear. The first is Rename, prefilled with the current name and
        // limited to 24 characters. The second is Name exists, and giving up there leaves the name
        // unchanged.
        QCOMPARE(t.questions.prompts.size(), std::size_t{2});
        QCOMPARE(t.questions.prompts[0].title, QStringLiteral("Rename"));
        QCOMPARE(t.questions.prompts[0].text, QStringLiteral("Music"));
        QCOMPARE(t.questions.prompts[0].maxLength, 24);
        QCOMPARE(t.questions.prompts[1].title, QStringLiteral("Name exists"));
        QCOMPARE(barNames(t).at(1), QStringLiteral("Music"));
    }

    void renamingShowsTheCategoryUnderItsNewName()
    {
        guitest::TestWindow t;
        t.questions.names.push_back(QStringLiteral("Audio books and radio plays"));
        t.window->categories().rename(1);
        QCOMPARE(barNames(t).at(1), QStringLiteral("Audio books and radio plays"));
        QCOMPARE(t.window->selectedCategory(), 1);
        // The 27-character name is shown in full in the bar. The title line keeps its first 21
        // characters plus "...", 24 characters in all.
        QCOMPARE(t.window->categoryTitle(), QStringLiteral("Audio books and radio..."));
    }

    void titleLineKeepsTwentyThreeCharacters()
    {
        // Up to 23 characters pass unchanged. A 24-character name is cut to 21 characters plus
        // "...", so the result is never longer than 24.
        QCOMPARE(app::CMainDlg::titleLine(QStringLiteral("abcdefghijklmnopqrstuvw")),
                 QStringLiteral("abcdefghijklmnopqrstuvw"));
        QCOMPARE(app::CMainDlg::titleLine(QStringLiteral("abcdefghijklmnopqrstuvwx")),
                 QStringLiteral("abcdefghijklmnopqrstu..."));
    }

    void blankStoredIconsAreShownWithOurPictures()
    {
        guitest::TestWindow t;
        // The catalog comes straight from createDefault, as the command line makes it. Its first
        // stored icon is kept to prove that the displayed pictures never write back to the
        // catalog.
        model::Catalog catalog = model::Catalog::createDefault(); // as the command line makes it
        const model::Icon stored = catalog.categories()[0].icon;
        t.document().newCatalog(std::move(catalog));
        toolkit::COutlookBar* bar = t.window->categoryBar();
        for (int i = 0; i < bar->count(); ++i) {
            const QImage shown = bar->item(i).icon.toImage();
            bool anyOpaque = false;
            // The scan stops at the first pixel with non-zero alpha. A picture with no such pixel
            // fails the check, and the message names the category.
            for (int y = 0; y < shown.height() && !anyOpaque; ++y)
                for (int x = 0; x < shown.width() && !anyOpaque; ++x)
                    anyOpaque = qAlpha(shown.pixel(x, y)) > 0;
            QVERIFY2(anyOpaque, qPrintable(QStringLiteral("category %1 shows nothing").arg(i)));
        }
        QVERIFY(t.window->catalog().categories()[0].icon == stored);
    }

    void noDeleteWithThreeCategories()
    {
        guitest::TestWindow t;
        toolkit::COutlookBar* bar = t.window->categoryBar();
        bar->setSelectedIndex(1);
        // Opened on an item (true) with three categories, the menu offers no delete. Its first
        // entry names the category type.
        std::unique_ptr<QMenu> menu(bar->createContextMenu(true, nullptr));
        QVERIFY(!menuTexts(menu.get()).contains(QStringLiteral("Delete category")));
        QCOMPARE(menuTexts(menu.get()).first(), QStringLiteral("Type : \"Software, music ...\""));

        // With only three categories, remove does nothing and asks no question.
        t.window->categories().remove(0);
        QVERIFY(t.questions.asked.isEmpty());
        QCOMPARE(bar->count(), 3);
    }

    void contextMenuFollowsWhereItOpened()
    {
        guitest::TestWindow t;
        t.questions.newCategories.push_back(discCollection(QStringLiteral("Games")));
        t.window->categories().insert();
        toolkit::COutlookBar* bar = t.window->categoryBar();

        // Index 3 is the Other category after "Games" was inserted. Opened on it, every entry is
        // enabled except "Insert category".
        bar->setSelectedIndex(3);
        std::unique_ptr<QMenu> onItem(bar->createContextMenu(true, nullptr));
        const QStringList texts = menuTexts(onItem.get());
        QCOMPARE(texts.first(), QStringLiteral("Type : \"Other ( films, books ...)\""));
        QVERIFY(texts.contains(QStringLiteral("Delete category")));
        for (QAction* item : onItem->actions())
            QCOMPARE(item->isEnabled(), item->text() != QStringLiteral("Insert category"));

        // Opened away from any item (false), only "Insert category" is enabled.
        std::unique_ptr<QMenu> away(bar->createContextMenu(false, nullptr));
        for (QAction* item : away->actions())
            QCOMPARE(item->isEnabled(), item->text() == QStringLiteral("Insert category"));
    }

    void deletingADiscCollectionShowsTheFirstCategory()
    {
        guitest::TestWindow t;
        t.questions.newCategories.push_back(discCollection(QStringLiteral("Games")));
        t.window->categories().insert();
        t.window->showCategory(2);

        // A refused confirmation leaves all four categories in place.
        t.questions.confirmations.push_back(false);
        t.window->categories().remove(1);
        QCOMPARE(t.window->categoryBar()->count(), 4);

        t.questions.confirmations.push_back(true);
        // Confirmed, the deletion removes "Music", and "Games" moves to index 1, backed by
        // collection 1. The selection then goes to the first category, even though category 2 was
        // shown before.
        t.window->categories().remove(1);
        QVERIFY(
            t.questions.asked.last().contains(QStringLiteral("Are you sure to delete category 'Music' ?")));
        QCOMPARE(barNames(t), (QStringList{QStringLiteral("Software"), QStringLiteral("Games"),
                                           QStringLiteral("Films,Books ...")}));
        QCOMPARE(t.window->discView(1)->collection(), std::size_t{1});
        QCOMPARE(t.window->selectedCategory(), 0);
        QCOMPARE(t.window->categoryTitle(), QStringLiteral("Software"));
    }

    void changingTheIconKeepsTheOthers()
    {
        guitest::TestWindow t;
        const model::Icon before = t.catalog().categories().at(0).icon;
        // The queued icon is the one changeIcon applies, and only to category 1.
        t.questions.icons.push_back(discCollection({}).icon);
        t.window->categories().changeIcon(1);
        QCOMPARE(t.catalog().categories().at(1).icon, discCollection({}).icon);
        QCOMPARE(t.catalog().categories().at(0).icon, before);
        QCOMPARE(t.window->categoryBar()->item(1).icon.toImage().pixel(0, 0), qRgb(200, 0, 0));
    }

    void selectionFromTheBarNeedsAnItemAndTheBarsId()
    {
        guitest::TestWindow t;
        toolkit::COutlookBar* bar = t.window->categoryBar();
        // An index of -1 is ignored, even with the bar's own id.
        emit bar->outbarSelect(-1, toolkit::COutlookBar::ControlId);
        QCOMPARE(t.window->selectedCategory(), 0);
        // With this id the selection is expected to stay at 0. Only the bar's ControlId together
        // with a valid index switches the selection, here to 2.
        t.window->onOutbarSelect(2, 102);
        QCOMPARE(t.window->selectedCategory(), 0);
        emit bar->outbarSelect(2, toolkit::COutlookBar::ControlId);
        QCOMPARE(t.window->selectedCategory(), 2);
        QCOMPARE(t.window->categoryTitle(), QStringLiteral("Films,Books ..."));
    }

    void clicksSwitchOnlyOnIconOrCaption()
    {
        guitest::TestWindow t;
        t.window->show();
        toolkit::COutlookBar* bar = t.window->categoryBar();
        // The window has to be exposed before item, caption and icon rectangles have real geometry
        // to click on.
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));

        const QRect item = bar->itemRect(1);
        // The point lies one pixel inside the item's left edge, level with the caption's centre.
        // The check that follows proves it falls outside both the caption and the icon frame, and
        // a click there leaves the selection at 0.
        const QPoint margin(item.left() + 1, bar->captionRect(1).center().y());
        QVERIFY(!bar->captionRect(1).contains(margin) && !bar->iconFrame(1).contains(margin));
        QTest::mouseMove(bar, margin);
        QTest::mouseClick(bar, Qt::LeftButton, {}, margin);
        QCOMPARE(t.window->selectedCategory(), 0);

        QTest::mouseMove(bar, bar->iconFrame(1).center());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->iconFrame(1).center());
        QCOMPARE(t.window->selectedCategory(), 1);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->captionRect(2).center());
        QCOMPARE(t.window->selectedCategory(), 2);
    }

    void otherCategoryShowsItsCountAndLeavesScanDisabled()
    {
        guitest::TestWindow t;
        t.edit([](model::Catalog& catalog) {
            // Gives the Other category one list with one column and one row, so that it has
            // entries to count.
            catalog.other().lists.emplace_back("Novels");
            catalog.other().lists.back().insertColumn(0, {0, 80, "Title", false});
            catalog.other().lists.back().appendRow();
        });

        // The entry count is shown only for the Other category. Scan stays disabled for both the
        // Other category and the first category.
        t.window->showCategory(2);
        QVERIFY(t.window->entryCountShown());
        QVERIFY(!t.window->action(Command::ScanDisc)->isEnabled());
        t.window->showCategory(0);
        QVERIFY(!t.window->entryCountShown());
        QVERIFY(!t.window->action(Command::ScanDisc)->isEnabled());
    }

    void postedSelectionsAcceptATargetThatHasGone()
    {
        guitest::TestWindow t;
        t.questions.newCategories.push_back(discCollection(QStringLiteral("Games")));
        t.window->categories().insert();
        app::CMainDlg* window = t.window.get();
        // Three calls are posted. One targets an Other entry, one targets category 7, which does
        // not exist, and one targets category 3, which is removed before delivery. Once the events
        // are processed, none of them changes the selection from 0.
        app::post(window, [window] { window->showOtherEntry(0, 5); });
        app::post(window, [window] { window->showDiscItem(7, 0, model::ItemKey{1, 1}); });
        app::post(window, [window] { window->showDiscItem(3, 0, model::ItemKey{1, 1}); });
        t.questions.confirmations.push_back(true);
        t.window->categories().remove(3); // the "Other" view goes before delivery
        QCOMPARE(t.window->otherView(), nullptr);
        QCoreApplication::processEvents();
        QCOMPARE(t.window->selectedCategory(), 0);

        // A window that has gone takes its posted calls with it.
        bool ran = false;
        // A call posted to an object is dropped when that object is deleted before the event loop
        // delivers it.
        auto* gone = new QObject;
        app::post(gone, [&ran] { ran = true; });
        delete gone;
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }

    void gradientMenuTogglesTheBarBackground()
    {
        guitest::TestWindow t;
        QAction* gradient = t.window->action(Command::GradientMenu);
        // updateCommandStates sets the check mark from the window's gradient setting, which starts
        // on. Triggering the action turns the gradient off in both the window and the bar, and
        // clears the check.
        t.window->updateCommandStates();
        QVERIFY(gradient->isChecked());
        gradient->trigger();
        QVERIFY(!t.window->gradientBar());
        QVERIFY(!t.window->categoryBar()->gradient());
        QVERIFY(!gradient->isChecked());
    }
};

QB_GUI_TEST(CategoryBarTest)
#include "CategoryBarTest.moc"
