#include "cli/CatalogCommands.h"
#include "cli/CliCommand.h"
#include "cli/ContainerCommands.h"
#include "cli/ListExchangeCommand.h"
#include "cli/ScanCommand.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

using LegacyCommand = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

// A command that still takes its words as they come.
void addLegacy(CLI::App& app, int& exitCode, const char* name, const char* description, LegacyCommand run)
{
    auto* sub = app.add_subcommand(name, description);
    sub->prefix_command();
    sub->callback([sub, &exitCode, run] { exitCode = run(sub->remaining(), std::cout, std::cerr); });
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Quillerbrooke: disc catalogs on the command line", "quillerbrooke-cli"};
    app.set_version_flag("--version", std::string("quillerbrooke-cli ") + QB_VERSION);
    app.require_subcommand(1);
    app.fallthrough(false);

    int exitCode = qb::cli::ExitDone;
    addLegacy(app, exitCode, "info", "categories, discs, lists and debtors of a catalog",
              qb::cli::runInfoCommand);
    addLegacy(app, exitCode, "dump", "the whole catalog as JSON", qb::cli::runDumpCommand);
    addLegacy(app, exitCode, "build", "a catalog file from such JSON", qb::cli::runBuildCommand);
    addLegacy(app, exitCode, "container", "the companion container's index and members",
              qb::cli::runContainerCommand);
    addLegacy(app, exitCode, "details", "the stored description of one file", qb::cli::runDetailsCommand);
    addLegacy(app, exitCode, "scan", "scan a folder as a new disc", qb::cli::runScanCommand);
    addLegacy(app, exitCode, "tree", "a disc's tree with the item keys", qb::cli::runTreeCommand);
    // Commands of the features, each from its own file:
    const std::vector<qb::cli::AddCommand> featureCommands = {
        qb::cli::addExportListCommand,
        qb::cli::addImportListCommand,
    };
    for (const qb::cli::AddCommand add : featureCommands)
        add(app, exitCode);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return status == 0 ? qb::cli::ExitDone : qb::cli::ExitFailure;
    } catch (const std::exception& e) {
        std::cerr << "quillerbrooke-cli: " << e.what() << "\n";
        return qb::cli::ExitFailure;
    }
    return exitCode;
}
