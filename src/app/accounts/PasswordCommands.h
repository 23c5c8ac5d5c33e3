#pragma once

#include "app/accounts/PasswordQuestions.h"
#include "features/accounts/AccountStore.h"

#include <memory>

class QWidget;

namespace qb::app {

// The main window's password manager: the account store it owns and the
// command that opens the manager. Only OK takes the manager's list over.
class PasswordCommands final
{
public:
    explicit PasswordCommands(QWidget* window);
    ~PasswordCommands();

    features::AccountStore& store() { return m_store; }
    // Tests script the dialogs; nullptr goes back to the real ones.
    void setQuestions(PasswordQuestions* questions);

    void openManager();
    // On New and on the language switch.
    void clear() { m_store.clear(); }

private:
    QWidget* m_window;
    features::AccountStore m_store;
    std::unique_ptr<PasswordQuestions> m_ownQuestions;
    PasswordQuestions* m_questions;
};

} // namespace qb::app
