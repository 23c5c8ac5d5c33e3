/*
 * Prints the entry lists of a catalog's "Other" category as tab-separated rows for the entries
 * subcommand. runEntries reads the catalog and prints either every list in index order or the
 * single one that pickList resolves. Each list goes through printList: the list's name on its own
 * line, then one line per row built from entryTexts plus the lent flag.
 */
#include "cli/EntriesCommand.h"

#include "cli/CatalogLookup.h"
#include "cli/CliCommand.h"
#include "cli/Printable.h"
#include "features/lists/EntryListOperations.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string>

namespace qb::cli {

namespace {

// Tabs and line breaks inside a stored text are escaped, so one row stays
// one line of tab-separated fields.
std::string field(const std::string& stored)
{
    return printable(stored);
}

void printList(const model::EntryList& list, std::ostream& out)
{
    out << field(list.name()) << "\n";
    for (std::size_t row = 0; row < list.rows().size(); ++row) {
        const features::EntryTexts texts = features::entryTexts(list, row);
        out << field(texts.title) << '\t' << field(texts.language) << '\t' << field(texts.genre) << '\t'
            << field(texts.comments) << '\t' << (features::isLent(list.rows()[row]) ? 1 : 0) << "\n";
    }
}

// A list by its name first, then by its number.
std::optional<std::size_t> pickList(const model::Catalog& catalog, const std::string& which)
{
    // A name match wins, so a list named "2" is found by name before list number 2 is tried.
    if (auto byName = features::findEntryList(catalog, which))
        return byName;
    std::size_t number = 0;
    // from_chars must consume the whole string: "1x" and " 1" fail, and a leading minus sign is
    // refused for the unsigned type.
    const auto [end, error] = std::from_chars(which.data(), which.data() + which.size(), number);
    if (error != std::errc() || end != which.data() + which.size())
        return std::nullopt;
    // A number past the last list counts as not found; with three lists, 3 fails and 0 to 2 work.
    if (number >= features::entryListCount(catalog))
        return std::nullopt;
    return number;
}

int runEntries(const std::string& path, const std::optional<std::string>& which)
{
    int readStatus = ExitDone;
    const model::Catalog catalog = readCatalog(path, readStatus);
    if (which) {
        const auto list = pickList(catalog, *which);
        // An unknown list returns ExitFailure rather than the read status, whatever the read
        // reported.
        if (!list) {
            std::cerr << "quillerbrooke-cli: " << printable(path) << ": no entry list \"" << printable(*which)
                      << "\"\n";
            return ExitFailure;
        }
        printList(features::entryList(catalog, *list), std::cout);
        return readStatus;
    }
    for (std::size_t i = 0; i < features::entryListCount(catalog); ++i)
        printList(features::entryList(catalog, i), std::cout);
    return readStatus;
}

} // namespace

void addEntriesCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("entries", "The entry lists of the \"Other\" category, one row a line");
    // Shared pointers keep the parsed strings alive for the callback, which runs after this
    // function returns.
    auto path = std::make_shared<std::string>();
    auto which = std::make_shared<std::string>();
    sub->add_option("FILE", *path, "The catalog file (.sav)")->required();
    auto* listOption = sub->add_option("LIST", *which, "One list: its name or its number from 0");
    sub->callback([&exitCode, path, which, listOption] {
        // count() tells an omitted LIST apart from an empty one given on the command line. An
        // explicit "" is therefore looked up as a list name instead of meaning all lists.
        exitCode = runEntries(*path, listOption->count() > 0 ? std::optional(*which) : std::nullopt);
    });
}

} // namespace qb::cli
