/*
 * Tests the debtors command on catalogs whose only content is hand-made debtor records. The
 * command must print each debtor as one block and mark the overdue ones relative to the day given
 * with --today, or the local date when none is given. With --overdue it lists only the overdue
 * debtors and exits 1 when there are none. Bad files and bad dates give status 2.
 */
#include "TestSupport.h"
#include "storage/CatalogFile.h"

#include <gtest/gtest.h>

namespace {

using qb::test::quoted;
using qb::test::runCli;

// Every debtor gets the same phone number and an e-mail address built from its name. hasDate is
// stored as it is, and the date fields are not checked here.
qb::model::DebtorRecord debtor(const char* name, int hasDate, int year, int month, int day)
{
    qb::model::DebtorRecord d;
    d.name = name;
    d.phone = "555-0100";
    d.email = std::string(name) + "@example.org";
    d.hasReturnDate = hasDate;
    d.year = year;
    d.month = month;
    d.day = day;
    return d;
}

std::filesystem::path writeDebtors(const qb::test::TempDir& dir, std::vector<qb::model::DebtorRecord> debtors)
{
    // createDefault supplies the usual categories, so only the debtors differ between calls. Each
    // call overwrites lent.sav in dir.
    qb::model::Catalog catalog = qb::model::Catalog::createDefault();
    catalog.debtors = std::move(debtors);
    const auto path = dir / "lent.sav";
    qb::storage::CatalogFile::save(catalog, path);
    return path;
}

} // namespace

TEST(DebtorsCli, ListsEveryDebtorWithItemsAndInformation)
{
    qb::test::TempDir dir;
    auto ann = debtor("Ann", 1, 2024, 3, 9);
    ann.items = {{"Dune", "Books"}, {"Alien", "Films"}};
    // Each CRLF-ended line of the information text is printed as its own indented line, and the
    // trailing line end adds no empty line.
    ann.information = "Holiday 2023\r\nsecond line\r\n";
    // The third debtor's return date is day 31 of February. It is printed with "(not a valid
    // date)" and counted as not overdue.
    const auto sav = writeDebtors(dir, {ann, debtor("Bob", 0, 0, 0, 0), debtor("Cy", 1, 2023, 2, 31)});

    // --today fixes the current day, so the first debtor, whose return date is that same day,
    // counts as overdue.
    const auto run = runCli("debtors " + quoted(sav) + " --today 2024-03-09");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Ann\n"
                       "  phone:       555-0100\n"
                       "  e-mail:      Ann@example.org\n"
                       "  return date: 2024-03-09\n"
                       "  overdue:     yes\n"
                       "  lent items:\n"
                       "    Dune [Books]\n"
                       "    Alien [Films]\n"
                       "  information:\n"
                       "    Holiday 2023\n"
                       "    second line\n"
                       "\n"
                       "Bob\n"
                       "  phone:       555-0100\n"
                       "  e-mail:      Bob@example.org\n"
                       "  return date: -\n"
                       "  overdue:     no\n"
                       "  lent items:\n"
                       "  information:\n"
                       "\n"
                       "Cy\n"
                       "  phone:       555-0100\n"
                       "  e-mail:      Cy@example.org\n"
                       "  return date: 2023-02-31 (not a valid date)\n"
                       "  overdue:     no\n"
                       "  lent items:\n"
                       "  information:\n");
}

TEST(DebtorsCli, OverdueListsOnlyThoseWhoseDayHasComeAndSaysSoInItsStatus)
{
    qb::test::TempDir dir;
    // The first debtor is due one day after --today and the second on that day. The third has no
    // return date even though its date fields hold an old date.
    const auto sav = writeDebtors(
        dir, {debtor("Ann", 1, 2024, 3, 10), debtor("Bob", 1, 2024, 3, 9), debtor("Cy", 0, 2000, 1, 1)});
    const auto dueToday = runCli("debtors --overdue " + quoted(sav) + " --today 2024-03-09");
    EXPECT_EQ(dueToday.status, 0);
    EXPECT_EQ(dueToday.out.find("Ann"), std::string::npos);
    // rfind with position 0 checks that the output begins with the second debtor's block.
    EXPECT_EQ(dueToday.out.rfind("Bob\n", 0), 0u) << dueToday.out;
    EXPECT_EQ(dueToday.out.find("Cy"), std::string::npos);

    const auto none = runCli("debtors " + quoted(sav) + " --overdue --today 2024-03-08");
    // When nobody is overdue, the command gives status 1 and prints nothing.
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");

    // The local date when no day is given: these are long overdue.
    EXPECT_EQ(runCli("debtors --overdue " + quoted(sav)).status, 0);
    const auto nobody = writeDebtors(dir, {});
    EXPECT_EQ(runCli("debtors " + quoted(nobody)).status, 0);
    // With no debtors at all, the plain listing succeeds while --overdue gives status 1.
    EXPECT_EQ(runCli("debtors --overdue " + quoted(nobody)).status, 1);
}

TEST(DebtorsCli, BadFilesAndDatesFailWithStatusTwo)
{
    qb::test::TempDir dir;
    qb::test::writeFileText(dir / "junk.sav", "not a catalog at all");
    const auto junk = runCli("debtors " + quoted(dir / "junk.sav"));
    EXPECT_EQ(junk.status, 2);
    EXPECT_NE(junk.out.find("junk.sav"), std::string::npos);
    EXPECT_EQ(runCli("debtors " + quoted(dir / "missing.sav")).status, 2);
    const auto sav = writeDebtors(dir, {});
    // A --today date that cannot exist is refused with status 2, the same as a missing file or
    // missing arguments.
    EXPECT_EQ(runCli("debtors " + quoted(sav) + " --today 2024-02-30").status, 2);
    EXPECT_EQ(runCli("debtors").status, 2);
}
