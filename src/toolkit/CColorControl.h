#pragma once

#include <QColor>
#include <QWidget>

namespace qb::toolkit {

// The colour dialog's three controls in one class: the swatch of the new
// and the current colour, the vertical lightness bar, and the hue and
// saturation field. Each holds hue, saturation and lightness as fractions.
class CColorControl final : public QWidget
{
    Q_OBJECT

public:
    enum class Mode
    {
        Swatch,
        LightnessBar,
        HueSaturationField
    };

    explicit CColorControl(Mode mode, QWidget* parent = nullptr);

    Mode mode() const { return m_mode; }
    void setHsl(double hue, double saturation, double lightness);
    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double lightness() const { return m_lightness; }

    // The swatch's two colours.
    void setNewColor(const QColor& colour);
    void setCurrentColor(const QColor& colour);
    QColor newColor() const { return m_new; }
    QColor currentColor() const { return m_current; }

    // The point of the control that stands for a value, for tests and drags.
    QPoint pointFor(double hueOrLightness, double saturation) const;

    QSize sizeHint() const override;

signals:
    // The user clicked or dragged: the field's hue and saturation, or the
    // bar's lightness, changed.
    void picked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    static constexpr int BarMargin = 5;

    void pickAt(QPoint point);
    void paintField(QPainter& painter);
    void paintBar(QPainter& painter);
    void paintSwatch(QPainter& painter);

    Mode m_mode;
    double m_hue = 0;
    double m_saturation = 0;
    double m_lightness = 0;
    QColor m_new;
    QColor m_current;
};

} // namespace qb::toolkit
