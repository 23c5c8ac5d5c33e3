#pragma once

#include "scan/ByteSource.h"
#include "scan/Mp3FrameHeader.h"

#include <optional>

namespace qb::scan {

// Finds the first MPEG audio frame header of a file: RIFF and ID3v2 headers
// are skipped, and after a resynchronisation a header only counts when the
// frame it announces is followed by another header.
class Mp3FrameSearch final
{
public:
    static constexpr int MaxResync = 65536;
    // A file of random bytes would otherwise be read to its end; real files
    // give their first frame within a few kilobytes after the tags.
    static constexpr std::uint64_t MaxBytesExamined = 4u << 20;

    static std::optional<Mp3FrameHeader> find(const ByteSource& source);
};

} // namespace qb::scan
