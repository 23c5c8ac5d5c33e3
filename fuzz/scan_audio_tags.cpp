// Tags and stream properties read through TagLib over arbitrary bytes: the
// first byte picks the reader (ID3 version 2 of an MP3, FLAC, Ogg Vorbis,
// Opus, M4A); every line must keep its ten fields.
#include "scan/AudioTags.h"
#include "scan/ByteSource.h"
#include "scan/Mp3Record.h"

#include <cstddef>
#include <cstdint>

namespace {

void requireTenFields(const std::string& line)
{
    std::size_t fields = 0;
    for (const char c : line)
        fields += c == '~' ? 1 : 0;
    if (fields != 10)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using qb::scan::AudioFormat;
    if (size == 0)
        return 0;
    qb::scan::MemorySource source({data + 1, size - 1});
    const AudioFormat formats[] = {AudioFormat::Flac, AudioFormat::OggVorbis, AudioFormat::Opus,
                                   AudioFormat::M4a};
    const unsigned pick = data[0] % 5;
    if (pick == 4) {
        requireTenFields(qb::scan::Mp3Record::line("fuzz.mp3", &source));
        return 0;
    }
    const auto info = qb::scan::AudioTags::read(formats[pick], source);
    if (info.tag && (info.tag->artist.size() > qb::scan::AudioTags::MaxFieldBytes ||
                     info.tag->title.size() > qb::scan::AudioTags::MaxFieldBytes))
        __builtin_trap();
    requireTenFields(qb::scan::Mp3Record::line("fuzz.flac", ".flac", info));
    return 0;
}
