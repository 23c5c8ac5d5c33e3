#include "TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using qb::test::quoted;
using qb::test::runCli;

const char* const Head = R"({"format": "quillerbrooke-catalog", "version": 1, "iconStream": "",
 "categories": [{"name": "Discs", "type": "discs", "discs": []},
  {"name": "Other", "type": "other", "lists": [{"name": "Books",)";
const char* const Columns = R"( "columns": [[0, 200, "Title"], [0, 120, "Author"], [0, 60, "Year"]])";

void writeRows(std::ostream& out, int count, int texts)
{
    out << R"( "rows": [)";
    for (int i = 0; i < count; ++i) {
        out << (i ? "," : "") << R"({"value": )" << (i % 3 == 0 ? 100 : 0) << R"(, "texts": [)";
        for (int t = 0; t < texts; ++t)
            out << (t ? "," : "") << "\"t" << t << " " << i << "\"";
        out << "]}\n";
    }
    out << "]";
}

// Builds NAME.sav from NAME.json with the address space limited to 256 MB;
// true when the build succeeded. Unused under the address sanitizer, which
// skips the memory tests.
[[maybe_unused]] bool buildInLittleMemory(const qb::test::TempDir& dir, const std::string& name)
{
    const std::string script = "ulimit -v 262144; " + std::string(QB_CLI_PATH) + " build " +
                               quoted(dir / (name + ".json")) + " " + quoted(dir / (name + ".sav")) + " > " +
                               quoted(dir / "out.txt") + " 2>&1";
    qb::test::writeFileText(dir / "limited.sh", script + "\n");
    return std::system(("sh " + quoted(dir / "limited.sh")).c_str()) == 0;
}

} // namespace

// The rows of a list are converted as they are read, not held as JSON first:
// 200,000 rows fit into an address space that the parsed document alone
// would overflow (it took about 2 KB per row).
TEST(BuildJson, ManyListRowsNeedLittleMoreMemoryThanTheCatalog)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address limits do not mix with the address sanitizer";
#else
    qb::test::TempDir dir;
    {
        std::ofstream out(dir / "rows.json");
        out << Head << Columns << ",\n";
        writeRows(out, 200000, 3);
        out << "}]}], \"debtors\": []}\n";
    }
    EXPECT_TRUE(buildInLittleMemory(dir, "rows"));
    const auto info = runCli("info " + quoted(dir / "rows.sav"));
    EXPECT_NE(info.out.find("Books: 200000 entries"), std::string::npos) << info.out;
#endif
}

// So are the nodes of a disc's tree: 500,000 nodes in the same space.
TEST(BuildJson, ABigTreeNeedsLittleMoreMemoryThanTheCatalog)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address limits do not mix with the address sanitizer";
#else
    qb::test::TempDir dir;
    {
        std::ofstream out(dir / "tree.json");
        out << R"({"format": "quillerbrooke-catalog", "version": 1, "iconStream": "",
 "categories": [{"name": "Discs", "type": "discs", "discs": [{"name": "Big", "tree": [[0, "CD_ROOT", 1, 1])";
        for (int folder = 0; folder < 500; ++folder) {
            out << ",[1, \"folder " << folder << "\", 1, 1]";
            for (int file = 0; file < 999; ++file)
                out << ",[2, \"file " << file << ".txt\", 3, 3]\n";
        }
        out << "]}]}], \"debtors\": []}\n";
    }
    EXPECT_TRUE(buildInLittleMemory(dir, "tree"));
    const auto info = runCli("info " + quoted(dir / "tree.sav"));
    EXPECT_NE(info.out.find("Big: 500001 items"), std::string::npos) << info.out;
#endif
}

// Rows may come before the columns they fill; texts beyond the columns are
// dropped and missing ones are empty, whichever comes first.
TEST(BuildJson, RowsBeforeOrAfterTheirColumns)
{
    qb::test::TempDir dir;
    for (const bool rowsFirst : {false, true}) {
        {
            std::ofstream out(dir / "list.json");
            out << Head;
            if (rowsFirst) {
                writeRows(out, 2, 4);
                out << "," << Columns;
            } else {
                out << Columns << ",";
                writeRows(out, 2, 2);
            }
            out << "}]}], \"debtors\": []}\n";
        }
        const auto build = runCli("build " + quoted(dir / "list.json") + " " + quoted(dir / "list.sav"));
        ASSERT_EQ(build.status, 0) << build.out;
        const auto dump = runCli("dump " + quoted(dir / "list.sav") + " 2>/dev/null");
        const auto rows = nlohmann::json::parse(dump.out)["categories"][1]["lists"][0]["rows"];
        const auto expected =
            rowsFirst ? nlohmann::json::parse(R"([{"value": 100, "texts": ["t0 0", "t1 0", "t2 0"]},
                                                                    {"value": 0, "texts": ["t0 1", "t1 1", "t2 1"]}])")
                      : nlohmann::json::parse(R"([{"value": 100, "texts": ["t0 0", "t1 0", ""]},
                                                                    {"value": 0, "texts": ["t0 1", "t1 1", ""]}])");
        EXPECT_EQ(rows, expected) << "rows first: " << rowsFirst;
    }
}
