#pragma once

#include "scan/ByteSource.h"

#include <string>
#include <string_view>

namespace qb::scan {

// The one line of an MP3 record: file name, bit rate, frequency, mode,
// title, artist, album, year, comment and genre, each followed by "~".
// No field is empty (a missing value is " ") and none holds "~".
class Mp3Record final
{
public:
    static constexpr char Separator = '~';
    static constexpr std::size_t TagSize = 128;
    static constexpr std::size_t TitleFromNameLength = 30;

    // source is null when the file could not be opened; the line then
    // carries the defaults.
    static std::string line(std::string_view fileName, const ByteSource* source);

    // The title used when the file has no tag: the name without ".mp3",
    // at most 30 characters, with "_" shown as a space.
    static std::string titleFromName(std::string_view fileName);
};

} // namespace qb::scan
