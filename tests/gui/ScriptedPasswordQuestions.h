/*
 * Plays the user of the password manager in GUI tests. runManager shows the real dialog and hands
 * it to onManager, where the test clicks through it. It then reads the dialog's result, so it
 * returns true only if the step accepted the dialog. The smaller questions pop answers from their
 * queues in asking order through take, which logs each question in asked.
 */
#pragma once

#include "app/accounts/CPasswordManagerDlg.h"
#include "app/accounts/PasswordQuestions.h"

#include <QStringList>
#include <deque>
#include <functional>

namespace qb::guitest {

// Scripted answers to the password manager's dialogs. The manager itself
// runs the test's step on the open dialog, which ends with OK or Escape.
class ScriptedPasswordQuestions final : public app::PasswordQuestions
{
public:
    std::function<void(app::CPasswordManagerDlg&)> onManager;
    std::deque<std::optional<app::AccountFields>> accounts;
    std::deque<bool> removals;
    std::deque<std::optional<QString>> generated;
    std::vector<app::AccountFields> presets;
    QStringList asked;

    bool runManager(app::CPasswordManagerDlg& manager) override
    {
        asked << QStringLiteral("manager");
        manager.show();
        if (onManager)
            onManager(manager);
        // Anything but Accepted counts as cancel, including a dialog the step left open, whose
        // result is still Rejected.
        return manager.result() == QDialog::Accepted;
    }
    std::optional<app::AccountFields> askAccount(const app::AccountFields& preset, QWidget*) override
    {
        // The preset is kept before the answer is taken, so it is recorded even when no account is
        // queued.
        presets.push_back(preset);
        return take(accounts, QStringLiteral("account"), std::optional<app::AccountFields>());
    }
    bool confirmRemoveAccounts(int count, QWidget*) override
    {
        // The question carries the count, e.g. removing 3 accounts logs "remove 3".
        return take(removals, QStringLiteral("remove %1").arg(count), false);
    }
    std::optional<QString> askGeneratedPassword(QWidget*) override
    {
        return take(generated, QStringLiteral("generator"), std::optional<QString>());
    }

private:
    // Keeps no unexpected list: an empty queue quietly gives the fallback, which is no or nothing.
    template <typename T> T take(std::deque<T>& queue, const QString& question, T fallback)
    {
        asked << question;
        if (queue.empty())
            return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace qb::guitest
