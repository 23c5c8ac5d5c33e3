/*
 * Keeps a bounded stack of undo points, each a catalog copy plus, when asked, a saved name for the
 * container file. push and addContainer save the container by hard link, or by copy when linking
 * fails, under a per-process name in the history folder. removeFile deletes that name whenever a
 * point is dropped by the Limit, dropNewest, clear or the destructor, while pop hands the file to
 * the caller.
 */
#include "document/UndoHistory.h"

#include "document/ContainerPlacement.h"
#include "model/Error.h"

#include <atomic>
#include <unistd.h>

namespace qb::document {
namespace {

namespace fs = std::filesystem;

// The prefix of the document's working copies: files of processes that are
// gone are removed when the next document starts.
fs::path newKeptPath(const fs::path& folder)
{
    // Shared by every history in the process, so two histories in one folder never pick the same
    // name; with the pid this gives e.g. pending-412-undo3.zip.
    static std::atomic<unsigned> counter{0};
    return folder / ("pending-" + std::to_string(::getpid()) + "-undo" + std::to_string(counter++) + ".zip");
}

fs::path keepFile(const fs::path& folder, const fs::path& file)
{
    const fs::path kept = newKeptPath(folder);
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A leftover file of that name would make link fail.
    fs::remove(kept, ec);
    // A hard link keeps the old contents at no cost because container writes replace the file; a
    // copy is the fallback when linking is refused.
    if (::link(file.c_str(), kept.c_str()) == 0)
        return kept;
    try {
        copyFileAtomically(file, kept);
    } catch (const std::exception& e) {
        fs::remove(kept, ec);
        throw Error(ErrorCode::CannotWrite, {kept.string()}, e.what());
    }
    return kept;
}

} // namespace

UndoHistory::~UndoHistory()
{
    clear();
}

void UndoHistory::push(UndoKind kind, const model::Catalog& catalog, bool changed,
                       const std::optional<fs::path>& container, bool containerExists)
{
    Point point{kind, catalog, changed, container.has_value(), {}, containerExists};
    std::error_code ec;
    // A missing container is still recorded: keepsContainer is set and savedContainer stays empty.
    if (container && fs::exists(fs::symlink_status(*container, ec)))
        point.savedContainer = keepFile(m_folder, *container);
    if (m_points.size() >= Limit) {
        removeFile(m_points.front());
        m_points.erase(m_points.begin());
    }
    m_points.push_back(std::move(point));
}

void UndoHistory::addContainer(const fs::path& container, bool containerExists)
{
    if (m_points.empty() || m_points.back().keepsContainer)
        return;
    Point& point = m_points.back();
    std::error_code ec;
    if (fs::exists(fs::symlink_status(container, ec)))
        point.savedContainer = keepFile(m_folder, container);
    point.keepsContainer = true;
    point.containerExisted = containerExists;
}

UndoHistory::Point UndoHistory::pop()
{
    Point point = std::move(m_points.back());
    m_points.pop_back();
    return point;
}

void UndoHistory::dropNewest()
{
    if (m_points.empty())
        return;
    removeFile(m_points.back());
    m_points.pop_back();
}

void UndoHistory::clear()
{
    for (const Point& point : m_points)
        removeFile(point);
    m_points.clear();
}

std::optional<UndoKind> UndoHistory::newestKind() const
{
    if (m_points.empty())
        return std::nullopt;
    return m_points.back().kind;
}

void UndoHistory::removeFile(const Point& point)
{
    std::error_code ec;
    if (!point.savedContainer.empty())
        fs::remove(point.savedContainer, ec);
}

} // namespace qb::document
