#pragma once

#include <QStyledItemDelegate>

namespace qb::views {

// Paints the Status cell of a lent entry: pure red inside a frame of the
// button face colour.
class LentMarkDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace qb::views
