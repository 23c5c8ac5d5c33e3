/*
 * Applies the debtor list's buttons to the session's own copy of the debtors. Each action asks
 * through the questions, stamps dates from the clock, edits the copy with the lending operations
 * and returns whether the copy changed. Modify and remove also report the copy through the marks
 * callback; add does not.
 */
#include "app/lending/DebtorListSession.h"

#include "app/lending/DebtorQuestions.h"
#include "features/lending/DebtorOperations.h"
#include "toolkit/StoredText.h"

namespace qb::app {

DebtorListSession::DebtorListSession(std::vector<model::DebtorRecord> debtors, DebtorQuestions& questions,
                                     const features::DebtorClock& clock, MarksChanged marksChanged)
    : m_debtors(std::move(debtors)), m_questions(questions), m_clock(clock),
      m_marksChanged(std::move(marksChanged))
{
}

bool DebtorListSession::add()
{
    auto added = m_questions.editDebtor({}, DebtorDialogMode::Plain);
    // Cancel or an empty name adds nothing.
    if (!added || added->name.empty())
        return false;
    features::stampNewDebtor(*added, features::DebtorOrigin::DebtorList, m_clock.today());
    features::addDebtor(m_debtors, std::move(*added));
    return true;
}

bool DebtorListSession::modify(std::size_t position)
{
    // An out-of-range position returns false without asking.
    if (position >= m_debtors.size())
        return false;
    auto changed = m_questions.editDebtor(m_debtors[position], DebtorDialogMode::Prefilled);
    if (!changed || changed->name.empty())
        return false;
    features::stampModifiedDebtor(*changed, m_clock.today());
    features::replaceDebtor(m_debtors, position, std::move(*changed));
    m_marksChanged(m_debtors);
    return true;
}

bool DebtorListSession::remove(std::size_t position)
{
    if (position >= m_debtors.size())
        return false;
    // A No answer leaves the copy unchanged.
    if (!m_questions.confirmDebtorRemoval(toolkit::fromStored(m_debtors[position].name)))
        return false;
    features::removeDebtor(m_debtors, position);
    m_marksChanged(m_debtors);
    return true;
}

} // namespace qb::app
