/*
 * Lists disc names under a filter line. The index reported by discChosen is always the row in the
 * full list, because filtering only hides rows. A selection change reports the row and leaves the
 * dialog open. A double click, or Enter in the filter line, reports the row and accepts. The
 * filter line passes navigation keys to the list through eventFilter, so the list can be moved
 * through while typing.
 */
#include "views/CDiscChooserDlg.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace qb::views {

CDiscChooserDlg::CDiscChooserDlg(const QStringList& names, int current, QWidget* parent)
    : QDialog(parent), m_filter(new QLineEdit), m_list(new QListWidget)
{
    setWindowTitle(QString());
    m_list->addItems(names);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A list without a current row makes its first row current when it
    // gets the focus, which would jump to the first disc.
    if (current >= 0 && current < m_list->count())
        m_list->setCurrentRow(current);
    // Connected after the first row is set, so opening the list reports nothing. A row of -1 means
    // no row is current, and it is not reported.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit discChosen(row);
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        emit discChosen(m_list->row(item));
        accept();
    });
    m_filter->setPlaceholderText(tr("Type part of a disc name"));
    m_filter->setClearButtonEnabled(true);
    // Key presses in the filter line reach eventFilter before the line edit sees them.
    m_filter->installEventFilter(this);
    connect(m_filter, &QLineEdit::textChanged, this, &CDiscChooserDlg::applyFilter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_filter);
    layout->addWidget(m_list);
    // The width is at least 28 average characters and grows to fit the widest name.
    int widest = fontMetrics().averageCharWidth() * 28;
    for (const QString& name : names)
        widest = std::max(widest, m_list->fontMetrics().horizontalAdvance(name));
    const int frame = 8 + 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width() + 8;
    // Without a parent screen a fixed rectangle stands in. The width is capped at three quarters
    // of the screen: a screen 1920 wide allows at most 1440.
    const QRect screen = parent != nullptr && parent->screen() != nullptr
                             ? parent->screen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    resize(std::min(widest + frame, screen.width() * 3 / 4),
           fontMetrics().height() * 18 + m_filter->sizeHint().height());
}

// Rows keep their places (and so their disc indexes); those that do not
// match are hidden. When the current row goes, the first one left is shown.
void CDiscChooserDlg::applyFilter(const QString& text)
{
    // Example: filtering "back" over "Backup 1", "Music", "backup 2" keeps rows 0 and 2. If row 1
    // was current, row 0 becomes current, and currentRowChanged reports 0. An empty text shows
    // every row.
    int first = -1;
    for (int row = 0; row < m_list->count(); ++row) {
        const bool keep = text.isEmpty() || m_list->item(row)->text().contains(text, Qt::CaseInsensitive);
        m_list->setRowHidden(row, !keep);
        if (keep && first < 0)
            first = row;
    }
    const int current = m_list->currentRow();
    // If nothing matches, first stays -1 and the current row is left as it is, even though it is
    // hidden.
    if (first >= 0 && (current < 0 || m_list->isRowHidden(current)))
        m_list->setCurrentRow(first);
}

bool CDiscChooserDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The key event is passed on to the list, and returning true keeps it from the line
            // edit.
            QCoreApplication::sendEvent(m_list, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is consumed even when no visible row is current, so it never reaches the
            // dialog.
            if (m_list->currentRow() >= 0 && !m_list->isRowHidden(m_list->currentRow())) {
                emit discChosen(m_list->currentRow());
                accept();
            }
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qb::views
