#pragma once

#include <QTreeView>

namespace qb::views {

// The tree of a disc page. It reports what the user does to items and leaves
// the decisions to the page: a double-click on a described file asks for its
// details instead of expanding, and the item menu opens only over an item's
// icon or label.
class DiscTreeView final : public QTreeView
{
    Q_OBJECT

public:
    explicit DiscTreeView(QWidget* parent = nullptr);

    // True while a mouse press is being handled, so that the selection
    // change it makes is not reported twice.
    bool pressing() const { return m_pressing; }
    // Whether the point lies on the item's icon or label.
    bool onItemLabel(const QModelIndex& index, QPoint point) const;

signals:
    void itemPressed(const QModelIndex& index);
    void detailsDoubleClicked(const QModelIndex& index);
    void itemMenuRequested(const QModelIndex& index, QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Enter opens the details of a file that has them; Enter and Escape
    // never reach the dialog around the tree.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_pressing = false;
};

} // namespace qb::views
