#pragma once

#include "app/accounts/PasswordQuestions.h"
#include "features/accounts/AccountStore.h"

#include <memory>

namespace qb::app {

struct CommandContext;

// The main window's password manager: the account store it owns and the
// command that opens the manager. Only OK takes the manager's list over.
class PasswordCommands final
{
public:
    explicit PasswordCommands(CommandContext& context);
    ~PasswordCommands();

    features::AccountStore& store() { return m_store; }
    // Tests script the dialogs; nullptr goes back to the real ones.
    void setQuestions(PasswordQuestions* questions);

    void openManager();
    // On New and on the language switch.
    void clear() { m_store.clear(); }

private:
    CommandContext& m_context;
    features::AccountStore m_store;
    std::unique_ptr<PasswordQuestions> m_ownQuestions;
    PasswordQuestions* m_questions;
};

} // namespace qb::app
