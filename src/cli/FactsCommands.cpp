/*
 * Provides the duplicates and verify subcommands, plus helpers other commands share for the
 * per-disc facts (sizes, times, checksums) kept in the container beside a catalog. factsBeside
 * returns a loader that reads one disc's facts on demand from that container. duplicates passes
 * the loader to findDuplicateFiles; verify calls it for one disc before comparing that disc's tree
 * with a folder. printLongTree lays out a tree with those facts in fixed-width columns.
 * addFactsFilterOptions and factsFilterOf turn size and date words into a FactsFilter, the latter
 * expecting words already checked by the former's validators.
 */
#include "cli/FactsCommands.h"

#include "cli/CatalogLookup.h"
#include "cli/Printable.h"
#include "features/facts/DiscVerify.h"
#include "features/facts/DuplicateFiles.h"
#include "features/facts/FactsText.h"
#include "storage/Container.h"
#include "storage/DiscFactsMember.h"

#include <iomanip>
#include <iostream>
#include <map>
#include <memory>

namespace qb::cli {
namespace {

namespace fs = std::filesystem;

// A path inside a disc: its names made printable, its "\" separators kept.
std::string printablePath(const std::string& path)
{
    std::string out;
    std::size_t start = 0;
    // Each name between backslashes goes through printable on its own, so the separators stay
    // literal: "a\b" becomes printable("a") + "\" + printable("b"). When no separator is left,
    // find returns npos and substr takes the rest of the string.
    for (;;) {
        const std::size_t sep = path.find('\\', start);
        out += printable(path.substr(start, sep - start));
        if (sep == std::string::npos)
            return out;
        out += '\\';
        start = sep + 1;
    }
}

void printGroups(const model::Catalog& catalog, const std::vector<features::DuplicateGroup>& groups,
                 std::ostream& out)
{
    for (const auto& group : groups) {
        out << group.bytes << " bytes, " << group.files.size() << " files";
        if (group.checksum)
            out << ", checksum " << features::checksumText(*group.checksum);
        out << "\n";
        for (const auto& file : group.files) {
            // The collection number picks both the collection's disc list and, below, its category
            // name.
            const auto& disc = catalog.collection(file.collection).discs[file.disc];
            out << "  " << printable(catalog.categories()[file.collection].name) << "\t"
                << printable(disc.name) << "\t" << printablePath(features::nodePath(disc.tree, file.node))
                << "\n";
        }
    }
}

int duplicates(const std::string& file, const std::string& by)
{
    int status = ExitDone;
    const model::Catalog catalog = readCatalog(file, status);
    // Any --by value other than the two keys, including the empty default, means Auto; IsMember in
    // addDuplicatesCommand leaves only these three cases.
    features::DuplicateKey key = features::DuplicateKey::Auto;
    if (by == "checksum")
        key = features::DuplicateKey::Checksum;
    else if (by == "name-size")
        key = features::DuplicateKey::NameSize;
    const auto groups = features::findDuplicateFiles(catalog, factsBeside(file, catalog), key);
    printGroups(catalog, groups, std::cout);
    // No groups gives ExitNegative, the 1 of the footer; either way the status is combined with
    // how the catalog read.
    return withReadStatus(groups.empty() ? ExitNegative : ExitDone, status);
}

int verify(const std::string& file, const std::string& collection, const std::string& discName,
           const std::string& folder)
{
    int status = ExitDone;
    const model::Catalog catalog = readCatalog(file, status);
    const std::size_t k = findCollection(catalog, collection);
    // Collection and disc are resolved by number or name first; only then is that single disc's
    // facts record loaded from the container.
    const std::size_t d = findDisc(catalog, k, discName);
    const auto facts = factsBeside(file, catalog)(k, d);
    // Without facts, verifyDisc gets a null pointer and compares names only. The warning goes to
    // stderr, so stdout carries only report lines.
    if (!facts)
        std::cerr << "quillerbrooke-cli verify: the disc has no stored sizes and dates; only names are "
                     "compared\n";
    const auto report = features::verifyDisc(catalog.collection(k).discs[d].tree, facts.get(), folder);
    for (const auto& line : report.lines) {
        std::cout << features::markOf(line.kind) << " " << printablePath(line.path);
        if (!line.detail.empty())
            std::cout << " (" << line.detail << ")";
        std::cout << "\n";
    }
    for (const auto& error : report.errors)
        std::cerr << "quillerbrooke-cli verify: " << printable(error) << "\n";
    // Errors take precedence over differences: the status is 2 even when difference lines were
    // printed.
    if (!report.errors.empty())
        return ExitFailure;
    // Any report line means a difference, hence ExitNegative; an empty report is a full match.
    return withReadStatus(report.lines.empty() ? ExitDone : ExitNegative, status);
}

} // namespace

features::FactsLoader factsBeside(const fs::path& catalogFile, const model::Catalog& catalog)
{
    const fs::path container = storage::CompanionContainer::pathForCatalog(catalogFile);
    // The container path is worked out once and copied into the lambda, but catalog is captured by
    // reference. The catalog must therefore outlive the loader, as it does in both callers here.
    return [container, &catalog](std::size_t k, std::size_t d) {
        return storage::facts::read(container, catalog.collection(k).discs[d].tree);
    };
}

void printLongTree(const model::DiscTree& tree, const model::DiscFacts* facts, std::ostream& out)
{
    // Facts whose item count differs from the tree cannot be matched index by index. They are
    // dropped, and every item shows the unknown size and time.
    if (facts && facts->size() != tree.size())
        facts = nullptr;
    const bool sums = facts && facts->hasChecksums();
    for (model::DiscTree::Index i = 0; i < tree.size(); ++i) {
        const auto& node = tree.node(i);
        const std::uint64_t bytes = facts ? facts->bytes(i) : model::DiscFacts::UnknownSize;
        const std::int64_t time = facts ? facts->modified(i) : model::DiscFacts::UnknownTime;
        // "—" is three bytes wide but one column: pad by hand.
        const std::string size = features::sizeText(bytes);
        // Right-aligns the size in 15 columns. A 5-character size text gets 10 spaces; the unknown
        // mark is counted as width 1 and gets 14.
        const std::size_t width = bytes == model::DiscFacts::UnknownSize ? 1 : size.size();
        out << std::string(width < 15 ? 15 - width : 0, ' ') << size << "  ";
        const std::string when = features::isoTime(time);
        // An unknown time is followed by 19 spaces, the length of a YYYY-MM-DDTHH:MM:SS stamp, to
        // keep the later columns in line.
        out << when << (time == model::DiscFacts::UnknownTime ? std::string(19, ' ') : "") << "  ";
        // The checksum column exists only when the facts hold checksums at all. An item without
        // one gets a dash padded with 31 spaces so the names stay aligned.
        if (sums)
            out << (facts->hasChecksum(i) ? features::checksumText(facts->checksum(i))
                                          : std::string("\u2014") + std::string(31, ' '))
                << "  ";
        // Indents two spaces per depth level and shows depth and index as [depth,index]. A "/"
        // follows names whose image is 1.
        out << std::string(static_cast<std::size_t>(node.depth) * 2, ' ') << "[" << node.depth << "," << i
            << "] " << printable(tree.name(i)) << (node.image == 1 ? "/" : "") << "\n";
    }
}

void addFactsFilterOptions(CLI::App& sub, FactsFilterWords& words)
{
    // A CLI validator returns an empty string to accept and a message to reject; the message
    // repeats the offending text.
    const auto size = [](const std::string& text) {
        return features::parseSize(text) ? std::string()
                                         : "not a size (a number, or with K, M or G): " + text;
    };
    const auto date = [](const std::string& text) {
        return features::parseIsoTime(text) ? std::string()
                                            : "not a date (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS): " + text;
    };
    sub.add_option("--min-size", words.minSize, "Only files and folders of at least this size (K, M, G)")
        ->check(CLI::Validator(size, "SIZE"));
    sub.add_option("--max-size", words.maxSize, "Only files and folders of at most this size (K, M, G)")
        ->check(CLI::Validator(size, "SIZE"));
    sub.add_option("--newer", words.newer, "Only items modified at or after this date (ISO 8601, UTC)")
        ->check(CLI::Validator(date, "DATE"));
    sub.add_option("--older", words.older, "Only items modified before this date (ISO 8601, UTC)")
        ->check(CLI::Validator(date, "DATE"));
}

// Only words that were given become bounds; an empty word leaves that bound as FactsFilter's
// default. The parses are not checked again here.
features::FactsFilter factsFilterOf(const FactsFilterWords& words)
{
    features::FactsFilter filter;
    if (!words.minSize.empty())
        filter.minSize = features::parseSize(words.minSize);
    if (!words.maxSize.empty())
        filter.maxSize = features::parseSize(words.maxSize);
    if (!words.newer.empty())
        filter.newer = features::parseIsoTime(words.newer);
    if (!words.older.empty())
        filter.older = features::parseIsoTime(words.older);
    return filter;
}

void addDuplicatesCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("duplicates", "Files that are the same on several discs, largest first");
    auto file = std::make_shared<std::string>();
    auto by = std::make_shared<std::string>();
    sub->add_option("catalog", *file, "The catalog file (.sav)")->required();
    sub->add_option("--by", *by,
                    "checksum (only files with checksums) or name-size (name and size); by default by "
                    "checksum where a file has one, else by name and size")
        ->check(CLI::IsMember({"checksum", "name-size"}));
    sub->footer("Each group: its size, count and checksum, then the category, disc and path of each file.\n"
                "Exit status: 0 with groups, 1 without, 2 on a usage error or a damaged file.");
    sub->callback([file, by, &exitCode] { exitCode = duplicates(*file, *by); });
}

void addVerifyCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("verify", "Compare a folder or mounted disc with a disc of the catalog");
    struct Args
    {
        std::string catalog, collection, disc, folder;
    };
    // Shared so the four parsed strings outlive this function and reach the callback.
    auto a = std::make_shared<Args>();
    sub->add_option("catalog", a->catalog, "The catalog file (.sav)")->required();
    sub->add_option("collection", a->collection, "The disc collection: its number from 0, or its name")
        ->required();
    sub->add_option("disc", a->disc, "The disc: its number from 0, or its name")->required();
    sub->add_option("folder", a->folder, "The folder or mounted disc to read")->required();
    sub->footer("One line a file: \"-\" missing, \"+\" new, \"~\" changed (size, date, or checksum when "
                "stored).\nExit status: 0 all match, 1 something differs, 2 on errors.");
    sub->callback([a, &exitCode] { exitCode = verify(a->catalog, a->collection, a->disc, a->folder); });
}

} // namespace qb::cli
