/*
 * Runs export-list and import-list, which move an entry list of the catalog's "Other" category to
 * and from a spreadsheet. Both subcommands share the arguments from addArguments and run inside
 * guarded, which turns catalog read and write errors into a message and ExitFailure. Export reads
 * the catalog, finds the list by name ignoring case, and writes its records. Import reads the
 * whole sheet first and only then changes the catalog through changeCatalogFile, creating the
 * Other category and the list when they are missing.
 */
#include "cli/ListExchangeCommand.h"

#include "cli/CatalogLookup.h"
#include "cli/CatalogWriter.h"
#include "cli/ErrorText.h"
#include "cli/Printable.h"
#include "features/spreadsheets/SpreadsheetExchange.h"
#include "model/Catalog.h"
#include "model/Text.h"
#include "storage/StorageError.h"

#include <functional>
#include <iostream>
#include <memory>

namespace qb::cli {

namespace {

namespace fs = std::filesystem;
using features::SheetImport;

struct ListArguments
{
    std::string catalog;
    std::string list;
    std::string sheet;
};

// The three positionals are all required; the shared struct lets the callback read them after
// parsing.
std::shared_ptr<ListArguments> addArguments(CLI::App* sub, const char* sheetHelp)
{
    auto args = std::make_shared<ListArguments>();
    sub->add_option("FILE", args->catalog, "Catalog file (.sav)")->required();
    sub->add_option("LIST", args->list, "Name of the entry list")->required();
    sub->add_option("SHEET", args->sheet, sheetHelp)->required();
    return args;
}

model::EntryList* findList(model::Catalog& catalog, const std::string& name)
{
    // A catalog without the Other category has no lists, so the lookup fails without calling
    // other().
    if (!catalog.hasOther())
        return nullptr;
    // Returns the first list whose name matches ignoring case; a later list with an equal name is
    // never found.
    for (model::EntryList& list : catalog.other().lists)
        if (model::text::equalsNoCase(list.name(), name))
            return &list;
    return nullptr;
}

// The columns of a list made by "New".
model::EntryList newList(const std::string& name)
{
    model::EntryList list(name);
    list.insertColumn(0, {0, 140, "Title"});
    list.insertColumn(1, {0, 90, "Language"});
    list.insertColumn(2, {0, 80, "Genre"});
    list.insertColumn(3, {0, 300, "Comments"});
    return list;
}

// Load, change and save in one place, under the catalog's lock (another
// writer is refused, and so is a catalog cut short): the catalog file is
// replaced atomically, and not at all when change() throws.
void changeCatalog(const fs::path& path, const std::function<void(model::Catalog&)>& change)
{
    changeCatalogFile(path, change);
}

int runExport(const ListArguments& args)
{
    int readStatus = ExitDone;
    model::Catalog catalog = readCatalog(args.catalog, readStatus);
    const model::EntryList* list = findList(catalog, args.list);
    if (list == nullptr) {
        std::cerr << "quillerbrooke-cli: no entry list \"" << printable(args.list) << "\" in "
                  << printable(args.catalog) << "\n";
        // A missing list gives ExitNegative, combined with the read status, rather than a failure.
        return withReadStatus(ExitNegative, readStatus);
    }
    try {
        features::exportSpreadsheet(args.sheet, features::recordsOfList(*list));
    } catch (const Error& e) {
        std::cerr << "quillerbrooke-cli: " << errorText(e) << "\n";
        return ExitFailure;
    }
    std::cout << "Exported " << list->rows().size() << " entries of \"" << printable(list->name()) << "\" to "
              << printable(args.sheet) << "\n";
    return readStatus;
}

int runImport(const ListArguments& args)
{
    // All or nothing: a file that cannot be read whole leaves the catalog
    // as it was.
    const SheetImport read = features::importSpreadsheet(args.sheet);
    if (read.error) {
        std::cerr << "quillerbrooke-cli: Database error: " << errorText(*read.error)
                  << "; nothing was imported\n";
        return ExitFailure;
    }
    std::size_t total = 0;
    changeCatalog(args.catalog, [&](model::Catalog& catalog) {
        // An Other category with this name is added when the catalog has none, so the list below
        // has somewhere to live.
        if (!catalog.hasOther())
            catalog.addOther("Films,Books ...");
        model::EntryList* list = findList(catalog, args.list);
        if (list == nullptr) {
            catalog.other().lists.push_back(newList(args.list));
            // The pointer is taken after push_back, from back(), so it refers to the list as it
            // sits in the vector.
            list = &catalog.other().lists.back();
        }
        features::appendToList(*list, read.records);
        // Captured inside change so the message can report the list's size after appending.
        total = list->rows().size();
    });
    std::cout << "Imported " << read.records.size() << " entries into \"" << printable(args.list) << "\" ("
              << total << " entries now)\n";
    return ExitDone;
}

int guarded(const std::function<int()>& run)
{
    try {
        return run();
    } catch (const storage::ReadError& e) {
        std::cerr << "quillerbrooke-cli: cannot read the catalog: " << e.what() << "\n";
    } catch (const storage::WriteError& e) {
        std::cerr << "quillerbrooke-cli: cannot save the catalog: " << e.what() << "\n";
    }
    return ExitFailure;
}

} // namespace

void addExportListCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("export-list", "Write an entry list to a spreadsheet (.xlsx, .ods, .csv)");
    const auto args = addArguments(sub, "Spreadsheet to write (.xlsx, .ods or .csv)");
    // The inner lambda captures args by reference; that is valid because the outer callback holds
    // the shared pointer for the whole call.
    sub->callback([args, &exitCode] { exitCode = guarded([&] { return runExport(*args); }); });
}

void addImportListCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("import-list", "Append a spreadsheet's rows to an entry list");
    const auto args = addArguments(sub, "Spreadsheet to read (.xlsx, .ods, .xls or .csv)");
    sub->callback([args, &exitCode] { exitCode = guarded([&] { return runImport(*args); }); });
}

} // namespace qb::cli
