/*
 * Shows the session's working copy of the debtors as a four-column list with one top-level row per
 * debtor, in session order, so a row index is also the position passed to the session. The
 * buttons, a double click and the Delete key call the session. Whenever the session reports a
 * change, fillRows rebuilds every row, marks overdue rows against the session's clock and resets
 * the enabled state of Remove and Modify. The dialog keeps no debtor state of its own.
 */
#include "app/lending/CDebtorsDlg.h"

#include "app/lending/DebtorCommands.h"
#include "app/lending/DebtorListSession.h"
#include "features/lending/DebtorDates.h"
#include "toolkit/StoredText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace qb::app {

CDebtorsDlg::CDebtorsDlg(DebtorListSession& session, QWidget* parent)
    : QDialog(parent), m_session(session), m_list(new QTreeWidget), m_add(new QPushButton(tr("&Add"))),
      m_remove(new QPushButton(tr("&Remove"))), m_modify(new QPushButton(tr("&Modify"))),
      m_ok(new QPushButton(tr("OK")))
{
    setWindowTitle(tr("Debtors"));
    m_list->setObjectName(QStringLiteral("debtorList"));
    m_list->setHeaderLabels({tr("Debtors"), tr("Added"), tr("Last changed"), tr("Return date")});
    // Each header shows whole, however long its text in the language.
    QHeaderView* header = m_list->header();
    m_list->setColumnWidth(0, std::max(NameColumnWidth, header->sectionSizeHint(0)));
    m_list->setColumnWidth(1, std::max(AddedColumnWidth, header->sectionSizeHint(1)));
    m_list->setColumnWidth(2, std::max(AddedColumnWidth, header->sectionSizeHint(2)));
    // The return date column fits a whole date of the locale, whose year has four digits.
    const int dateWidth =
        fontMetrics().horizontalAdvance(DebtorCommands::returnDateText(std::chrono::year_month_day{
            std::chrono::year{2000}, std::chrono::December, std::chrono::day{28}})) +
        2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    // The last column stretches, so its width is never set. Instead the list's minimum width adds
    // up the first three sections, the larger of the sample-date width and the fourth header's
    // hint, both frames and one vertical scroll bar. That keeps a whole date visible even when the
    // scroll bar appears. The sample date has two digits in both its day and its month.
    header->setStretchLastSection(true);
    m_list->setMinimumWidth(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2) +
                            std::max(dateWidth, header->sectionSizeHint(3)) + 2 * m_list->frameWidth() +
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Delete presses arrive at the list itself, but mouse presses over the rows arrive at its
    // viewport, so both need the filter.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CDebtorsDlg::updateButtons);
    // Acts on the selection rather than on the clicked item; the first click of the double click
    // has already selected that row.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { modifySelected(); });
    connect(m_add, &QPushButton::clicked, this, &CDebtorsDlg::addDebtor);
    connect(m_remove, &QPushButton::clicked, this, &CDebtorsDlg::removeSelected);
    connect(m_modify, &QPushButton::clicked, this, &CDebtorsDlg::modifySelected);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Enter anywhere in the dialog presses OK, which keeps the working copy.
    m_ok->setDefault(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_add, m_remove, m_modify})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_list, 1);
    row->addLayout(buttons);
    // At least 460 pixels wide and 260 high. The width also grows to the layout's hint, which
    // includes the list's minimum width set above.
    resize(std::max(460, sizeHint().width()), 260);
    // Filling here also runs updateButtons with nothing selected, so Remove and Modify start
    // disabled.
    fillRows();
}

// clear() also drops the selection, so after every rebuild Remove and Modify stay disabled until a
// row is selected again. A debtor without a return date leaves that column empty.
void CDebtorsDlg::fillRows()
{
    m_list->clear();
    for (const auto& debtor : m_session.debtors()) {
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(0, toolkit::fromStored(debtor.name));
        row->setText(1, toolkit::fromStored(debtor.addedDate));
        row->setText(2, toolkit::fromStored(debtor.changedDate));
        if (const auto due = features::returnDate(debtor))
            row->setText(ReturnDateColumn, DebtorCommands::returnDateText(*due));
        if (features::isOverdue(debtor, m_session.clock().today()))
            markOverdue(*row);
    }
    updateButtons();
}

// Overdue rows stand out in any palette: dark text on a light red.
void CDebtorsDlg::markOverdue(QTreeWidgetItem& row) const
{
    // Only the return date column turns bold; the colours and tooltip go on every column.
    QFont bold = row.font(0);
    bold.setBold(true);
    for (int column = 0; column < m_list->columnCount(); ++column) {
        row.setBackground(column, OverdueBackground);
        row.setForeground(column, QColor(Qt::black));
        row.setToolTip(column, tr("Overdue"));
    }
    row.setFont(ReturnDateColumn, bold);
}

bool CDebtorsDlg::isMarkedOverdue(int row) const
{
    // A row index out of range gives a null item and so false. The marking is read back from the
    // first column's background colour.
    const QTreeWidgetItem* item = m_list->topLevelItem(row);
    return item != nullptr && item->background(0).color() == OverdueBackground;
}

int CDebtorsDlg::selectedRow() const
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    // Returns -1 when nothing is selected. Single selection allows at most one item, and rows have
    // no children, so the top-level index equals the debtor's position in the session.
    return selected.isEmpty() ? -1 : m_list->indexOfTopLevelItem(selected.constFirst());
}

void CDebtorsDlg::updateButtons()
{
    const bool selected = selectedRow() >= 0;
    m_remove->setEnabled(selected);
    m_modify->setEnabled(selected);
}

void CDebtorsDlg::addDebtor()
{
    // A cancelled dialog or an empty name leaves the rows as they are.
    if (m_session.add())
        fillRows();
}

void CDebtorsDlg::removeSelected()
{
    // This is shared by the Remove button and the Delete key. -1 (no selection) does nothing.
    const int row = selectedRow();
    if (row >= 0 && m_session.remove(static_cast<std::size_t>(row)))
        fillRows(); // no row is selected afterwards
}

void CDebtorsDlg::modifySelected()
{
    const int row = selectedRow();
    if (row < 0 || !m_session.modify(static_cast<std::size_t>(row)))
        return;
    fillRows();
    // Reselects the row at the same index, because the rebuild dropped the selection.
    m_list->setCurrentItem(m_list->topLevelItem(row));
}

bool CDebtorsDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Delete is consumed so the list gets no second handling of it. The mouse press below is not
    // consumed and goes on to the list.
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removeSelected();
        return true;
    }
    // A click beside the rows leaves no debtor selected.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress &&
        m_list->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr)
        m_list->clearSelection();
    return QDialog::eventFilter(watched, event);
}

} // namespace qb::app
