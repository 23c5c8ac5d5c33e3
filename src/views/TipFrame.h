#pragma once

#include <QFrame>
#include <QString>

namespace qb::views {

// The drawn part of the tip window: a shaded band with a bulb on the left,
// the heading over a thin line, and the tip text wrapped below it.
class TipFrame final : public QFrame
{
    Q_OBJECT

public:
    static constexpr int BandWidth = 65;
    static constexpr int LineY = 60;
    static constexpr int MinimumWidth = 300;
    static constexpr int MinimumHeight = 150;
    static constexpr int PreferredWidth = 380;
    static constexpr int PreferredHeight = 190;

    explicit TipFrame(QWidget* parent = nullptr);

    void setHeading(const QString& heading);
    void setTip(const QString& tip);
    const QString& heading() const { return m_heading; }
    const QString& tip() const { return m_tip; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    // The height that shows the heading and the whole tip at that width.
    int heightForWidth(int width) const override;
    // Whether the whole tip shows at the frame's present size.
    bool tipFits() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect tipRect() const { return tipRectAt(size()); }
    QRect tipRectAt(QSize size) const;
    int tipHeight(int width) const;
    // The frame grows (and the window with it) until the tip fits.
    void fitTip();

    QString m_heading;
    QString m_tip;
};

} // namespace qb::views
