/*
 * Lays out items as equal-height rows, each with an icon frame and a caption of up to two lines,
 * over a flat or gradient background. m_current marks the category shown, and m_selected the hot
 * item. m_hover and m_leftDown decide whether a shaded panel is drawn round the hot icon and
 * whether it looks sunken. Mouse moves, presses and releases all pass through trackPointer, which
 * hit-tests only icon frames and captions. Selections and menu commands leave the bar only as
 * signals.
 */
#include "toolkit/COutlookBar.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QTextLayout>
#include <qdrawutil.h>

namespace qb::toolkit {
namespace {

// Geometry of an item, from its top edge.
constexpr int IconFrameTop = 13;
constexpr int CaptionTop = 51;
constexpr int CaptionSideGap = 2;
constexpr int CaptionPadding = 3;
constexpr int CaptionLines = 2;

const QColor GradientStart{0x80, 0x80, 0x80};

} // namespace

COutlookBar::COutlookBar(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Clears the hot item and hover, and clamps the current index: with 3 new items a current index of
// 5 becomes 2, and with none it becomes -1.
void COutlookBar::setItems(std::vector<Item> items)
{
    m_items = std::move(items);
    m_selected = -1;
    m_current = std::min(m_current, count() - 1);
    m_hover = false;
    updateGeometry();
    update();
}

void COutlookBar::setGradient(bool on)
{
    m_gradient = on;
    update();
}

void COutlookBar::setSelectedIndex(int index)
{
    m_selected = (index >= 0 && index < count()) ? index : -1;
    update();
}

void COutlookBar::setCurrentIndex(int index)
{
    m_current = (index >= 0 && index < count()) ? index : -1;
    update();
}

// With a 17-pixel line spacing this is max(64, 51 + 34 + 4) = 89.
int COutlookBar::itemHeight() const
{
    // Twice the icon, grown when the caption's two lines need more room.
    return std::max(2 * IconSize, CaptionTop + CaptionLines * fontMetrics().lineSpacing() + 4);
}

QRect COutlookBar::itemRect(int index) const
{
    return QRect(0, index * itemHeight(), width(), itemHeight());
}

// 36 x 37 pixels, one pixel right of exact centring, leaving a 2-pixel border round the 32-pixel
// icon.
QRect COutlookBar::iconFrame(int index) const
{
    // From 13 pixels below the item's top down to just above the caption.
    const QRect item = itemRect(index);
    const int frameWidth = IconSize + 4;
    return QRect(item.center().x() - frameWidth / 2 + 1, item.top() + IconFrameTop, frameWidth,
                 CaptionTop - IconFrameTop - 1);
}

// Shrinks the caption area to the wrapped text plus 3 pixels each side, never past the side gaps,
// and to the text's height, so clicks below a one-line caption miss it.
QRect COutlookBar::captionRect(int index) const
{
    const QRect area = itemRect(index).adjusted(CaptionSideGap, CaptionTop, -CaptionSideGap, 0);
    const QString text = captionText(m_items.at(static_cast<std::size_t>(index)).name, area.width());
    const QRect textRect = fontMetrics().boundingRect(area, Qt::AlignHCenter | Qt::TextWordWrap, text);
    const int left = std::max(area.left(), textRect.left() - CaptionPadding);
    const int right = std::min(area.right(), textRect.right() + CaptionPadding);
    return QRect(QPoint(left, area.top()), QPoint(right, area.top() + textRect.height() - 1));
}

// Rows stack from y 0, so with 89-pixel rows y 100 is item 1; points below the last item or
// outside the width give -1.
int COutlookBar::itemAt(QPoint point) const
{
    if (point.y() < 0 || point.x() < 0 || point.x() >= width())
        return -1;
    const int index = point.y() / itemHeight();
    return index < count() ? index : -1;
}

QSize COutlookBar::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 9, count() * itemHeight());
}

QSize COutlookBar::minimumSizeHint() const
{
    return QSize(IconSize + 24, count() * itemHeight());
}

