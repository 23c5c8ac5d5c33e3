/*
 * Adds or modifies a debtor record in a dialog. The constructor builds the widgets and fills them
 * from a copy of the record, and record() rebuilds a record from the widgets. Texts the user did
 * not change keep their stored bytes. Each item row carries its index into the original item list,
 * so deleted rows map back to the right items. An info text longer than InfoShownCharacters is
 * shown cut and read-only and is stored back untouched unless "Show all" loads it whole. Items are
 * deleted with the Delete key or the context menu, after confirmation; accept needs a name.
 */
#include "app/lending/CAddDebtorDlg.h"

#include "features/lending/DebtorDates.h"
#include "toolkit/StoredText.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace qb::app {
namespace {

// A text the user left as it was keeps its stored bytes (another code page,
// line ends); a changed one is stored anew.
std::string keptOrStored(const std::string& stored, const QString& shown)
{
    // The stored bytes are decoded and compared with the shown text; when they match, the original
    // bytes are returned, otherwise the shown text is encoded anew.
    return toolkit::fromStored(stored) == shown ? stored : toolkit::toStored(shown);
}

std::string keptOrStoredLines(const std::string& stored, const QString& shown)
{
    return toolkit::fromStoredLines(stored) == shown ? stored : toolkit::toStoredLines(shown);
}

QTableWidgetItem* readOnlyCell(const QString& text)
{
    // The flags leave out ItemIsEditable, so cells can be selected but not edited.
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return cell;
}

} // namespace

CAddDebtorDlg::CAddDebtorDlg(const model::DebtorRecord& record, DebtorDialogMode mode, QDate today,
                             DebtorQuestions& questions, QWidget* parent)
    : QDialog(parent), m_record(record), m_mode(mode), m_today(today), m_questions(questions),
      m_name(new QLineEdit), m_phone(new QLineEdit), m_email(new QLineEdit),
      m_sendEmail(new QPushButton(tr("Send eMail"))), m_info(new QPlainTextEdit), m_infoNote(new QLabel),
      m_showAllInfo(new QPushButton(tr("Show all"))), m_items(new QTableWidget),
      m_hasReturnDate(new QCheckBox(tr("Return date"))), m_returnDate(new QDateEdit), m_dateNote(new QLabel),
      m_confirm(new QPushButton(mode == DebtorDialogMode::Plain ? tr("&Add") : tr("&Modify")))
{
    // The mode also sets the confirm button's label in the initializer list; the focus then starts
    // in the name field.
    setWindowTitle(mode == DebtorDialogMode::Plain ? tr("Add debtor") : tr("Modify debtor"));
    buildLayout();
    fill();
    m_name->setFocus();
}

void CAddDebtorDlg::buildLayout()
{
    m_name->setObjectName(QStringLiteral("debtorName"));
    m_info->setTabChangesFocus(true);
    m_items->setColumnCount(2);
    m_items->setHorizontalHeaderLabels({tr("Title"), tr("Category")});
    m_items->setColumnWidth(0, TitleColumnWidth);
    m_items->horizontalHeader()->setStretchLastSection(true);
    m_items->verticalHeader()->hide();
    m_items->setShowGrid(true);
    m_items->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_items->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_items->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter routes the table's key presses through eventFilter, where Delete removes the
    // selected items.
    m_items->installEventFilter(this);
    connect(m_items, &QWidget::customContextMenuRequested, this, &CAddDebtorDlg::showItemMenu);
    m_returnDate->setCalendarPopup(true);
    m_returnDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_dateNote->setWordWrap(true);
    m_dateNote->hide();
    // toggled fires only on a change, so fill sets the date field's first enabled state itself.
    connect(m_hasReturnDate, &QCheckBox::toggled, m_returnDate, &QWidget::setEnabled);
    // The mail goes to the address currently typed in the field, not to the stored one.
    connect(m_sendEmail, &QPushButton::clicked, this, [this] { m_questions.sendEmail(m_email->text()); });

    auto* form = new QFormLayout;
    form->addRow(tr("Name :"), m_name);
    form->addRow(tr("Tel.Nr. :"), m_phone);
    auto* mailRow = new QHBoxLayout;
    mailRow->addWidget(m_email, 1);
    mailRow->addWidget(m_sendEmail);
    form->addRow(tr("eMail :"), mailRow);
    auto* infoBox = new QGroupBox(tr("Info"));
    auto* infoColumn = new QVBoxLayout(infoBox);
    infoColumn->addWidget(m_info);
    auto* infoNoteRow = new QHBoxLayout;
    infoNoteRow->addWidget(m_infoNote, 1);
    infoNoteRow->addWidget(m_showAllInfo);
    infoColumn->addLayout(infoNoteRow);
    m_infoNote->setWordWrap(true);
    m_infoNote->hide();
    // Without autoDefault, Enter in the dialog does not trigger "Show all".
    m_showAllInfo->setAutoDefault(false);
    m_showAllInfo->hide();
    connect(m_showAllInfo, &QPushButton::clicked, this, &CAddDebtorDlg::showAllInfo);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(m_hasReturnDate);
    dateRow->addWidget(m_returnDate);
    dateRow->addStretch(1);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_confirm, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(infoBox, 1);
    column->addWidget(new QLabel(tr("Current items : ")));
    column->addWidget(m_items, 1);
    column->addLayout(dateRow);
    column->addWidget(m_dateNote);
    column->addWidget(buttons);
    // Only a button inside the dialog can be made its default; before that
    // the dialog would pick the first button itself ("Send eMail").
    m_confirm->setDefault(true);
    resize(420, 480);
}

