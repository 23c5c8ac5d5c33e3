#pragma once

#include "model/Catalog.h"

#include <QList>
#include <QWidget>
#include <optional>
#include <vector>

class QMenu;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace qb::views {

class COtherListPage;

// The view of the "Other" category: a tab per entry list and the "Category"
// and "Entry" buttons. It reads the catalog and sends every command out as a
// signal; whoever carries a command out tells the view what changed.
class COtherCategoryView final : public QWidget
{
    Q_OBJECT

public:
    enum class Button
    {
        NewList,
        RemoveList,
        AddEntry,
        DeleteEntry,
        ModifyEntry
    };

    explicit COtherCategoryView(const model::Catalog& catalog, QWidget* parent = nullptr);

    // Builds the tabs again from the catalog; current is the list to show
    // (the one shown before when it is left out or out of range).
    void reload(int current = -1);
    // One list's rows, columns or name changed.
    void refreshList(int list);
    // The tab picture follows the "Other" category's icon.
    void refreshTabIcons();

    int tabCount() const;
    int currentTab() const;
    void setCurrentTab(int tab);
    COtherListPage* page(int list) const;
    COtherListPage* currentPage() const;
    QPushButton* button(Button which) const;
    // Rows of the list on the selected tab; nothing when no tab is selected.
    std::optional<int> entryCount() const;
    // Width of the "Comments" column of a new list: what the page leaves
    // after the other columns, "Status" and a scroll bar included, so that
    // every column shows.
    int newListCommentsWidth() const;

    QMenu* buildTabMenu(int tab, QWidget* parent);

    // Spreadsheet exchange and lending are offered once those commands are
    // connected; until then their menu items stay grayed.
    void setExcelEnabled(bool enabled);
    void setLendingEnabled(bool enabled);
    // What the list page hands over before the debtor dialogs open.
    const std::vector<model::LentItem>& pendingLentItems() const { return m_pendingLent; }
    void setPendingLentItems(std::vector<model::LentItem> items) { m_pendingLent = std::move(items); }

public slots:
    // Selects list and row; either one that has gone meanwhile is ignored.
    void showEntry(int list, int row);
    void updateButtons();

signals:
    void entryCountChanged();

    void newListRequested();
    void removeListRequested(int list);
    void renameListRequested(int list);
    void addEntryRequested(int list);
    void modifyEntryRequested(int list, int row);
    void deleteEntriesRequested(int list, QList<int> rows);
    void clearListRequested(int list);
    // target: a list, or COtherListPage::NewTarget for a new one.
    void moveEntriesRequested(int list, QList<int> rows, int target);
    void copyEntriesRequested(int list, QList<int> rows, int target);
    void sortRequested(int list, int column, bool ascending);
    void columnHiddenRequested(int list, int column, bool hidden);
    void showAllColumnsRequested(int list);
    void renameColumnRequested(int list, int column);
    void columnResizeRequested(int list, int column, int width);
    void importExcelRequested(int list);
    void exportExcelRequested(int list);
    // The pending lent items are set before these go out.
    void lendToNewDebtorRequested();
    void lendToDebtorRequested(int debtor);

private:
    QWidget* makeButtons();
    COtherListPage* makePage(std::size_t list);
    void connectPage(COtherListPage* page);
    int indexOf(const COtherListPage* page) const;
    void lend(int list, const QList<int>& rows, int debtor);

    const model::Catalog& m_catalog;
    QStackedWidget* m_stack;
    QTabWidget* m_tabs;
    QPushButton* m_new = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_modify = nullptr;
    bool m_excelEnabled = false;
    bool m_lendingEnabled = false;
    std::vector<model::LentItem> m_pendingLent;
};

} // namespace qb::views
