#include "cli/CompareCommand.h"

#include "cli/CatalogLookup.h"
#include "cli/CliCommand.h"
#include "cli/ErrorText.h"
#include "cli/Printable.h"
#include "features/reports/CompareReport.h"
#include "features/reports/CompareSource.h"
#include "model/Error.h"

#include <algorithm>
#include <iostream>
#include <memory>

namespace qb::cli {
namespace {

struct CompareArguments
{
    std::string first;
    std::string second;
    std::string report;
};

// The reason the files cannot be compared, or nothing when they can.
const char* refusal(features::ComparePathCheck check)
{
    switch (check) {
    case features::ComparePathCheck::Ok:
        return nullptr;
    case features::ComparePathCheck::FirstMissing:
        return "Enter the valid name (Catalog1)";
    case features::ComparePathCheck::SecondMissing:
        return "Enter the valid name (Catalog2)";
    case features::ComparePathCheck::SameFile:
        return "Cannot compare one file !";
    case features::ComparePathCheck::NotComparable:
        return "Compare cannot be done!\n\nProbably one of these files comes from the older version.\n"
               "In such case you must first open this file with program\n"
               "and then save it. Afterwards you can compare your catalogs.";
    }
    return "Compare cannot be done!";
}

// Why the report must not be written where it was asked to go.
const char* reportRefusal(features::ReportTargetCheck check)
{
    switch (check) {
    case features::ReportTargetCheck::Ok:
        return nullptr;
    case features::ReportTargetCheck::ComparedFile:
        return "is one of the compared catalogs (or its file of descriptions); the report would replace it";
    case features::ReportTargetCheck::CatalogFile:
        return "is a catalog file; the report would replace it";
    }
    return "cannot take the report";
}

// Reads a catalog whole to see whether it was cut short: such a file has
// lost the trailer that locates its entries, so no title read through it
// can be trusted. Says so as info does (false), or throws the damage when
// the file ends inside a section. A file damaged inside a section the
// comparison skips still compares, and one without a usable trailer gets
// the comparison's own refusal.
bool readsWhole(const std::string& path, features::ComparePathCheck check)
{
    int status = ExitDone;
    try {
        readCatalog(path, status);
    } catch (const Error& e) {
        if (e.code() == ErrorCode::CatalogTruncated ||
            (e.code() == ErrorCode::NotACatalog && check == features::ComparePathCheck::Ok))
            throw;
    }
    return status != ExitIncomplete;
}

std::vector<std::string> printableTitles(const std::vector<std::string>& titles)
{
    std::vector<std::string> out(titles.size());
    std::transform(titles.begin(), titles.end(), out.begin(),
                   [](const std::string& t) { return printable(t); });
    return out;
}

int runCompare(const CompareArguments& args)
{
    const auto check = features::checkComparePaths(args.first, args.second);
    if (check == features::ComparePathCheck::Ok || check == features::ComparePathCheck::NotComparable) {
        const bool firstWhole = readsWhole(args.first, check);
        if (!readsWhole(args.second, check) || !firstWhole) {
            std::cerr << "quillerbrooke-cli: nothing was compared\n";
            return ExitIncomplete;
        }
    }
    if (const char* reason = refusal(check)) {
        std::cerr << reason << "\n";
        return ExitFailure;
    }
    if (!args.report.empty()) {
        if (const char* reason =
                reportRefusal(features::checkReportTarget(args.report, args.first, args.second))) {
            std::cerr << "quillerbrooke-cli: " << printable(args.report) << ": " << reason << "\n";
            return ExitFailure;
        }
    }
    const auto first = features::readOtherTitles(args.first);
    const auto second = features::readOtherTitles(args.second);
    for (const auto* side : {&first, &second})
        if (side->ioError)
            std::cerr << "I/O Error ! (" << printable(side == &first ? args.first : args.second) << ")\n";
    const auto comparison = features::compareTitles(first.titles, second.titles);
    if (args.report.empty()) {
        // On the terminal every text is escaped; the report file keeps them.
        std::cout << features::compareReportText(printable(args.first), printable(args.second),
                                                 printableTitles(first.titles),
                                                 printableTitles(second.titles), comparison);
    } else {
        try {
            features::writeCompareReport(args.report,
                                         features::compareReportText(args.first, args.second, first.titles,
                                                                     second.titles, comparison));
        } catch (const Error& e) {
            std::cerr << "Enter correct Name ! (" << printable(args.report) << ": " << printable(e.detail())
                      << ")\n";
            return ExitFailure;
        }
    }
    // An incomplete read is no clean result, whatever the lists say.
    if (first.ioError || second.ioError)
        return ExitFailure;
    return comparison.nothingAbsent() ? ExitDone : ExitNegative;
}

} // namespace

void addCompareCommand(CLI::App& app, int& exitCode)
{
    auto args = std::make_shared<CompareArguments>();
    auto* sub = app.add_subcommand("compare",
                                   "Compare the \"Other\" entries of two catalog files, side against side");
    sub->add_option("A.sav", args->first, "The first catalog file")->required();
    sub->add_option("B.sav", args->second, "The second catalog file")->required();
    sub->add_option("--report", args->report, "Write the report into this file (CR LF line ends)");
    sub->callback([args, &exitCode] { exitCode = runCompare(*args); });
}

} // namespace qb::cli
