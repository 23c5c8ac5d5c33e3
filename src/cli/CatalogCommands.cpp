/*
 * Registers the info, dump and build subcommands of the command-line tool. info prints a summary
 * of a loaded catalog. dump prints the catalog as JSON and adds, under "facts", the stored facts
 * member of each disc that has one, in hex. build reads such JSON back, replaces the target
 * through CatalogWriter, restores those facts members into its document and saves. Each command
 * keeps its arguments in shared strings that the option parser fills before the callback runs.
 */
#include "cli/CatalogCommands.h"

#include "cli/CatalogJson.h"
#include "cli/CatalogLookup.h"
#include "cli/CatalogWriter.h"
#include "cli/Printable.h"
#include "model/Error.h"
#include "model/Text.h"
#include "storage/Container.h"
#include "storage/ContainerPair.h"
#include "storage/DiscFactsMember.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

namespace qb::cli {
namespace {

using model::Catalog;
using model::CategoryType;
using nlohmann::json;
using nlohmann::ordered_json;

// Writes two lowercase digits per byte, high half first, so 0x3c becomes "3c".
std::string hexOf(const std::vector<std::uint8_t>& bytes)
{
    constexpr const char* digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> bytesOfHex(const std::string& text)
{
    // Each byte needs two digits, so an odd length or any non-hex digit gives nothing rather than
    // a partial result.
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = model::text::hexDigit(text[i]);
        const int low = model::text::hexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

void printInfo(const Catalog& catalog, const std::string& path, std::ostream& out)
{
    out << "Catalog: " << printable(path) << "\n";
    out << "Categories: " << catalog.categories().size() << "\n";
    // Collections are numbered among disc categories only. With categories Music (discs), Films
    // (discs) and Other, Music is collection 0 and Films collection 1, while their category
    // indices are 0, 1 and 2.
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

Catalog readJson(const std::string& source, nlohmann::json& facts)
{
    try {
        // "-" names standard input, as the build command's help text offers.
        if (source == "-")
            return readCatalogJson(std::cin, facts);
        std::ifstream in(source);
        if (!in)
            throw Error(ErrorCode::CannotRead, {source});
        return readCatalogJson(in, facts);
    } catch (const Error&) {
        throw;
    } catch (const std::exception& e) {
        throw Error(ErrorCode::InvalidArgument, {source}, source + ": " + e.what());
    }
}

// The facts members of the discs that have them, as hex: dump carries them
// as stored, so that build gives back the same members.
ordered_json factsJson(const std::string& file, const Catalog& catalog)
{
    // The facts live in the companion container, whose path is derived from the catalog file's
    // path.
    const auto container = storage::CompanionContainer::pathForCatalog(file);
    ordered_json all = ordered_json::array();
    for (std::size_t k = 0; k < catalog.collectionCount(); ++k) {
        const auto& discs = catalog.collection(k).discs;
        for (std::size_t d = 0; d < discs.size(); ++d) {
            if (!storage::facts::read(container, discs[d].tree))
                continue; // none, or not for this tree
            const auto member =
                storage::facts::readMember(container, storage::treeFingerprint(discs[d].tree));
            // Discs are addressed by collection index and disc index within it, the same pair that
            // restoreFacts checks on the way back.
            all.push_back(ordered_json{{"collection", k}, {"disc", d}, {"member", hexOf(member)}});
        }
    }
    return all;
}

// Facts that do not fit their disc (an edited dump) are left out with a note.
void restoreFacts(document::CatalogDocument& doc, const nlohmann::json& facts, std::ostream& err)
{
    if (!facts.is_array())
        return;
    for (const auto& entry : facts) {
        // A malformed entry (not an object, or without a hex string member) falls back to
        // collection 0, disc 0 and no bytes, so it is reported and skipped rather than stopping
        // the build.
        const auto k = entry.is_object() ? entry.value("collection", json::number_unsigned_t{0}) : 0;
        const auto d = entry.is_object() ? entry.value("disc", json::number_unsigned_t{0}) : 0;
        const auto bytes = entry.is_object() && entry.contains("member") && entry["member"].is_string()
                               ? bytesOfHex(entry["member"].get<std::string>())
                               : std::nullopt;
        const auto& catalog = doc.catalog();
        // The bounds checks come first so restoreDiscFacts only sees an existing disc. A false
        // result from it is reported the same way as a missing or bad entry.
        const bool fits = bytes && k < catalog.collectionCount() && d < catalog.collection(k).discs.size() &&
                          doc.restoreDiscFacts(k, d, *bytes);
        if (!fits)
            err << "quillerbrooke-cli build: the facts of disc " << d << " of collection " << k
                << " do not fit its tree and are left out\n";
    }
}

int build(const std::string& source, const std::string& target)
{
    nlohmann::json facts;
    // The JSON is read before the writer exists, so bad input throws before replace takes the
    // target's lock.
    Catalog catalog = readJson(source, facts);
    // The writer takes the target's lock here and holds it until the file
    // is written (the target is replaced, not read).
    CatalogWriter writer;
    writer.replace(target, std::move(catalog));
    // Facts are restored only after replace, because they are checked against the trees of the
    // writer's document, which holds the catalog from then on.
    restoreFacts(writer.document(), facts, std::cerr);
    document::SaveOptions overwrite;
    // The target's content was never loaded, so a file already on disk there must not hold the
    // save back as changed.
    overwrite.overwriteChangedOnDisk = true;
    writer.save(overwrite);
    std::cout << "Wrote " << printable(target) << "\n";
    return ExitDone;
}

} // namespace

void addInfoCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("info", "Categories, discs, lists and debtors of a catalog");
    // CLI11 binds the option to this string and fills it during parsing, after this function has
    // returned. The shared pointer keeps the string alive for the callback.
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
        const Catalog catalog = readCatalog(*file, exitCode, options);
        ordered_json dump = catalogToJson(catalog);
        // The facts key is added only when some disc has a facts member, so a catalog without any
        // gets no facts key in its dump.
        if (auto facts = factsJson(*file, catalog); !facts.empty())
            dump["facts"] = std::move(facts);
        // dump(1) indents each nesting level by one space.
        std::cout << dump.dump(1) << "\n";
    });
}

void addBuildCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("build", "Write a catalog file from JSON as dump prints it");
    auto source = std::make_shared<std::string>();
    auto target = std::make_shared<std::string>();
    sub->add_option("json", *source, "The JSON file, or - for standard input")->required();
    sub->add_option("catalog", *target, "The catalog file (.sav) to write")->required();
    // build reports its result through exitCode, while info and dump pass exitCode on to
    // readCatalog.
    sub->callback([source, target, &exitCode] { exitCode = build(*source, *target); });
}

} // namespace qb::cli
