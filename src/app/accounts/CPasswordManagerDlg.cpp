/*
 * Builds the Password Manager table over shared account references and keeps each row tied to its
 * account. Column 0 of every row stores the account's address under AccountRole. Sorting moves
 * rows, so a row index says nothing about its place in m_accounts, and accountOfRow uses the
 * stored address to find the account again. Editing changes the shared Account objects in place.
 * Adding and removing change only m_accounts and the table, and the caller decides whether to
 * publish them. Delete on the table goes through the event filter to the same removeSelected that
 * the toolbar uses.
 */
#include "app/accounts/CPasswordManagerDlg.h"

#include "app/accounts/AccountText.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace qb::app {

namespace {

// This role holds the Account's address in column 0. It is chosen above Qt::UserRole so it stays
// clear of the built-in roles.
constexpr int AccountRole = Qt::UserRole + 1;

// Rows compare their texts without regard to letter case.
class AccountItem final : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    // sortItems uses this comparison, so "bob" sorts before "Carol" even though 'b' > 'C' in plain
    // code-unit order.
    bool operator<(const QTableWidgetItem& other) const override
    {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

} // namespace

CPasswordManagerDlg::CPasswordManagerDlg(std::vector<features::AccountStore::Ref> accounts,
                                         PasswordQuestions& questions, QWidget* parent)
    : QDialog(parent), m_accounts(std::move(accounts)), m_questions(questions)
{
    setWindowTitle(tr("Password Manager"));
    auto* tools = new QToolBar(this);
    m_new = tools->addAction(QIcon::fromTheme(QStringLiteral("list-add")), tr("New account entry"));
    m_remove = tools->addAction(QIcon::fromTheme(QStringLiteral("list-remove")), tr("Remove"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_remove->setEnabled(false);

    m_table = new QTableWidget(0, 3, this);
    m_table->setHorizontalHeaderLabels({tr("Login"), tr("Password"), tr("Description")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setShowGrid(true);
    m_table->verticalHeader()->hide();
    // Login and Password start at least 100 pixels wide, or wider when the header text needs it.
    // Description takes the remaining width.
    for (int column : {0, 1})
        m_table->setColumnWidth(column, std::max(100, m_table->horizontalHeader()->sectionSizeHint(column)));
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionsClickable(true);
    // The filter lets the dialog see Delete key presses before the table handles them.
    m_table->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(tools);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(480, 320);

    // The rows start in m_accounts order. setRow creates the column-0 item, so the item(row, 0)
    // call just after it returns a valid item.
    for (const auto& account : m_accounts) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        setRow(row, *account);
        m_table->item(row, 0)->setData(AccountRole,
                                       QVariant::fromValue(reinterpret_cast<quintptr>(account.get())));
    }

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_new, &QAction::triggered, this, &CPasswordManagerDlg::addAccount);
    connect(m_remove, &QAction::triggered, this, &CPasswordManagerDlg::removeSelected);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { editRow(row); });
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            [this] { m_remove->setEnabled(!m_table->selectionModel()->selectedRows().isEmpty()); });
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CPasswordManagerDlg::sortByColumn);
}

// Delete on the table asks to remove the selected rows and consumes the key. Every other event
// passes on to QDialog.
bool CPasswordManagerDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removeSelected();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CPasswordManagerDlg::setRow(int row, const features::Account& account)
{
    // The three secret texts are converted to QString each time a row is filled or refreshed.
    const QString texts[3] = {fromSecret(account.login), fromSecret(account.password),
                              fromSecret(account.description)};
    for (int column = 0; column < 3; ++column) {
        QTableWidgetItem* item = m_table->item(row, column);
        // A new cell gets an AccountItem so that it sorts case-insensitively. An existing cell
        // only has its text changed, which keeps the AccountRole data stored on column 0.
        if (item == nullptr)
            m_table->setItem(row, column, new AccountItem(texts[column]));
        else
            item->setText(texts[column]);
    }
}

features::AccountStore::Ref CPasswordManagerDlg::accountOfRow(int row) const
{
    const QTableWidgetItem* item = m_table->item(row, 0);
    if (item == nullptr)
        return nullptr;
    // The stored address is matched against m_accounts instead of being used directly. An address
    // that is no longer in the list gives nullptr.
    const auto* key = reinterpret_cast<const features::Account*>(item->data(AccountRole).value<quintptr>());
    const auto it = std::find_if(m_accounts.begin(), m_accounts.end(),
                                 [key](const features::AccountStore::Ref& a) { return a.get() == key; });
    return it == m_accounts.end() ? nullptr : *it;
}

void CPasswordManagerDlg::addAccount()
{
    // The empty preset opens Account Info with all three fields blank.
    const std::optional<AccountFields> fields = m_questions.askAccount({}, this);
    if (!fields)
        return;
    // The dialog's QStrings are converted to secret texts, and toSecret wipes its own temporary
    // UTF-8 copies.
    auto account = std::make_shared<features::Account>(toSecret(fields->login), toSecret(fields->password),
                                                       toSecret(fields->description));
    m_accounts.push_back(account);
    const int row = m_table->rowCount();
    // The new account always goes to the bottom of the table, even when the rows are currently
    // sorted.
    m_table->insertRow(row);
    setRow(row, *account);
    m_table->item(row, 0)->setData(AccountRole,
                                   QVariant::fromValue(reinterpret_cast<quintptr>(account.get())));
}

void CPasswordManagerDlg::editRow(int row)
{
    const features::AccountStore::Ref account = accountOfRow(row);
    if (!account)
        return;
    const AccountFields preset{fromSecret(account->login), fromSecret(account->password),
                               fromSecret(account->description)};
    const std::optional<AccountFields> fields = m_questions.askAccount(preset, this);
    if (!fields)
        return;
    // These writes change the shared Account, so they reach the store's copy even if the manager
    // is later closed without OK.
    account->login = toSecret(fields->login);
    account->password = toSecret(fields->password);
    account->description = toSecret(fields->description);
    setRow(row, *account);
}

void CPasswordManagerDlg::removeSelected()
{
    // The set sorts the rows in descending order and drops duplicates. Removing the higher rows
    // first keeps the lower indices valid. For example, with rows {1, 3}, row 3 is removed first
    // and then row 1.
    std::set<int, std::greater<>> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows.insert(index.row());
    // Nothing changes when the selection is empty or the user declines.
    if (rows.empty() || !m_questions.confirmRemoveAccounts(static_cast<int>(rows.size()), this))
        return;
    for (const int row : rows) {
        const features::AccountStore::Ref account = accountOfRow(row);
        // Every entry of m_accounts that holds this reference is erased.
        m_accounts.erase(std::remove(m_accounts.begin(), m_accounts.end(), account), m_accounts.end());
        m_table->removeRow(row);
    }
    // The enabled state of Remove is recomputed from whatever is still selected after the
    // removals.
    m_remove->setEnabled(!m_table->selectionModel()->selectedRows().isEmpty());
}

void CPasswordManagerDlg::sortByColumn(int column)
{
    // The direction flips before each sort. It is one flag for all columns, so clicking a
    // different column also reverses the previous direction.
    m_ascending = !m_ascending;
    const Qt::SortOrder order = m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_table->sortItems(column, order);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->horizontalHeader()->setSortIndicator(column, order);
}

} // namespace qb::app
