#include "cli/CatalogCommands.h"

#include "cli/CatalogJson.h"
#include "cli/CatalogLookup.h"
#include "cli/CatalogWriter.h"
#include "cli/Printable.h"
#include "model/Error.h"

#include <fstream>
#include <iostream>
#include <memory>

namespace qb::cli {
namespace {

using model::Catalog;
using model::CategoryType;

void printInfo(const Catalog& catalog, const std::string& path, std::ostream& out)
{
    out << "Catalog: " << printable(path) << "\n";
    out << "Categories: " << catalog.categories().size() << "\n";
    std::size_t collection = 0;
    for (std::size_t i = 0; i < catalog.categories().size(); ++i) {
        const auto& category = catalog.categories()[i];
        out << "  " << i << ". " << printable(category.name);
        if (category.type == CategoryType::Other) {
            out << " (other): " << catalog.other().lists.size() << " lists\n";
            for (const auto& list : catalog.other().lists)
                out << "      " << printable(list.name()) << ": " << list.rows().size() << " entries\n";
            continue;
        }
        const auto& discs = catalog.collection(collection++).discs;
        std::size_t nodes = 0;
        for (const auto& disc : discs)
            nodes += static_cast<std::size_t>(disc.tree.size());
        out << " (discs): " << discs.size() << " discs, " << nodes << " items\n";
        for (const auto& disc : discs)
            out << "      " << printable(disc.name) << ": " << disc.tree.size() << " items\n";
    }
    out << "Discs: " << catalog.discCount() << "\n";
    out << "Items: " << catalog.nodeCount() << "\n";
    out << "Debtors: " << catalog.debtors.size() << "\n";
    out << "Trailer: other section at " << catalog.otherSectionOffset << ", end at " << catalog.endOffset
        << "\n";
}

Catalog readJson(const std::string& source)
{
    try {
        if (source == "-")
            return readCatalogJson(std::cin);
        std::ifstream in(source);
        if (!in)
            throw Error(ErrorCode::CannotRead, {source});
        return readCatalogJson(in);
    } catch (const Error&) {
        throw;
    } catch (const std::exception& e) {
        throw Error(ErrorCode::InvalidArgument, {source}, source + ": " + e.what());
    }
}

int build(const std::string& source, const std::string& target)
{
    Catalog catalog = readJson(source);
    // The writer takes the target's lock here and holds it until the file
    // is written (the target is replaced, not read).
    CatalogWriter writer;
    writer.replace(target, std::move(catalog));
    document::SaveOptions overwrite;
    overwrite.overwriteChangedOnDisk = true;
    writer.save(overwrite);
    std::cout << "Wrote " << printable(target) << "\n";
    return ExitDone;
}

} // namespace

void addInfoCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("info", "Categories, discs, lists and debtors of a catalog");
    auto file = std::make_shared<std::string>();
    sub->add_option("catalog", *file, "The catalog file (.sav)")->required();
    sub->callback([file, &exitCode] { printInfo(readCatalog(*file, exitCode), *file, std::cout); });
}

void addDumpCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("dump", "The whole catalog as JSON");
    auto file = std::make_shared<std::string>();
    sub->add_option("catalog", *file, "The catalog file (.sav)")->required();
    sub->callback([file, &exitCode] {
        storage::LoadOptions options;
        options.applyListAdjustments = false; // dump and build give back the same bytes
        std::cout << catalogToJson(readCatalog(*file, exitCode, options)).dump(1) << "\n";
    });
}

void addBuildCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("build", "Write a catalog file from JSON as dump prints it");
    auto source = std::make_shared<std::string>();
    auto target = std::make_shared<std::string>();
    sub->add_option("json", *source, "The JSON file, or - for standard input")->required();
    sub->add_option("catalog", *target, "The catalog file (.sav) to write")->required();
    sub->callback([source, target, &exitCode] { exitCode = build(*source, *target); });
}

} // namespace qb::cli
