/*
 * Adds the container and details subcommands, which read the companion container beside a catalog
 * file. container opens it read-only and prints its data.ini index, then each member with its size
 * and, for .obj members, a record count. details resolves the collection and disc by number or by
 * name through the catalog and checks the item is in that disc's tree. It then finds the stored
 * description and prints it in the form its viewer names. Zip errors become ContainerUnreadable
 * errors naming the container's path.
 */
#include "cli/ContainerCommands.h"

#include "cli/CatalogLookup.h"
#include "cli/NumberCheck.h"
#include "cli/Printable.h"
#include "cli/PrivateFolder.h"
#include "document/ContainerPairing.h"
#include "document/ContainerPlacement.h"
#include "model/Error.h"
#include "model/Text.h"
#include "storage/Container.h"
#include "storage/StorageError.h"
#include "storage/StoredDetails.h"
#include "storage/ZipArchive.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <span>

namespace qb::cli {
namespace {

namespace fs = std::filesystem;
using storage::CompanionContainer;
using storage::ZipArchive;
using storage::ZipError;

// A stored line for the terminal: UTF-8, without its line end.
std::string displayLine(std::string_view stored)
{
    // Every trailing CR and LF is stripped, so "abc\r\n" shows as "abc".
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r'))
        stored.remove_suffix(1);
    return printable(stored);
}

void printIndexText(const std::string& text, std::ostream& out)
{
    std::size_t start = 0;
    // Lines are split at LF. A final LF adds no empty line, since start then equals the size, and
    // empty text prints nothing.
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const auto line = displayLine(std::string_view(text).substr(start, end - start));
        // A line that is empty after stripping gets no indent, so "a\r\n\r\nb" prints "  a", "", "
        // b".
        out << (line.empty() ? "" : "  ") << line << "\n";
        start = end + 1;
    }
}

void printMember(const ZipArchive& zip, int index, std::ostream& out)
{
    const auto info = zip.info(index);
    out << "  " << printable(info.name) << ": " << info.uncompressedSize << " bytes";
    if (info.name.ends_with(".obj")) {
        try {
            // The read is capped at CompanionContainer::kMaxMemberBytes. A ZipError here marks
            // only this member unreadable, and the listing goes on.
            const std::string bytes = zip.read(index, CompanionContainer::kMaxMemberBytes);
            const auto count = storage::countRecords(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
            out << ", " << count.records << " records";
            // An incomplete count prints the number of bytes read as the point where the damage
            // starts.
            if (!count.complete)
                out << ", damaged from byte " << count.bytesRead;
        } catch (const ZipError& e) {
            out << ", unreadable: " << e.what();
        }
    }
    out << "\n";
}

void printRecord(const storage::StoredDetails& details, std::ostream& out)
{
    const auto& record = details.record;
    out << "File: " << displayLine(record.fileName) << "\n";
    switch (details.viewer) {
    case storage::DetailsViewer::Text:
        out << "Viewer: text\n";
        for (const auto& line : record.lines)
            out << displayLine(line) << "\n";
        break;
    case storage::DetailsViewer::ArchiveListing:
        out << "Viewer: archive listing\nFile\tPath\tSize\n";
        for (const auto& line : record.lines) {
            const auto row = storage::splitArchiveLine(line);
            out << displayLine(row.file) << "\t" << displayLine(row.path) << "\t" << displayLine(row.size)
                << "\n";
        }
        break;
    case storage::DetailsViewer::Mp3: {
        out << "Viewer: MP3\n";
        // Only the first stored line is used; with no lines, an empty line is split.
        const auto fields =
            storage::splitMp3Line(record.lines.empty() ? std::string() : record.lines.front());
        const auto& labels = storage::mp3Labels();
        // Each field is printed after the label at the same index.
        for (std::size_t i = 0; i < fields.size(); ++i)
            out << labels[i] << displayLine(fields[i]) << "\n";
        break;
    }
    }
}

// Numbers go straight to the container; a name needs the catalog file.
struct DiscChoice
{
    int collection = 0;
    int disc = 0;
    // Present only when the catalog file was read; readStatus is then ExitDone or ExitIncomplete.
    std::optional<model::Catalog> catalog;
    int readStatus = ExitDone;
};

DiscChoice chooseDisc(const fs::path& catalogPath, const std::string& collection, const std::string& disc)
{
    DiscChoice choice;
    const auto k = parseIndex(collection);
    const auto d = parseIndex(disc);
    std::error_code ec;
    // The catalog is read when either argument is not a number, or when its file exists even
    // though both are. A name with no catalog file therefore fails with readCatalog's open error.
    if (!(k && d) || fs::exists(catalogPath, ec))
        choice.catalog = readCatalog(catalogPath, choice.readStatus);
    if (!choice.catalog) {
        // Both are numbers and no catalog file exists, so they go to the container unchecked.
        choice.collection = static_cast<int>(*k);
        choice.disc = static_cast<int>(*d);
        return choice;
    }
    // With a catalog, numbers are checked too: an out-of-range number is tried as a name and,
    // failing that, throws NoSuchCategory or NoSuchDisc.
    const std::size_t foundCollection = findCollection(*choice.catalog, collection);
    choice.collection = static_cast<int>(foundCollection);
    choice.disc = static_cast<int>(findDisc(*choice.catalog, foundCollection, disc));
    return choice;
}

int showDetails(const fs::path& catalogPath, const std::string& collection, const std::string& disc,
                model::ItemKey key)
{
    const DiscChoice choice = chooseDisc(catalogPath, collection, disc);
    if (choice.catalog) {
        const auto& tree = choice.catalog->collection(static_cast<std::size_t>(choice.collection))
                               .discs[static_cast<std::size_t>(choice.disc)]
                               .tree;
        // Without a catalog this check is skipped, and the container lookup's outcome is all that
        // is reported.
        if (tree.find(key) == model::DiscTree::None) {
            std::cout << "Disc " << choice.disc << " of collection " << choice.collection << " has no item ["
                      << key.depth << "," << key.position << "] (it has " << tree.size() << " items)\n";
            return ExitNegative;
        }
    }
    // Declared before the container, so the folder outlasts it.
    PrivateFolder working;
    auto path = document::ContainerPlacement::besideCatalog(catalogPath);
    try {
        if (choice.catalog) {
            // The container saved with this catalog, also when a save
            // stopped half-way or the files come from different saves.
            bool mismatch = false;
            // This replaces the default path. The warning below goes to standard error, and the
            // lookup still runs.
            path = document::containerForReading(catalogPath, *choice.catalog, working.path(), &mismatch);
            if (mismatch)
                std::cerr << "quillerbrooke-cli: " << printable(path.filename().string())
                          << " was saved with another state of the catalog; each disc shows the "
                             "descriptions stored for its own tree\n";
        }
        ZipArchive().open(path, ZipArchive::Mode::ReadOnly); // says why, where the lookup would not
        const CompanionContainer container(path, working.path());
        const auto details = storage::findStoredDetails(container, choice.collection, choice.disc, key);
        if (details.outcome != storage::DetailsOutcome::Found) {
            std::cout << storage::outcomeMessage(details.outcome) << "\n";
            // Exit 3 is this command's own status for a description not found, apart from the
            // shared statuses.
            return 3;
        }
        printRecord(details, std::cout);
        // A found description still reports a catalog read that was cut short, as ExitIncomplete.
        return choice.readStatus;
    } catch (const ZipError& e) {
        throw Error(ErrorCode::ContainerUnreadable, {path.string()}, e.what());
    }
}

} // namespace

void addContainerCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("container", "The companion container's index and members");
    auto file = std::make_shared<std::string>();
    sub->add_option("catalog", *file, "The catalog file (.sav) whose container is shown")->required();
    sub->callback([file, &exitCode] {
        // This command never reads the catalog, so the container is always the default one beside
        // it.
        const auto path = document::ContainerPlacement::besideCatalog(*file);
        ZipArchive zip;
        try {
            zip.open(path, ZipArchive::Mode::ReadOnly);
            std::cout << "Container: " << printable(path.string()) << "\n";
            // find gives a negative index when the member is absent.
            const int index = zip.find("data.ini");
            if (index < 0) {
                std::cout << "Index: none\n";
            } else {
                std::cout << "Index (data.ini):\n";
                // The index is read up to 64 MiB (64u << 20 = 67,108,864 bytes).
                printIndexText(zip.read(index, 64u << 20), std::cout);
            }
            std::cout << "Members: " << zip.count() << "\n";
            for (int i = 0; i < zip.count(); ++i)
                printMember(zip, i, std::cout);
        } catch (const ZipError& e) {
            throw Error(ErrorCode::ContainerUnreadable, {path.string()}, e.what());
        }
        // Reached only when every step above succeeded; a thrown error leaves exitCode unset here.
        exitCode = ExitDone;
    });
}

void addDetailsCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("details", "The stored description of one file");
    struct Args
    {
        std::string catalog, collection, disc;
        int depth = 0, position = 0;
    };
    // Held by shared_ptr so that the callback, run after this function returns, still has the
    // storage the options are written into.
    auto args = std::make_shared<Args>();
    sub->add_option("catalog", args->catalog, "The catalog file (.sav)")->required();
    sub->add_option("collection", args->collection, "The disc collection: its number from 0, or its name")
        ->required();
    sub->add_option("disc", args->disc, "The disc: its number from 0, or its name")->required();
    sub->add_option("depth", args->depth, "The item's depth (as tree prints it)")
        ->required()
        ->check(WholeNumber());
    sub->add_option("position", args->position, "The item's position (as tree prints it)")
        ->required()
        ->check(WholeNumber());
    sub->callback([args, &exitCode] {
        // depth and position form the ItemKey that is looked up in the disc tree and in the
        // container.
        exitCode = showDetails(args->catalog, args->collection, args->disc, {args->depth, args->position});
    });
}

} // namespace qb::cli
