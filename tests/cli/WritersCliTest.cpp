/*
 * Checks the command-line writers of a catalog, import-list, scan and compare --report, against
 * the catalog lock and against each other. The WritersCli fixture saves a default catalog, a
 * two-row CSV file and a one-file folder to scan. It also points the XDG config and data variables
 * into the temporary folder. atOnce runs two command lines in parallel through the shell and reads
 * back both exit statuses. books counts the rows of the Books list, so a lost import shows up as a
 * low count. A refused writer is expected to exit 2 and leave the target's bytes unchanged.
 */
#include "TestSupport.h"
#include "document/CatalogLock.h"
#include "model/Catalog.h"
#include "storage/CatalogFile.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using qb::test::CliRun;
using qb::test::quoted;
using qb::test::runCli;

// Catalogs written by the command line, and the things that write them.
class WritersCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto catalog = qb::model::Catalog::createDefault();
        qb::storage::CatalogFile::save(catalog, sav);
        qb::test::writeFileText(dir / "in.csv", "Title,Language,Genre,Comments\r\nDune,,,\r\nUbik,,,\r\n");
        fs::create_directories(dir / "disc");
        qb::test::writeFileText(dir / "disc" / "a.txt", "hello\n");
    }

    // Builds a shell command line; QB_CLI_PATH names the tool's executable.
    std::string cli(const std::string& args) const { return std::string(QB_CLI_PATH) + " " + args; }
    std::string importList() const
    {
        return cli("import-list " + quoted(sav) + " Books " + quoted(dir / "in.csv"));
    }
    // Scans the disc folder into the Music category.
    std::string scanDisc() const { return cli("scan " + quoted(sav) + " Music " + quoted(dir / "disc")); }

    // Runs two commands at the same time; their exit statuses.
    std::pair<int, int> atOnce(const std::string& first, const std::string& second) const
    {
        const auto s1 = dir / "s1";
        const auto s2 = dir / "s2";
        // Each command runs in a background subshell with its output discarded and writes its exit
        // status to its own file. wait returns once both have finished.
        const std::string script = "(" + first + " >/dev/null 2>&1; echo $? > " + quoted(s1) + ") & (" +
                                   second + " >/dev/null 2>&1; echo $? > " + quoted(s2) + ") & wait";
        EXPECT_EQ(std::system(script.c_str()), 0);
        const auto status = [](const fs::path& file) {
            const auto bytes = qb::test::readFileBytes(file);
            // Only the first byte is read, which is enough for the single-digit statuses 0 to 2.
            // An empty read gives -1, which no assertion accepts.
            return bytes.empty() ? -1 : bytes[0] - '0';
        };
        return {status(s1), status(s2)};
    }

    // Loads the catalog fresh from disk and returns the Books row count, or 0 when there is no
    // other-category or no such list.
    std::size_t books() const
    {
        const auto catalog = qb::storage::CatalogFile::load(sav);
        if (!catalog.hasOther())
            return 0;
        for (const auto& list : catalog.other().lists)
            if (list.name() == "Books")
                return list.rows().size();
        return 0;
    }

    // dir must be declared before the ScopedEnv members and sav, because their initializers use it
    // and members are initialized in declaration order.
    qb::test::TempDir dir;
    // Sets XDG_CONFIG_HOME and XDG_DATA_HOME to folders under dir, so commands started through the
    // shell inherit them.
    qb::test::ScopedEnv config{"XDG_CONFIG_HOME", (dir / "config").c_str()};
    qb::test::ScopedEnv data{"XDG_DATA_HOME", (dir / "data").c_str()};
    fs::path sav = dir / "c.sav";
};

