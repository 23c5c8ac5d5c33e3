#pragma once

#include "features/search/SearchPattern.h"
#include "model/ItemKey.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qb::features {

// The records of one disc's description member, read once and looked up by
// item key. Where a key occurs twice the first record wins, as a reader that
// starts at the front finds it. Damaged data ends the member. The texts are
// views into the member's bytes, which must outlive this object.
class SearchMp3Records final
{
public:
    struct Record
    {
        std::int32_t position = 0;
        std::int32_t depth = 0;
        bool hasLine = false;
        std::string_view firstLine;
    };

    explicit SearchMp3Records(std::span<const std::uint8_t> member);

    // The record of the key; null when there is none.
    const Record* find(model::ItemKey key) const;
    // Every key's record, ordered by position, then depth.
    const std::vector<Record>& records() const { return m_records; }

    // Whether any field of an MP3 line contains the folded key. Fields are
    // separated by "~"; empty ones are skipped and at most ten are read.
    static bool lineContains(std::string_view line, const std::string& foldedKey);
    // The same for any pattern: a field matches as a name would.
    static bool lineMatches(std::string_view line, const SearchPattern& pattern);

private:
    std::vector<Record> m_records;
};

} // namespace qb::features
