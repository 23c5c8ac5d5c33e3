/*
 * Lists a catalog's debtors for the debtors subcommand. addDebtorsCommand binds the parsed options
 * into a shared DebtorsOptions, and the callback hands it to run. run fixes today's date, from the
 * system clock or from --today, and reads the catalog. It keeps every debtor or, with --overdue,
 * only those overdue on that date, and prints them through printDebtors, one block per debtor. The
 * exit status folds the command's own outcome together with the status left by reading the
 * catalog.
 */
#include "cli/DebtorsCommand.h"

#include "cli/CatalogLookup.h"
#include "cli/CliCommand.h"
#include "cli/Printable.h"
#include "features/lending/DebtorClock.h"
#include "features/lending/DebtorDates.h"
#include "model/Text.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

namespace qb::cli {
namespace {

struct DebtorsOptions
{
    std::string file;
    bool overdueOnly = false;
    std::string today; // YYYY-MM-DD; empty for the local date
};

// Accepts only YYYY-MM-DD. sscanf must fill exactly three fields; any trailing character, even a
// space, fills rest and gives four, so it is refused. Out-of-range parts such as month 13 or 31
// February pass the scan but fail date.ok(). One-digit parts such as 2024-5-1 also scan.
std::optional<std::chrono::year_month_day> parseIsoDate(const std::string& text)
{
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &rest) != 3)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                           std::chrono::day{day}};
    return date.ok() ? std::optional(date) : std::nullopt;
}

// Shows "-" when no return date is stored and the stored text when it is a real date. An
// impossible date shows the stored text with a note, so the file's content stays visible.
std::string returnDateColumn(const model::DebtorRecord& debtor)
{
    switch (features::returnDateState(debtor)) {
    case features::ReturnDate::None:
        return "-";
    case features::ReturnDate::Valid:
        return features::storedReturnDateText(debtor);
    case features::ReturnDate::Impossible:
        break;
    }
    // Reached only from the Impossible case; placed after the switch so the function ends in a
    // return on every path.
    return features::storedReturnDateText(debtor) + " (not a valid date)";
}

// The information text, one indented line per stored line; what else it
// holds of control characters is escaped.
void printInformation(const std::string& information, std::ostream& out)
{
    // The stored text is converted with toUtf8 before it is split on line feeds. A trailing \r
    // from CRLF line ends is dropped, so it is not printed as an escaped control character.
    std::istringstream lines(model::text::toUtf8(information));
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out << "    " << printable(line) << "\n";
    }
}

void printDebtor(const model::DebtorRecord& debtor, std::chrono::year_month_day today, std::ostream& out)
{
    out << printable(debtor.name) << "\n";
    out << "  phone:       " << printable(debtor.phone) << "\n";
    out << "  e-mail:      " << printable(debtor.email) << "\n";
    out << "  return date: " << returnDateColumn(debtor) << "\n";
    // Uses the same today as the --overdue filter in run, so the column and the filter always
    // agree.
    out << "  overdue:     " << (features::isOverdue(debtor, today) ? "yes" : "no") << "\n";
    out << "  lent items:\n";
    for (const auto& item : debtor.items)
        out << "    " << printable(item.title) << " [" << printable(item.listName) << "]\n";
    out << "  information:\n";
    printInformation(debtor.information, out);
}

int run(const DebtorsOptions& options)
{
    // The system date is replaced only when --today is given and valid. A malformed value ends the
    // command with ExitFailure before the catalog is read.
    std::chrono::year_month_day today = features::DebtorClock::system().today();
    if (!options.today.empty()) {
        const auto given = parseIsoDate(options.today);
        if (!given) {
            std::cerr << "quillerbrooke-cli: --today wants a date YYYY-MM-DD, not \""
                      << printable(options.today) << "\"\n";
            return ExitFailure;
        }
        today = *given;
    }
    int readStatus = ExitDone;
    // readCatalog records in readStatus how the read went; withReadStatus folds it into the final
    // status.
    const model::Catalog catalog = readCatalog(options.file, readStatus);
    std::vector<model::DebtorRecord> shown;
    for (const auto& debtor : catalog.debtors)
        if (!options.overdueOnly || features::isOverdue(debtor, today))
            shown.push_back(debtor);
    printDebtors(shown, today, std::cout);
    // ExitNegative only when --overdue was asked and nobody is due. Without the flag, even an
    // empty debtor list counts as done.
    return withReadStatus(options.overdueOnly && shown.empty() ? ExitNegative : ExitDone, readStatus);
}

} // namespace

void printDebtors(const std::vector<model::DebtorRecord>& debtors, std::chrono::year_month_day today,
                  std::ostream& out)
{
    // The blank line goes between blocks, never after the last one.
    for (std::size_t i = 0; i < debtors.size(); ++i) {
        if (i > 0)
            out << "\n";
        printDebtor(debtors[i], today, out);
    }
}

void addDebtorsCommand(CLI::App& app, int& exitCode)
{
    // Shared so the options outlive this function: the parser writes into them and the callback,
    // which runs later, reads them.
    auto options = std::make_shared<DebtorsOptions>();
    auto* sub = app.add_subcommand("debtors", "The debtors of a catalog, lent items and return dates");
    sub->add_option("file", options->file, "Catalog file (.sav)")->required();
    sub->add_flag("--overdue", options->overdueOnly,
                  "Only debtors whose return date has come; exit status 1 when there are none");
    sub->add_option("--today", options->today, "Take this day (YYYY-MM-DD) as today");
    sub->callback([options, &exitCode] { exitCode = run(*options); });
}

} // namespace qb::cli
