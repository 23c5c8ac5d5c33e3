/*
 * Tests the MP3 pieces one at a time. Mp3FrameHeader decodes a 32-bit frame header. Mp3FrameSearch
 * finds a frame header in a byte source, past ID3v2 and RIFF prefixes and stray bytes. Mp3Record
 * builds the tilde-separated catalog line from that header, the 128-byte ID3v1 block at the end
 * and the file name. Test files are assembled in memory from big-endian headers, zero-filled
 * frames and tag blocks, and are read through MemorySource. The last test runs only when lame,
 * id3v2 and mp3info are installed, and compares the line with what mp3info reports for really
 * encoded files.
 */
#include "ScanTestSupport.h"
#include "scan/ByteSource.h"
#include "scan/Mp3FrameHeader.h"
#include "scan/Mp3FrameSearch.h"
#include "scan/Mp3Genres.h"
#include "scan/Mp3Record.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

namespace {

using namespace qb::scan;
using Bytes = std::vector<std::uint8_t>;

// Appends most significant byte first, so 0xFFFB9064 becomes FF FB 90 64, the order headers have
// in a file.
void be32(Bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A frame: its header and frameSize() bytes of zeros.
Bytes frame(std::uint32_t header)
{
    Bytes out;
    be32(out, header);
    Mp3FrameHeader h;
    EXPECT_EQ(Mp3FrameHeader::decode(header, h), Mp3FrameHeader::Check::Valid);
    // frameSize() counts the bytes after the 4 header bytes already written, so the result is one
    // whole frame: 4 + 413 = 417 bytes for Mpeg1Layer3.
    out.resize(out.size() + static_cast<std::size_t>(h.frameSize()), 0);
    return out;
}

// Returns an empty optional when no header is found.
std::optional<Mp3FrameHeader> search(const Bytes& bytes)
{
    MemorySource source(bytes);
    return Mp3FrameSearch::find(source);
}

constexpr std::uint32_t Mpeg1Layer3 = 0xFFFB9064; // 128 kbit/s, 44100 Hz, joint stereo
constexpr std::uint32_t Mpeg2Layer3 = 0xFFF340C4; // 32 kbit/s, 22050 Hz, mono

TEST(Mp3FrameHeaderTest, DecodesTheFields)
{
    struct Case
    {
        std::uint32_t header;
        int bitrate, frequency;
        std::string mode;
        int frameSize;
    };
    // Sizes exclude the 4-byte header. For layer III, 144 × 128000 / 44100 = 417, minus 4 gives
    // 413, and 414 with the padding byte. For MPEG-2, 72 × 32000 / 22050 = 104, minus 4 gives 100.
    // For layer I, 4 × (12 × 288000 / 44100) = 312, minus 4 gives 308.
    const Case cases[] = {
        {0xFFFB9064, 128, 44100, "Joint-stereo", 413},
        {0xFFFB9264, 128, 44100, "Joint-stereo", 414}, // padding
        {0xFFFBE000, 320, 44100, "Stereo", 1040},
        {0xFFF340C4, 32, 22050, "Mono", 100},        // MPEG-2 layer III
        {0xFFE32880, 16, 8000, "Dual-channel", 140}, // MPEG 2.5 layer III
        {0xFFFD9400, 160, 48000, "Stereo", 476},     // MPEG-1 layer II
        {0xFFFF9000, 288, 44100, "Stereo", 308},     // MPEG-1 layer I
    };
    for (const Case& c : cases) {
        Mp3FrameHeader h;
        ASSERT_EQ(Mp3FrameHeader::decode(c.header, h), Mp3FrameHeader::Check::Valid) << std::hex << c.header;
        EXPECT_EQ(h.bitrateKbps(), c.bitrate) << std::hex << c.header;
        EXPECT_EQ(h.frequencyHz(), c.frequency) << std::hex << c.header;
        EXPECT_EQ(h.modeText(), c.mode) << std::hex << c.header;
        EXPECT_EQ(h.frameSize(), c.frameSize) << std::hex << c.header;
    }
}

TEST(Mp3FrameHeaderTest, RejectsInvalidHeaders)
{
    Mp3FrameHeader h;
    for (const std::uint32_t bad : {0xFFDB9064u, // sync incomplete
                                    0xFFF99064u, // layer bits 0
                                    0xFFFBF064u, // bit rate index 15
                                    0xFFFB9C64u, // sampling index 3
                                    0xFFFE9064u, // MPEG-1 layer I with checksum
                                    0x00000000u})
        EXPECT_EQ(Mp3FrameHeader::decode(bad, h), Mp3FrameHeader::Check::Invalid) << std::hex << bad;
    // A bit rate index of 0 is reported as FreeFormat, a result distinct from Invalid.
    EXPECT_EQ(Mp3FrameHeader::decode(0xFFFB0064u, h), Mp3FrameHeader::Check::FreeFormat);
}

TEST(Mp3FrameSearchTest, SkipsId3v2TagByItsSevenBitSize)
{
    // Size bytes 00 00 02 01 make 257: the frame follows 257 bytes after
    // the 10-byte tag header. The tag body holds another valid header that
    // must not be taken.
    Bytes file{'I', 'D', '3', 3, 0, 0, 0x00, 0x00, 0x02, 0x01};
    Bytes body(257, 0);
    be32(body, Mpeg2Layer3);
    body.resize(257);
    file.insert(file.end(), body.begin(), body.end());
    const Bytes f = frame(Mpeg1Layer3);
    file.insert(file.end(), f.begin(), f.end());
    const auto found = search(file);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->raw, Mpeg1Layer3);
}

TEST(Mp3FrameSearchTest, SkipsRiffHeader)
{
    Bytes file{'R', 'I', 'F', 'F'};
    file.resize(70, 0xFF); // 0xFF bytes would sync if they were searched
    // The frame starts at byte 70, right after the 0xFF filler.
    const Bytes f = frame(Mpeg2Layer3);
    file.insert(file.end(), f.begin(), f.end());
    const auto found = search(file);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->raw, Mpeg2Layer3);
}

