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

    explicit TipFrame(QWidget* parent = nullptr);

    void setHeading(const QString& heading);
    void setTip(const QString& tip);
    const QString& heading() const { return m_heading; }
    const QString& tip() const { return m_tip; }

    QSize sizeHint() const override { return {380, 190}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect tipRect() const;

    QString m_heading;
    QString m_tip;
};

} // namespace qb::views
