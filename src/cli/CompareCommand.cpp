#include "cli/CompareCommand.h"

#include "cli/CliCommand.h"
#include "features/CompareReport.h"
#include "features/CompareSource.h"
#include "model/Error.h"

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

int runCompare(const CompareArguments& args)
{
    if (const char* reason = refusal(features::checkComparePaths(args.first, args.second))) {
        std::cerr << reason << "\n";
        return ExitFailure;
    }
    const auto first = features::readOtherTitles(args.first);
    const auto second = features::readOtherTitles(args.second);
    for (const auto* side : {&first, &second})
        if (side->ioError)
            std::cerr << "I/O Error ! (" << (side == &first ? args.first : args.second) << ")\n";
    const auto comparison = features::compareTitles(first.titles, second.titles);
    const std::string text =
        features::compareReportText(args.first, args.second, first.titles, second.titles, comparison);
    if (args.report.empty()) {
        std::cout << text;
    } else {
        try {
            features::writeCompareReport(args.report, text);
        } catch (const Error& e) {
            std::cerr << "Enter correct Name ! (" << args.report << ": " << e.detail() << ")\n";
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
