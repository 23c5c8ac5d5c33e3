#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace qb::app {

class DebtorListSession;

// The list of debtors with the dates they were added and last changed. It
// works on the session's copy; OK keeps it, any other way out drops it.
class CDebtorsDlg final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int NameColumnWidth = 120;
    static constexpr int AddedColumnWidth = 90;

    explicit CDebtorsDlg(DebtorListSession& session, QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* modifyButton() const { return m_modify; }
    QPushButton* okButton() const { return m_ok; }

    void addDebtor();
    void removeSelected();
    void modifySelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillRows();
    int selectedRow() const;
    void updateButtons();

    DebtorListSession& m_session;
    QTreeWidget* m_list;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_modify;
    QPushButton* m_ok;
};

} // namespace qb::app
