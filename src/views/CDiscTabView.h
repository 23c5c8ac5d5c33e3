#pragma once

#include "model/Catalog.h"
#include "model/ItemKey.h"

#include <QWidget>
#include <cstddef>

class QStackedWidget;
class QTabWidget;

namespace qb::views {

// The view of one disc collection: a tab per disc, along the bottom edge.
// This first form shows each disc's name and size; the disc pages with
// their trees replace the placeholder pages.
class CDiscTabView final : public QWidget
{
    Q_OBJECT

public:
    CDiscTabView(model::Catalog& catalog, std::size_t collection, QWidget* parent = nullptr);

    std::size_t collection() const { return m_collection; }
    // The collection's position changes when an earlier category goes.
    void setCollection(std::size_t collection) { m_collection = collection; }
    // Builds the tabs from the catalog again.
    void reload();

    int tabCount() const;
    int currentTab() const;

public slots:
    // Selects tab index; an index that no longer exists is ignored.
    void selectDiscTab(int index);
    // Shows the disc at position with the item key selected; a disc that has
    // gone meanwhile is ignored.
    void showDiscItem(int position, qb::model::ItemKey key);

private:
    QWidget* makePage(const model::Disc& disc) const;

    model::Catalog& m_catalog;
    std::size_t m_collection;
    QStackedWidget* m_stack;
    QTabWidget* m_tabs;
};

} // namespace qb::views