TEST(Mp3FrameSearchTest, ResyncNeedsAFollowingHeader)
{
    // Junk, then a header whose frame is followed by junk, then a header
    // followed by a second frame: the second pair is taken.
    Bytes file(1000, 0x11);
    Bytes lone = frame(Mpeg2Layer3);
    file.insert(file.end(), lone.begin(), lone.end());
    file.insert(file.end(), 50, 0x22);
    for (int i = 0; i < 2; ++i) {
        const Bytes f = frame(Mpeg1Layer3);
        file.insert(file.end(), f.begin(), f.end());
    }
    const auto found = search(file);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->raw, Mpeg1Layer3);

    // A single header after junk and nothing behind it is not enough.
    Bytes single(1000, 0x11);
    single.insert(single.end(), lone.begin(), lone.end());
    // The lone header has only junk-free end of data behind it, so nothing confirms it and nothing
    // is found.
    EXPECT_FALSE(search(single));
}

TEST(Mp3FrameSearchTest, GivesUpAfter65536BytesWithoutHeader)
{
    // 70000 bytes of junk exceed the 65536-byte search limit. After 10000 bytes are erased, the
    // headers start at byte 60000, which is within reach.
    Bytes file(70000, 0x11);
    const Bytes f = frame(Mpeg1Layer3);
    for (int i = 0; i < 2; ++i)
        file.insert(file.end(), f.begin(), f.end());
    EXPECT_FALSE(search(file));
    file.erase(file.begin(), file.begin() + 10000);
    EXPECT_TRUE(search(file));
}

TEST(Mp3FrameSearchTest, ShortTruncatedAndRandomFilesEndQuietly)
{
    EXPECT_FALSE(search({}));
    EXPECT_FALSE(search({0xFF, 0xFB, 0x90}));
    // An ID3v2 size of 7F 7F 7F 7F is 2^28 − 1 = 268435455 bytes, far past the end of these ten
    // bytes; the search must stop without reading out of range.
    EXPECT_FALSE(search({'I', 'D', '3', 3, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F}));
    // The fixed seed 7 makes the 200 random files the same on every run.
    std::mt19937 random(7);
    for (int n = 0; n < 200; ++n) {
        Bytes junk(static_cast<std::size_t>(random() % 5000));
        for (auto& b : junk)
            b = static_cast<std::uint8_t>(random());
        (void)search(junk); // must return, found or not
    }
}

