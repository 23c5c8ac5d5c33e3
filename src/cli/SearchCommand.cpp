#include "cli/SearchCommand.h"

#include "cli/PrivateFolder.h"
#include "features/Search.h"
#include "model/Catalog.h"
#include "model/Text.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"
#include "storage/StorageError.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string>

namespace qb::cli {
namespace {

struct SearchOptions
{
    std::string file;
    std::string key;
    std::string category;
    bool mp3 = false;
    bool comments = false;
};

// A field of a tab-separated line: tabs and line ends would split it.
std::string field(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

// A category name as the bar compares names (letter case ignored), or its
// position from 0.
std::optional<int> findCategory(const model::Catalog& catalog, const std::string& given)
{
    const auto& categories = catalog.categories();
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (model::text::equalsNoCase(categories[i].name, given))
            return static_cast<int>(i);
    int number = -1;
    const auto [end, ec] = std::from_chars(given.data(), given.data() + given.size(), number);
    if (ec == std::errc() && end == given.data() + given.size() && number >= 0 &&
        static_cast<std::size_t>(number) < categories.size())
        return number;
    return std::nullopt;
}

void print(const model::Catalog& catalog, const features::SearchResult& result, std::ostream& out)
{
    for (const auto& hit : result.discHits) {
        const auto& disc = catalog.collection(static_cast<std::size_t>(hit.collection))
                               .discs[static_cast<std::size_t>(hit.disc)];
        out << "disc\t"
            << field(model::text::toUtf8(catalog.categories()[static_cast<std::size_t>(hit.collection)].name))
            << '\t' << field(model::text::toUtf8(disc.name)) << '\t' << hit.depth << '\t' << hit.position
            << '\t' << field(hit.path) << '\t' << field(hit.name) << '\n';
    }
    for (const auto& hit : result.entryHits)
        out << "entry\t" << field(hit.listName) << '\t' << hit.row << '\t' << field(hit.title) << '\n';
}

int run(const SearchOptions& options, std::ostream& out, std::ostream& err)
{
    features::SearchRequest request{options.key, std::nullopt, options.mp3, options.comments};
    if (!request.hasValidKey()) {
        err << "quillerbrooke-cli search: the key must have at least 3 characters\n";
        return ExitFailure;
    }
    model::Catalog catalog;
    try {
        catalog = storage::CatalogFile::load(options.file);
    } catch (const storage::ReadError& e) {
        err << "quillerbrooke-cli: " << options.file << ": " << e.what() << "\n";
        return ExitFailure;
    }
    if (!options.category.empty()) {
        request.category = findCategory(catalog, options.category);
        if (!request.category) {
            err << "quillerbrooke-cli search: no category \"" << options.category << "\"\n";
            return ExitFailure;
        }
    }
    const PrivateFolder working;
    const storage::CompanionContainer container(storage::CompanionContainer::pathForCatalog(options.file),
                                                working.path());
    const auto result = features::Search(catalog, features::Search::membersOf(container)).run(request);
    print(catalog, result, out);
    return result.discHits.empty() && result.entryHits.empty() ? ExitNegative : ExitDone;
}

} // namespace

void addSearchCommand(CLI::App& app, int& exitCode)
{
    auto options = std::make_shared<SearchOptions>();
    auto* sub = app.add_subcommand("search", "Find files, folders and entries whose texts contain a key");
    sub->add_option("FILE", options->file, "The catalog file (.sav)")->required();
    sub->add_option("KEY", options->key, "The text to look for (at least 3 characters)")->required();
    sub->add_option("--category", options->category, "Only this category (a name or a number from 0)");
    sub->add_flag("--mp3", options->mp3, "Also the fields of MP3 records");
    sub->add_flag("--comments", options->comments, "Also file, disc and entry comments");
    sub->footer("Exit status: 0 with hits, 1 without, 2 on a usage error or a damaged file.");
    sub->callback([options, &exitCode] { exitCode = run(*options, std::cout, std::cerr); });
}

} // namespace qb::cli
