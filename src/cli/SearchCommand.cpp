/*
 * Implements the search subcommand. It checks the key, reads the catalog, resolves an optional
 * category, and runs the search; archive members come from a SearchContainerReader over the
 * companion container, unpacked in a private working folder. With --in-text the text index's hits
 * are appended. All hits are then filtered by the facts options and printed as tab-separated
 * lines, or only counted. The exit status follows grep, and a failure to read members is reported
 * after the hits that were found are printed.
 */
#include "cli/SearchCommand.h"

#include "cli/CatalogLookup.h"
#include "cli/CliCommand.h"
#include "cli/ErrorText.h"
#include "cli/FactsCommands.h"
#include "cli/Printable.h"
#include "cli/PrivateFolder.h"
#include "features/search/Search.h"
#include "features/search/SearchContainerReader.h"
#include "features/search/TextIndex.h"
#include "features/search/TextSearch.h"
#include "model/Catalog.h"
#include "model/Text.h"
#include "platform/CacheFolder.h"
#include "storage/Container.h"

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
    bool inText = false;
    FactsFilterWords facts;
    bool glob = false;
    bool regex = false;
    bool count = false;
};

// A field of a tab-separated line, with tabs, line ends and other control
// characters escaped.
std::string field(std::string_view text)
{
    // Going through printable means a tab or newline inside a name cannot split the line into
    // extra fields.
    return printable(text);
}

// A path inside a disc keeps its "\" separators as they are; only the names
// between them are escaped.
std::string pathField(std::string_view path)
{
    // Escaping the whole path would double every "\" separator; splitting first keeps each one
    // single, so Music\a<TAB>b prints as Music\a\tb.
    std::string out;
    for (;;) {
        const auto separator = path.find('\\');
        out += printable(path.substr(0, separator));
        if (separator == std::string_view::npos)
            return out;
        out += '\\';
        path.remove_prefix(separator + 1);
    }
}

// A category name as the bar compares names (letter case ignored), or its
// position from 0.
std::optional<int> findCategory(const model::Catalog& catalog, const std::string& given)
{
    const auto& categories = catalog.categories();
    // Names are tried before numbers, so a category named "2" is found by name even when another
    // category sits at position 2.
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (model::text::equalsNoCase(categories[i].name, given))
            return static_cast<int>(i);
    int number = -1;
    const auto [end, ec] = std::from_chars(given.data(), given.data() + given.size(), number);
    // The whole text must be the number and must fall inside the list; "1x", "-1" or a position
    // past the end give no category.
    if (ec == std::errc() && end == given.data() + given.size() && number >= 0 &&
        static_cast<std::size_t>(number) < categories.size())
        return number;
    return std::nullopt;
}

// A hit in a description is a "line" with the line's number and text, one
// in an archive listing a "member" with the member's path.
std::string_view kindOf(const features::DiscSearchHit& hit)
{
    if (hit.textLine > 0)
        return "line";
    // A hit with neither a line number nor a member text is reported as "disc" and gets no extra
    // fields in print.
    return hit.textMatch.empty() ? "disc" : "member";
}

void print(const model::Catalog& catalog, const features::SearchResult& result, std::ostream& out)
{
    for (const auto& hit : result.discHits) {
        const auto& disc = catalog.collection(static_cast<std::size_t>(hit.collection))
                               .discs[static_cast<std::size_t>(hit.disc)];
        out << kindOf(hit) << '\t'
            << field(catalog.categories()[static_cast<std::size_t>(hit.collection)].name) << '\t'
            << field(disc.name) << '\t' << hit.depth << '\t' << hit.position << '\t' << pathField(hit.path)
            << '\t' << field(hit.name);
        // Line hits get two more fields (number and text) and member hits one (the member path),
        // so line lengths differ by kind.
        if (hit.textLine > 0)
            out << '\t' << hit.textLine << '\t' << field(hit.textMatch);
        else if (!hit.textMatch.empty())
            out << '\t' << pathField(hit.textMatch);
        out << '\n';
    }
    for (const auto& hit : result.entryHits)
        out << "entry\t" << field(hit.listName) << '\t' << hit.row << '\t' << field(hit.title) << '\n';
}

// The index in the cache folder, brought up to date first; texts that
// cannot be indexed there are indexed in memory for this run.
void appendTextHits(const model::Catalog& catalog, const std::filesystem::path& container,
                    const features::SearchRequest& request, features::SearchResult& result)
{
    const auto cacheFolder = platform::cacheFolderFromEnvironment();
    // An empty cache folder gives the index an empty path instead of a cache file.
    features::TextIndex index(cacheFolder.empty()
                                  ? std::filesystem::path()
                                  : features::TextIndex::cacheFileFor(cacheFolder, container));
    index.refresh(container);
    // Text hits go after the name hits, so they are printed last.
    auto text = features::searchTexts(catalog, index, request);
    result.discHits.insert(result.discHits.end(), std::make_move_iterator(text.hits.begin()),
                           std::make_move_iterator(text.hits.end()));
}

