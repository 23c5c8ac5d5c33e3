#pragma once

#include <cstdint>
#include <string>

namespace qb::model {

// Identifies a node of a disc tree: its number of ancestors and its index in
// pre-order over the whole tree. (-1, -1) stands for no node.
struct ItemKey
{
    std::int32_t depth = -1;
    std::int32_t position = -1;

    bool isValid() const { return depth >= 0 && position >= 0; }
    bool operator==(const ItemKey&) const = default;

    // The "[depth,position]\n" form that description records carry.
    std::string toRecordKey() const;
    // Parses the record key form; an invalid key when the text does not match.
    static ItemKey fromRecordKey(const std::string& text);
};

} // namespace qb::model
