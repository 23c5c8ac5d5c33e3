/*
 * Builds one text line of ten fields for an audio file: file name, bit rate, frequency and channel
 * mode, then title, artist, album, year, comment and genre, each followed by Separator. For MP3
 * the technical fields come from the first frame header found. The tag fields come from an ID3
 * version 1 tag at the end, else from an ID3v2 tag, else a title is made from the file name. The
 * second line overload takes everything from an AudioInfo that has already been read. Every
 * missing value becomes a single space, so the line keeps its ten fields.
 */
#include "scan/Mp3Record.h"

#include "model/Text.h"
#include "scan/FileKind.h"
#include "scan/Mp3FrameSearch.h"
#include "scan/Mp3Genres.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace qb::scan {
namespace {

// A missing value is written as this one space, never as an empty field.
constexpr std::string_view Blank = " ";

// The ten fields in the order of the line.
struct Mp3Fields
{
    std::string fileName, bitrate, frequency, mode;
    std::string title, artist, album, year, comment, genre;
};

std::string_view trimRight(std::string_view s)
{
    const auto end = s.find_last_not_of(" \t\n\v\f\r");
    // Empty or all-white-space text gives an empty view, which valueOrBlank then turns into Blank.
    return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

std::string valueOrBlank(std::string_view s)
{
    return s.empty() ? std::string(Blank) : std::string(s);
}

// A tag field: the text up to its first zero byte, trailing white space
// removed; " " when empty or when the tag ended before it.
std::string tagText(std::span<const std::uint8_t> tag, std::size_t offset, std::size_t length)
{
    if (offset >= tag.size())
        return std::string(Blank);
    // The field is cut short when the tag that was read ends inside it.
    const auto field = tag.subspan(offset, std::min(length, tag.size() - offset));
    std::string_view text(reinterpret_cast<const char*>(field.data()), field.size());
    // The first zero byte ends the field even when text follows it, so "Abc\0xyz" gives "Abc".
    // Without a zero byte, npos keeps the whole field.
    text = text.substr(0, text.find('\0'));
    return valueOrBlank(trimRight(text));
}

// Fills the tag fields from an ID3 version 1 tag; false when there is none.
bool readTag(const ByteSource& source, Mp3Fields& f)
{
    const std::uint64_t size = source.size();
    // The file must be longer than the tag itself; a file exactly the tag's size is taken as
    // having no tag.
    if (size < Mp3Record::TagSize + 1)
        return false;
    std::array<std::uint8_t, Mp3Record::TagSize> buffer{};
    const std::size_t got = source.readAt(size - Mp3Record::TagSize, buffer);
    // A short read that still holds "TAG" is accepted, and any field past the bytes read becomes
    // blank through tagText.
    if (got < 3 || buffer[0] != 'T' || buffer[1] != 'A' || buffer[2] != 'G')
        return false;
    const std::span<const std::uint8_t> tag(buffer.data(), got);
    f.title = tagText(tag, 3, 30);
    f.artist = tagText(tag, 33, 30);
    f.album = tagText(tag, 63, 30);
    f.year = tagText(tag, 93, 4);
    f.comment = tagText(tag, 97, 30);
    // The genre byte is an index into the table; a value outside it gives an empty name and so a
    // blank field.
    f.genre = got > 127 ? valueOrBlank(genreName(buffer[127])) : std::string(Blank);
    return true;
}

void setTechnicalFields(const std::optional<Mp3FrameHeader>& header, Mp3Fields& f)
{
    if (header) {
        f.bitrate = std::to_string(header->bitrateKbps());
        f.frequency = std::to_string(header->frequencyHz());
        f.mode = std::string(header->modeText());
        return;
    }
    // Without a frame header the three values are unknown: they are shown
    // as blank fields, the line's own form for a missing value, so that the
    // line keeps its ten fields and no invented number looks like data.
    f.bitrate = f.frequency = f.mode = std::string(Blank);
}

std::string join(Mp3Fields& f)
{
    std::string line;
    for (std::string* field : {&f.fileName, &f.bitrate, &f.frequency, &f.mode, &f.title, &f.artist, &f.album,
                               &f.year, &f.comment, &f.genre}) {
        // A separator inside a value becomes "_" so that it cannot split a field. The last field
        // is also followed by a separator.
        std::replace(field->begin(), field->end(), Mp3Record::Separator, '_');
        line += *field;
        line += Mp3Record::Separator;
    }
    return line;
}

// Shortens to at most max bytes without splitting a UTF-8 character.
std::string_view cut(std::string_view s, std::size_t max)
{
    if (s.size() <= max)
        return s;
    std::string_view head = s.substr(0, max);
    if (model::text::isValidUtf8(s)) {
        // Backs off while the byte just after the cut is a UTF-8 continuation byte, so "aé" (61 C3
        // A9) cut to 2 gives "a". Text that is not valid UTF-8 is cut at exactly max bytes.
        while (!head.empty() && (static_cast<unsigned char>(s[head.size()]) & 0xC0) == 0x80)
            head.remove_suffix(1);
    }
    return head;
}

void setTagFields(const AudioTag& tag, Mp3Fields& f)
{
    f.title = valueOrBlank(tag.title);
    f.artist = valueOrBlank(tag.artist);
    f.album = valueOrBlank(tag.album);
    f.year = valueOrBlank(tag.year);
    f.comment = valueOrBlank(tag.comment);
    f.genre = valueOrBlank(tag.genre);
}

void setDefaultTagFields(std::string_view fileName, std::string_view ending, Mp3Fields& f)
{
    f.title = Mp3Record::titleFromName(fileName, ending);
    f.artist = f.album = f.year = f.comment = f.genre = std::string(Blank);
}

std::string numberOrBlank(int value)
{
    // Zero or negative means unknown and gives a blank.
    return value > 0 ? std::to_string(value) : std::string(Blank);
}

std::string modeOf(int channels)
{
    if (channels <= 0)
        return std::string(Blank);
    // Any channel count above one is shown as Stereo.
    return channels == 1 ? "Mono" : "Stereo";
}

} // namespace

std::string Mp3Record::titleFromName(std::string_view fileName, std::string_view ending)
{
    std::string_view stem = fileName;
    // Only the file name's suffix is lowered, so ending must be lower case: "Song.MP3" with ".mp3"
    // gives "Song".
    if (stem.size() >= ending.size() && asciiLower(stem.substr(stem.size() - ending.size())) == ending)
        stem.remove_suffix(ending.size());
    std::string title(cut(stem, TitleFromNameLength));
    // Underscores become spaces after the cut, so "My_Song.mp3" gives "My Song".
    std::replace(title.begin(), title.end(), '_', ' ');
    return valueOrBlank(title);
}

std::string Mp3Record::line(std::string_view fileName, const ByteSource* source)
{
    Mp3Fields f;
    f.fileName = valueOrBlank(fileName);
    // Without a source both reads are skipped: the technical fields are blank and the title comes
    // from the name.
    setTechnicalFields(source ? Mp3FrameSearch::find(*source) : std::nullopt, f);
    // An ID3 version 1 tag takes precedence over ID3v2; when one is found, readTag has already
    // filled the tag fields.
    if (source && readTag(*source, f))
        return join(f);
    if (const auto tag = source ? AudioTags::readId3v2(*source) : std::nullopt)
        setTagFields(*tag, f);
    else
        setDefaultTagFields(fileName, ".mp3", f);
    return join(f);
}

std::string Mp3Record::line(std::string_view fileName, std::string_view ending, const AudioInfo& info)
{
    Mp3Fields f;
    f.fileName = valueOrBlank(fileName);
    // Zero or negative values from the stream become blanks, like an unknown field.
    f.bitrate = numberOrBlank(info.stream.bitrateKbps);
    f.frequency = numberOrBlank(info.stream.frequencyHz);
    f.mode = modeOf(info.stream.channels);
    if (info.tag)
        setTagFields(*info.tag, f);
    else
        setDefaultTagFields(fileName, ending, f);
    return join(f);
}

} // namespace qb::scan
