#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <vector>

class QMenu;

namespace qb::toolkit {

// The column of large category icons with captions. It shows items and
// reports what the user picks; the main window owns the categories and
// carries out the commands asked for through the signals.
class COutlookBar final : public QWidget
{
    Q_OBJECT

public:
    // The id the bar sends with its selection, checked by the receiver.
    static constexpr int ControlId = 101;
    static constexpr int IconSize = 32;

    struct Item
    {
        QPixmap icon;
        QString name;
        bool other = false; // an "Other" category, for the menu's type line
    };

    explicit COutlookBar(QWidget* parent = nullptr);

    void setItems(std::vector<Item> items);
    int count() const { return static_cast<int>(m_items.size()); }
    const Item& item(int index) const { return m_items.at(static_cast<std::size_t>(index)); }

    void setGradient(bool on);
    bool gradient() const { return m_gradient; }

    // The hot item, which follows the pointer; -1 when none.
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    bool hover() const { return m_hover; }
    // The category shown, marked in the bar; the arrow keys move from it.
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);

    // Hit areas of item i: the whole row, the frame around the icon, and the
    // caption shrunk to its text. Only the last two react to the pointer.
    QRect itemRect(int index) const;
    QRect iconFrame(int index) const;
    QRect captionRect(int index) const;
    int itemAt(QPoint point) const;

    // The context menu as it opens on the hot item (onItem) or on the free
    // area. The caller owns the menu.
    QMenu* createContextMenu(bool onItem, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Sent on left-button release over an item's icon or caption, and for
    // the item the arrow keys move to.
    void outbarSelect(int index, int controlId);
    void insertRequested();
    void deleteRequested(int index);
    void renameRequested(int index);
    void changeIconRequested(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int itemHeight() const;
    void trackPointer(QPoint point, bool leftDown);
    void paintBackground(QPainter& painter) const;
    void paintItem(QPainter& painter, int index) const;
    QString captionText(const QString& name, int width) const;

    std::vector<Item> m_items;
    int m_selected = -1;
    int m_current = -1;
    bool m_hover = false;
    bool m_leftDown = false;
    bool m_gradient = true;
};

} // namespace qb::toolkit
