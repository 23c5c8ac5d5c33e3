/*
 * Builds the quillerbrooke-cli program: each command file adds its subcommand to one CLI11 app,
 * and all of them write their result into one shared exitCode. Exactly one subcommand is required.
 * Parsing runs the chosen command's callback, so errors thrown by a command arrive here and become
 * a message on stderr plus an exit status.
 */
#include "cli/CatalogCommands.h"
#include "cli/CliCommand.h"
#include "cli/CompareCommand.h"
#include "cli/ContainerCommands.h"
#include "cli/DebtorsCommand.h"
#include "cli/EntriesCommand.h"
#include "cli/ErrorText.h"
#include "cli/ExportHtmlCommand.h"
#include "cli/FactsCommands.h"
#include "cli/ListExchangeCommand.h"
#include "cli/ScanCommand.h"
#include "cli/SearchCommand.h"
#include "model/Error.h"
#include "platform/SystemMemory.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// Something asked for is not there: a command's "nothing found".
bool isAbsence(qb::ErrorCode code)
{
    // These two codes give ExitNegative, the same status a search without hits gives, instead of a
    // failure.
    return code == qb::ErrorCode::NoSuchCategory || code == qb::ErrorCode::NoSuchDisc;
}

} // namespace

int main(int argc, char** argv)
{
    qb::platform::useSystemMemory();
    CLI::App app{"Quillerbrooke: disc catalogs on the command line", "quillerbrooke-cli"};
    app.set_version_flag("--version", std::string("quillerbrooke-cli ") + QB_VERSION);
    app.require_subcommand(1);
    app.fallthrough(false);

    // Stays ExitDone unless the chosen callback sets it; the callbacks hold a reference to it, and
    // it lives until main returns.
    int exitCode = qb::cli::ExitDone;
    const std::vector<qb::cli::AddCommand> catalogCommands = {
        qb::cli::addInfoCommand,      qb::cli::addDumpCommand,    qb::cli::addBuildCommand,
        qb::cli::addContainerCommand, qb::cli::addDetailsCommand, qb::cli::addScanCommand,
        qb::cli::addTreeCommand,
    };
    for (const qb::cli::AddCommand add : catalogCommands)
        add(app, exitCode);
    // Commands of the features, each from its own file:
    const std::vector<qb::cli::AddCommand> featureCommands = {
        qb::cli::addEntriesCommand,    qb::cli::addSearchCommand,     qb::cli::addDebtorsCommand,
        qb::cli::addExportHtmlCommand, qb::cli::addCompareCommand,    qb::cli::addExportListCommand,
        qb::cli::addImportListCommand, qb::cli::addDuplicatesCommand, qb::cli::addVerifyCommand,
    };
    for (const qb::cli::AddCommand add : featureCommands)
        add(app, exitCode);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        // app.exit prints the help, the version or the parse error. A zero result (help or
        // version) stays success, and any other becomes ExitFailure.
        return status == 0 ? qb::cli::ExitDone : qb::cli::ExitFailure;
    } catch (const qb::Error& e) {
        std::cerr << "quillerbrooke-cli: " << qb::cli::errorText(e) << "\n";
        // A catalog that was read only in part gets its own exit status.
        if (e.code() == qb::ErrorCode::CatalogIncomplete)
            return qb::cli::ExitIncomplete;
        return isAbsence(e.code()) ? qb::cli::ExitNegative : qb::cli::ExitFailure;
    } catch (const std::exception& e) {
        std::cerr << "quillerbrooke-cli: " << qb::cli::errorText(e) << "\n";
        return qb::cli::ExitFailure;
    }
    return exitCode;
}
