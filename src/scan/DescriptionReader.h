#pragma once

#include "scan/ByteSource.h"

#include <string>
#include <vector>

namespace qb::scan {

// Turns the text of a description file (.txt, .nfo, .diz, .!!!, .lst, .me)
// into record lines: pieces of at most 255 characters, each ending in a line
// feed. The file is read as DOS text: CR LF reads as LF and a byte 0x1A ends
// the text. Bytes are kept as they are, without any code page conversion.
class DescriptionReader final
{
public:
    static constexpr std::size_t MaxPiece = 255;
    // A description of a disc is a few kilobytes; this only keeps a huge
    // file that happens to end in .txt from filling the memory.
    static constexpr std::uint64_t MaxTextBytes = 16u << 20;

    static std::vector<std::string> read(const ByteSource& source);
};

} // namespace qb::scan
