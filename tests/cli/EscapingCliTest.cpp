/*
 * Builds a catalog in which a disc name, a file name, a list, an entry and a debtor record all
 * hold one text with terminal escape sequences, bell characters and a newline. It then checks that
 * six commands print that text only in escaped form. The catalog is first written by a real scan
 * and then extended through the library before the commands run.
 */
#include "TestSupport.h"
#include "features/lists/EntryListOperations.h"
#include "storage/CatalogFile.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using qb::test::quoted;
using qb::test::runCli;

// A text that would colour the terminal, ring its bell, set its title and
// forge a line of output.
const std::string Hostile = "Key\x1b[31m\a\x1b]0;title\a\nforged";
// This is the printed form every command must produce: ESC as \x1b, the bell as \x07 and the
// newline as backslash-n.
const std::string Escaped = "Key\\x1b[31m\\x07\\x1b]0;title\\x07\\nforged";

TEST(EscapingCli, EveryCommandEscapesControlCharacters)
{
    qb::test::TempDir dir;
    // The XDG variables point into the temporary folder, so the CLI runs read and write their
    // settings there.
    qb::test::ScopedEnv config{"XDG_CONFIG_HOME", (dir / "config").c_str()};
    qb::test::ScopedEnv data{"XDG_DATA_HOME", (dir / "data").c_str()};
    fs::create_directories(dir / "disc");
    // The file name itself carries the escapes and the newline, so the scanned tree holds the text
    // as well.
    qb::test::writeFileText(dir / "disc" / Hostile, "text\n");
    const auto sav = dir / "hostile.sav";
    ASSERT_EQ(
        runCli("scan " + quoted(sav) + " " + quoted(dir / "disc") + " --name " + quoted(fs::path(Hostile)))
            .status,
        0);

    auto catalog = qb::storage::CatalogFile::load(sav);
    const auto list = qb::features::addEntryList(catalog, Hostile, {}, 100);
    qb::features::appendEntry(catalog, list, {Hostile, "ENG", Hostile, Hostile}, {}, 100);
    qb::model::DebtorRecord debtor;
    debtor.name = Hostile;
    debtor.email = Hostile;
    // The carriage return puts a second control character ahead of the hostile text in the same
    // field.
    debtor.information = "first\r\n" + Hostile;
    debtor.items = {{Hostile, Hostile}};
    catalog.debtors = {debtor};
    qb::storage::CatalogFile::save(catalog, sav);
    // This is the unremarkable catalog that "compare" reads as its second file.
    auto plain = qb::model::Catalog::createDefault();
    qb::storage::CatalogFile::save(plain, dir / "plain.sav");

    const std::vector<std::string> commands = {"info",    "entries",  "search KEY --comments",
                                               "debtors", "tree 0 0", "compare " + quoted(dir / "plain.sav")};
    for (const std::string& command : commands) {
        // Splits each command so the catalog path goes right after the verb. For example, "tree 0
        // 0" becomes "tree" and " 0 0", and the rest keeps its leading space.
        const auto [verb, rest] = [&] {
            const auto space = command.find(' ');
            return space == std::string::npos ? std::pair(command, std::string())
                                              : std::pair(command.substr(0, space), command.substr(space));
        }();
        const auto run = runCli(verb + " " + quoted(sav) + rest);
        // Status 0 or 1 is accepted, so a command that reports its result through 1 still passes.
        EXPECT_LE(run.status, 1) << command << "\n" << run.out;
        EXPECT_NE(run.out.find(Escaped), std::string::npos) << command << "\n" << run.out;
        // No raw ESC or bell may reach the terminal in any command's output.
        EXPECT_EQ(run.out.find_first_of("\x1b\a"), std::string::npos) << command;
        // A raw newline before "forged" would let the text start a line of its own.
        EXPECT_EQ(run.out.find("\nforged"), std::string::npos) << command;
    }
}

} // namespace
