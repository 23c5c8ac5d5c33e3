/*
 * Registers the scan and tree subcommands. A scan opens the catalog through a CatalogWriter, then
 * works out the collection, folder and disc name from the words, which can need the catalog's
 * collection names. It builds the scan options from the settings plus the command's flags, scans
 * with a terminal progress bar, adds the disc, saves, and reports counts on stdout. The tree
 * command only reads the catalog and prints one disc's items, short or with stored facts. Argument
 * state sits in shared structs captured by the CLI11 callbacks, which run during parsing after the
 * registering functions have returned.
 */
#include "cli/ScanCommand.h"

#include "cli/CatalogLookup.h"
#include "cli/CatalogWriter.h"
#include "cli/FactsCommands.h"
#include "cli/NumberCheck.h"
#include "cli/Printable.h"
#include "document/CatalogDocument.h"
#include "model/Catalog.h"
#include "model/Error.h"
#include "model/Progress.h"
#include "model/Text.h"
#include "platform/VolumeLabel.h"
#include "scan/DiscScanner.h"
#include "scan/ScanOptions.h"
#include "settings/SettingsStore.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <unistd.h>

namespace qb::cli {
namespace {

namespace fs = std::filesystem;
using model::Catalog;
using model::CategoryType;
using scan::ScanOptions;

// A bar on the terminal, redrawn at most ten times a second.
class TerminalProgress final : public model::Progress
{
public:
    // The bar is drawn only when standard error is a terminal, so piped or redirected runs get no
    // carriage-return output; the stream written to is the one passed in.
    explicit TerminalProgress(std::ostream& out) : m_out(out), m_enabled(::isatty(STDERR_FILENO) == 1) {}
    ~TerminalProgress() override
    {
        // Ends the bar's line so later output starts on a fresh line; nothing is written when no
        // bar was ever drawn.
        if (m_enabled && m_drawn)
            m_out << "\n";
    }

    void setRange(std::int64_t total) override { m_total = total; }
    void setStep(std::int64_t step) override
    {
        m_step = step;
        // Every step asks for a redraw, and the 100 ms throttle in draw drops most of them.
        draw(false);
    }
    // The text itself is never shown; a change of text only counts as a chance to redraw.
    void setText(std::string_view) override { draw(false); }
    // Forced, so the final count appears even when the last step fell inside the throttle window.
    void finish() { draw(true); }

private:
    void draw(bool force)
    {
        if (!m_enabled)
            return;
        const auto now = std::chrono::steady_clock::now();
        // m_last starts at the clock's epoch, so the first draw always passes the throttle.
        if (!force && now - m_last < std::chrono::milliseconds(100))
            return;
        m_last = now;
        m_drawn = true;
        constexpr int Width = 40;
        // Without a known total (zero or less) no fraction can be drawn, so a fixed message stands
        // in.
        if (m_total <= 0) {
            m_out << "\rReading info....  " << std::flush;
            return;
        }
        // The step is clamped to the total so the bar never passes its 40 columns: step 30 of 120
        // fills 40*30/120 = 10 columns, and step 150 of 120 fills all 40.
        const auto filled = static_cast<int>(Width * std::min(m_step, m_total) / m_total);
        m_out << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
              << std::string(static_cast<std::size_t>(Width - filled), ' ') << "] " << m_step << "/"
              << m_total << std::flush;
    }

