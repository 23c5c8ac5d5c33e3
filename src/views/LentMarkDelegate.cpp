/*
 * Draws the cell as usual, then, only in the Status column of a row whose LentRole is true, fills
 * a red rectangle inset from the cell and outlines it one pixel wider in the button colour.
 */
#include "views/LentMarkDelegate.h"

#include "features/lists/EntryListOperations.h"
#include "views/EntryListModel.h"

#include <QPainter>

namespace qb::views {

void LentMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (static_cast<std::size_t>(index.column()) != features::entry_column::Status ||
        !index.data(EntryListModel::LentRole).toBool())
        return;
    const QRect mark = option.rect.adjusted(2, 1, -1, -2);
    // Saving and restoring keeps the pen change from leaking into later cells.
    painter->save();
    painter->setPen(option.palette.color(QPalette::Button));
    painter->drawRect(mark.adjusted(-1, -1, 0, 0));
    painter->fillRect(mark, QColor(255, 0, 0));
    painter->restore();
}

} // namespace qb::views