TEST_F(WritersCli, ImportListIsRefusedWhileTheWindowHoldsTheCatalog)
{
    const auto before = qb::test::readFileBytes(sav);
    {
        // A CatalogLock held in this process acts as the open window. While it lives, the import
        // must be refused and the catalog bytes must stay the same.
        qb::document::CatalogLock window(sav);
        const CliRun refused = runCli("import-list " + quoted(sav) + " Books " + quoted(dir / "in.csv"));
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.out.find("is in use by another program"), std::string::npos) << refused.out;
        EXPECT_EQ(qb::test::readFileBytes(sav), before);
    }
    // Once the lock's scope ends, the same import succeeds and adds both CSV rows, and no lock
    // file or container is left behind.
    EXPECT_EQ(runCli("import-list " + quoted(sav) + " Books " + quoted(dir / "in.csv")).status, 0);
    EXPECT_EQ(books(), 2u);
    EXPECT_FALSE(fs::exists(dir / "c.sav.lock"));
    EXPECT_FALSE(fs::exists(dir / "c_ext.zip")); // an import leaves the container alone
}

// Without the lock both read the same catalog and the later write drops
// the earlier one's change, while both exit 0.
TEST_F(WritersCli, ConcurrentWritersLoseNoChange)
{
    int imports = 0;
    int scans = 0;
    for (int round = 0; round < 4; ++round) {
        // Each successful import adds two rows, so the final count must be exactly twice the
        // successes. A refusal with 2 is allowed; an import that exits 0 but whose rows are lost
        // is not.
        const auto [a, b] = atOnce(importList(), importList());
        for (const int status : {a, b}) {
            EXPECT_TRUE(status == 0 || status == 2) << status;
            imports += status == 0 ? 1 : 0;
        }
        const auto [c, d] = atOnce(scanDisc(), importList());
        EXPECT_TRUE(c == 0 || c == 2) << c;
        EXPECT_TRUE(d == 0 || d == 2) << d;
        scans += c == 0 ? 1 : 0;
        imports += d == 0 ? 1 : 0;
    }
    EXPECT_GE(imports, 4);
    EXPECT_EQ(books(), 2u * static_cast<std::size_t>(imports));
    // Collection 1 must hold exactly one disc per scan that exited 0.
    EXPECT_EQ(qb::storage::CatalogFile::load(sav).collection(1).discs.size(),
              static_cast<std::size_t>(scans));
}

TEST_F(WritersCli, CompareWritesNoReportOverACatalog)
{
    const auto other = dir / "other.sav";
    const auto third = dir / "third.sav";
    fs::copy_file(sav, other);
    fs::copy_file(sav, third);
    // Scanning creates sav's container c_ext.zip, so it exists as a report target to protect.
    ASSERT_EQ(runCli("scan " + quoted(sav) + " " + quoted(dir / "disc")).status, 0);
    // A link named like a text file still resolves to other.sav.
    fs::create_symlink(other, dir / "link.txt");
    const struct
    {
        fs::path report;
        const char* words;
    } cases[] = {
        {sav, "one of the compared catalogs"},
        {dir / "." / "other.sav", "one of the compared catalogs"},
        {dir / "link.txt", "one of the compared catalogs"},
        {dir / "c_ext.zip", "one of the compared catalogs"},
        {third, "is a catalog file"},
    };
    for (const auto& c : cases) {
        // Each refused run must leave the target's bytes as they were, including the catalog and
        // its container.
        const auto before = qb::test::readFileBytes(c.report);
        const CliRun run =
            runCli("compare " + quoted(sav) + " " + quoted(other) + " --report " + quoted(c.report));
        EXPECT_EQ(run.status, 2) << c.report;
        EXPECT_NE(run.out.find(c.words), std::string::npos) << run.out;
        EXPECT_EQ(qb::test::readFileBytes(c.report), before) << c.report;
    }
    qb::test::writeFileText(dir / "old.txt", "an earlier report\n");
    EXPECT_EQ(runCli("compare " + quoted(sav) + " " + quoted(other) + " --report " + quoted(dir / "old.txt"))
                  .status,
              0);
    // An ordinary existing text file is overwritten, so its 18-byte size changes.
    EXPECT_NE(qb::test::readFileBytes(dir / "old.txt").size(), 18u);
}

} // namespace
