#pragma once

#include "model/Catalog.h"
#include "model/ItemKey.h"
#include "views/CDiscChooserDlg.h"

#include <QPointer>
#include <QWidget>
#include <cstddef>

class QMenu;
class QStackedWidget;
class QTabWidget;

namespace qb::views {

class CDiscTreePage;

// The view of one disc collection: a tab per disc along the bottom edge, each
// holding the disc's page. The view keeps tabs, pages and the collection's
// discs in the catalog in step; the commands of the tab menu are carried out
// by its owner, which the view tells through tabCommand.
class CDiscTabView final : public QWidget
{
    Q_OBJECT

public:
    // Commands of the tab menu, by their ids.
    enum TabCommand : int
    {
        Comments = 40061,
        Delete = 40003,
        Rename = 40024,
        Update = 40067,
        NewDebtor = 40097,
        QuickJump = 155,
    };
    static constexpr int DebtorBase = 2000; // + debtor index
    static constexpr int MoveBase = 10000;  // + position of the target collection

    CDiscTabView(model::Catalog& catalog, std::size_t collection, QWidget* parent = nullptr);

    std::size_t collection() const { return m_collection; }
    // The collection's position changes when an earlier category goes.
    void setCollection(std::size_t collection);
    // Builds the tabs from the catalog again.
    void reload();

    int tabCount() const;
    int currentTab() const;
    QString tabCaption(int tab) const;
    CDiscTreePage* page(int tab) const;
    CDiscTreePage* currentPage() const;
    QTabWidget* tabWidget() const { return m_tabs; }

    // Adds the disc at the end of the collection with its tab, selects it and
    // returns its position.
    int appendDisc(model::Disc disc);
    // Takes the disc out of the collection and removes its tab; the tab
    // before it (or the next one, for the first) is selected first.
    model::Disc takeDisc(int position);
    void renameDisc(int position, const QString& name);
    // Gives the disc a new tree; its page starts afresh.
    void setDiscTree(int position, model::DiscTree tree);

    // The tab menu as it opens over a tab; each item carries its command id
    // as data. The caller owns the menu.
    QMenu* createTabMenu(QWidget* parent);
    // The quick jump list over the view; the tabs follow its selection.
    CDiscChooserDlg* openQuickJump();
    CDiscChooserDlg* quickJump() const { return m_quickJump; }

    // Reports itemSelected for the item once the running handler returned.
    void postItemSelected(int position, qb::model::ItemKey key);

public slots:
    // Selects tab index; an index that no longer exists is ignored.
    void selectDiscTab(int index);
    // Shows the disc at position with the item key selected; a disc or item
    // that has gone meanwhile is ignored.
    void showDiscItem(int position, qb::model::ItemKey key);

signals:
    void tabCommand(int tab, int command);
    // Posted for a page: after its own handling has finished.
    void fileDetailsRequested(int position, qb::model::ItemKey key);
    void itemSelected(int position, qb::model::ItemKey key);
    void fileCommentRequested(int position, qb::model::ItemKey key);

private:
    CDiscTreePage* makePage(int position);
    void insertTab(int position);
    void renumberPages();
    void showTabMenu(QPoint pos);
    // Emits the signal for the page later, unless the page has gone.
    template <typename Signal> void postFor(CDiscTreePage* page, Signal signal, model::ItemKey key);

    model::Catalog& m_catalog;
    std::size_t m_collection;
    QStackedWidget* m_stack;
    QTabWidget* m_tabs;
    QPointer<CDiscChooserDlg> m_quickJump;
};

} // namespace qb::views
