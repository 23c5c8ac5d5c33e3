/*
 * Draws a clickable link by recolouring the WindowText role of its own palette. It uses the hover
 * colour while the pointer is inside, and the visited or normal colour on leaving. A left release
 * inside it marks the link visited, emits activated and hands the URL to the desktop.
 */
#include "toolkit/HyperlinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace qb::toolkit {

HyperlinkLabel::HyperlinkLabel(const QString& text, QUrl url, QWidget* parent)
    : QLabel(text, parent), m_url(std::move(url))
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(m_url.toString());
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    applyColour(m_colours.normal);
}

void HyperlinkLabel::applyColour(const QColor& colour)
{
    QPalette shades = palette();
    shades.setColor(QPalette::WindowText, colour);
    setPalette(shades);
}

void HyperlinkLabel::enterEvent(QEnterEvent* event)
{
    applyColour(m_colours.hover);
    QLabel::enterEvent(event);
}

void HyperlinkLabel::leaveEvent(QEvent* event)
{
    applyColour(m_visited ? m_colours.visited : m_colours.normal);
    QLabel::leaveEvent(event);
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label, after dragging off it, opens nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // The visited colour shows only after the pointer leaves; until then the hover colour stays.
    m_visited = true;
    emit activated(m_url);
    QDesktopServices::openUrl(m_url);
}

} // namespace qb::toolkit
