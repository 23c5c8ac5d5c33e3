/*
 * Converts between a debtor record's stored return-date numbers and chrono dates, formats dates as
 * text, and picks out overdue debtors. storedDate is the one validity check. returnDateState and
 * returnDate add the hasReturnDate flag on top of it, and isOverdue and overdueDebtors build on
 * returnDate.
 */
#include "features/lending/DebtorDates.h"

#include <cstdio>

namespace qb::features {
namespace {

// Four-digit years only: the date picker and the two-digit date texts know
// no others, and chrono's year cannot hold every int32.
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;

} // namespace

std::string debtorDateText(std::chrono::year_month_day day)
{
    // year % 100 keeps the last two digits, so 2026 prints as "26".
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%02d", static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()), static_cast<int>(day.year()) % 100);
    return text;
}

std::optional<std::chrono::year_month_day> storedDate(const model::DebtorRecord& debtor)
{
    // Ranges are checked before the casts to unsigned, so negative or huge stored numbers cannot
    // wrap into valid-looking dates.
    const bool inRange = debtor.year >= FirstYear && debtor.year <= LastYear && debtor.month >= 1 &&
                         debtor.month <= 12 && debtor.day >= 1 && debtor.day <= 31;
    if (!inRange)
        return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year{debtor.year},
                                          std::chrono::month{static_cast<unsigned>(debtor.month)},
                                          std::chrono::day{static_cast<unsigned>(debtor.day)}};
    // ok() rejects days past the end of the month: 2023-02-29 gives nullopt.
    return day.ok() ? std::optional(day) : std::nullopt;
}

ReturnDate returnDateState(const model::DebtorRecord& debtor)
{
    if (debtor.hasReturnDate == 0)
        return ReturnDate::None;
    return storedDate(debtor) ? ReturnDate::Valid : ReturnDate::Impossible;
}

std::optional<std::chrono::year_month_day> returnDate(const model::DebtorRecord& debtor)
{
    if (debtor.hasReturnDate == 0)
        return std::nullopt;
    return storedDate(debtor);
}

std::string storedReturnDateText(const model::DebtorRecord& debtor)
{
    char text[48];
    // 48 bytes hold three full int32 values with signs, since the numbers are printed unchecked.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", debtor.year, debtor.month, debtor.day);
    return text;
}

// Only the numbers are written; hasReturnDate stays as it was, and callers set it themselves.
void setReturnDate(model::DebtorRecord& debtor, std::chrono::year_month_day day)
{
    debtor.day = static_cast<std::int32_t>(static_cast<unsigned>(day.day()));
    debtor.month = static_cast<std::int32_t>(static_cast<unsigned>(day.month()));
    debtor.year = static_cast<int>(day.year());
}

bool isOverdue(const model::DebtorRecord& debtor, std::chrono::year_month_day today)
{
    const auto day = returnDate(debtor);
    // year_month_day compares by calendar order, so a return date of today already counts as
    // overdue.
    return day && *day <= today;
}

std::vector<std::size_t> overdueDebtors(const std::vector<model::DebtorRecord>& debtors,
                                        std::chrono::year_month_day today)
{
    std::vector<std::size_t> overdue;
    for (std::size_t i = 0; i < debtors.size(); ++i)
        if (isOverdue(debtors[i], today))
            overdue.push_back(i);
    return overdue;
}

} // namespace qb::features
