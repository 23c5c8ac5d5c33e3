#pragma once

#include "storage/ContainerIndex.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qb::storage {

class ZipArchive;

// What an operation did besides its own change.
struct ContainerResult
{
    // False when the container could not be opened: nothing was changed.
    bool opened = false;
    // Where a container that existed but could not be opened was moved before
    // a new one was made; empty when nothing was moved. The caller tells the
    // user, since the old file still holds the other discs' descriptions.
    std::filesystem::path setAside;
};

// The description member of one disc, read back for the detail windows.
struct DiscMember
{
    bool indexed = false;                           // the index names a member for the disc
    std::string name;                               // that member's name
    std::optional<std::vector<std::uint8_t>> bytes; // absent when the member is missing
};

// The companion container of a catalog: a ZIP file holding the index
// "data.ini" and one member of description records per disc. Every operation
// opens the file, works on single members through the working folder, writes
// the file at most once (atomically) and leaves nothing in the working folder,
// also when it fails. A damaged member or a failed write throws ZipError or
// WriteError; collection and disc numbers below 0 throw std::invalid_argument.
class CompanionContainer final
{
public:
    // Members larger than this are refused when read into memory.
    static constexpr std::uint64_t kMaxMemberBytes = 1ull << 30;

    CompanionContainer(std::filesystem::path containerPath, std::filesystem::path workingFolder);

    // "<folder>/<name>_ext.zip" for the catalog file "<folder>/<name>.sav".
    static std::filesystem::path pathForCatalog(const std::filesystem::path& catalogFile);

    const std::filesystem::path& path() const { return m_path; }
    const std::filesystem::path& workingFolder() const { return m_workingFolder; }

    // The index as stored; nullopt when the container cannot be opened.
    std::optional<ContainerIndex> readIndex() const;
    // The member that "Disk_<disc>" of "Category<collection>" names.
    DiscMember readDiscMember(int collection, int disc) const;
    // Extracts that member into the working folder as a stream and hands
    // the copy's path to read, which may read it piece by piece, so that a
    // large member costs no memory; the copy is deleted afterwards.
    DiscMember readDiscMemberFile(int collection, int disc,
                                  const std::function<void(const std::filesystem::path&)>& read) const;
    // Reads that member and, when change returns new bytes, replaces it with
    // them. Returns what was found; the container is rewritten only when the
    // member was there and change returned a value.
    using MemberChange =
        std::function<std::optional<std::vector<std::uint8_t>>(std::span<const std::uint8_t>)>;
    DiscMember changeDiscMember(int collection, int disc, const MemberChange& change);

    // Adds the working records file "<collection>_<disc>.obj" of the newest
    // disc and registers it under "Disk_<disc>". A container that is missing
    // or unreadable is replaced by a new one, so the scan is not lost.
    ContainerResult storeScannedDisc(int collection, int disc);
    // Removes the disc's member and key; the later discs' keys and members
    // move down by one.
    ContainerResult deleteDisc(int collection, int disc);
    // Moves disc to the end of targetCollection, where it becomes targetDisc
    // (the number of discs the target had). The member keeps its data.
    ContainerResult moveDisc(int collection, int disc, int targetCollection, int targetDisc);
    ContainerResult addCollection(int collection);
    // Removes the collection's members and section; later collections move
    // down by one, their members renamed to match.
    ContainerResult deleteCollection(int collection);
    // Replaces the container by a new one with an index that gives each
    // collection its number of discs.
    void freshIndex(const std::vector<int>& discCounts);
    // Gives disc d of collection k the member members[k][d] (renamed to its
    // own name "<k>_<d>.obj"); a disc without one loses its key. Members no
    // disc takes and collections beyond the list go.
    ContainerResult remapDiscs(const std::vector<std::vector<std::optional<std::string>>>& members);

private:
    friend class RescanSession;

    std::filesystem::path m_path;
    std::filesystem::path m_workingFolder;
};

// Scanning a disc again: the container is opened (or, when it cannot be, a
// new one is made) before the scan, the old member goes and the new records
// file is added after it. Nothing is written before finish(); a session
// dropped without finish() leaves the container as it was.
class RescanSession final
{
public:
    RescanSession(const CompanionContainer& container, int collection, int disc);
    ~RescanSession();
    RescanSession(const RescanSession&) = delete;
    RescanSession& operator=(const RescanSession&) = delete;

    const ContainerResult& result() const;
    // First half: drop the old member, make sure the disc's key names it.
    void prepare();
    // Second half: add the working records file, write the container and
    // delete the working file. Runs prepare() first when it has not run.
    void finish();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace qb::storage
