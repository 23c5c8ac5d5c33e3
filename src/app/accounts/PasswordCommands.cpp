/*
 * Opens the password manager over the store's account references. The store publishes the
 * manager's list only when the questions object reports OK.
 */
#include "app/accounts/PasswordCommands.h"

#include "app/CommandContext.h"
#include "app/accounts/CPasswordManagerDlg.h"
#include "app/accounts/WidgetPasswordQuestions.h"

namespace qb::app {

PasswordCommands::PasswordCommands(CommandContext& context)
    : m_context(context), m_ownQuestions(std::make_unique<WidgetPasswordQuestions>()),
      m_questions(m_ownQuestions.get())
{
}

PasswordCommands::~PasswordCommands() = default;

void PasswordCommands::setQuestions(PasswordQuestions* questions)
{
    m_questions = questions != nullptr ? questions : m_ownQuestions.get();
}

void PasswordCommands::openManager()
{
    CPasswordManagerDlg manager(m_store.references(), *m_questions, &m_context.window);
    if (m_questions->runManager(manager))
        m_store.publish(manager.accounts());
}

} // namespace qb::app
