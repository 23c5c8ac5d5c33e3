#include "TestSupport.h"
#include "document/ContainerPairing.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using qb::test::TempDir;

// Runs the CLI with its own temporary and XDG folders; kills it after delay
// when one is given. Returns true when it ran to its end.
bool runScan(const TempDir& root, const fs::path& catalog, std::optional<std::chrono::microseconds> delay)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execl(QB_CLI_PATH, "quillerbrooke-cli", "scan", catalog.c_str(), (root / "disc").c_str(), nullptr);
        ::_exit(127);
    }
    if (delay) {
        std::this_thread::sleep_for(*delay);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::size_t discsIn(const fs::path& catalog)
{
    if (!fs::exists(catalog))
        return 0;
    qb::storage::LoadReport report;
    const auto loaded = qb::storage::CatalogFile::load(catalog, {}, &report);
    EXPECT_FALSE(report.incomplete);
    return loaded.collection(0).discs.size();
}

// The container a reader takes for the catalog holds as many discs as the
// catalog: never the disc of a scan whose catalog was not written.
void expectPaired(const fs::path& catalog, const fs::path& work, int round)
{
    if (!fs::exists(catalog))
        return;
    const auto loaded = qb::storage::CatalogFile::load(catalog);
    const auto path = qb::document::containerForReading(catalog, loaded, work);
    const auto check = qb::storage::checkPair(path, loaded);
    EXPECT_EQ(check.state, qb::storage::PairCheck::State::Matches) << "round " << round;
    const auto index = qb::storage::CompanionContainer(path, work).readIndex();
    ASSERT_TRUE(index.has_value()) << "round " << round;
    EXPECT_EQ(static_cast<std::size_t>(index->discCount(0)), loaded.collection(0).discs.size())
        << "round " << round;
}

} // namespace

// Kills scans at random moments: the catalog is always the old or the new
// one, the container a reader takes is the one saved with it, and once the
// next command has run nothing is left anywhere.
TEST(KillDuringSave, CatalogIsOldOrNewAndNothingPilesUp)
{
    TempDir root;
    for (const char* folder : {"tmp", "config", "data", "disc", "cat", "reader"})
        fs::create_directories(root / folder);
    for (int i = 0; i < 300; ++i)
        qb::test::writeFileText(root / "disc" / ("file" + std::to_string(i) + ".txt"),
                                std::string(2000, static_cast<char>('a' + i % 26)) + "\n");
    const auto catalog = root / "cat" / "c.sav";

    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(runScan(root, catalog, std::nullopt));
    const auto runTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    std::mt19937 random(20261212);
    std::uniform_int_distribution<long> moment(0, runTime.count() * 6 / 5);
    const std::set<std::string> expected = {"c.sav", "c_ext.zip"};
    // 20 rounds in CI; QB_KILL_ROUNDS asks for more.
    const char* wanted = std::getenv("QB_KILL_ROUNDS");
    const int rounds = wanted != nullptr && std::atoi(wanted) > 0 ? std::atoi(wanted) : 20;
    int killed = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::size_t before = discsIn(catalog);
        const bool finished = runScan(root, catalog, std::chrono::microseconds(moment(random)));
        killed += finished ? 0 : 1;
        const std::size_t after = discsIn(catalog);
        EXPECT_TRUE(after == before || after == before + 1)
            << "round " << round << ": " << before << " -> " << after;
        expectPaired(catalog, root / "reader", round);
        auto names = namesIn(root / "cat");
        // A killed writer's empty lock file, its replacement file when the
        // kill fell between linking it in and renaming it, and its staged
        // container stay until the next writer takes them over and removes
        // them (or puts the staged container in place).
        if (!finished)
            std::erase_if(names, [](const std::string& name) {
                return name == "c.sav.lock" || name == "c_ext.zip.new" ||
                       name.find(".qbtmp-") != std::string::npos;
            });
        EXPECT_EQ(names, expected) << "round " << round;
    }
    EXPECT_GT(killed, rounds / 4);
    std::printf("%d of %d rounds killed before the end\n", killed, rounds);

    // The next command clears what the killed ones left in the temporary folder.
    ASSERT_TRUE(runScan(root, catalog, std::nullopt));
    for (const auto& left : namesIn(root / "tmp"))
        ADD_FAILURE() << "left in the temporary folder: " << left;
    EXPECT_EQ(namesIn(root / "cat"), expected);
}
