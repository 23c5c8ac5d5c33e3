/*
 * Turns mouse and key input on a disc page's tree into signals and leaves all decisions to the
 * page. A press runs the base handling with the pressing flag set and then reports the item. A
 * double-click, or Enter, on a name with a detail ending asks for details instead of expanding,
 * and the item menu is requested only over the icon or label. Enter and Escape are consumed both
 * as shortcuts and as key presses, so they never reach the surrounding dialog.
 */
#include "views/DiscTreeView.h"

#include "views/DiscText.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qb::views {

DiscTreeView::DiscTreeView(QWidget* parent) : QTreeView(parent)
{
    setUniformRowHeights(true);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setEditTriggers(NoEditTriggers);
    setDragEnabled(false);
    setSelectionMode(SingleSelection);
    setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::DefaultContextMenu);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

bool DiscTreeView::onItemLabel(const QModelIndex& index, QPoint point) const
{
    const QRect cell = visualRect(index);
    const QString text = index.data(Qt::DisplayRole).toString();
    // The label is taken as the icon width, an 8-pixel gap and the text's width. Example: a
    // 16-pixel icon and a 40-pixel name cover 64 pixels from the cell's left edge.
    const int labelWidth = iconSize().width() + 8 + fontMetrics().horizontalAdvance(text);
    return cell.contains(point) && point.x() < cell.left() + labelWidth;
}

void DiscTreeView::mousePressEvent(QMouseEvent* event)
{
    // The base handler changes the selection, and listeners use pressing() to tell that change
    // apart from others.
    m_pressing = true;
    QTreeView::mousePressEvent(event);
    m_pressing = false;
    // Emitted after the base handling, so the selection already shows the pressed item.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit itemPressed(index);
}

void DiscTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && hasDetailEnding(index.data(Qt::DisplayRole).toString())) {
        // Not passed to the base class, so the item neither expands nor collapses.
        event->accept();
        emit detailsDoubleClicked(index);
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

void DiscTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // The item becomes current even when the click is beside its label, which then selects it
    // without a menu.
    setCurrentIndex(index);
    if (!onItemLabel(index, event->pos()))
        return;
    emit itemMenuRequested(index, event->globalPos());
}

namespace {

bool isClosingKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
}

} // namespace

bool DiscTreeView::event(QEvent* event)
{
    // Accepting the override makes these keys arrive here as key presses instead of firing
    // shortcuts.
    if (event->type() == QEvent::ShortcutOverride && isClosingKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTreeView::event(event);
}

void DiscTreeView::keyPressEvent(QKeyEvent* event)
{
    if (!isClosingKey(event)) {
        QTreeView::keyPressEvent(event);
        return;
    }
    // Accepted even when nothing is emitted, so the key does not propagate to the dialog's default
    // or cancel button.
    event->accept();
    const QModelIndex index = currentIndex();
    // Escape never opens details; Enter and Return do so only for the current item.
    if (event->key() != Qt::Key_Escape && index.isValid() &&
        hasDetailEnding(index.data(Qt::DisplayRole).toString()))
        emit detailsDoubleClicked(index);
}

} // namespace qb::views
