/*
 * Exercises the lending features on debtor records. It covers return-date text and overdue checks
 * against a fixed day, and the date stamps set when debtors are created or changed. It also covers
 * merging lent titles without regard to case, list edits that check their index, and the lent
 * marks that refreshLentMarks writes into entry-list rows from the debtors' items.
 * catalogWithLists builds a shared catalog of two five-column lists, and marks reads back every
 * row's value while checking its status text. The last test runs the same changes through a
 * CatalogDocument and records what its observer is told.
 */
#include "TestSupport.h"
#include "document/CatalogDocument.h"
#include "features/lending/DebtorClock.h"
#include "features/lending/DebtorDates.h"
#include "features/lending/DebtorDocument.h"
#include "features/lending/DebtorOperations.h"
#include "features/lending/LentMarks.h"
#include "model/Error.h"
#include "platform/ProgramFolders.h"

#include <gtest/gtest.h>

using namespace qb::features;
using qb::model::DebtorRecord;
using qb::model::LentItem;
using namespace std::chrono;

namespace {

// A fixed day keeps every date result independent of the system clock.
constexpr year_month_day Today = 2024y / March / 9d;

// Stores the raw year, month and day with hasReturnDate set and no check, so tests can build
// impossible or out-of-range dates.
DebtorRecord withReturnDate(int year, int month, int day)
{
    DebtorRecord d;
    d.name = "X";
    d.hasReturnDate = 1;
    d.year = year;
    d.month = month;
    d.day = day;
    return d;
}

} // namespace

TEST(DebtorDates, DateTextIsMonthDayTwoDigitYear)
{
    // Month comes first, then day, then the last two digits of the year, each padded to two
    // digits, so a year ending in 00 shows as "00".
    EXPECT_EQ(debtorDateText(Today), "03/09/24");
    EXPECT_EQ(debtorDateText(1999y / December / 31d), "12/31/99");
    EXPECT_EQ(debtorDateText(2000y / January / 1d), "01/01/00");
}

