#pragma once

#include "scan/AudioTags.h"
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
    // carries the defaults. The tag is the ID3 version 1 tag, or the ID3
    // version 2 tag when there is no version 1 tag.
    static std::string line(std::string_view fileName, const ByteSource* source);

    // The same line for an audio file of another kind read through TagLib:
    // bit rate, frequency and mode ("Mono" for one channel, "Stereo" for
    // more) from the stream, " " where unknown. ending is the file name's
    // ending left out of a title taken from the name.
    static std::string line(std::string_view fileName, std::string_view ending, const AudioInfo& info);

    // The title used when the file has no tag: the name without ending
    // (".mp3" unless told, compared without regard to case), at most 30
    // characters, with "_" shown as a space.
    static std::string titleFromName(std::string_view fileName, std::string_view ending = ".mp3");
};

} // namespace qb::scan
