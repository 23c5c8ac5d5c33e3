/*
 * Declares the stateless PasswordQuestions used outside tests. Its translation context comes from
 * the Q_DECLARE_TR_FUNCTIONS macro, because the class is not a QObject.
 */
#pragma once

#include "app/accounts/PasswordQuestions.h"

#include <QCoreApplication>

namespace qb::app {

// The password manager's dialogs, shown modally.
class WidgetPasswordQuestions final : public PasswordQuestions
{
    Q_DECLARE_TR_FUNCTIONS(WidgetPasswordQuestions)

public:
    bool runManager(CPasswordManagerDlg& manager) override;
    std::optional<AccountFields> askAccount(const AccountFields& preset, QWidget* parent) override;
    bool confirmRemoveAccounts(int count, QWidget* parent) override;
    std::optional<QString> askGeneratedPassword(QWidget* parent) override;
};

} // namespace qb::app
