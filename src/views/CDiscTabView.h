#pragma once

#include "document/DocumentObserver.h"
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

// A command of the tab menu: what to do and, for "Move to" and the debtor
// items, the collection or debtor it names.
struct TabCommand
{
    enum Kind
    {
        Comments,
        Delete,
        Rename,
        Update,
        NewDebtor,
        LendToDebtor, // target: debtor index
        MoveTo,       // target: position of the target collection
        QuickJump,
    };
    Kind kind = Comments;
    int target = -1;

    friend bool operator==(const TabCommand&, const TabCommand&) = default;
};

// The view of one disc collection: a tab per disc along the bottom edge, each
// holding the disc's page. The view reads the catalog and follows the
// document's change reports (discChanged); the commands of the tab menu are
// carried out by its owner, which the view tells through tabCommand.
class CDiscTabView final : public QWidget
{
    Q_OBJECT

public:
    CDiscTabView(const model::Catalog& catalog, std::size_t collection, QWidget* parent = nullptr);

    std::size_t collection() const { return m_collection; }
    // The collection's position changes when an earlier category goes.
    void setCollection(std::size_t collection);
    // Builds the tabs from the catalog again.
    void reload();

    int tabCount() const;
    int currentTab() const;
    QString tabCaption(int tab) const;
    CDiscTreePage* page(int tab) const;
    // The lent marks of the tabs follow the catalog's debtors.
    void refreshLentMarks();
    bool isMarkedLent(int tab) const;
    CDiscTreePage* currentPage() const;
    QTabWidget* tabWidget() const { return m_tabs; }

    // The tab menu as it opens over a tab; each item carries its TabCommand
    // as data. The caller owns the menu.
    QMenu* createTabMenu(QWidget* parent);
    // The quick jump list over the view; the tabs follow its selection.
    CDiscChooserDlg* openQuickJump();
    CDiscChooserDlg* quickJump() const { return m_quickJump; }

    // Reports itemSelected for the item once the running handler returned.
    void postItemSelected(int position, qb::model::ItemKey key);

public slots:
    // A change of the document: the view brings tabs and pages of its
    // collection in step. An added disc gets its tab and is selected; the
    // tab before a removed disc (or the next, for the first) is selected.
    void discChanged(const qb::document::Change& change);
    // Selects tab index; an index that no longer exists is ignored.
    void selectDiscTab(int index);
    // Shows the disc at position with the item key selected; a disc or item
    // that has gone meanwhile is ignored.
    void showDiscItem(int position, qb::model::ItemKey key);

signals:
    void tabCommand(int tab, qb::views::TabCommand command);
    // Posted for a page: after its own handling has finished.
    void fileDetailsRequested(int position, qb::model::ItemKey key);
    void itemSelected(int position, qb::model::ItemKey key);
    void fileCommentRequested(int position, qb::model::ItemKey key);

protected:
    void changeEvent(QEvent* event) override;

private:
    CDiscTreePage* makePage(int position);
    void insertTab(int position);
    void showLentMark(int position);
    void renumberPages();
    void showTabMenu(QPoint pos);
    // Emits the signal for the page later, unless the page has gone.
    template <typename Signal> void postFor(CDiscTreePage* page, Signal signal, model::ItemKey key);

    void addTab(int position);
    void dropTab(int position);

    const model::Catalog& m_catalog;
    std::size_t m_collection;
    QStackedWidget* m_stack;
    QTabWidget* m_tabs;
    QPointer<CDiscChooserDlg> m_quickJump;
};

} // namespace qb::views

Q_DECLARE_METATYPE(qb::views::TabCommand)
