#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace qb::app {

class CPasswordManagerDlg;

// The three fields of an account as the dialogs show them.
struct AccountFields
{
    QString login;
    QString password;
    QString description;
};

// The dialogs of the password manager, behind an interface so that tests
// can script them.
class PasswordQuestions
{
public:
    virtual ~PasswordQuestions() = default;

    // Shows the manager modally; true when it closed with OK.
    virtual bool runManager(CPasswordManagerDlg& manager) = 0;
    // "Account Info" with the fields; the fields after OK, nothing on Cancel.
    virtual std::optional<AccountFields> askAccount(const AccountFields& preset, QWidget* parent) = 0;
    // Remove this many accounts?
    virtual bool confirmRemoveAccounts(int count, QWidget* parent) = 0;
    // The password generator; its password after OK, nothing on Cancel.
    virtual std::optional<QString> askGeneratedPassword(QWidget* parent) = 0;
};

} // namespace qb::app
