#pragma once

#include "scan/ByteSource.h"

#include <optional>
#include <string>

namespace qb::scan {

// The tag texts of an audio file as UTF-8, trailing white space removed;
// empty where the tag has no value.
struct AudioTag
{
    std::string title, artist, album, year, comment, genre;
};

// The stream properties of an audio file; 0 where unknown.
struct AudioStream
{
    int bitrateKbps = 0;
    int frequencyHz = 0;
    int channels = 0;
};

struct AudioInfo
{
    std::optional<AudioTag> tag; // nullopt when the file has no tag or an empty one
    AudioStream stream;
};

// The audio kinds read through TagLib, each by its own container format.
enum class AudioFormat
{
    Flac,
    OggVorbis, // an Ogg file holding Opus is read as Opus
    Opus,
    M4a,
};

// Reads files of any size and content without throwing; a file that is not
// of the format gives no tag and no properties.
class AudioTags final
{
public:
    // The ID3 version 2 tag of an MP3 file.
    static std::optional<AudioTag> readId3v2(const ByteSource& source);
    static AudioInfo read(AudioFormat format, const ByteSource& source);

    // Longest text kept of one tag field, in bytes.
    static constexpr std::size_t MaxFieldBytes = 255;
};

} // namespace qb::scan
