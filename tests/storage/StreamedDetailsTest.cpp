#include "TestSupport.h"
#include "model/ItemKey.h"
#include "storage/ArchiveWriter.h"
#include "storage/Container.h"
#include "storage/RecordCodec.h"
#include "storage/StoredDetails.h"

#include <gtest/gtest.h>

using namespace qb::storage;
using qb::model::CFileObject;
using qb::model::ItemKey;

// Records are read from the member's working copy piece by piece: records
// that straddle the pieces, and one larger than a piece, are found whole.
TEST(StreamedDetails, RecordsAcrossReadPiecesAreFoundWhole)
{
    qb::test::TempDir dir;
    const auto working = dir / "work";
    std::filesystem::create_directories(working);
    ArchiveWriter out;
    const int small = 4000;
    for (int position = 0; position < small; ++position) {
        CFileObject record;
        record.key = ItemKey{1, position}.toRecordKey();
        // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on a literal + string in Release.
        record.fileName = "f";
        record.fileName += std::to_string(position);
        record.fileName += ".txt";
        record.lines = {std::string(700, static_cast<char>('a' + position % 26)) + "\n"};
        record.lineCount = 1;
        writeFileObject(out, record);
    }
    CFileObject big;
    big.key = ItemKey{0, small}.toRecordKey();
    big.fileName = "big.nfo";
    big.lines.assign(3000, std::string(1000, 'b') + "\n"); // 3 MB, more than a piece
    big.lineCount = 3000;
    writeFileObject(out, big);
    qb::test::writeFileBytes(working / "0_0.obj", out.take());

    CompanionContainer container(dir / "c_ext.zip", working);
    container.freshIndex({0});
    container.storeScannedDisc(0, 0);

    const auto last = findStoredDetails(container, 0, 0, ItemKey{1, small - 1});
    ASSERT_EQ(last.outcome, DetailsOutcome::Found);
    EXPECT_EQ(last.record.fileName, "f" + std::to_string(small - 1) + ".txt");
    const auto found = findStoredDetails(container, 0, 0, ItemKey{0, small});
    ASSERT_EQ(found.outcome, DetailsOutcome::Found);
    EXPECT_EQ(found.record.lines.size(), 3000u);
    EXPECT_EQ(findStoredDetails(container, 0, 0, ItemKey{5, 5}).outcome, DetailsOutcome::NoDescription);
    EXPECT_TRUE(std::filesystem::is_empty(working));
}
