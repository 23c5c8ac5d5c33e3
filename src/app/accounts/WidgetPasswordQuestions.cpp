/*
 * Shows each password-manager question as a modal dialog or message box. askAccount passes this
 * object into Account Info, so the generator button there comes back through askGeneratedPassword.
 */
#include "app/accounts/WidgetPasswordQuestions.h"

#include "app/accounts/CAccountInfoDlg.h"
#include "app/accounts/CPasswordManagerDlg.h"
#include "app/accounts/CPasswordOptionsDlg.h"

#include <QMessageBox>

namespace qb::app {

bool WidgetPasswordQuestions::runManager(CPasswordManagerDlg& manager)
{
    return manager.exec() == QDialog::Accepted;
}

std::optional<AccountFields> WidgetPasswordQuestions::askAccount(const AccountFields& preset, QWidget* parent)
{
    CAccountInfoDlg dialog(preset, *this, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.fields();
}

bool WidgetPasswordQuestions::confirmRemoveAccounts(int count, QWidget* parent)
{
    // The plural form follows the count in every language.
    const QString text = count == 1 ? tr("Remove the selected account ?")
                                    : tr("Remove the %n selected accounts ?", nullptr, count);
    // Cancel is the default button, so pressing Enter alone does not remove anything.
    return QMessageBox::question(parent, tr("Password Manager"), text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Ok;
}

std::optional<QString> WidgetPasswordQuestions::askGeneratedPassword(QWidget* parent)
{
    CPasswordOptionsDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // This is the password box's text. It is empty if Generate was never pressed, and
    // CAccountInfoDlg ignores an empty result.
    return dialog.password();
}

} // namespace qb::app
