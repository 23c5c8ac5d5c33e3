#pragma once

#include "model/Catalog.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace qb::document {

// The commands whose changes can be taken back.
enum class UndoKind
{
    DeleteDisc,
    MoveDisc,
    UpdateDisc,
    DeleteCategory,
    DeleteEntries,
    DeleteList,
    MoveEntries,
    Import,
};

// The states before the last destructive changes, newest last. A state is
// a copy of the catalog (disc trees are shared with the open catalog, so a
// copy costs the disc records, not their trees) and, when the change
// touched the container, a second name of the container file as it was:
// every container write replaces the file, so a hard link keeps the old
// contents at no cost. Files are kept in the program folder under the
// working copies' prefix, so that those of a killed process are cleaned up
// like working copies.
class UndoHistory final
{
public:
    static constexpr std::size_t Limit = 16;

    struct Point
    {
        UndoKind kind = UndoKind::DeleteDisc;
        model::Catalog catalog;
        bool changed = false;
        // Whether the container was kept: then it existed when savedContainer
        // is not empty, and did not exist when it is.
        bool keepsContainer = false;
        std::filesystem::path savedContainer;
        bool containerExisted = false;
    };

    explicit UndoHistory(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Keeps the state; container: the container file to keep, or nothing
    // when the change leaves the container alone. Throws qb::Error when the
    // container cannot be kept (nothing is kept then). The oldest state goes
    // beyond Limit.
    void push(UndoKind kind, const model::Catalog& catalog, bool changed,
              const std::optional<std::filesystem::path>& container, bool containerExists);
    // Keeps the container with the newest state when that state has none
    // yet (a step inside a step that touches the container).
    void addContainer(const std::filesystem::path& container, bool containerExists);
    // The newest state, taken out; its container file is the caller's.
    Point pop();
    // Forgets the newest state (its change did not happen).
    void dropNewest();
    void clear();
    bool empty() const { return m_points.empty(); }
    std::size_t size() const { return m_points.size(); }
    std::optional<UndoKind> newestKind() const;

private:
    static void removeFile(const Point& point);

    std::filesystem::path m_folder;
    std::vector<Point> m_points;
};

} // namespace qb::document
