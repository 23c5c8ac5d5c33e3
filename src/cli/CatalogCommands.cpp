#include "cli/CatalogCommands.h"

#include "cli/CatalogJson.h"
#include "model/Text.h"
#include "storage/CatalogFile.h"

#include <fstream>
#include <iostream>

namespace qb::cli {

using model::Catalog;
using model::CategoryType;

namespace {

void printInfo(const Catalog& catalog, const std::string& path, std::ostream& out)
{
    out << "Catalog: " << path << "\n";
    out << "Categories: " << catalog.categories().size() << "\n";
    std::size_t collection = 0;
    for (std::size_t i = 0; i < catalog.categories().size(); ++i) {
        const auto& category = catalog.categories()[i];
        out << "  " << i << ". " << model::text::toUtf8(category.name);
        if (category.type == CategoryType::Other) {
            out << " (other): " << catalog.other().lists.size() << " lists\n";
            for (const auto& list : catalog.other().lists)
                out << "      " << model::text::toUtf8(list.name()) << ": " << list.rows().size()
                    << " entries\n";
            continue;
        }
        const auto& discs = catalog.collection(collection++).discs;
        std::size_t nodes = 0;
        for (const auto& disc : discs)
            nodes += static_cast<std::size_t>(disc.tree.size());
        out << " (discs): " << discs.size() << " discs, " << nodes << " items\n";
        for (const auto& disc : discs)
            out << "      " << model::text::toUtf8(disc.name) << ": " << disc.tree.size() << " items\n";
    }
    out << "Discs: " << catalog.discCount() << "\n";
    out << "Items: " << catalog.nodeCount() << "\n";
    out << "Debtors: " << catalog.debtors.size() << "\n";
    out << "Trailer: other section at " << catalog.otherSectionOffset << ", end at " << catalog.endOffset
        << "\n";
}

bool loadOrReport(const std::string& path, const storage::LoadOptions& options, Catalog& catalog,
                  std::ostream& err)
{
    try {
        catalog = storage::CatalogFile::load(path, options);
        return true;
    } catch (const storage::ReadError& e) {
        err << "quillerbrooke-cli: " << path << ": " << e.what() << "\n";
        return false;
    }
}

} // namespace

int runInfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1) {
        err << "usage: quillerbrooke-cli info FILE.sav\n";
        return 1;
    }
    Catalog catalog;
    if (!loadOrReport(args[0], {}, catalog, err))
        return 2;
    printInfo(catalog, args[0], out);
    return 0;
}

int runDumpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1) {
        err << "usage: quillerbrooke-cli dump FILE.sav\n";
        return 1;
    }
    storage::LoadOptions options;
    options.applyListAdjustments = false; // dump and build give back the same bytes
    Catalog catalog;
    if (!loadOrReport(args[0], options, catalog, err))
        return 2;
    out << catalogToJson(catalog).dump(1) << "\n";
    return 0;
}

int runBuildCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 2) {
        err << "usage: quillerbrooke-cli build FILE.json FILE.sav   (FILE.json may be - for standard "
               "input)\n";
        return 1;
    }
    try {
        nlohmann::json json;
        if (args[0] == "-") {
            json = readCatalogJson(std::cin);
        } else {
            std::ifstream in(args[0]);
            if (!in) {
                err << "quillerbrooke-cli: cannot open " << args[0] << "\n";
                return 2;
            }
            json = readCatalogJson(in);
        }
        Catalog catalog = catalogFromJson(json);
        storage::CatalogFile::save(catalog, args[1]);
        out << "Wrote " << args[1] << "\n";
        return 0;
    } catch (const nlohmann::json::exception& e) {
        err << "quillerbrooke-cli: " << args[0] << ": " << e.what() << "\n";
    } catch (const storage::WriteError& e) {
        err << "quillerbrooke-cli: " << e.what() << "\n";
    } catch (const std::exception& e) {
        err << "quillerbrooke-cli: " << args[0] << ": " << e.what() << "\n";
    }
    return 2;
}

} // namespace qb::cli
