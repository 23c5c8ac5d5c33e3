#pragma once

#include <QColor>
#include <QLabel>
#include <QUrl>

namespace qb::toolkit {

// A link that opens in the user's browser or mail program, drawn in one
// colour before its first use, another after it, and a third under the pointer.
class HyperlinkLabel final : public QLabel
{
    Q_OBJECT

public:
    struct Colours
    {
        QColor normal{0x00, 0x00, 0xFF};
        QColor visited{0xFF, 0x00, 0x00};
        QColor hover{0x80, 0x00, 0x80};
    };

    HyperlinkLabel(const QString& text, QUrl url, QWidget* parent = nullptr);

    const QUrl& url() const { return m_url; }
    bool visited() const { return m_visited; }

signals:
    void activated(const QUrl& url);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyColour(const QColor& colour);

    QUrl m_url;
    Colours m_colours;
    bool m_visited = false;
};

} // namespace qb::toolkit
