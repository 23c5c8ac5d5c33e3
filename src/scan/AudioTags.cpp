/*
 * Reads tag texts and stream properties of FLAC, Ogg Vorbis, Opus and M4A files, and the ID3v2 tag
 * of MP3 files, by letting TagLib parse a ByteSource through a read-only stream adapter. Each
 * public call first installs a silent debug listener (once per process), then wraps the source and
 * opens the TagLib file type that matches the requested format. The result is converted into
 * AudioInfo, with each text field as UTF-8 that is trimmed and capped in length. Exceptions are
 * caught, so a caller gets an empty result rather than an error.
 */
#include "scan/AudioTags.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tiostream.h>
#include <taglib/vorbisfile.h>

namespace qb::scan {
namespace {

// TagLib reads through this: a read-only view of a byte source, so that
// files, image members and fuzz input are read alike.
class SourceStream final : public TagLib::IOStream
{
public:
    explicit SourceStream(const ByteSource& source) : m_source(source) {}

    TagLib::FileName name() const override { return ""; }

    TagLib::ByteVector readBlock(unsigned long length) override
    {
        const std::uint64_t size = m_source.size();
        // When an earlier seek moved the position past the end, left is 0 and the read yields an
        // empty block.
        const std::uint64_t left = m_position < size ? size - m_position : 0;
        // Never more than the source holds, whatever length a damaged header asks.
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(length, left));
        TagLib::ByteVector block(static_cast<unsigned int>(wanted), 0);
        // readAt may deliver fewer bytes than asked, for example on a read error, so the block is
        // shrunk to got and the position advances only by that amount.
        const std::size_t got =
            m_source.readAt(m_position, std::span(reinterpret_cast<std::uint8_t*>(block.data()), wanted));
        block.resize(static_cast<unsigned int>(got));
        m_position += got;
        return block;
    }

    // Writes, inserts and removals do nothing; readOnly reports true.
    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
    void removeBlock(unsigned long, unsigned long) override {}
    bool readOnly() const override { return true; }
    bool isOpen() const override { return true; }

    void seek(long offset, Position from) override
    {
        std::int64_t base = 0;
        if (from == Current)
            base = static_cast<std::int64_t>(m_position);
        else if (from == End)
            base = static_cast<std::int64_t>(m_source.size());
        const std::int64_t target = base + offset;
        // A negative target clamps to 0, and a target past the end is kept as it is. Example: with
        // size 100, seek(-10, End) gives 90, and seek(-200, Current) from 50 gives 0.
        m_position = target < 0 ? 0 : static_cast<std::uint64_t>(target);
    }

    long tell() const override { return clampToLong(m_position); }
    long length() override { return clampToLong(m_source.size()); }
    void truncate(long) override {}

private:
    // TagLib works with long offsets, so a size above the long maximum is reported as that
    // maximum.
    static long clampToLong(std::uint64_t value)
    {
        return static_cast<long>(std::min<std::uint64_t>(value, std::numeric_limits<long>::max()));
    }

    // Only a reference is held, so the source must outlive the stream and every TagLib file opened
    // on it.
    const ByteSource& m_source;
    std::uint64_t m_position = 0;
};

// TagLib reports damaged files on standard error; a scan says nothing.
class SilentListener final : public TagLib::DebugListener
{
public:
    void printMessage(const TagLib::String&) override {}
};

// The listener is static so the pointer handed to TagLib stays valid, and call_once installs it a
// single time even when several threads scan at once.
void silenceTagLib()
{
    static SilentListener listener;
    static std::once_flag once;
    std::call_once(once, [] { TagLib::setDebugListener(&listener); });
}

// Converts the value to UTF-8, cuts it at the first NUL, removes trailing white space, then caps
// it at MaxFieldBytes.
std::string fieldText(const TagLib::String& value)
{
    std::string text = value.to8Bit(true);
    text = text.substr(0, text.find('\0'));
    const auto end = text.find_last_not_of(" \t\n\v\f\r");
    text.resize(end == std::string::npos ? 0 : end + 1);
    if (text.size() > AudioTags::MaxFieldBytes) {
        std::size_t cut = AudioTags::MaxFieldBytes;
        // Moves back over UTF-8 continuation bytes (10xxxxxx) so that no character is split.
        // Example: a 3-byte character starting at byte 254 has a continuation byte at 255, so cut
        // becomes 254 and the whole character is dropped.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text.resize(cut);
    }
    return text;
}

std::optional<AudioTag> tagOf(const TagLib::Tag* tag)
{
    if (tag == nullptr || tag->isEmpty())
        return std::nullopt;
    AudioTag out;
    out.title = fieldText(tag->title());
    out.artist = fieldText(tag->artist());
    out.album = fieldText(tag->album());
    // TagLib gives 0 for a missing year, which becomes an empty string.
    out.year = tag->year() == 0 ? std::string() : std::to_string(tag->year());
    out.comment = fieldText(tag->comment());
    out.genre = fieldText(tag->genre());
    return out;
}

AudioInfo infoOf(const TagLib::File& file)
{
    AudioInfo info;
    if (!file.isValid())
        return info;
    info.tag = tagOf(file.tag());
    if (const auto* properties = file.audioProperties()) {
        // Negative values are clamped to 0, which keeps the rule that 0 means unknown.
        info.stream.bitrateKbps = std::max(properties->bitrate(), 0);
        info.stream.frequencyHz = std::max(properties->sampleRate(), 0);
        info.stream.channels = std::max(properties->channels(), 0);
    }
    return info;
}

AudioInfo readOgg(SourceStream& stream)
{
    // The second argument true asks TagLib to read the audio properties as well as the tag.
    TagLib::Ogg::Vorbis::File vorbis(&stream, true);
    if (vorbis.isValid())
        return infoOf(vorbis);
    // The Vorbis attempt moved the position, so the stream is rewound before the same bytes are
    // tried as Opus.
    stream.seek(0, TagLib::IOStream::Beginning);
    TagLib::Ogg::Opus::File opus(&stream, true);
    return infoOf(opus);
}

} // namespace

std::optional<AudioTag> AudioTags::readId3v2(const ByteSource& source)
{
    silenceTagLib();
    try {
        SourceStream stream(source);
        // Audio properties are not read here; only the tag is wanted.
        TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
        if (!file.isValid() || !file.hasID3v2Tag())
            return std::nullopt;
        // Passing false keeps TagLib from creating an empty tag.
        return tagOf(file.ID3v2Tag(false));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

AudioInfo AudioTags::read(AudioFormat format, const ByteSource& source)
{
    silenceTagLib();
    try {
        SourceStream stream(source);
        switch (format) {
        case AudioFormat::Flac: {
            TagLib::FLAC::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), true);
            return infoOf(file);
        }
        case AudioFormat::OggVorbis:
            return readOgg(stream);
        case AudioFormat::Opus: {
            TagLib::Ogg::Opus::File file(&stream, true);
            return infoOf(file);
        }
        case AudioFormat::M4a: {
            TagLib::MP4::File file(&stream, true);
            return infoOf(file);
        }
        }
    } catch (const std::exception&) {
        // TagLib itself does not throw; an allocation that fails does.
    }
    // Reached after a caught exception or a format value the switch does not handle; gives a
    // default AudioInfo with no tag and zeros.
    return {};
}

} // namespace qb::scan
