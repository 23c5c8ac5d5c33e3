#include "views/CDiscChooserDlg.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace qb::views {

CDiscChooserDlg::CDiscChooserDlg(const QStringList& names, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget)
{
    setWindowTitle(QString());
    m_list->addItems(names);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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
    resize(fontMetrics().averageCharWidth() * 28, fontMetrics().height() * 18);
}

} // namespace qb::views
