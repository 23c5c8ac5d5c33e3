/*
 * Checks the binary archive encoding and the record codecs built on it, comparing ArchiveWriter
 * output with byte sequences built by the test's Bytes helper and reading them back through
 * ArchiveReader. Covers the width of text length prefixes and array counts, borrowed runs that are
 * referenced instead of copied, and lengths that claim more data than is left. It then checks file
 * objects, disc trees in pre-order, and entry lists, including damaged, truncated and very deep
 * input.
 */
#include "storage/RecordCodec.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace qb::storage;
using namespace qb::model;
using qb::test::Bytes;

namespace {

// Writes a text of `length` copies of 'x' and drops those characters from the end, leaving only
// the length prefix the writer put in front.
std::vector<std::uint8_t> prefixOf(std::size_t length)
{
    ArchiveWriter out;
    out.writeText(std::string(length, 'x'));
    const auto& d = out.data();
    return {d.begin(), d.end() - static_cast<std::ptrdiff_t>(length)};
}

} // namespace

TEST(ArchiveEncoding, TextLengthPrefixes)
{
    struct Case
    {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    };
    // Each case pairs a text length with its expected prefix, taken at the points where the prefix
    // grows from one byte to three and then to seven.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {65536, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(prefixOf(c.length), c.prefix) << c.length;
        ArchiveWriter out;
        out.writeText(std::string(c.length, 'y'));
        // Reading back must take exactly the bytes written, so atEnd also confirms that the prefix
        // was fully consumed.
        ArchiveReader in(out.data());
        EXPECT_EQ(in.readText().size(), c.length);
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(ArchiveEncoding, StringArrayCountWidens)
{
    ArchiveWriter out;
    // 65535 empty strings push the count past its short form; the first six bytes hold only the
    // widened count.
    out.writeStringArray(std::vector<std::string>(65535));
    EXPECT_EQ(std::vector<std::uint8_t>(out.data().begin(), out.data().begin() + 6),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    ArchiveReader in(out.data());
    EXPECT_EQ(in.readStringArray().size(), 65535u);
}

// Large runs are referred to, small ones copied; pieces() and take() give
// the stream in the order it was written either way.
TEST(ArchiveEncoding, BorrowedRunsKeepTheirPlaceInTheStream)
{
    const std::vector<std::uint8_t> big(100000, 0xAB);
    const std::vector<std::uint8_t> other(70000, 0xCD);
    const std::vector<std::uint8_t> small{1, 2, 3};
    ArchiveWriter out;
    out.writeBorrowed(big);
    out.writeU8(7);
    out.writeBorrowed(other);
    out.writeBorrowed(big);
    out.writeBorrowed(small);
    out.writeU8(9);

    std::vector<std::uint8_t> expected(big);
    expected.push_back(7);
    expected.insert(expected.end(), other.begin(), other.end());
    expected.insert(expected.end(), big.begin(), big.end());
    expected.insert(expected.end(), small.begin(), small.end());
    expected.push_back(9);
    EXPECT_EQ(out.size(), expected.size());
    const auto pieces = out.pieces();
    // The five pieces are big by reference, the copied 7, other, big again, and one copied run
    // holding small's three bytes followed by 9.
    EXPECT_EQ(pieces.size(), 5u);
    // The first piece points into big's own storage, which shows that the large run was not
    // copied.
    EXPECT_EQ(pieces[0].data(), big.data());
    std::vector<std::uint8_t> joined;
    for (const auto piece : pieces)
        joined.insert(joined.end(), piece.begin(), piece.end());
    EXPECT_EQ(joined, expected);
    EXPECT_EQ(out.take(), expected);
}

TEST(ArchiveEncoding, HostileLengthsFailWithoutAllocating)
{
    // A text announcing 4 GB and an array announcing 4 billion elements.
    const std::vector<std::vector<std::uint8_t>> inputs = {
        Bytes().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).raw("abc"),
        Bytes().u16(0xFFFF).u32(0xFFFFFFF0).u8(0),
    };
    ArchiveReader text(inputs[0]);
    EXPECT_THROW(text.readText(), EndOfDataError);
    ArchiveReader array(inputs[1]);
    // The array's count exceeds what the remaining bytes could possibly hold, so reading fails
    // instead of reserving room for the elements.
    EXPECT_THROW(array.readStringArray(), ReadError);
    // A short text one byte longer than what is left stays unread.
    const auto cut = Bytes().u8(5).raw("abcd").data();
    ArchiveReader shortText(cut);
    EXPECT_THROW(shortText.readTextView(), EndOfDataError);
    // A failed short text read leaves the position where it was, so the reader can be examined or
    // retried from the same place.
    EXPECT_EQ(shortText.position(), 0u);
}

TEST(RecordCodec, FileObjectBytes)
{
    // A file object is written as its two texts, a 32-bit number and a 16-bit line count followed
    // by each line as a text.
    CFileObject empty{"[1,2]\n", "a.txt", 0, {}};
    ArchiveWriter out;
    writeFileObject(out, empty);
    EXPECT_EQ(out.data(), Bytes().text("[1,2]\n").text("a.txt").u32(0).u16(0).data());

    CFileObject two{"[0,3]\n", "b.nfo", 2, {"line one", ""}};
    ArchiveWriter out2;
    writeFileObject(out2, two);
    EXPECT_EQ(out2.data(),
              Bytes().text("[0,3]\n").text("b.nfo").u32(2).u16(2).text("line one").text("").data());
    ArchiveReader in(out2.data());
    EXPECT_EQ(readFileObject(in), two);
}

TEST(RecordCodec, TreeEncodingInPreOrder)
{
    DiscTree tree;
    // Builds two top-level subtrees: R with the single child a, and S alone; finish is called
    // before the tree is encoded.
    const auto root = tree.append(DiscTree::None, "R", 1, 1);
    tree.append(root, "a", 3, 3);
    tree.append(DiscTree::None, "S", 1, 2);
    tree.finish();

    ArchiveWriter out;
    writeTree(out, tree);
    // Each node, in pre-order, is its name, the two numbers given to append and then its child
    // count: R has 1, while a and S have 0.
    const auto expected =
        Bytes().text("R").i32(1).i32(1).i32(1).text("a").i32(3).i32(3).i32(0).text("S").i32(1).i32(2).i32(0);
    EXPECT_EQ(out.data(), expected.data());

    // Reading stops after the declared subtrees: the trailing marker stays.
    auto withMore = Bytes().raw(out.data()).i32(-2222222);
    ArchiveReader in(withMore.data());
    DiscTree back;
    // The 2 tells the reader how many top-level subtrees to read.
    readTree(in, 2, back);
    EXPECT_EQ(back, tree);
    EXPECT_EQ(in.readI32(), -2222222);
}

TEST(RecordCodec, DamagedTreesFail)
{
    // Each input fails in a different way: a child count too large for the remaining bytes, a
    // negative child count, and data cut off in the middle of a child record.
    const std::vector<std::vector<std::uint8_t>> inputs = {
        Bytes().text("R").i32(1).i32(1).i32(2000000000).data(),         // children that cannot exist
        Bytes().text("R").i32(1).i32(1).i32(-1).data(),                 // negative child count
        Bytes().text("R").i32(1).i32(1).i32(1).text("a").i32(3).data(), // cut inside a record
    };
    for (const auto& bytes : inputs) {
        ArchiveReader in(bytes);
        DiscTree tree;
        EXPECT_THROW(readTree(in, 1, tree), ReadError);
    }
}

TEST(RecordCodec, DeepTreeReadsWithoutRecursion)
{
    Bytes chain;
    const int depth = 2048; // the deepest tree a file system allows
    for (int i = 0; i < depth; ++i)
        chain.text("d").i32(1).i32(1).i32(i + 1 < depth ? 1 : 0);
    ArchiveReader in(chain.data());
    DiscTree tree;
    readTree(in, 1, tree);
    EXPECT_EQ(tree.size(), depth);
    // The last node in the chain sits at depth 2047, one less than the number of levels.
    EXPECT_EQ(tree.node(depth - 1).depth, depth - 1);
}

TEST(RecordCodec, EntryListEncoding)
{
    EntryList none;
    ArchiveWriter out;
    writeEntryList(out, none);
    // An empty list is just the -1 marker that ends the columns, followed by a row count of zero.
    EXPECT_EQ(out.data(), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));

    EntryList list("L");
    list.insertColumn(0, {0, 100, "Title", false});
    list.insertColumn(1, {1, 50, "Year", false});
    list.appendRow().texts = {"Dune", "1965"};
    list.rows()[0].value = 100;
    ArchiveWriter out2;
    writeEntryList(out2, list);
    // Each column is written as two ints and its title, and the false flag does not appear; -1
    // closes the columns, then come the row count and each row's texts and value.
    const auto expected = Bytes()
                              .i32(0)
                              .i32(100)
                              .text("Title")
                              .i32(1)
                              .i32(50)
                              .text("Year")
                              .i32(-1)
                              .u32(1)
                              .text("Dune")
                              .text("1965")
                              .i32(100);
    EXPECT_EQ(out2.data(), expected.data());

    EntryList back("L");
    ArchiveReader in(out2.data());
    EXPECT_TRUE(readEntryList(in, back));
    EXPECT_EQ(back, list);
}

TEST(RecordCodec, TruncatedEntryListKeepsRowsRead)
{
    // Three rows are announced, but the third is cut inside its only text.
    const auto bytes =
        Bytes().i32(0).i32(100).text("Title").i32(-1).u32(3).text("one").i32(0).text("two").i32(100).text(
            "thr");
    EntryList list;
    ArchiveReader in(bytes.data());
    // The read reports failure but keeps the column and the two complete rows, "one" with 0 and
    // "two" with 100.
    EXPECT_FALSE(readEntryList(in, list));
    ASSERT_EQ(list.columns().size(), 1u);
    ASSERT_GE(list.rows().size(), 2u);
    EXPECT_EQ(list.rows()[1].texts[0], "two");
    EXPECT_EQ(list.rows()[1].value, 100);
}
