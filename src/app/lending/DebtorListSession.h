#pragma once

#include "features/lending/DebtorClock.h"
#include "model/Debtor.h"

#include <functional>
#include <vector>

namespace qb::app {

class DebtorQuestions;

// The debtor list dialog's working copy of the debtors and what its buttons
// do to it. Removals and changes are shown in the lent marks at once
// through marksChanged; the caller takes the copy when the list closes
// with OK.
class DebtorListSession final
{
public:
    using MarksChanged = std::function<void(const std::vector<model::DebtorRecord>&)>;

    DebtorListSession(std::vector<model::DebtorRecord> debtors, DebtorQuestions& questions,
                      const features::DebtorClock& clock, MarksChanged marksChanged);

    const std::vector<model::DebtorRecord>& debtors() const { return m_debtors; }
    std::vector<model::DebtorRecord> takeDebtors() { return std::move(m_debtors); }
    DebtorQuestions& questions() const { return m_questions; }
    const features::DebtorClock& clock() const { return m_clock; }

    // Each asks through the questions and tells whether the copy changed.
    // "&Add": the plain debtor dialog; the new debtor is the last one.
    bool add();
    // "&Modify" (or a double click) on the debtor at position.
    bool modify(std::size_t position);
    // "&Remove" (or the Delete key) on the debtor at position.
    bool remove(std::size_t position);

private:
    std::vector<model::DebtorRecord> m_debtors;
    DebtorQuestions& m_questions;
    const features::DebtorClock& m_clock;
    MarksChanged m_marksChanged;
};

} // namespace qb::app
