#include "views/TipFrame.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextLayout>

namespace qb::views {
namespace {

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
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int y = area.top();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        const bool lastThatFits = y + 2 * metrics.lineSpacing() > area.bottom();
        const QTextLine next = lastThatFits ? layout.createLine() : QTextLine();
        if (lastThatFits && next.isValid()) {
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
    setMinimumSize(300, 150);
}

void TipFrame::setHeading(const QString& heading)
{
    m_heading = heading;
    update();
}

void TipFrame::setTip(const QString& tip)
{
    m_tip = tip;
    update(tipRect());
}

QRect TipFrame::tipRect() const
{
    return QRect(QPoint(BandWidth + 5, LineY + 12), QPoint(width() - 6, height() - 6));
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

    QSvgRenderer bulb(QStringLiteral(":/icons/tip-bulb.svg"));
    bulb.render(&painter, QRectF(25, 34, BulbSize, BulbSize));

    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(headingFont(font()));
    painter.drawText(BandWidth + 6, 30 + QFontMetrics(painter.font()).ascent() - 8, m_heading);
    painter.setFont(textFont(font()));
    drawWrapped(painter, tipRect(), m_tip);
}

} // namespace qb::views