void CAddDebtorDlg::fill()
{
    m_name->setText(toolkit::fromStored(m_record.name));
    m_phone->setText(toolkit::fromStored(m_record.phone));
    m_email->setText(toolkit::fromStored(m_record.email));
    fillInfo();
    m_items->setRowCount(static_cast<int>(m_record.items.size()));
    for (std::size_t i = 0; i < m_record.items.size(); ++i) {
        const int row = static_cast<int>(i);
        auto* title = readOnlyCell(toolkit::fromStored(m_record.items[i].title));
        // The index travels with the cell, so it still names the right record item after other
        // rows are removed.
        title->setData(Qt::UserRole, row); // the item it stands for
        m_items->setItem(row, 0, title);
        m_items->setItem(row, 1, readOnlyCell(toolkit::fromStored(m_record.items[i].listName)));
    }

    const bool plain = m_mode == DebtorDialogMode::Plain;
    // Add mode always starts with the return date ticked; modify mode follows the stored flag.
    m_hasReturnDate->setChecked(plain || m_record.hasReturnDate != 0);
    m_returnDate->setEnabled(m_hasReturnDate->isChecked());
    // The date shown is today unless modify mode finds a valid stored date. A stored date that is
    // impossible leaves today's date shown and sets a note with its raw text.
    QDate shown = m_today;
    if (!plain) {
        if (const auto day = features::storedDate(m_record))
            shown =
                QDate(static_cast<int>(day->year()), static_cast<int>(static_cast<unsigned>(day->month())),
                      static_cast<int>(static_cast<unsigned>(day->day())));
        else if (features::returnDateState(m_record) == features::ReturnDate::Impossible)
            m_dateNote->setText(tr("The stored return date %1 is not a valid date.")
                                    .arg(QString::fromStdString(features::storedReturnDateText(m_record))));
    }
    // The note shows only when a text was set above.
    m_dateNote->setVisible(!m_dateNote->text().isEmpty());
    m_returnDate->setDate(shown);
}

void CAddDebtorDlg::fillInfo()
{
    const QString info = toolkit::fromStoredLines(m_record.information);
    // Cut only when longer than the limit: a text of exactly InfoShownCharacters characters is
    // shown whole, and one character more makes it cut.
    m_infoCut = info.size() > InfoShownCharacters;
    if (!m_infoCut) {
        m_info->setPlainText(info);
        return;
    }
    m_info->setPlainText(info.left(InfoShownCharacters));
    // Read-only, so the cut text cannot be edited and then saved in place of the full one.
    m_info->setReadOnly(true);
    m_infoNote->setText(
        tr("The info holds %1 characters: only the first %2 are shown, and it is kept as it is. "
           "\"Show all\" loads the whole text for editing, which may take a while.")
            .arg(info.size())
            .arg(InfoShownCharacters));
    m_infoNote->show();
    m_showAllInfo->show();
}

void CAddDebtorDlg::showAllInfo()
{
    // The text is reloaded from the record, not from the shortened widget text.
    m_info->setPlainText(toolkit::fromStoredLines(m_record.information));
    m_info->setReadOnly(false);
    m_infoCut = false;
    m_infoNote->hide();
    m_showAllInfo->hide();
}

model::DebtorRecord CAddDebtorDlg::record() const
{
    model::DebtorRecord out = m_record;
    out.name = keptOrStored(m_record.name, m_name->text());
    out.phone = keptOrStored(m_record.phone, m_phone->text());
    out.email = keptOrStored(m_record.email, m_email->text());
    // While the text is still cut, out keeps the record's information bytes as they were.
    if (!m_infoCut)
        out.information = keptOrStoredLines(m_record.information, m_info->toPlainText());
    out.items.clear();
    // Items are rebuilt from the rows that remain, in row order, through the index each title cell
    // holds.
    for (int row = 0; row < m_items->rowCount(); ++row) {
        const auto index = static_cast<std::size_t>(m_items->item(row, 0)->data(Qt::UserRole).toInt());
        out.items.push_back(m_record.items.at(index));
    }
    // The date fields are written from the date editor even when the box is unticked; then only
    // hasReturnDate is 0.
    out.hasReturnDate = m_hasReturnDate->isChecked() ? 1 : 0;
    const QDate day = m_returnDate->date();
    out.day = day.day();
    out.month = day.month();
    out.year = day.year();
    return out;
}

void CAddDebtorDlg::accept()
{
    // Without a name the dialog stays open.
    if (m_name->text().isEmpty())
        return;
    // Only a completely empty name keeps the dialog open; a name of spaces passes.
    QDialog::accept();
}

bool CAddDebtorDlg::deleteSelectedItems()
{
    QList<int> rows;
    for (const QModelIndex& index : m_items->selectionModel()->selectedRows())
        rows << index.row();
    // With no selection nothing is asked; if the user declines, no row is removed.
    if (rows.isEmpty() || !m_questions.confirmItemDeletion())
        return false;
    // Rows are removed from the highest down, so each removal leaves the numbers of the remaining
    // rows intact: rows 1 and 3 are removed as 3, then 1.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (const int row : rows)
        m_items->removeRow(row);
    return true;
}

void CAddDebtorDlg::showItemMenu(QPoint pos)
{
    QMenu menu(this);
    QAction* remove = menu.addAction(tr("Delete item(s) ?"));
    // The entry is disabled when nothing is selected.
    remove->setEnabled(m_items->selectionModel()->hasSelection());
    // The requested position is relative to the table's viewport, so it is mapped from there to
    // screen coordinates.
    if (menu.exec(m_items->viewport()->mapToGlobal(pos)) == remove)
        deleteSelectedItems();
}

bool CAddDebtorDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Delete on the table is consumed even when nothing is selected or the deletion is declined.
    if (watched == m_items && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteSelectedItems();
        return true;
    }
    // All other events go on to the base class.
    return QDialog::eventFilter(watched, event);
}

} // namespace qb::app
