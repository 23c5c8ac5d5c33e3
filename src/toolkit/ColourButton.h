#pragma once

#include <QColor>
#include <QPushButton>

namespace qb::toolkit {

// A push button that shows a colour exactly: its face is filled with the
// colour itself. (A style sheet's background colour goes through the
// style's shading, which shows a lighter colour than the one chosen.)
class ColourButton final : public QPushButton
{
public:
    explicit ColourButton(QWidget* parent = nullptr);

    void setColour(const QColor& colour);
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour = Qt::white;
};

} // namespace qb::toolkit
