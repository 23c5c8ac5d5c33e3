#pragma once

#include "features/search/SearchHits.h"
#include "features/search/SearchRequest.h"
#include "model/Catalog.h"
#include "model/Progress.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qb::storage {
class CompanionContainer;
}

namespace qb::features {

// The bytes of the description member of disc (collection, disc); nullopt
// when there is none or it cannot be read.
using DiscMemberReader = std::function<std::optional<std::string>(int collection, int disc)>;

// Searches a catalog by key: the names of every file and folder of the
// discs (and, when asked, their file comments, the disc comments and the
// fields of their MP3 records) and the titles and genres (and comments) of
// the "Other" entries. Only reads: neither the catalog nor the container
// changes. Hits come in tree order per disc, one per matching text of an
// item (comment, MP3 record, name), the disc comment's hit after the
// disc's others; entries row by row (title, then genre), each list's
// comment hits after its rows.
class Search final
{
public:
    explicit Search(const model::Catalog& catalog, DiscMemberReader members = {});

    // Throws qb::Error (SearchKeyTooShort, SearchUnknownCategory). Reports
    // one step per disc and per entry list; a cancelled search returns what
    // it found so far with cancelled set.
    SearchResult run(const SearchRequest& request, model::Progress& progress) const;
    SearchResult run(const SearchRequest& request) const;
    // The same, handing the hits to batch after each disc and entry list
    // that had some (the result it returns holds none of them): a window
    // shows the first hits while the search goes on.
    using HitBatch = std::function<void(SearchResult& found)>;
    SearchResult run(const SearchRequest& request, model::Progress& progress, const HitBatch& batch) const;

    // Discs and entry lists the request goes through.
    std::int64_t unitCount(const SearchRequest& request) const;

    // Reads members from the container, opened once per reader; any failure
    // reads as no member. The reader keeps a copy of the container's paths.
    static DiscMemberReader membersOf(const storage::CompanionContainer& container);
    // The same for the container at containerPath, opened on first use.
    static DiscMemberReader membersAt(const std::filesystem::path& containerPath,
                                      const std::filesystem::path& workingFolder);

private:
    struct Scope
    {
        std::vector<int> collections;
        bool other = false;
    };
    Scope scopeOf(const SearchRequest& request) const;

    const model::Catalog& m_catalog;
    DiscMemberReader m_members;
};

} // namespace qb::features
