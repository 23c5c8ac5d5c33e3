/*
 * Draws and edits one part of a colour chooser, fixed by the Mode given to the constructor. The
 * bar and the field map a pixel to hue, saturation or lightness through pointFor and its inverse
 * pickAt. Both paint their gradients through the reports feature's colour model. Left clicks and
 * drags update the stored fractions and emit picked, while the swatch only shows the two colours
 * it is given.
 */
#include "toolkit/CColorControl.h"

#include "features/reports/ColourModel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace qb::toolkit {
namespace {

QColor fromModel(double hue, double saturation, double lightness)
{
    const features::Rgb c = features::toRgb({hue, saturation, lightness});
    return QColor(c.red, c.green, c.blue);
}

} // namespace

CColorControl::CColorControl(Mode mode, QWidget* parent) : QWidget(parent), m_mode(mode)
{
    // Only the field paints every pixel itself, so only it lets Qt skip clearing the background.
    setAttribute(Qt::WA_OpaquePaintEvent, mode == Mode::HueSaturationField);
}

QSize CColorControl::sizeHint() const
{
    switch (m_mode) {
    case Mode::Swatch:
        return {80, 40};
    case Mode::LightnessBar:
        return {24, 160};
    case Mode::HueSaturationField:
        return {200, 160};
    }
    return {};
}

void CColorControl::setHsl(double hue, double saturation, double lightness)
{
    m_hue = std::clamp(hue, 0.0, 1.0);
    m_saturation = std::clamp(saturation, 0.0, 1.0);
    m_lightness = std::clamp(lightness, 0.0, 1.0);
    update();
}

// repaint draws the swatch at once, instead of waiting for the event loop as update does.
void CColorControl::setNewColor(const QColor& colour)
{
    m_new = colour;
    repaint();
}

void CColorControl::setCurrentColor(const QColor& colour)
{
    m_current = colour;
    update();
}

// The bar puts lightness 1 at the top and 0 at the bottom across span rows between the margins: at
// height 160, span is 149 and lightness 0.5 lands at y 5 + 75 = 80. The field maps hue to x and
// saturation to y, with full saturation at the top; at width 200, hue 0.5 gives x 100.
QPoint CColorControl::pointFor(double hueOrLightness, double saturation) const
{
    if (m_mode == Mode::LightnessBar) {
        const int span = std::max(1, height() - 2 * BarMargin - 1);
        return {width() / 2, BarMargin + static_cast<int>((1.0 - hueOrLightness) * span + 0.5)};
    }
    return {static_cast<int>(hueOrLightness * (width() - 1) + 0.5),
            static_cast<int>((1.0 - saturation) * (height() - 1) + 0.5)};
}

// Inverts pointFor after clamping the point into the control, so drags outside still yield values
// from 0 to 1. On a 160-pixel bar, y 80 gives 1 - 75/149, about 0.497. The swatch has no value and
// emits nothing.
void CColorControl::pickAt(QPoint point)
{
    if (m_mode == Mode::LightnessBar) {
        const int span = std::max(1, height() - 2 * BarMargin - 1);
        const int y = std::clamp(point.y(), BarMargin, BarMargin + span);
        m_lightness = 1.0 - static_cast<double>(y - BarMargin) / span;
    } else if (m_mode == Mode::HueSaturationField) {
        const int x = std::clamp(point.x(), 0, width() - 1);
        const int y = std::clamp(point.y(), 0, height() - 1);
        m_hue = static_cast<double>(x) / std::max(1, width() - 1);
        m_saturation = 1.0 - static_cast<double>(y) / std::max(1, height() - 1);
    } else {
        return;
    }
    update();
    emit picked();
}

void CColorControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pickAt(event->position().toPoint());
}

void CColorControl::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        pickAt(event->position().toPoint());
}

// The click is picked first, so receivers of doubleClicked read the value under the pointer.
void CColorControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_mode != Mode::HueSaturationField || event->button() != Qt::LeftButton)
        return;
    pickAt(event->position().toPoint());
    emit doubleClicked();
}

void CColorControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    switch (m_mode) {
    case Mode::Swatch:
        paintSwatch(painter);
        break;
    case Mode::LightnessBar:
        paintBar(painter);
        break;
    case Mode::HueSaturationField:
        paintField(painter);
        break;
    }
}

void CColorControl::paintSwatch(QPainter& painter)
{
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(QRect(r.left(), r.top(), r.width() / 2, r.height()), m_new);
    painter.fillRect(QRect(r.left() + r.width() / 2, r.top(), r.width() - r.width() / 2, r.height()),
                     m_current);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(r);
}

void CColorControl::paintBar(QPainter& painter)
{
    const int span = std::max(1, height() - 2 * BarMargin - 1);
    // The last 10 columns hold the marker: its tip sits one pixel past the bar and its 8-pixel
    // body ends in the final column.
    const int barWidth = width() - 10;
    // One row per step, from lightness 1 at the top to 0 at the bottom, at the current hue and
    // saturation.
    for (int y = 0; y <= span; ++y)
        painter.fillRect(0, BarMargin + y, barWidth, 1,
                         fromModel(m_hue, m_saturation, 1.0 - double(y) / span));
    // The marker: a 9 x 9 arrow right of the bar, pointing at the lightness.
    const QPoint at = pointFor(m_lightness, 0);
    const QPoint tip(barWidth + 1, at.y());
    const QPolygon arrow({tip, tip + QPoint(8, -4), tip + QPoint(8, 4)});
    painter.setBrush(palette().color(QPalette::WindowText));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(arrow);
}

// Rebuilt on every paint, with each pixel's hue from x and saturation from y at a fixed lightness
// of 0.5, so the field ignores the bar's lightness.
void CColorControl::paintField(QPainter& painter)
{
    QImage image(size(), QImage::Format_RGB32);
    const int w = std::max(1, width() - 1), h = std::max(1, height() - 1);
    for (int y = 0; y < height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width(); ++x)
            line[x] = fromModel(double(x) / w, 1.0 - double(y) / h, 0.5).rgb();
    }
    painter.drawImage(0, 0, image);
    // The marker: a 19 x 19 cross at hue and saturation.
    const QPoint at = pointFor(m_hue, m_saturation);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(at - QPoint(9, 0), at - QPoint(3, 0));
    painter.drawLine(at + QPoint(3, 0), at + QPoint(9, 0));
    painter.drawLine(at - QPoint(0, 9), at - QPoint(0, 3));
    painter.drawLine(at + QPoint(0, 3), at + QPoint(0, 9));
}

} // namespace qb::toolkit
