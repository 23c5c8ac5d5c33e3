#pragma once

#include "model/Catalog.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qb::features {

// One title that contains what the user typed: its list and row.
struct DuplicateHit
{
    std::size_t list = 0;
    std::size_t row = 0;

    bool operator==(const DuplicateHit&) const = default;
};

// Finds the titles of every entry list that contain a typed title, letter
// case ignored. The titles are folded once when the finder is made (the
// editor makes one per dialog), so each keystroke is one pass of a substring
// search over a single buffer.
class DuplicateFinder final
{
public:
    static constexpr std::size_t MinCharacters = 2;
    static constexpr std::size_t MaxTitleBytes = 511;

    explicit DuplicateFinder(const model::Catalog& catalog);

    // Whether a typed title is long enough to be looked for.
    static bool searchable(std::string_view typed);
    // Hits in list order, then row order; none for fewer than two characters.
    std::vector<DuplicateHit> find(std::string_view typed) const;

    std::size_t titleCount() const { return m_hits.size(); }

private:
    // The title that holds a byte offset, looking from title from on.
    std::size_t titleAt(std::size_t offset, std::size_t from) const;

    std::string m_folded;              // folded titles, each followed by '\0'
    std::vector<std::size_t> m_starts; // where each title begins in m_folded
    std::vector<DuplicateHit> m_hits;  // the list and row of each title
};

} // namespace qb::features