    std::ostream& m_out;
    bool m_enabled;
    bool m_drawn = false;
    std::int64_t m_total = 0;
    std::int64_t m_step = 0;
    std::chrono::steady_clock::time_point m_last{};
};

struct ScanArguments
{
    std::string catalogPath;
    std::vector<std::string> positional; // [COLLECTION] FOLDER [NAME]
    std::optional<std::string> collection;
    std::optional<std::string> name;
    // Each is set only when its option is given, and optionsOf overrides the settings only for
    // those that are set.
    std::optional<int> level, files, maxSize;
    // Keyed by the type column of TypeOptions; addScanCommand creates every key when it binds the
    // flags, so optionsOf can use at() without meeting a missing key.
    std::map<std::string, bool> skipTypes;
    bool checksums = false;
};

// The file types a scan reads, the option word of each and its option.
struct TypeOption
{
    const char* type;
    // The part after "--no-" in the flag. It differs from type where the type holds characters
    // such as "!" or ".", so "tar.gz" becomes --no-tar-gz.
    const char* word;
    // The ScanOptions switch that the flag turns off.
    bool ScanOptions::*option;
};

const TypeOption TypeOptions[] = {{"txt", "txt", &ScanOptions::txt},
                                  {"nfo", "nfo", &ScanOptions::nfo},
                                  {"diz", "diz", &ScanOptions::diz},
                                  {"!!!", "excl", &ScanOptions::excl},
                                  {"me", "me", &ScanOptions::me},
                                  {"lst", "lst", &ScanOptions::lst},
                                  {"zip", "zip", &ScanOptions::zip},
                                  {"rar", "rar", &ScanOptions::rar},
                                  {"arj", "arj", &ScanOptions::arj},
                                  {"cab", "cab", &ScanOptions::cab},
                                  {"lha", "lha", &ScanOptions::lha},
                                  {"lzh", "lzh", &ScanOptions::lzh},
                                  {"mp3", "mp3", &ScanOptions::mp3},
                                  {"tar", "tar", &ScanOptions::tar},
                                  {"tar.gz", "tar-gz", &ScanOptions::tarGz},
                                  {"tar.bz2", "tar-bz2", &ScanOptions::tarBz2},
                                  {"tar.xz", "tar-xz", &ScanOptions::tarXz},
                                  {"tar.zst", "tar-zst", &ScanOptions::tarZst},
                                  {"7z", "7z", &ScanOptions::sevenZip},
                                  {"iso", "iso", &ScanOptions::iso},
                                  {"flac", "flac", &ScanOptions::flac},
                                  {"ogg", "ogg", &ScanOptions::oggVorbis},
                                  {"opus", "opus", &ScanOptions::opus},
                                  {"m4a", "m4a", &ScanOptions::m4a}};

ScanOptions optionsOf(const ScanArguments& a)
{
    // Starts from the saved settings, so a scan without flags follows them. Each given limit also
    // clears its matching unlimited switch (scanAllFolders, scanAllFiles, allowAnySize) as well as
    // setting the number.
    ScanOptions o = scan::loadScanOptions(settings::SettingsStore());
    if (a.level) {
        o.scanAllFolders = false;
        o.folderLevel = *a.level;
    }
    if (a.files) {
        o.scanAllFiles = false;
        o.filesPerFolder = *a.files;
    }
    if (a.maxSize) {
        o.allowAnySize = false;
        o.maxFileSize = *a.maxSize;
    }
    // A --no-EXT flag can only turn a type off; a type already off in the settings stays off
    // without a flag.
    for (const auto& type : TypeOptions)
        if (a.skipTypes.at(type.type))
            o.*type.option = false;
    // Checksums come from the flag alone and replace whatever the settings held.
    o.checksums = a.checksums;
    return scan::repaired(o);
}

// An image is named after its volume label, or its file name without the
// extension when it has none.
std::string defaultDiscName(const fs::path& folder)
{
    // An image's volume label wins; "backup.iso" with no label, or an empty one, becomes "backup".
    if (scan::DiscScanner::isImage(folder)) {
        const auto label = platform::readVolumeLabel(folder);
        return label && !label->empty() ? *label : folder.stem().string();
    }
    // The path is made absolute and normalized so "." or "cd/" still yields a real last name.
    // "/media/cd/" drops its empty trailing name and gives "cd", while "/" has no name and gives
    // "/" itself.
    fs::path p = fs::absolute(folder).lexically_normal();
    if (!p.has_filename())
        p = p.parent_path();
    const std::string name = p.filename().string();
    return name.empty() ? p.string() : name;
}

// Where a scan goes, from the words and options given.
struct ScanTarget
{
    // A string, because findCollection takes a name or a number; "0" is the first collection.
    std::string collection = "0";
    fs::path folder;
    std::optional<std::string> name;
};

// A folder, or a disc image in its place.
bool isFolder(const std::string& word)
{
    std::error_code ec;
    // The error_code form keeps a missing or unreadable path from throwing; such a path is not a
    // folder unless isImage accepts it.
    return fs::is_directory(word, ec) || scan::DiscScanner::isImage(word);
}

// Two words are COLLECTION FOLDER or FOLDER NAME. An existing folder first
// is the folder, unless the first word also names a collection and the
// second is a folder too: then either reading would do something the user
// may not have meant, and the command asks to be told.
bool folderComesFirst(const std::vector<std::string>& words, const model::Catalog& catalog)
{
    // Example: with "Music /mnt/cd", where no folder is named Music and a collection is, the
    // result is false, so Music is the collection. With "/mnt/cd Rock" the result is true and Rock
    // becomes the disc name.
    const bool folderFirst = isFolder(words[0]);
    const bool folderSecond = isFolder(words[1]);
    const bool collectionFirst = matchCollection(catalog, words[0]).has_value();
    // This CLI11 error is thrown during app.parse and reaches main's ParseError handler, so it is
    // reported like any usage error.
    if (folderFirst && collectionFirst && folderSecond)
        throw CLI::ArgumentMismatch("scan: \"" + printable(words[0]) +
                                    "\" is both a disc collection and a folder; say "
                                    "--collection " +
                                    printable(words[0]) + " or --name " + printable(words[1]));
    if (folderFirst)
        return true;
    // Not a folder: the collection, unless neither word can be one (the
    // scan then names the missing folder).
    return !collectionFirst && !folderSecond;
}

// The documented forms: FOLDER, COLLECTION FOLDER, FOLDER NAME and
// COLLECTION FOLDER NAME, with --collection and --name in place of a word.
ScanTarget targetOf(const ScanArguments& a, const model::Catalog& catalog)
{
    const auto& words = a.positional;
    // Each option stands in for one word, so they are counted with the words; three words plus
    // --name make four and are refused.
    const std::size_t given = words.size() + (a.collection ? 1 : 0) + (a.name ? 1 : 0);
    if (words.empty() || given > 3)
        throw CLI::ArgumentMismatch("scan takes FOLDER, COLLECTION FOLDER, FOLDER NAME or COLLECTION FOLDER "
                                    "NAME (or --collection and --name in place of a word)");
    ScanTarget target;
    target.name = a.name;
    if (a.collection)
        target.collection = *a.collection;
    // Three words always begin with a collection. With two words and --name there is no room for a
    // name word, so the first word is the collection. Two words with --collection read as FOLDER
    // NAME.
    bool collectionWord = words.size() == 3 || (words.size() == 2 && a.name);
    // Only two bare words are ambiguous, and only they need the catalog's names to decide.
    if (words.size() == 2 && !a.collection && !a.name)
        collectionWord = !folderComesFirst(words, catalog);
    std::size_t next = 0;
    if (collectionWord)
        target.collection = words[next++];
    target.folder = words[next++];
    if (next < words.size())
        target.name = words[next];
    return target;
}

int scanIntoCatalog(const ScanArguments& a)
{
    const fs::path catalogPath = a.catalogPath;
    CatalogWriter writer;
    // The catalog is opened before the target is worked out because folderComesFirst needs its
    // collection names. It stays held until writer.save, so nothing else can change it in between.
    writer.open(catalogPath, true);
    document::CatalogDocument& doc = writer.document();
    const ScanTarget target = targetOf(a, doc.catalog());
    const fs::path& folder = target.folder;
    const std::size_t k = findCollection(doc.catalog(), target.collection);
    // Taken before the scan: the new disc is appended at the end, so this count is the number it
    // will get.
    const std::size_t d = doc.catalog().collection(k).discs.size();

    TerminalProgress progress(std::cerr);
    auto scanned = document::CatalogDocument::scanFolder(doc.newDiscScan(k, folder, optionsOf(a)), progress);
    progress.finish();
    // A cancelled scan throws before addScannedDisc and save, so nothing is added to the document
    // or written.
    if (scanned.cancelled)
        throw Error(ErrorCode::Cancelled);
    // The counts and the unreadable list are copied out because scanned is moved into
    // addScannedDisc next.
    const scan::ScanCounts counts = scanned.counts;
    const std::vector<std::string> unreadable = scanned.unreadableFolders;
    const auto notes =
        doc.addScannedDisc(k, target.name.value_or(defaultDiscName(folder)), std::move(scanned));
    if (!notes.containerSetAside.empty())
        std::cerr
            << "quillerbrooke-cli: the old container could not be read as a ZIP archive and was kept as "
            << printable(notes.containerSetAside.string()) << "\n";
    // The container's change lies in a working copy until the catalog is
    // saved with it; a failed or killed save leaves the old pair.
    writer.save();

    // Printed only after a successful save. The disc name is read back from the last disc as the
    // document stored it, not taken from the word given.
    std::cout << "Scanned \"" << printable(folder.string()) << "\" into disc " << d << " \""
              << printable(doc.catalog().collection(k).discs.back().name) << "\" of collection " << k << ": "
              << counts.folders << " folders, " << counts.files << " files, " << counts.records
              << " descriptions\n";
    // Example: 1200 files seen and 1000 listed under --files prints "Limits left 200 of 1200 files
    // unlisted".
    if (counts.files < counts.totalFiles)
        std::cout << "Limits left " << (counts.totalFiles - counts.files) << " of " << counts.totalFiles
                  << " files unlisted\n";
    if (counts.unreadableFolders > 0) {
        std::cout << counts.unreadableFolders
                  << " folders could not be read and are listed without contents:";
        for (const auto& folder : unreadable)
            std::cout << " \"" << printable(folder) << "\"";
        // The list can hold fewer folders than the count; " ..." then shows that more folders were
        // unreadable than are named.
        std::cout << (static_cast<std::size_t>(counts.unreadableFolders) > unreadable.size() ? " ...\n"
                                                                                             : "\n");
    }
    return ExitDone;
}

void printTree(const model::DiscTree& tree, std::ostream& out)
{
    for (model::DiscTree::Index i = 0; i < tree.size(); ++i) {
        const auto& node = tree.node(i);
        // Two spaces of indent per depth level, then the key "[depth,position]". The position is
        // the index in the whole tree, not among siblings.
        out << std::string(static_cast<std::size_t>(node.depth) * 2, ' ') << "[" << node.depth << "," << i
            << "] " << printable(tree.name(i)) << (node.image == 1 ? "/" : "") << "\n";
    }
}

} // namespace

void addScanCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("scan", "Scan a folder or a disc image (.iso) as a new disc of a catalog");
    // The callback captures the shared arguments, and the options write into their fields. This
    // keeps them alive after this function returns, when CLI11 parses and calls back.
    auto a = std::make_shared<ScanArguments>();
    sub->add_option("catalog", a->catalogPath, "The catalog file (.sav); made when missing")->required();
    sub->add_option("words", a->positional,
                    "[COLLECTION] FOLDER [NAME]: the collection (name or number "
                    "from 0, the first by default), the folder or disc image, the disc name. Of two "
                    "words, an existing folder or image first is FOLDER NAME, else COLLECTION FOLDER")
        ->required()
        ->expected(1, 3);
    sub->add_option("--collection", a->collection, "The disc collection, by name or number from 0");
    sub->add_option("--name", a->name,
                    "The disc's name (default: the folder's name, or the image's volume label)");
    // WholeNumber keeps each value within 0..INT_MAX, so it fits the int fields.
    sub->add_option("--level", a->level, "Folder levels to descend")->check(WholeNumber());
    sub->add_option("--files", a->files, "Files listed per folder")->check(WholeNumber());
    sub->add_option("--max-size", a->maxSize, "Largest file read for its description, in bytes")
        ->check(WholeNumber());
    for (const auto& type : TypeOptions)
        sub->add_flag(std::string("--no-") + type.word, a->skipTypes[type.type],
                      std::string("Do not read the descriptions of .") + type.type + " files");
    sub->add_flag("--checksums", a->checksums,
                  "Also keep a checksum (XXH3-128) of each file's content; every file is read once");
    // When scanIntoCatalog throws, exitCode is left as it was and the exception leaves app.parse
    // for main.
    sub->callback([a, &exitCode] { exitCode = scanIntoCatalog(*a); });
}