// Wraps the caption into its lines and cuts the last with an ellipsis.
QString COutlookBar::captionText(const QString& name, int width) const
{
    // If text remains after two lines, the last line is replaced by everything from its start,
    // with whitespace collapsed and cut with an ellipsis to fit.
    QTextLayout layout(name, font());
    layout.beginLayout();
    QStringList lines;
    int lastStart = 0;
    int consumed = 0;
    while (lines.size() < CaptionLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        lastStart = line.textStart();
        consumed = line.textStart() + line.textLength();
        lines << name.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (consumed < name.size() && !lines.isEmpty())
        lines.last() = fontMetrics().elidedText(name.mid(lastStart).simplified(), Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

// With the gradient off the fill is the palette's Dark colour. With it on, a depth of 8 bits or
// less, or a Button colour equal to the start grey, gives flat grey; otherwise grey fades left to
// right into Button.
void COutlookBar::paintBackground(QPainter& painter) const
{
    const QColor end = palette().color(QPalette::Button);
    const bool solid = !m_gradient || depth() <= 8 || end == GradientStart;
    if (!m_gradient) {
        painter.fillRect(rect(), palette().color(QPalette::Dark));
    } else if (solid) {
        painter.fillRect(rect(), GradientStart);
    } else {
        QLinearGradient gradient(0, 0, width(), 0);
        gradient.setColorAt(0, GradientStart);
        gradient.setColorAt(1, end);
        painter.fillRect(rect(), gradient);
    }
}

void COutlookBar::paintItem(QPainter& painter, int index) const
{
    const Item& item = m_items[static_cast<std::size_t>(index)];
    const QRect frame = iconFrame(index);
    const QPoint iconAt(frame.center().x() - IconSize / 2 + 1, frame.center().y() - IconSize / 2 + 1);
    // The current item gets a translucent white wash, and a dotted outline while the bar has
    // focus.
    if (index == m_current) {
        painter.fillRect(itemRect(index).adjusted(2, 1, -2, -1), QColor(255, 255, 255, 60));
        if (hasFocus()) {
            QPen dotted(Qt::white, 1, Qt::DotLine);
            painter.setPen(dotted);
            painter.drawRect(itemRect(index).adjusted(2, 1, -3, -2));
        }
    }
    painter.drawPixmap(QRect(iconAt, QSize(IconSize, IconSize)), item.icon);
    // The shaded panel shows only while the pointer is on the hot item, and it is sunken while the
    // left button is held.
    if (index == m_selected && m_hover)
        qDrawShadePanel(&painter, frame, palette(), m_leftDown, 1);

    const QRect area = itemRect(index).adjusted(CaptionSideGap, CaptionTop, -CaptionSideGap, 0);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     captionText(item.name, area.width()));
}

void COutlookBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter);
    for (int i = 0; i < count(); ++i)
        paintItem(painter, i);
}

// Off every icon and caption, hover ends but the hot item is kept unless the left button is down,
// so pressing on empty space clears it while moving does not.
void COutlookBar::trackPointer(QPoint point, bool leftDown)
{
    const int index = itemAt(point);
    const bool onItem =
        index >= 0 && (iconFrame(index).contains(point) || captionRect(index).contains(point));
    if (!onItem) {
        m_hover = false;
        if (leftDown)
            m_selected = -1;
    } else {
        m_hover = true;
        m_selected = index;
    }
    update();
}

void COutlookBar::mouseMoveEvent(QMouseEvent* event)
{
    trackPointer(event->position().toPoint(), event->buttons() & Qt::LeftButton);
}

void COutlookBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_leftDown = true;
    trackPointer(event->position().toPoint(), true);
}

// The release is hit-tested again, so outbarSelect names the item under the pointer at release,
// which may differ from the one pressed; releasing off every icon and caption sends nothing.
void COutlookBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_leftDown = false;
    trackPointer(event->position().toPoint(), false);
    if (m_hover)
        emit outbarSelect(m_selected, ControlId);
}

// Only the shaded panel goes away; m_selected is kept.
void COutlookBar::leaveEvent(QEvent*)
{
    m_hover = false;
    update();
}

QMenu* COutlookBar::createContextMenu(bool onItem, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    // hot is copied into each action now, so pointer moves after the menu opens cannot change its
    // target.
    const int hot = m_selected;
    if (onItem && hot >= 0) {
        const QString type = item(hot).other ? tr("Type : \"Other ( films, books ...)\"")
                                             : tr("Type : \"Software, music ...\"");
        menu->addAction(type);
        menu->addSeparator();
    }
    QAction* insert = menu->addAction(tr("Insert category"), this, [this] { emit insertRequested(); });
    insert->setEnabled(!onItem);
    // With fewer than four categories the Delete entry is left out rather than disabled.
    if (count() >= 4) {
        QAction* remove =
            menu->addAction(tr("Delete category"), this, [this, hot] { emit deleteRequested(hot); });
        remove->setEnabled(onItem);
    }
    QAction* rename =
        menu->addAction(tr("Rename category"), this, [this, hot] { emit renameRequested(hot); });
    rename->setEnabled(onItem);
    QAction* icon = menu->addAction(tr("Change icon"), this, [this, hot] { emit changeIconRequested(hot); });
    icon->setEnabled(onItem);
    return menu;
}

void COutlookBar::contextMenuEvent(QContextMenuEvent* event)
{
    // A keyboard request with a current item acts on that item and opens at its icon's centre;
    // otherwise the pointer is hit-tested as a move with no button held.
    if (event->reason() == QContextMenuEvent::Keyboard && m_current >= 0) {
        m_selected = m_current;
        m_hover = true;
    } else {
        trackPointer(event->pos(), false);
    }
    // The menu does not block; its items report through the signals.
    QMenu* menu = createContextMenu(m_hover, this);
    // popup returns at once, so the menu frees itself when it closes, and hover clears when it
    // hides.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::aboutToHide, this, [this] {
        m_hover = false;
        update();
    });
    menu->popup(event->reason() == QContextMenuEvent::Keyboard && m_current >= 0
                    ? mapToGlobal(iconFrame(m_current).center())
                    : event->globalPos());
}

void COutlookBar::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    // Space is consumed with no effect, so it never reaches the parent widget.
    case Qt::Key_Space:
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // The bar does not move m_current here; it only reports the neighbour, and at either end, such
    // as Up on item 0, nothing is sent.
    const int next = m_current + step;
    if (next >= 0 && next < count())
        emit outbarSelect(next, ControlId);
}

// Repaints so the dotted outline of the current item follows focus.
void COutlookBar::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void COutlookBar::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace qb::toolkit
