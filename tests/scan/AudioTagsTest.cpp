/*
 * Tests how the stream properties and tags of an audio file become one record line: the name,
 * three stream fields, then the tag fields, each ended by "~". MP3 fixtures go through
 * Mp3Record::line with a FileSource; the other kinds go through AudioTags::read for a stated
 * format. Damaged or foreign bytes must fall back to a default line. A hand-built ID3v2 tag checks
 * that long texts are cut at a UTF-8 character boundary.
 */
#include "scan/AudioTags.h"

#include "TestSupport.h"
#include "scan/ByteSource.h"
#include "scan/Mp3Record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using qb::scan::AudioFormat;
using qb::scan::AudioTags;
using qb::scan::FileSource;
using qb::scan::MemorySource;
using qb::scan::Mp3Record;

// These are the four leading tag fields that every tagged fixture is expected to carry, each
// already followed by "~".
const std::string Tags = "Звезда по имени Солнце~Кино~Последний герой~1989~";

// A fixture that fails to open records a test failure and yields an empty string, so the
// comparison also fails instead of dereferencing nothing.
std::string mp3Line(const std::string& name)
{
    const auto file = FileSource::open(qb::test::fixturePath("media/" + name));
    EXPECT_TRUE(file);
    return file ? Mp3Record::line(name, &*file) : std::string();
}

// Splits on "~" and keeps only text that is followed by one. A well-formed line of ten fields,
// ending in "~", therefore gives exactly ten items.
std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find('~', start)) != std::string::npos; start = end + 1)
        out.push_back(line.substr(start, end - start));
    return out;
}

TEST(AudioTagsTest, Id3v2FillsTheTagFieldsOfAnMp3WithoutVersionOneTag)
{
    EXPECT_EQ(mp3Line("id3v2-only.mp3"), "id3v2-only.mp3~32~22050~Mono~" + Tags + "id3v2 comment~Rock~");
}

TEST(AudioTagsTest, VersionOneTagWinsOverVersionTwo)
{
    // With both tags present, every tag field comes from version one, and none of the version two
    // texts appear.
    EXPECT_EQ(mp3Line("both-tags.mp3"),
              "both-tags.mp3~32~22050~Mono~Version one~Old Artist~Old Album~1999~v1~Jazz~");
}

TEST(AudioTagsTest, OtherKindsGiveTheSameLineFromTheirStreamAndTags)
{
    const struct
    {
        const char* name;
        const char* ending;
        AudioFormat format;
        const char* comment;
    } cases[] = {
        {"tagged.flac", ".flac", AudioFormat::Flac, "flac comment"},
        {"tagged.ogg", ".ogg", AudioFormat::OggVorbis, "ogg comment"},
        {"tagged.opus", ".opus", AudioFormat::Opus, "opus comment"},
        {"tagged.m4a", ".m4a", AudioFormat::M4a, "m4a comment"},
    };
    for (const auto& c : cases) {
        const auto file = FileSource::open(qb::test::fixturePath(std::string("media/") + c.name));
        ASSERT_TRUE(file) << c.name;
        const auto line = Mp3Record::line(c.name, c.ending, AudioTags::read(c.format, *file));
        const auto f = fields(line);
        ASSERT_EQ(f.size(), 10u) << line;
        EXPECT_EQ(f[0], c.name);
        EXPECT_GT(std::stoi(f[1]), 0) << line;
        // Opus is always decoded at 48 kHz, whatever the input was.
        EXPECT_EQ(f[2], c.format == AudioFormat::Opus ? "48000" : "22050") << line;
        // An MP4 sample entry carries the channel count 2 whatever the stream
        // holds, and TagLib reports that; the other kinds tell the truth.
        if (c.format != AudioFormat::M4a) {
            EXPECT_EQ(f[3], "Mono") << line;
        }
        // Finds the channel field with its "~", skips to the tilde that ends it and compares
        // everything after it. The tag part is therefore checked even where f[3] is not.
        EXPECT_EQ(line.substr(line.find('~', line.find(f[3] + "~")) + 1), Tags + c.comment + "~Rock~")
            << c.name;
    }
}

TEST(AudioTagsTest, FilesOfAnotherKindOrDamagedGiveTheDefaults)
{
    const auto flac = qb::test::readFileBytes(qb::test::fixturePath("media/tagged.flac"));
    // 40 bytes of a FLAC file stand for damaged input and 5000 bytes of noise for foreign input;
    // every format must give the same default line for both.
    const std::vector<std::uint8_t> cut(flac.begin(), flac.begin() + 40);
    const std::vector<std::uint8_t> noise(5000, 0x4F);
    for (const auto* bytes : {&cut, &noise}) {
        MemorySource source(*bytes);
        // In the default line the title comes from the name, with the ending dropped and "_"
        // turned into a space, and every other field is a single space.
        for (const auto format :
             {AudioFormat::Flac, AudioFormat::OggVorbis, AudioFormat::Opus, AudioFormat::M4a})
            EXPECT_EQ(Mp3Record::line("My_Song.flac", ".flac", AudioTags::read(format, source)),
                      "My_Song.flac~ ~ ~ ~My Song~ ~ ~ ~ ~ ~");
        // Neither input holds an ID3v2 tag, so readId3v2 must report none.
        EXPECT_FALSE(AudioTags::readId3v2(source));
    }
}

TEST(AudioTagsTest, LongTagTextsAreCutAtACharacterBoundary)
{
    // An ID3v2.3 tag with one TPE1 frame of 300 two-byte characters (UTF-8 "Ж").
    std::string artist;
    for (int i = 0; i < 300; ++i)
        artist += "Ж";
    // The ten header bytes are the frame id, four size bytes and two flag bytes. They are followed
    // by the encoding byte 3, which ID3v2 uses for UTF-8, and then the text.
    std::vector<std::uint8_t> frame = {'T', 'P', 'E', '1', 0, 0, 0, 0, 0, 0, 3};
    frame.insert(frame.end(), artist.begin(), artist.end());
    // The frame size leaves out the 10-byte header: 1 + 600 = 601, written big-endian.
    const auto frameSize = static_cast<std::uint32_t>(frame.size() - 10);
    frame[4] = static_cast<std::uint8_t>(frameSize >> 24);
    frame[5] = static_cast<std::uint8_t>(frameSize >> 16);
    frame[6] = static_cast<std::uint8_t>(frameSize >> 8);
    frame[7] = static_cast<std::uint8_t>(frameSize);
    std::vector<std::uint8_t> file = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0};
    const auto tagSize = static_cast<std::uint32_t>(frame.size());
    // The tag size is stored 7 bits per byte, high bits first: 611 becomes 0, 0, 4, 99, since 4 *
    // 128 + 99 = 611.
    for (int i = 0; i < 4; ++i)
        file[6 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((tagSize >> (7 * (3 - i))) & 0x7F);
    file.insert(file.end(), frame.begin(), frame.end());
    file.insert(file.end(), 1000, 0);
    MemorySource source(file);
    const auto tag = AudioTags::readId3v2(source);
    ASSERT_TRUE(tag);
    // 254 bytes are 127 whole two-byte characters, so the cut falls between characters.
    EXPECT_EQ(tag->artist, artist.substr(0, 254));
}

} // namespace