void addTreeCommand(CLI::App& app, int& exitCode)
{
    auto* sub = app.add_subcommand("tree", "A disc's tree with the item keys");
    struct Args
    {
        std::string catalog, collection, disc;
        bool longForm = false;
    };
    auto a = std::make_shared<Args>();
    sub->add_option("catalog", a->catalog, "The catalog file (.sav)")->required();
    sub->add_option("collection", a->collection, "The disc collection: its number from 0, or its name")
        ->required();
    sub->add_option("disc", a->disc, "The disc: its number from 0, or its name")->required();
    sub->add_flag("--long", a->longForm,
                  "Size in bytes, modification time (ISO 8601, UTC) and checksum (when stored) before "
                  "each item");
    sub->callback([a, &exitCode] {
        int status = ExitDone;
        // readCatalog reports how the catalog was read through status. That status becomes the
        // exit code once the tree has been printed.
        const model::Catalog catalog = readCatalog(a->catalog, status);
        const std::size_t k = findCollection(catalog, a->collection);
        const std::size_t d = findDisc(catalog, k, a->disc);
        // --long passes the facts stored beside the catalog for this one disc, from
        // factsBeside(...)(k, d).
        if (a->longForm)
            printLongTree(catalog.collection(k).discs[d].tree, factsBeside(a->catalog, catalog)(k, d).get(),
                          std::cout);
        else
            printTree(catalog.collection(k).discs[d].tree, std::cout);
        exitCode = status;
    });
}

} // namespace qb::cli
