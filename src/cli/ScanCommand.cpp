#include "cli/ScanCommand.h"

#include "cli/PrivateFolder.h"
#include "model/Catalog.h"
#include "model/Progress.h"
#include "model/Text.h"
#include "scan/DiscScanner.h"
#include "scan/ScanError.h"
#include "scan/ScanIntoCatalog.h"
#include "scan/ScanOptions.h"
#include "settings/SettingsStore.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"
#include "storage/StorageError.h"
#include "storage/ZipArchive.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <unistd.h>

namespace qb::cli {
namespace {

namespace fs = std::filesystem;
using model::Catalog;
using model::CategoryType;
using scan::ScanOptions;

constexpr const char* ScanUsage =
    "usage: quillerbrooke-cli scan FILE.sav FOLDER [--collection NAME] [--name DISC] [--level N]\n"
    "                              [--files N] [--max-size N] [--no-EXT ...]\n"
    "   or: quillerbrooke-cli scan FILE.sav COLLECTION FOLDER [NAME] [options]\n"
    "       (the collection is a name or a number from 0; the first one by default)\n";
constexpr const char* TreeUsage = "usage: quillerbrooke-cli tree FILE.sav COLLECTION DISC\n";

bool parseNumber(const std::string& text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

// A bar on the terminal, redrawn at most ten times a second.
class TerminalProgress final : public model::Progress
{
public:
    explicit TerminalProgress(std::ostream& out) : m_out(out), m_enabled(::isatty(STDERR_FILENO) == 1) {}
    ~TerminalProgress() override
    {
        if (m_enabled && m_drawn)
            m_out << "\n";
    }

    void setRange(std::int64_t total) override { m_total = total; }
    void setStep(std::int64_t step) override
    {
        m_step = step;
        draw(false);
    }
    void setText(std::string_view) override { draw(false); }
    void finish() { draw(true); }

private:
    void draw(bool force)
    {
        if (!m_enabled)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (!force && now - m_last < std::chrono::milliseconds(100))
            return;
        m_last = now;
        m_drawn = true;
        constexpr int Width = 40;
        if (m_total <= 0) {
            m_out << "\rReading info....  " << std::flush;
            return;
        }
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
    std::string collection;
    std::string folder;
    std::optional<std::string> name;
    ScanOptions options;
};

std::int32_t* typeOption(ScanOptions& o, const std::string& ext)
{
    const std::map<std::string, std::int32_t ScanOptions::*> table = {
        {"txt", &ScanOptions::bTxt},  {"nfo", &ScanOptions::bNfo}, {"diz", &ScanOptions::bDiz},
        {"!!!", &ScanOptions::bExcl}, {"me", &ScanOptions::bMe},   {"lst", &ScanOptions::bLst},
        {"zip", &ScanOptions::bZip},  {"rar", &ScanOptions::bRar}, {"arj", &ScanOptions::bArj},
        {"cab", &ScanOptions::bCab},  {"lha", &ScanOptions::bLha}, {"lzh", &ScanOptions::bLzh},
        {"mp3", &ScanOptions::bMp3}};
    const auto it = table.find(ext);
    return it == table.end() ? nullptr : &(o.*(it->second));
}

// Applies one option word (and its value); false when it is not one.
bool applyOption(const std::vector<std::string>& args, std::size_t& i, ScanOptions& o)
{
    const std::string& word = args[i];
    if (word.rfind("--no-", 0) == 0) {
        std::int32_t* flag = typeOption(o, word.substr(5));
        if (!flag)
            return false;
        *flag = 0;
        return true;
    }
    int value = 0;
    if (i + 1 >= args.size() || !parseNumber(args[i + 1], value))
        return false;
    if (word == "--level") {
        o.bScanAllFolders = 0;
        o.nFolderLevel = value;
    } else if (word == "--files") {
        o.bScanAllFiles = 0;
        o.nFilesPerFolder = value;
    } else if (word == "--max-size") {
        o.bAllowAnySize = 0;
        o.nMaxFileSize = value;
    } else {
        return false;
    }
    ++i;
    return true;
}

std::optional<ScanArguments> parseScanArguments(const std::vector<std::string>& args, std::ostream& err)
{
    ScanArguments parsed;
    parsed.options = scan::loadScanOptions(settings::SettingsStore());
    std::vector<std::string> positional;
    std::optional<std::string> collection, name;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--collection" || args[i] == "--name") && i + 1 < args.size()) {
            (args[i] == "--collection" ? collection : name) = args[i + 1];
            ++i;
            continue;
        }
        if (args[i].rfind("--", 0) == 0) {
            if (!applyOption(args, i, parsed.options)) {
                err << "quillerbrooke-cli: unknown or incomplete option " << args[i] << "\n" << ScanUsage;
                return std::nullopt;
            }
            continue;
        }
        positional.push_back(args[i]);
    }
    // Without --collection the collection may come second.
    if (!collection && positional.size() >= 3) {
        collection = positional[1];
        positional.erase(positional.begin() + 1);
    }
    if (!name && positional.size() == 3) {
        name = positional[2];
        positional.pop_back();
    }
    if (positional.size() != 2) {
        err << ScanUsage;
        return std::nullopt;
    }
    parsed.catalogPath = positional[0];
    parsed.folder = positional[1];
    parsed.collection = collection.value_or("0");
    if (name)
        parsed.name = *name;
    scan::repair(parsed.options);
    return parsed;
}

// The disc collection named by its number or by its name (without regard
// to case); nullopt with a message when there is none.
std::optional<std::size_t> findCollection(const Catalog& catalog, const std::string& which, std::ostream& err)
{
    int number = 0;
    if (parseNumber(which, number) && static_cast<std::size_t>(number) < catalog.collectionCount())
        return static_cast<std::size_t>(number);
    std::size_t collection = 0;
    for (const auto& category : catalog.categories()) {
        if (category.type != CategoryType::DiscCollection)
            continue;
        if (model::text::equalsNoCase(category.name, which))
            return collection;
        ++collection;
    }
    err << "quillerbrooke-cli: no disc collection \"" << which << "\"; the catalog has:";
    collection = 0;
    for (const auto& category : catalog.categories())
        if (category.type == CategoryType::DiscCollection)
            err << " " << collection++ << " \"" << model::text::toUtf8(category.name) << "\"";
    err << "\n";
    return std::nullopt;
}

std::string defaultDiscName(const fs::path& folder)
{
    fs::path p = fs::absolute(folder).lexically_normal();
    if (!p.has_filename())
        p = p.parent_path();
    const std::string name = p.filename().string();
    return name.empty() ? p.string() : name;
}

int scanIntoCatalog(const ScanArguments& a, std::ostream& out, std::ostream& err)
{
    Catalog catalog =
        fs::exists(a.catalogPath) ? storage::CatalogFile::load(a.catalogPath) : Catalog::createDefault();
    const auto collection = findCollection(catalog, a.collection, err);
    if (!collection)
        return 1;
    auto& discs = catalog.collection(*collection).discs;
    const int k = static_cast<int>(*collection);
    const int d = static_cast<int>(discs.size());

    PrivateFolder work;
    TerminalProgress progress(err);
    const scan::ScanRequest request{a.folder, a.name.value_or(defaultDiscName(a.folder)), a.options,
                                    work.path()};
    const auto containerPath = storage::CompanionContainer::pathForCatalog(a.catalogPath);
    const scan::ScanOutcome result =
        scan::addScannedDisc(catalog, *collection, containerPath, request, progress);
    progress.finish();
    if (result.cancelled) {
        err << "quillerbrooke-cli: the scan was cancelled\n";
        return 2;
    }
    if (!result.container.setAside.empty())
        err << "quillerbrooke-cli: the old container could not be opened and was moved to "
            << result.container.setAside << "\n";
    storage::CatalogFile::save(catalog, a.catalogPath);

    out << "Scanned " << a.folder << " into disc " << d << " \"" << model::text::toUtf8(discs.back().name)
        << "\" of collection " << k << ": " << result.counts.folders << " folders, " << result.counts.files
        << " files, " << result.counts.records << " descriptions\n";
    if (result.counts.files < result.counts.totalFiles)
        out << "Limits left " << (result.counts.totalFiles - result.counts.files) << " of "
            << result.counts.totalFiles << " files unlisted\n";
    return 0;
}

void printTree(const model::DiscTree& tree, std::ostream& out)
{
    for (model::DiscTree::Index i = 0; i < tree.size(); ++i) {
        const auto& node = tree.node(i);
        out << std::string(static_cast<std::size_t>(node.depth) * 2, ' ') << "[" << node.depth << "," << i
            << "] " << model::text::toUtf8(tree.name(i)) << (node.image == 1 ? "/" : "") << "\n";
    }
}

} // namespace

int runScanCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const auto parsed = parseScanArguments(args, err);
    if (!parsed)
        return 1;
    try {
        return scanIntoCatalog(*parsed, out, err);
    } catch (const scan::ScanError& e) {
        err << "quillerbrooke-cli: " << e.what() << "\n";
    } catch (const storage::ReadError& e) {
        err << "quillerbrooke-cli: " << parsed->catalogPath << ": " << e.what() << "\n";
    } catch (const storage::WriteError& e) {
        err << "quillerbrooke-cli: " << e.what() << "\n";
    } catch (const storage::ZipError& e) {
        err << "quillerbrooke-cli: " << e.what() << "\n";
    }
    return 2;
}

int runTreeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 3) {
        err << TreeUsage;
        return 1;
    }
    Catalog catalog;
    try {
        catalog = storage::CatalogFile::load(args[0]);
    } catch (const storage::ReadError& e) {
        err << "quillerbrooke-cli: " << args[0] << ": " << e.what() << "\n";
        return 2;
    }
    const auto collection = findCollection(catalog, args[1], err);
    int disc = 0;
    if (!collection)
        return 1;
    const auto& discs = catalog.collection(*collection).discs;
    if (!parseNumber(args[2], disc) || static_cast<std::size_t>(disc) >= discs.size()) {
        err << "quillerbrooke-cli: collection " << *collection << " has " << discs.size() << " discs\n";
        return 1;
    }
    printTree(discs[static_cast<std::size_t>(disc)].tree, out);
    return 0;
}

} // namespace qb::cli
