#pragma once

#include "model/ItemKey.h"

#include <QIcon>

class QWidget;

namespace qb::views {
class CDiscTabView;
class COtherCategoryView;
} // namespace qb::views

namespace qb::app {

// How a command shows a place of the catalog, and the views that show it.
class Navigator
{
public:
    virtual ~Navigator() = default;

    virtual int selectedCategory() const = 0;
    virtual void showCategory(int position) = 0;
    virtual void showDiscItem(int category, int disc, qb::model::ItemKey key) = 0;
    virtual void showOtherEntry(int list, int row) = 0;
    // Each disc collection shows its last disc, as after loading.
    virtual void showLastTabs() = 0;

    // The view of a disc collection, of the "Other" category, or the one
    // shown; null when there is none.
    virtual views::CDiscTabView* discView(int position) const = 0;
    virtual views::COtherCategoryView* otherView() const = 0;
    virtual QWidget* currentView() const = 0;
    // The picture of a category as the category bar shows it.
    virtual QIcon categoryIcon(int position) const = 0;
};

} // namespace qb::app
