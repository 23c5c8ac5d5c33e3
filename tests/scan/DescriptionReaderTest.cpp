#include "scan/DescriptionReader.h"

#include "scan/ByteSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using qb::scan::DescriptionReader;
using qb::scan::MemorySource;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

std::vector<std::string> readText(const std::string& text)
{
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    MemorySource source(bytes);
    return DescriptionReader::read(source);
}

TEST(DescriptionReaderTest, LinesEndInLineFeed)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::string s255(255, 'a');
    const Case cases[] = {
        {"Line one\r\nLine two", {"Line one\n", "Line two\n"}},
        {"one\ntwo\n", {"one\n", "two\n"}},
        {"", {}},
        {"\r\n\r\n", {"\n", "\n"}},
        {"lone\rCR\r\n", {"lone\rCR\n"}},
        // Exactly 255 characters and no line break: the piece gets its line
        // feed, and one more line holding only a line feed follows.
        {s255, {s255 + "\n", "\n"}},
        {s255 + "\n", {s255 + "\n", "\n"}},
        // 0x1A ends the text.
        {"before\x1a"
         "after\n",
         {"before\n"}},
        {"end\n\x1a", {"end\n", ""}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(readText(c.text), ElementsAreArray(c.lines)) << c.text.substr(0, 40);
}

TEST(DescriptionReaderTest, LongLinesAreCutInto255CharacterPieces)
{
    const std::string line(600, 'x');
    const auto lines = readText(line + "\r\n");
    EXPECT_THAT(lines, ElementsAre(std::string(255, 'x') + "\n", std::string(255, 'x') + "\n",
                                   std::string(90, 'x') + "\n"));
}

TEST(DescriptionReaderTest, ZeroByteEndsOnlyItsPiece)
{
    const std::string text = std::string("ab\0cd\nnext\n", 11);
    EXPECT_THAT(readText(text), ElementsAre("ab\n", "next\n"));
    // A piece that starts with a zero byte is empty and kept as it is.
    EXPECT_THAT(readText(std::string("\0zz\nlast", 8)), ElementsAre("", "last\n"));
}

TEST(DescriptionReaderTest, BytesAreKeptWithoutConversion)
{
    EXPECT_THAT(readText("caf\xe9 \xd0\x9f\n"), ElementsAre("caf\xe9 \xd0\x9f\n"));
}

} // namespace