// Builds a 128-byte ID3v1 block: 3 bytes of "TAG", fields of 30 + 30 + 30 + 4 + 30 bytes, and 1
// genre byte.
Bytes tag(const std::string& title, const std::string& artist, const std::string& album,
          const std::string& year, const std::string& comment, std::uint8_t genre)
{
    Bytes t{'T', 'A', 'G'};
    for (const auto& [text, width] :
         {std::pair{title, 30}, {artist, 30}, {album, 30}, {year, 4}, {comment, 30}}) {
        Bytes field(static_cast<std::size_t>(width), 0);
        // Text longer than its field is cut to the field width; shorter text is padded with zero
        // bytes.
        std::copy_n(text.begin(), std::min<std::size_t>(text.size(), field.size()), field.begin());
        t.insert(t.end(), field.begin(), field.end());
    }
    t.push_back(genre);
    return t;
}

std::string lineOf(const std::string& name, const Bytes& bytes)
{
    MemorySource source(bytes);
    return Mp3Record::line(name, &source);
}

TEST(Mp3RecordTest, WithoutTagTitleComesFromTheName)
{
    // The line holds name, bit rate, frequency, mode, title, artist, album, year, comment and
    // genre, each followed by "~". With no tag, the title comes from the name with its underscore
    // turned into a space, and the other fields are a single space.
    EXPECT_EQ(lineOf("My_Song.mp3", frame(Mpeg1Layer3)),
              "My_Song.mp3~128~44100~Joint-stereo~My Song~ ~ ~ ~ ~ ~");
    EXPECT_EQ(Mp3Record::titleFromName("TRACK01.MP3"), "TRACK01");
    // Titles are cut to 30 bytes: "A very long file name of a son" is exactly 30. Only a ".mp3"
    // ending is removed, whatever its case.
    EXPECT_EQ(Mp3Record::titleFromName("A_very_long_file_name_of_a_song_title.mp3"),
              "A very long file name of a son");
    EXPECT_EQ(Mp3Record::titleFromName("song.mp3.bak"), "song.mp3.bak");
    // A UTF-8 name is not cut inside a character.
    EXPECT_EQ(Mp3Record::titleFromName(std::string(29, 'a') + "\xc3\xa9.mp3"), std::string(29, 'a'));
    // A file that cannot be opened keeps every default.
    EXPECT_EQ(Mp3Record::line("x~y.mp3", nullptr), "x_y.mp3~ ~ ~ ~x_y~ ~ ~ ~ ~ ~");
}

TEST(Mp3RecordTest, TagFieldsAreTrimmedAndNeverEmpty)
{
    Bytes file = frame(Mpeg1Layer3);
    // A "~" inside a field becomes "_" so it cannot split the line. An all-space artist and an
    // empty comment both end up as " ", trailing spaces are trimmed, and genre 17 reads as "Rock".
    const Bytes t = tag("A~B", "                              ", "Album  ", "1999", "", 17);
    file.insert(file.end(), t.begin(), t.end());
    EXPECT_EQ(lineOf("song.mp3", file), "song.mp3~128~44100~Joint-stereo~A_B~ ~Album~1999~ ~Rock~");

    // 200 zero bytes hold no frame header, and genre 255 is outside the table, so both come out
    // blank.
    Bytes noGenre(200, 0);
    const Bytes t2 = tag("Title", "Artist", "", "", "Comment", 255);
    noGenre.insert(noGenre.end(), t2.begin(), t2.end());
    // No frame header: the three technical fields are blank.
    EXPECT_EQ(lineOf("x.mp3", noGenre), "x.mp3~ ~ ~ ~Title~Artist~ ~ ~Comment~ ~");

    // 128 bytes are not enough: the tag needs at least one byte in front.
    const Bytes onlyTag = tag("Title", "", "", "", "", 1);
    EXPECT_EQ(lineOf("only_tag.mp3", onlyTag), "only_tag.mp3~ ~ ~ ~only tag~ ~ ~ ~ ~ ~");
}

