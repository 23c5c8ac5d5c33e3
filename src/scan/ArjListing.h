#pragma once

#include "scan/ByteSource.h"

#include <string>
#include <vector>

namespace qb::scan {

// Lists the entries of an ARJ archive from its headers (nothing is
// unpacked). Each header is checked against its CRC before it is used; a
// damaged header ends the listing. Names are split at the last backslash
// only: a slash inside an ARJ name is part of the name.
class ArjListing final
{
public:
    static constexpr std::size_t MaxBasicHeader = 2600;
    // Self-extracting archives carry a program in front of the main header.
    static constexpr std::uint64_t MaxLeadingBytes = 512u * 1024u;

    // The failure line alone when there is no main header or no entry.
    static std::vector<std::string> list(const ByteSource& source);
};

} // namespace qb::scan
