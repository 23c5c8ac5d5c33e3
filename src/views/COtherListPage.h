#pragma once

#include "model/Catalog.h"

#include <QList>
#include <QWidget>

class QMenu;
class QTableView;

namespace qb::views {

class EntryListModel;

// The page of one entry list: a table over the list's rows with the list's
// context menu, the header menu, sorting by header clicks, the Delete key
// and a hover card per row. It changes nothing itself: every command goes
// out as a signal.
class COtherListPage final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int HoverCardMs = 8000;
    // Targets of "Move to ..." and "Copy to ..." and debtors of "Add to
    // debtor": NewTarget stands for "New category" and "New debtor".
    static constexpr int NewTarget = -1;

    COtherListPage(const model::Catalog& catalog, std::size_t list, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    EntryListModel* entryModel() const { return m_model; }
    std::size_t list() const;
    void setList(std::size_t list);
    // Reads the list again: rows, headers, widths and hidden columns.
    void refresh();

    // Selected rows in list order; the first of them is the selected row.
    QList<int> selectedRows() const;
    int selectedRow() const;
    void selectRow(int row);

    // Lets the spreadsheet and lending commands in once they are there.
    void setExcelEnabled(bool enabled) { m_excelEnabled = enabled; }
    void setLendingEnabled(bool enabled) { m_lendingEnabled = enabled; }

    // The menus as a right click builds them (for tests and the view).
    QMenu* buildListMenu(QWidget* parent);
    QMenu* buildHeaderMenu(int column, QWidget* parent);
    // The hover card's text for a row.
    QString hoverText(int row) const;
    // A header click: flips the direction and asks for the sort.
    void sortByColumn(int column);

signals:
    void selectionChanged();
    void modifyRequested(int row);
    void deleteRequested(QList<int> rows);
    void clearRequested();
    void moveRequested(QList<int> rows, int target);
    void copyRequested(QList<int> rows, int target);
    void lendRequested(QList<int> rows, int debtor);
    void importRequested();
    void exportRequested();
    void sortRequested(int column, bool ascending);
    void columnHiddenRequested(int column, bool hidden);
    void showAllColumnsRequested();
    void renameColumnRequested(int column);
    // The user dragged a column's edge (or double-clicked it).
    void columnResized(int column, int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The stored widths and hidden columns, without reporting them back.
    void applyColumns();
    void showHoverCard(const QModelIndex& index);
    void addTargetMenu(QMenu* menu, const QString& title, bool copy);
    const model::EntryList* entries() const;

    const model::Catalog& m_catalog;
    EntryListModel* m_model;
    QTableView* m_table;
    bool m_ascending = true; // flipped before each sort: the first sorts descending
    int m_sortColumn = -1;
    int m_hoverRow = -1;
    bool m_applyingColumns = false;
    bool m_excelEnabled = false;
    bool m_lendingEnabled = false;
};

} // namespace qb::views
