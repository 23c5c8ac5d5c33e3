#pragma once

#include "model/Debtor.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qb::features {

// Dates of debtors. The dates shown under "Added" and "Last changed" are
// texts "MM/DD/YY"; the return date is stored as day, month and four-digit
// year, and a record from elsewhere may hold numbers that make no date.

// "MM/DD/YY", each part two digits.
std::string debtorDateText(std::chrono::year_month_day day);

enum class ReturnDate
{
    None, // the box "Return date" is not checked
    Valid,
    Impossible, // checked, but day, month and year make no date (31 February, month 13)
};

ReturnDate returnDateState(const model::DebtorRecord& debtor);
// The return date when there is one and it is a real date.
std::optional<std::chrono::year_month_day> returnDate(const model::DebtorRecord& debtor);
// The stored day, month and year when they make a real date, whether the
// box is checked or not (the date picker shows them either way).
std::optional<std::chrono::year_month_day> storedDate(const model::DebtorRecord& debtor);
// The stored numbers as "YYYY-MM-DD", whatever they are.
std::string storedReturnDateText(const model::DebtorRecord& debtor);
void setReturnDate(model::DebtorRecord& debtor, std::chrono::year_month_day day);

// Whether the return date has come: that day's local midnight is not later
// than now, which is the same as the day being today or earlier. A debtor
// without a return date, or with an impossible one, is never overdue.
bool isOverdue(const model::DebtorRecord& debtor, std::chrono::year_month_day today);
// Positions of the overdue debtors, in order.
std::vector<std::size_t> overdueDebtors(const std::vector<model::DebtorRecord>& debtors,
                                        std::chrono::year_month_day today);

} // namespace qb::features
