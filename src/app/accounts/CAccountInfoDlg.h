#pragma once

#include "app/accounts/PasswordQuestions.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace qb::app {

// "Account Info": login, password (shown or masked) and description of one
// account. The small "**" button in the password box opens the generator.
// OK does nothing while the login or the password is empty or white space.
class CAccountInfoDlg final : public QDialog
{
    Q_OBJECT

public:
    CAccountInfoDlg(const AccountFields& fields, PasswordQuestions& questions, QWidget* parent = nullptr);

    AccountFields fields() const;

    QLineEdit* loginEdit() const { return m_login; }
    QLineEdit* passwordEdit() const { return m_password; }
    QPlainTextEdit* descriptionEdit() const { return m_description; }
    QCheckBox* showPasswordBox() const { return m_show; }
    QToolButton* generatorButton() const { return m_generate; }

public slots:
    void accept() override;

private:
    void openGenerator();

    PasswordQuestions& m_questions;
    QLineEdit* m_login = nullptr;
    QLineEdit* m_password = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QCheckBox* m_show = nullptr;
    QToolButton* m_generate = nullptr;
};

} // namespace qb::app
