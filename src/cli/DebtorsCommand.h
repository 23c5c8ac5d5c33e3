#pragma once

#include <CLI/CLI.hpp>
#include <chrono>
#include <iosfwd>
#include <vector>

namespace qb::model {
struct DebtorRecord;
}

namespace qb::cli {

// debtors FILE.sav [--overdue] [--today YYYY-MM-DD]: the catalog's debtors
// with their contact data, return date, whether it has come, the lent
// items and the information text. With --overdue only the debtors whose
// return date has come, and exit status 1 when there are none, so that a
// scheduled job can remind the user.
void addDebtorsCommand(CLI::App& app, int& exitCode);

// Prints the debtors in the command's layout.
void printDebtors(const std::vector<model::DebtorRecord>& debtors, std::chrono::year_month_day today,
                  std::ostream& out);

} // namespace qb::cli