int run(const SearchOptions& options, std::ostream& out, std::ostream& err)
{
    features::SearchRequest request{options.key, std::nullopt, options.mp3, options.comments};
    request.inText = options.inText;
    request.pattern = options.regex  ? features::PatternKind::Regex
                      : options.glob ? features::PatternKind::Wildcard
                                     : features::PatternKind::Plain;
    // Checked before the catalog is read, so a short key fails as a usage error without opening
    // the file.
    if (!request.hasValidKey()) {
        err << "quillerbrooke-cli search: the key must have at least 3 characters\n";
        return ExitFailure;
    }
    int readStatus = ExitDone;
    // readStatus records how the catalog was read and is merged into the final status by
    // withReadStatus.
    const model::Catalog catalog = readCatalog(options.file, readStatus);
    if (!options.category.empty()) {
        request.category = findCategory(catalog, options.category);
        if (!request.category) {
            err << "quillerbrooke-cli search: no category \"" << printable(options.category) << "\"\n";
            return ExitFailure;
        }
    }
    // Declared before the container so it is destroyed after it; the container works inside this
    // folder, which is removed with all it holds when working goes.
    const PrivateFolder working;
    const storage::CompanionContainer container(storage::CompanionContainer::pathForCatalog(options.file),
                                                working.path());
    // Shared with the search callback and also kept here, so its failure can be checked once the
    // search is done.
    const auto members = std::make_shared<features::SearchContainerReader>(container);
    auto result = features::Search(catalog, [members](int collection, int disc) {
                            return members->member(collection, disc);
                        }).run(request);
    if (options.inText)
        appendTextHits(catalog, container.path(), request, result);
    // Filtering runs after the text hits are added, so the facts options apply to both name hits
    // and text hits.
    features::filterHits(result, catalog, factsBeside(options.file, catalog), factsFilterOf(options.facts));
    // --count prints a single number covering disc and entry hits together.
    if (options.count)
        out << result.discHits.size() + result.entryHits.size() << '\n';
    else
        print(catalog, result, out);
    // As grep does: the hits that were found, and a failure for what could
    // not be read.
    if (const auto& failure = members->failure()) {
        err << "quillerbrooke-cli: " << errorText(*failure) << "\n";
        return ExitFailure;
    }
    // No hits gives ExitNegative, status 1 in the footer; otherwise withReadStatus combines
    // ExitDone with how the catalog was read.
    return withReadStatus(result.discHits.empty() && result.entryHits.empty() ? ExitNegative : ExitDone,
                          readStatus);
}

} // namespace

void addSearchCommand(CLI::App& app, int& exitCode)
{
    // The callback captures the shared options, so the fields the flags write into outlive this
    // function.
    auto options = std::make_shared<SearchOptions>();
    auto* sub = app.add_subcommand(
        "search", "Find files, folders and entries whose texts contain a key or match a pattern");
    sub->add_option("FILE", options->file, "The catalog file (.sav)")->required();
    sub->add_option("KEY", options->key, "The text to look for (at least 3 characters)")->required();
    sub->add_option("--category", options->category, "Only this category (a name or a number from 0)");
    sub->add_flag("--mp3", options->mp3, "Also the fields of MP3 records");
    sub->add_flag("--comments", options->comments, "Also file, disc and entry comments");
    auto* inText = sub->add_flag("--in-text", options->inText,
                  "Also the stored description texts (\"line\" hits) and archive listings (\"member\" hits)");
    addFactsFilterOptions(*sub, options->facts);
    auto* glob = sub->add_flag("--glob", options->glob,
                               "KEY is a wildcard over the whole text: * any characters, ? one character");
    auto* regex = sub->add_flag("--regex", options->regex, "KEY is a regular expression (RE2 syntax)");
    // The two pattern kinds exclude each other, so run never sees both; its chained choice would
    // otherwise prefer --regex.
    glob->excludes(regex);
    // The text index matches plain keys only.
    inText->excludes(glob);
    inText->excludes(regex);
    sub->add_flag("--count", options->count, "Print only the number of hits");
    sub->footer("Exit status: 0 with hits, 1 without, 2 on a usage error or a damaged file.");
    // Errors thrown by run leave app.parse and are turned into a status in main.
    sub->callback([options, &exitCode] { exitCode = run(*options, std::cout, std::cerr); });
}

} // namespace qb::cli
