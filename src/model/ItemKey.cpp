/*
 * Turns an item key into the "[depth,position]\n" text that description records carry and parses
 * it back, with std::to_string and std::from_chars.
 */
#include "model/ItemKey.h"

#include <charconv>

namespace qb::model {

std::string ItemKey::toRecordKey() const
{
    // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on a chain of + here.
    std::string key = "[";
    key += std::to_string(depth);
    key += ',';
    key += std::to_string(position);
    key += "]\n";
    return key;
}

ItemKey ItemKey::fromRecordKey(const std::string& text)
{
    ItemKey key;
    const char* p = text.data();
    const char* end = p + text.size();
    if (p == end || *p != '[')
        return {};
    ++p;
    auto [afterDepth, ec1] = std::from_chars(p, end, key.depth);
    if (ec1 != std::errc() || afterDepth == end || *afterDepth != ',')
        return {};
    auto [afterPos, ec2] = std::from_chars(afterDepth + 1, end, key.position);
    // Nothing after ']' is checked, so the trailing newline is optional; from_chars accepts a
    // leading minus, so "[-1,-1]" parses into the invalid key.
    if (ec2 != std::errc() || afterPos == end || *afterPos != ']')
        return {};
    return key;
}

} // namespace qb::model