TEST(Mp3RecordTest, GenreTable)
{
    EXPECT_EQ(genreName(0), "Blues");
    EXPECT_EQ(genreName(17), "Rock");
    EXPECT_EQ(genreName(78), "Rock & Roll");
    EXPECT_EQ(genreName(147), "Synthpop");
    // 148 is one past the last entry and gives an empty name.
    EXPECT_EQ(genreName(148), "");
}

// Files made by lame and tagged by id3v2 agree with what mp3info reads.
std::string capture(const std::string& command)
{
    // Collects everything the command prints on standard output; the result is empty if popen
    // fails.
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    ::pclose(pipe);
    return out;
}

std::vector<std::string> splitLine(const std::string& line, char separator)
{
    // Splits on the separator and drops newlines. There is always at least one part, and a
    // trailing separator gives an empty last part.
    std::vector<std::string> parts;
    std::string part;
    for (const char c : line) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else if (c != '\n') {
            part.push_back(c);
        }
    }
    parts.push_back(part);
    return parts;
}

std::string modeName(std::string text)
{
    // Lower-cases the text and turns '-' into ' ', so "Joint-stereo" matches the same mode written
    // in another case or with a space.
    for (char& c : text)
        c = c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST(Mp3RecordTest, AgreesWithMp3infoOnFilesMadeByLame)
{
    // std::system returns non-zero when any of the three command -v checks fails.
    if (std::system(
            "command -v lame >/dev/null && command -v id3v2 >/dev/null && command -v mp3info >/dev/null"))
        GTEST_SKIP() << "lame, id3v2 and mp3info are needed";
    qb::test::TempDir dir;
    // One second of a 440 Hz tone, 16-bit stereo.
    Bytes pcm;
    // 44100 samples × 2 channels × 2 bytes give 176400 bytes of raw PCM.
    for (int i = 0; i < 44100; ++i) {
        const auto v = static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / 44100));
        for (int channel = 0; channel < 2; ++channel)
            qb::scantest::le16(pcm, static_cast<std::uint16_t>(v));
    }
    qb::test::writeFileBytes(dir / "tone.raw", pcm);

    const char* variants[] = {"-b 128 -m j --resample 44.1", "-b 64 -m m --resample 22.05",
                              "-b 32 -m s --resample 11.025", "-b 192 -m d --resample 48"};
    int n = 0;
    for (const char* options : variants) {
        // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on a literal + string in Release.
        std::string name = "t";
        name += std::to_string(n++);
        name += ".mp3";
        const auto mp3 = dir / name;
        // lame reads the raw 16-bit 44.1 kHz input (-r) and encodes it with the bit rate, mode and
        // resampling of the current variant.
        const std::string make = "lame --quiet -r -s 44.1 --bitwidth 16 " + std::string(options) + " '" +
                                 (dir / "tone.raw").string() + "' '" + mp3.string() + "' 2>/dev/null";
        ASSERT_EQ(std::system(make.c_str()), 0) << make;
        // -1 writes an ID3v1 tag; genre 17 is "Rock" in the table tested above.
        const std::string tagIt =
            "id3v2 -1 -t 'Tone Title' -a 'The Artist' -A 'An Album' -y 2001 -c 'Note' -g 17 '" +
            mp3.string() + "' >/dev/null";
        ASSERT_EQ(std::system(tagIt.c_str()), 0);

        const auto expected =
            splitLine(capture("mp3info -p '%r~%Q~%o~%t~%a~%l~%y~%c~%g' '" + mp3.string() + "'"), '~');
        ASSERT_EQ(expected.size(), 9u);
        const auto source = FileSource::open(mp3);
        ASSERT_TRUE(source);
        const auto fields = splitLine(Mp3Record::line(mp3.filename().string(), &*source), '~');
        // 11 parts: the ten fields plus the empty part after the final "~".
        ASSERT_EQ(fields.size(), 11u);
        // fields[0] is the file name, which mp3info does not print, so every record index is one
        // higher than the mp3info index.
        EXPECT_EQ(fields[1], expected[0]) << options;
        EXPECT_EQ(fields[2], expected[1]) << options;
        EXPECT_EQ(modeName(fields[3]), modeName(expected[2])) << options;
        for (std::size_t i = 3; i < 9; ++i)
            EXPECT_EQ(fields[i + 1], expected[i]) << options << " field " << i;
    }
}

} // namespace
