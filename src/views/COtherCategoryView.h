#pragma once

#include "model/Catalog.h"

#include <QWidget>
#include <optional>

class QStackedWidget;
class QTabWidget;
class QTableWidget;

namespace qb::views {

// The view of the "Other" category: a tab per entry list, each a table.
// This first form shows the lists read-only.
class COtherCategoryView final : public QWidget
{
    Q_OBJECT

public:
    explicit COtherCategoryView(const model::Catalog& catalog, QWidget* parent = nullptr);

    void reload();
    int tabCount() const;
    int currentTab() const;
    // Rows of the list on the selected tab; nothing when no tab is selected.
    std::optional<int> entryCount() const;

public slots:
    // Selects list and row; either one that has gone meanwhile is ignored.
    void showEntry(int list, int row);

signals:
    void entryCountChanged();

private:
    QTableWidget* makeTable(const model::EntryList& list) const;

    const model::Catalog& m_catalog;
    QStackedWidget* m_stack;
    QTabWidget* m_tabs;
};

} // namespace qb::views
