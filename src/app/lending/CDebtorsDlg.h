#pragma once

#include <QColor>
#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qb::app {

class DebtorListSession;

// The list of debtors with the dates they were added and last changed and
// their return dates; overdue debtors stand out. It works on the session's
// copy; OK keeps it, any other way out drops it.
class CDebtorsDlg final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int NameColumnWidth = 120;
    static constexpr int AddedColumnWidth = 90;
    static constexpr int ReturnDateColumn = 3;
    static inline const QColor OverdueBackground{255, 205, 205};

    explicit CDebtorsDlg(DebtorListSession& session, QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* modifyButton() const { return m_modify; }
    QPushButton* okButton() const { return m_ok; }
    bool isMarkedOverdue(int row) const;

    void addDebtor();
    void removeSelected();
    void modifySelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillRows();
    int selectedRow() const;
    void updateButtons();
    void markOverdue(QTreeWidgetItem& row) const;

    DebtorListSession& m_session;
    QTreeWidget* m_list;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_modify;
    QPushButton* m_ok;
};

} // namespace qb::app
