#pragma once

#include "app/lending/DebtorQuestions.h"
#include "model/Debtor.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace qb::app {

// The debtor dialog: name, phone, e-mail, notes, the lent items and the
// return date. It hands back the record as confirmed; the caller sets the
// dates and stores it. Its questions (deleting items, sending mail) go
// through the lending questions.
class CAddDebtorDlg final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int TitleColumnWidth = 170;
    // An info longer than this is first shown cut and read-only (laying out
    // a megabyte of text holds the window for many seconds); "Show all"
    // brings the whole text in for editing.
    static constexpr int InfoShownCharacters = 20'000;

    // today: where the date picker starts when the record brings no date.
    CAddDebtorDlg(const model::DebtorRecord& record, DebtorDialogMode mode, QDate today,
                  DebtorQuestions& questions, QWidget* parent = nullptr);

    // The record with the fields as they are now; texts the user did not
    // change keep their stored bytes.
    model::DebtorRecord record() const;

    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* phoneEdit() const { return m_phone; }
    QLineEdit* emailEdit() const { return m_email; }
    QPlainTextEdit* infoEdit() const { return m_info; }
    QTableWidget* itemList() const { return m_items; }
    QCheckBox* returnDateBox() const { return m_hasReturnDate; }
    QDateEdit* returnDatePicker() const { return m_returnDate; }
    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* sendEmailButton() const { return m_sendEmail; }
    QLabel* infoNote() const { return m_infoNote; }
    QPushButton* showAllInfoButton() const { return m_showAllInfo; }
    // Asks, then removes the selected items; true when some went.
    bool deleteSelectedItems();

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void fill();
    void fillInfo();
    void showAllInfo();
    void showItemMenu(QPoint pos);

    model::DebtorRecord m_record;
    DebtorDialogMode m_mode;
    QDate m_today;
    DebtorQuestions& m_questions;
    QLineEdit* m_name;
    QLineEdit* m_phone;
    QLineEdit* m_email;
    QPushButton* m_sendEmail;
    QPlainTextEdit* m_info;
    QLabel* m_infoNote;
    QPushButton* m_showAllInfo;
    bool m_infoCut = false; // the edit shows only the beginning of the stored info
    QTableWidget* m_items;
    QCheckBox* m_hasReturnDate;
    QDateEdit* m_returnDate;
    QLabel* m_dateNote;
    QPushButton* m_confirm;
};

} // namespace qb::app
