#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qb::scan {

// The fields of a 32-bit MPEG audio frame header (read big-endian).
struct Mp3FrameHeader
{
    std::uint32_t raw = 0;
    int lsf = 0; // 0 for MPEG-1, 1 for MPEG-2 and 2.5
    bool mpeg25 = false;
    int layer = 0;         // 1, 2 or 3
    int bitrateIndex = 0;  // 1 to 14 in an accepted header
    int samplingIndex = 0; // 0 to 2
    int padding = 0;
    int channelMode = 0; // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono

    enum class Check
    {
        Valid,
        Invalid,
        FreeFormat, // well-formed, but without a bit rate: not accepted
    };

    // Splits the candidate into fields; Valid only when every field has a
    // defined meaning. The fields are filled for FreeFormat too.
    static Check decode(std::uint32_t candidate, Mp3FrameHeader& header);

    int bitrateKbps() const;
    int frequencyHz() const;
    // The bytes of the frame after its 4-byte header.
    int frameSize() const;
    std::string_view modeText() const;
};

} // namespace qb::scan
