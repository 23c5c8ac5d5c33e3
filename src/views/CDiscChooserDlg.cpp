#include "views/CDiscChooserDlg.h"

#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace qb::views {

CDiscChooserDlg::CDiscChooserDlg(const QStringList& names, int current, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget)
{
    setWindowTitle(QString());
    m_list->addItems(names);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A list without a current row makes its first row current when it
    // gets the focus, which would jump to the first disc.
    if (current >= 0 && current < m_list->count())
        m_list->setCurrentRow(current);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit discChosen(row);
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        emit discChosen(m_list->row(item));
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_list);
    int widest = fontMetrics().averageCharWidth() * 28;
    for (const QString& name : names)
        widest = std::max(widest, m_list->fontMetrics().horizontalAdvance(name));
    const int frame = 8 + 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width() + 8;
    const QRect screen = parent != nullptr && parent->screen() != nullptr
                             ? parent->screen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    resize(std::min(widest + frame, screen.width() * 3 / 4), fontMetrics().height() * 18);
}

} // namespace qb::views
