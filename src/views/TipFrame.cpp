/*
 * Paints the tip window's framed body: a dark band at the left, a base-coloured area with a
 * separator line, a bulb image, a heading and the wrapped tip text. setHeading raises the minimum
 * width so the heading stays on one line, and setTip, like every resize, runs fitTip, which raises
 * the minimum height from heightForWidth so the frame grows to show the whole tip. Measuring in
 * tipHeight and drawing in drawWrapped use the same font and wrap mode, so the line count matches,
 * and drawWrapped still ends in an ellipsis when the frame cannot grow enough.
 */
#include "views/TipFrame.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextLayout>
#include <algorithm>

namespace qb::views {
namespace {

// The bulb is drawn as a 26-pixel square at (25, 34).
constexpr int BulbSize = 26;

QFont headingFont(const QFont& base)
{
    QFont font(base);
    font.setFamilies({QStringLiteral("Times"), QStringLiteral("serif")});
    font.setPixelSize(22);
    font.setBold(true);
    return font;
}

QFont textFont(const QFont& base)
{
    QFont font(base);
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("sans-serif")});
    font.setPixelSize(16);
    font.setBold(false);
    return font;
}

// Lays the text out in lines within the rectangle; the last line that fits
// ends in an ellipsis when text is left over.
void drawWrapped(QPainter& painter, const QRect& area, const QString& text)
{
    const QFontMetrics metrics(painter.font());
    QTextLayout layout(text, painter.font());
    QTextOption option;
    // Breaks inside a word only when the word alone is wider than the line; tipHeight uses the
    // same mode.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int y = area.top();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        // A line is the last that fits when one more line after it would pass the bottom. Example:
        // with a top of 50, a line spacing of 19 and a bottom of 100, y = 50 gives 88 (not last),
        // and y = 69 gives 107 (last).
        const bool lastThatFits = y + 2 * metrics.lineSpacing() > area.bottom();
        // The following line is created only to learn whether text remains after this one.
        const QTextLine next = lastThatFits ? layout.createLine() : QTextLine();
        if (lastThatFits && next.isValid()) {
            // All text from this line's start is squeezed onto the one line and cut with an
            // ellipsis.
            const QString rest = text.mid(line.textStart());
            painter.drawText(area.left(), y + metrics.ascent(),
                             metrics.elidedText(rest, Qt::ElideRight, area.width()));
            break;
        }
        line.draw(&painter, QPointF(area.left(), y));
        y += metrics.lineSpacing();
        if (lastThatFits)
            break;
    }
    layout.endLayout();
}

} // namespace

TipFrame::TipFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumSize(MinimumWidth, MinimumHeight);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TipFrame::setHeading(const QString& heading)
{
    m_heading = heading;
    // The heading stays on one line beside the band.
    const int headingWidth = QFontMetrics(headingFont(font())).horizontalAdvance(m_heading);
    // The minimum width is the band, a 6-pixel gap, the heading and a 12-pixel margin; a 200-pixel
    // heading needs BandWidth + 218.
    setMinimumWidth(std::max(MinimumWidth, BandWidth + 6 + headingWidth + 12));
    update();
}

void TipFrame::setTip(const QString& tip)
{
    m_tip = tip;
    fitTip();
    update();
}

QSize TipFrame::sizeHint() const
{
    // Never narrower than the minimum, and tall enough for the whole tip at that width.
    const int width = std::max(PreferredWidth, minimumWidth());
    return {width, std::max(PreferredHeight, heightForWidth(width))};
}

QRect TipFrame::tipRectAt(QSize size) const
{
    // The text area starts 5 pixels right of the band and 12 below the separator line, and ends 6
    // pixels from the right and bottom.
    return QRect(QPoint(BandWidth + 5, LineY + 12), QPoint(size.width() - 6, size.height() - 6));
}

int TipFrame::tipHeight(int width) const
{
    // An empty tip, or no width to lay it out in, needs no height.
    if (m_tip.isEmpty() || width <= 0)
        return 0;
    const QFont font = textFont(this->font());
    QTextLayout layout(m_tip, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    // The height is the number of wrapped lines times the line spacing.
    return lines * QFontMetrics(font).lineSpacing();
}

int TipFrame::heightForWidth(int width) const
{
    // Only the width shapes the text area's width and its top does not depend on the height, so
    // MinimumHeight just completes the rectangle.
    const QRect area = tipRectAt(QSize(width, MinimumHeight));
    // The needed height is the area's top, the text, a 6-pixel bottom margin and one pixel more;
    // it is never less than MinimumHeight.
    return std::max(MinimumHeight, area.top() + tipHeight(area.width()) + 6 + 1);
}

bool TipFrame::tipFits() const
{
    // The one pixel of slack matches the extra pixel heightForWidth adds.
    return tipHeight(tipRect().width()) <= tipRect().height() + 1;
}

void TipFrame::fitTip()
{
    // Until the frame is laid out its width means nothing: take the one it asks for.
    const int shownWidth = isVisible() ? width() : std::max(PreferredWidth, minimumWidth());
    const int needed = heightForWidth(shownWidth);
    // Changed only when it differs, so resize events that call fitTip do not keep asking for new
    // geometry.
    if (needed != minimumHeight()) {
        setMinimumHeight(needed);
        updateGeometry();
    }
}

void TipFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    fitTip();
}

void TipFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(QRect(inside.left(), inside.top(), BandWidth - inside.left(), inside.height()),
                     palette().color(QPalette::Dark));
    painter.fillRect(QRect(BandWidth, inside.top(), inside.right() - BandWidth + 1, inside.height()),
                     palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(BandWidth, LineY, inside.right(), LineY);

    // The bulb image is loaded afresh on every paint.
    QSvgRenderer bulb(QStringLiteral(":/icons/tip-bulb.svg"));
    bulb.render(&painter, QRectF(25, 34, BulbSize, BulbSize));

    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(headingFont(font()));
    // The heading's baseline sits at 30 plus the font's ascent minus 8, 6 pixels right of the
    // band.
    painter.drawText(BandWidth + 6, 30 + QFontMetrics(painter.font()).ascent() - 8, m_heading);
    painter.setFont(textFont(font()));
    drawWrapped(painter, tipRect(), m_tip);
}

} // namespace qb::views
