#include "toolkit/ColourButton.h"

#include <QPainter>

namespace qb::toolkit {

namespace {
constexpr int FrameInset = 3; // the button's own frame stays visible around the colour
}

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
}

void ColourButton::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void ColourButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect().adjusted(FrameInset, FrameInset, -FrameInset, -FrameInset), m_colour);
}

} // namespace qb::toolkit
