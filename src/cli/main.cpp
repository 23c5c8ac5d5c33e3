#include "cli/CatalogCommands.h"
#include "cli/ContainerCommands.h"
#include "cli/ScanCommand.h"

#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using Command = std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;

const std::map<std::string, Command>& commands()
{
    static const std::map<std::string, Command> table = {
        {"info", qb::cli::runInfoCommand},       {"dump", qb::cli::runDumpCommand},
        {"build", qb::cli::runBuildCommand},     {"container", qb::cli::runContainerCommand},
        {"details", qb::cli::runDetailsCommand}, {"scan", qb::cli::runScanCommand},
        {"tree", qb::cli::runTreeCommand},
    };
    return table;
}

int usage(std::ostream& out)
{
    out << "usage: quillerbrooke-cli COMMAND ARGS...\n"
           "  info FILE.sav                 categories, discs and items of a catalog\n"
           "  dump FILE.sav                 the catalog as JSON on standard output\n"
           "  build FILE.json FILE.sav      a catalog file from such JSON\n"
           "  container FILE.sav            the companion container's index and members\n"
           "  details FILE.sav COLLECTION DISC DEPTH POSITION\n"
           "                                the stored description of one file\n"
           "  scan FILE.sav FOLDER [--collection NAME] [--name DISC] [options]\n"
           "                                scan a folder as a new disc\n"
           "  tree FILE.sav COLLECTION DISC a disc's tree with the item keys\n";
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage(std::cerr);
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        usage(std::cout);
        return 0;
    }
    const auto it = commands().find(name);
    if (it == commands().end()) {
        std::cerr << "quillerbrooke-cli: unknown command \"" << name << "\"\n";
        return usage(std::cerr);
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        return it->second(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "quillerbrooke-cli: " << e.what() << "\n";
        return 2;
    }
}
