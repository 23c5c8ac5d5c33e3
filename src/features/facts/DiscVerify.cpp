/*
 * Compares a disc's catalog tree with a folder on disk. The tree's files are indexed by path, and
 * the folder is walked recursively. Each file found either takes its entry out of that index, and
 * is checked for changes when facts are given, or is reported as new. Entries left over are
 * reported as missing, and all lines are sorted by path at the end.
 */
#include "features/facts/DiscVerify.h"

#include "features/facts/DiscFiles.h"
#include "features/facts/FactsText.h"
#include "model/Error.h"
#include "scan/ScanFacts.h"

#include <algorithm>
#include <unordered_map>

namespace qb::features {
namespace {

namespace fs = std::filesystem;

std::string changes(const model::DiscFacts& facts, model::DiscTree::Index node, const scan::PathFacts& now,
                    const std::string& file)
{
    std::string detail;
    const auto add = [&detail](const std::string& part) {
        if (!detail.empty())
            detail += ", ";
        detail += part;
    };
    const std::uint64_t bytes = facts.bytes(node);
    // A field the facts do not know is never reported as changed.
    if (bytes != model::DiscFacts::UnknownSize && bytes != now.bytes)
        add("size " + sizeText(bytes) + " -> " + sizeText(now.bytes));
    const std::int64_t modified = facts.modified(node);
    if (modified != model::DiscFacts::UnknownTime && modified != now.modified)
        add("modified " + isoTime(modified) + " -> " + isoTime(now.modified));
    // The checksum reads the whole file, so it is computed only when size and time agree. A file
    // that cannot be read counts as changed.
    if (detail.empty() && facts.hasChecksum(node)) {
        const auto sum = scan::contentChecksum(file);
        if (!sum || *sum != facts.checksum(node))
            add("checksum");
    }
    return detail;
}

// The disc's files by their path with "/" separators.
std::unordered_map<std::string, model::DiscTree::Index> filesOf(const model::DiscTree& tree)
{
    std::unordered_map<std::string, model::DiscTree::Index> files;
    files.reserve(static_cast<std::size_t>(tree.size()));
    for (model::DiscTree::Index i = 0; i < tree.size(); ++i)
        if (isFileNode(tree, i))
            files.emplace(nodePath(tree, i, '/'), i);
    return files;
}

std::string catalogPath(std::string path)
{
    // Example: "Music/a.mp3" becomes "Music\a.mp3".
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

} // namespace

char markOf(VerifyLine::Kind kind)
{
    switch (kind) {
    case VerifyLine::Kind::Missing:
        return '-';
    case VerifyLine::Kind::New:
        return '+';
    case VerifyLine::Kind::Changed:
        return '~';
    }
    // Reached only for a value outside the enum.
    return '?';
}

VerifyReport verifyDisc(const model::DiscTree& tree, const model::DiscFacts* facts, const fs::path& folder)
{
    // Facts of another size cannot belong to this tree, so only paths are compared.
    if (facts && facts->size() != tree.size())
        facts = nullptr;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw Error(ErrorCode::ScanFolderUnreadable, {folder.string()}, "not a folder");
    auto files = filesOf(tree);
    VerifyReport report;
    // Folders that deny access are skipped without an error line.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec)
        throw Error(ErrorCode::ScanFolderUnreadable, {folder.string()}, ec.message());
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        // A failed step is recorded and the walk goes on.
        if (ec) {
            report.errors.push_back(ec.message());
            ec.clear();
            continue;
        }
        std::error_code typeError;
        // is_directory follows links, and an entry whose type cannot be read counts as a file.
        if (it->is_directory(typeError))
            continue; // a link to a folder is listed as a folder, not entered
        const std::string relative = it->path().lexically_relative(folder).string();
        const auto found = files.find(relative);
        if (found == files.end()) {
            report.lines.push_back({VerifyLine::Kind::New, catalogPath(relative), {}});
            continue;
        }
        const model::DiscTree::Index node = found->second;
        // Erasing the match leaves only the missing files in the map.
        files.erase(found);
        if (!facts)
            continue;
        const scan::PathFacts now = scan::factsOfPath(it->path().string());
        std::string detail = changes(*facts, node, now, it->path().string());
        if (!detail.empty())
            report.lines.push_back({VerifyLine::Kind::Changed, catalogPath(relative), std::move(detail)});
    }
    for (const auto& [path, node] : files)
        report.lines.push_back({VerifyLine::Kind::Missing, catalogPath(path), {}});
    // std::sort is not stable, so lines with the same path may come in any order.
    std::sort(report.lines.begin(), report.lines.end(),
              [](const VerifyLine& a, const VerifyLine& b) { return a.path < b.path; });
    return report;
}

} // namespace qb::features