TEST(DebtorDates, OverdueWhenTheReturnDayHasCome)
{
    struct Case
    {
        DebtorRecord debtor;
        bool overdue;
    };
    // A past date with the flag cleared, so only hasReturnDate keeps it from being overdue.
    DebtorRecord none = withReturnDate(2024, 3, 1);
    none.hasReturnDate = 0;
    const Case cases[] = {
        {withReturnDate(2024, 3, 9), true},                  // today: its midnight has passed
        {withReturnDate(2024, 3, 8), true},                  // yesterday
        {withReturnDate(1999, 12, 31), true},                // long ago
        {withReturnDate(2024, 3, 10), false},                // tomorrow
        {withReturnDate(2025, 1, 1), false},  {none, false}, // no return date: never
        {withReturnDate(2024, 2, 31), false},                // impossible dates never remind
        {withReturnDate(2024, 13, 1), false}, {withReturnDate(0, 0, 0), false},
        {withReturnDate(-5, -1, 400), false}, {withReturnDate(2147483647, 1, 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isOverdue(c.debtor, Today), c.overdue) << storedReturnDateText(c.debtor);
}

TEST(DebtorDates, ImpossibleStoredDatesAreToldApartAndShownAsStored)
{
    EXPECT_EQ(returnDateState(withReturnDate(2024, 2, 29)), ReturnDate::Valid);
    EXPECT_EQ(returnDateState(withReturnDate(2023, 2, 29)), ReturnDate::Impossible);
    EXPECT_EQ(returnDateState(withReturnDate(2023, 2, 31)), ReturnDate::Impossible);
    EXPECT_EQ(returnDateState(withReturnDate(2023, 13, 1)), ReturnDate::Impossible);
    EXPECT_EQ(storedReturnDateText(withReturnDate(2023, 2, 31)), "2023-02-31");
    EXPECT_FALSE(returnDate(withReturnDate(2023, 2, 31)).has_value());

    // Index 0 is impossible and skipped, 1 falls on Today, 2 is still ahead and 3 is past, so
    // overdueDebtors returns indexes 1 and 3 in list order.
    std::vector<DebtorRecord> debtors = {withReturnDate(2023, 2, 31), withReturnDate(2024, 3, 9),
                                         withReturnDate(2024, 4, 1), withReturnDate(2020, 1, 1)};
    EXPECT_EQ(overdueDebtors(debtors, Today), (std::vector<std::size_t>{1, 3}));
}

TEST(DebtorDates, FixedClockGivesTheDayItWasSet)
{
    FixedDebtorClock clock(Today);
    EXPECT_EQ(clock.today(), Today);
    clock.set(2030y / May / 2d);
    EXPECT_EQ(debtorDateText(clock.today()), "05/02/30");
    // The system clock is only checked for giving a valid calendar day, since its value changes
    // from run to run.
    EXPECT_TRUE(DebtorClock::system().today().ok());
}

// A debtor made from the debtor list gets only an added date, while one made while lending gets
// the same day in both columns.
TEST(DebtorOperations, TheTwoWaysOfCreatingStampDifferentColumns)
{
    DebtorRecord fromList;
    fromList.name = "Ann";
    stampNewDebtor(fromList, DebtorOrigin::DebtorList, Today);
    EXPECT_EQ(fromList.addedDate, "03/09/24");
    EXPECT_EQ(fromList.changedDate, "");

    DebtorRecord lent = newDebtorForEntries({{"Dune", "Books"}}, Today);
    lent.name = "Bob";
    stampNewDebtor(lent, DebtorOrigin::Lending, Today);
    EXPECT_EQ(lent.addedDate, "03/09/24");
    EXPECT_EQ(lent.changedDate, "03/09/24");
}

TEST(DebtorOperations, ModifyingOnALaterDayKeepsTheAddedDate)
{
    DebtorRecord d;
    d.name = "Ann";
    stampNewDebtor(d, DebtorOrigin::DebtorList, Today);
    // Only changedDate moves to the later day; addedDate keeps the first stamp.
    stampModifiedDebtor(d, 2024y / April / 20d);
    EXPECT_EQ(d.addedDate, "03/09/24");
    EXPECT_EQ(d.changedDate, "04/20/24");
}

TEST(DebtorOperations, LendingEntriesPreparesAReturnDateOfToday)
{
    const DebtorRecord d = newDebtorForEntries({{"Dune", "Books"}, {"Alien", "Films"}}, Today);
    EXPECT_EQ(d.name, "");
    EXPECT_EQ(d.items, (std::vector<LentItem>{{"Dune", "Books"}, {"Alien", "Films"}}));
    EXPECT_EQ(d.hasReturnDate, 1);
    EXPECT_EQ(returnDate(d), Today);
}

TEST(DebtorOperations, ATitleAlreadyLentIsNotAddedTwice)
{
    DebtorRecord d;
    d.items = {{"Dune", "Books"}};
    // Titles are compared with case folded and the list name ignored. "DUNE" matches the lent
    // "Dune", and "alien" matches "Alien" added earlier in the same call, so the first spelling
    // and its list are kept.
    const DebtorRecord merged = debtorWithEntries(
        d, {{"DUNE", "Other list"}, {"Alien", "Films"}, {"alien", "Films"}, {"Émile", "B"}});
    EXPECT_EQ(merged.items, (std::vector<LentItem>{{"Dune", "Books"}, {"Alien", "Films"}, {"Émile", "B"}}));
    // Case folding reaches beyond ASCII.
    EXPECT_EQ(debtorWithEntries(merged, {{"ÉMILE", "C"}}).items.size(), 3u);
}

TEST(DebtorOperations, LendingADiscNamesItInTheInformationTextAndListsItOnce)
{
    const DebtorRecord fresh = newDebtorForDisc("Holiday 2023", Today);
    EXPECT_EQ(fresh.information, "Holiday 2023\r\n");
    EXPECT_TRUE(fresh.items.empty());
    EXPECT_EQ(returnDate(fresh), Today);
    EXPECT_EQ(newDebtorForDisc("Holiday 2023", Today, "Photos").items,
              (std::vector<LentItem>{{"Holiday 2023", "Photos"}}));

    DebtorRecord known;
    known.name = "Ann";
    known.information = "Owes me lunch";
    const DebtorRecord more = debtorWithDisc(known, "Games");
    // The existing text has no line end, so one is added before the disc name, which then gets its
    // own.
    EXPECT_EQ(more.information, "Owes me lunch\r\nGames\r\n");
    EXPECT_TRUE(more.items.empty());
    // The second call differs from the first only in case, so no second item is added.
    const DebtorRecord twice =
        debtorWithDisc(debtorWithDisc(known, "Games", "Software"), "GAMES", "software");
    EXPECT_EQ(twice.items, (std::vector<LentItem>{{"Games", "Software"}}));
}

TEST(DebtorOperations, ListChangesCheckThePosition)
{
    std::vector<DebtorRecord> debtors;
    DebtorRecord a;
    a.name = "A";
    DebtorRecord b;
    b.name = "B";
    EXPECT_EQ(addDebtor(debtors, a), 0u);
    EXPECT_EQ(addDebtor(debtors, b), 1u);
    DebtorRecord c;
    c.name = "C";
    replaceDebtor(debtors, 0, c);
    EXPECT_EQ(debtors[0].name, "C");
    // Index 2 of a two-item list must throw DebtorNotFound; the size check below shows that
    // neither failing call changed the list.
    try {
        removeDebtor(debtors, 2);
        FAIL() << "no error";
    } catch (const qb::Error& e) {
        EXPECT_EQ(e.code(), qb::ErrorCode::DebtorNotFound);
    }
    EXPECT_THROW(replaceDebtor(debtors, 5, a), qb::Error);
    EXPECT_EQ(debtors.size(), 2u);
    removeDebtor(debtors, 0);
    ASSERT_EQ(debtors.size(), 1u);
    EXPECT_EQ(debtorAt(debtors, 0).name, "B");
}

namespace {

// Builds an "Other" category where Books holds Dune, Emma and Solaris and Films holds dune and
// Alien. Each list has five columns, and marks reads the fifth, Status; only the title text is set
// on each row.
qb::model::Catalog catalogWithLists()
{
    qb::model::Catalog catalog;
    catalog.addOther("Other");
    for (const char* name : {"Books", "Films"}) {
        qb::model::EntryList list(name);
        for (const char* header : {"Title", "Language", "Genre", "Comments", "Status"})
            list.insertColumn(99, {0, 80, header, false});
        catalog.other().lists.push_back(list);
    }
    const auto add = [&](std::size_t list, const char* title) {
        catalog.other().lists[list].appendRow().texts[0] = title;
    };
    add(0, "Dune");
    add(0, "Emma");
    add(0, "Solaris");
    add(1, "dune"); // the same title in another list
    add(1, "Alien");
    return catalog;
}

// Collects the row values of all lists in order, Books' rows then Films', and checks that a row's
// status text is a single space exactly when its value is 100 and empty otherwise.
std::vector<int> marks(const qb::model::Catalog& catalog)
{
    std::vector<int> values;
    for (const auto& list : catalog.other().lists)
        for (const auto& row : list.rows()) {
            values.push_back(row.value);
            EXPECT_EQ(row.texts[4], row.value == 100 ? " " : "");
        }
    return values;
}

} // namespace

TEST(LentMarks, TitlesMatchAcrossListsAndDebtorsWithoutRegardToCase)
{
    auto catalog = catalogWithLists();
    DebtorRecord ann;
    ann.items = {{"DUNE", "Books"}};
    DebtorRecord bob;
    bob.items = {{"alien", "Films"}, {"Gone", "Books"}};
    catalog.debtors = {ann, bob};
    // Emma is marked by hand though no debtor holds it, to show that a refresh clears marks as
    // well as setting them.
    catalog.other().lists[0].rows()[1].value = 100; // a stale mark
    catalog.other().lists[0].rows()[1].texts[4] = " ";
    refreshLentMarks(catalog);
    // Ann's "DUNE" marks Dune in Books and also dune in Films, since the match ignores the list
    // name. Bob's "alien" marks Alien, and his "Gone" has no row and marks nothing.
    EXPECT_EQ(marks(catalog), (std::vector<int>{100, 0, 0, 100, 100}));
}

TEST(LentMarks, RemovingADebtorClearsOnlyTheMarksItAloneHeld)
{
    auto catalog = catalogWithLists();
    DebtorRecord ann;
    ann.items = {{"Dune", "Books"}, {"Emma", "Books"}};
    DebtorRecord bob;
    bob.items = {{"Emma", "Books"}, {"Alien", "Films"}};
    catalog.debtors = {ann, bob};
    refreshLentMarks(catalog);
    EXPECT_EQ(marks(catalog), (std::vector<int>{100, 100, 0, 100, 100}));

    removeDebtor(catalog.debtors, 1);
    refreshLentMarks(catalog);
    // Emma stays marked because Ann still holds it; only Alien, held by Bob alone, is cleared.
    EXPECT_EQ(marks(catalog), (std::vector<int>{100, 100, 0, 100, 0}));

    // A debtor without items marks nothing; a list being edited can be shown.
    DebtorRecord empty;
    empty.name = "Nobody";
    // The marks come from the given debtors rather than catalog.debtors, which still holds Ann, so
    // every mark is cleared.
    refreshLentMarks(catalog, {empty});
    EXPECT_EQ(marks(catalog), (std::vector<int>{0, 0, 0, 0, 0}));
}

// A lent disc marks its tab, not entries of the same title; an item whose
// list is an entry list stays an entry even when a disc category has its name.
TEST(LentMarks, DiscItemsMarkTheirDiscNotEntries)
{
    auto catalog = catalogWithLists();
    catalog.addDiscCollection("Software");
    catalog.addDiscCollection("Films");
    qb::model::Disc dune;
    dune.setName("Dune");
    catalog.collection(0).discs.push_back(dune);
    catalog.collection(1).discs.push_back(dune);
    DebtorRecord ann;
    ann.name = "Ann";
    ann.items = {{"DUNE", "software"}};
    DebtorRecord bob;
    bob.items = {{"Alien", "Films"}};
    catalog.debtors = {ann, bob};
    refreshLentMarks(catalog);
    // Ann's list name matches the disc category "Software" without regard to case, so she holds
    // disc Dune and marks no entry. Bob's "Films" names both an entry list and a disc category,
    // and the entry list wins, marking Alien.
    EXPECT_EQ(marks(catalog), (std::vector<int>{0, 0, 0, 0, 100}));
    // holdersOfDisc takes a disc category index and a disc index and returns debtor indexes; a
    // category index out of range gives an empty list.
    EXPECT_EQ(holdersOfDisc(catalog, 0, 0), std::vector<std::size_t>{0});
    EXPECT_TRUE(holdersOfDisc(catalog, 1, 0).empty());
    EXPECT_TRUE(holdersOfDisc(catalog, 5, 0).empty());
    EXPECT_EQ(collectionName(catalog, 1), "Films");
}

TEST(LentMarks, ShortListsAndCatalogsWithoutOtherAreSafe)
{
    qb::model::Catalog noOther;
    DebtorRecord ann;
    ann.items = {{"Dune", "Books"}};
    noOther.debtors = {ann};
    refreshLentMarks(noOther); // nothing to mark

    qb::model::Catalog catalog;
    catalog.addOther("Other");
    qb::model::EntryList narrow("Old");
    narrow.insertColumn(0, {0, 80, "Title", false});
    narrow.appendRow().texts[0] = "dune";
    narrow.appendRow().texts.clear(); // a row without texts at all
    catalog.other().lists.push_back(narrow);
    catalog.debtors = {ann};
    refreshLentMarks(catalog);
    // A one-column list still gets the value 100, but no status text is added to the row.
    EXPECT_EQ(catalog.other().lists[0].rows()[0].value, 100);
    EXPECT_EQ(catalog.other().lists[0].rows()[0].texts.size(), 1u);
    EXPECT_EQ(catalog.other().lists[0].rows()[1].value, 0);
}

TEST(DebtorOperations, LentItemsComeFromTheRowsTitlesAndTheListName)
{
    const auto catalog = catalogWithLists();
    // Rows are taken in the order given, row 7 lies past the end and is skipped, and each item
    // carries the list's name.
    EXPECT_EQ(lentItemsFromRows(catalog, 1, {1, 0, 7}),
              (std::vector<LentItem>{{"Alien", "Films"}, {"dune", "Films"}}));
    EXPECT_TRUE(lentItemsFromRows(catalog, 5, {0}).empty());
    EXPECT_TRUE(lentItemsFromRows(qb::model::Catalog{}, 0, {0}).empty());
}

namespace {

// Records every change the document reports except changes of its file state, so tests can count
// debtor and list reports exactly.
class Reports final : public qb::document::DocumentObserver
{
public:
    // The changed flag's report is the document's own business.
    void documentChanged(const qb::document::Change& change) override
    {
        if (change.kind != qb::document::ChangeKind::FileStateChanged)
            changes.push_back(change);
    }
    std::vector<qb::document::Change> changes;
};

} // namespace

TEST(DebtorDocument, ChangesAreReportedAndTheMarksFollow)
{
    qb::test::TempDir dir;
    qb::platform::ProgramFolders folders(dir / "program", dir / "runtime");
    folders.create();
    qb::document::CatalogDocument doc(folders, dir / "settings.ini");
    doc.newCatalog(catalogWithLists());
    Reports reports;
    doc.addObserver(&reports);

    DebtorRecord ann;
    ann.name = "Ann";
    ann.items = {{"dune", "Books"}};
    // Replacing the debtors reports DebtorsChanged with the given debtor index, then
    // EntryListsChanged because the lent marks were rewritten.
    replaceDebtors(doc, {ann}, 0);
    ASSERT_EQ(reports.changes.size(), 2u);
    EXPECT_EQ(reports.changes[0].kind, qb::document::ChangeKind::DebtorsChanged);
    EXPECT_EQ(reports.changes[0].debtor, 0u);
    EXPECT_EQ(reports.changes[1].kind, qb::document::ChangeKind::EntryListsChanged);
    EXPECT_TRUE(doc.changed());
    EXPECT_EQ(doc.catalog().debtors.size(), 1u);
    EXPECT_EQ(marks(doc.catalog()), (std::vector<int>{100, 0, 0, 100, 0}));

    // A list being edited shows its marks; the debtors stay.
    showLentMarks(doc, {});
    EXPECT_EQ(marks(doc.catalog()), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(doc.catalog().debtors.size(), 1u);
    EXPECT_EQ(reports.changes.back().kind, qb::document::ChangeKind::EntryListsChanged);

    // Without an "Other" category only the debtors are reported.
    qb::model::Catalog discsOnly;
    discsOnly.addDiscCollection("Software");
    // A catalog of discs only has no entry lists whose marks could change.
    doc.newCatalog(discsOnly);
    reports.changes.clear();
    replaceDebtors(doc, {ann});
    ASSERT_EQ(reports.changes.size(), 1u);
    EXPECT_EQ(reports.changes[0].kind, qb::document::ChangeKind::DebtorsChanged);
    // reports is declared after doc and so is destroyed before it, which is why it is detached
    // first.
    doc.removeObserver(&reports);
}
