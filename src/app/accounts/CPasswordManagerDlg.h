#pragma once

#include "app/accounts/PasswordQuestions.h"
#include "features/accounts/AccountStore.h"

#include <QDialog>
#include <vector>

class QAction;
class QTableWidget;

namespace qb::app {

// "Password Manager": the accounts in a list with Login, Password and
// Description. It works on references to the store's accounts, so edits of
// existing accounts hold at once; its own list (additions, removals) is
// what the caller publishes on OK. Sorting by a header click orders the
// rows only, never the list.
class CPasswordManagerDlg final : public QDialog
{
    Q_OBJECT

public:
    CPasswordManagerDlg(std::vector<features::AccountStore::Ref> accounts, PasswordQuestions& questions,
                        QWidget* parent = nullptr);

    const std::vector<features::AccountStore::Ref>& accounts() const { return m_accounts; }
    QTableWidget* table() const { return m_table; }
    QAction* newAction() const { return m_new; }
    QAction* removeAction() const { return m_remove; }

public slots:
    void addAccount();
    void editRow(int row);
    void removeSelected();
    void sortByColumn(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setRow(int row, const features::Account& account);
    features::AccountStore::Ref accountOfRow(int row) const;

    std::vector<features::AccountStore::Ref> m_accounts;
    PasswordQuestions& m_questions;
    QTableWidget* m_table = nullptr;
    QAction* m_new = nullptr;
    QAction* m_remove = nullptr;
    bool m_ascending = true; // flipped before each sort: the first click sorts descending
};

} // namespace qb::app
