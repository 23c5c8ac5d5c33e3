/*
 * Builds catalogs in memory for the tests. makeSampleCatalog starts from Catalog::createDefault
 * and fills in several sections: two discs in the first collection, one list in the Other category
 * and one debtor. makeLargeCatalog starts from an empty catalog, adds one collection and fills it
 * with generated disc trees. Every DiscTree is filled with append calls and closed with finish
 * before its disc is moved into a collection.
 */
#include "SampleCatalog.h"

#include <string>

namespace qb::test {

using namespace qb::model;

namespace {

// Gives five nodes: a root, a "docs" folder under it holding two files, and one file directly
// under the root. Folders are appended with 1, 1 and files with 3, 3, the same pairs that
// makeLargeCatalog uses.
void addTree(DiscTree& tree)
{
    const auto root = tree.append(DiscTree::None, "CD_ROOT", 1, 1);
    const auto docs = tree.append(root, "docs", 1, 1);
    tree.append(docs, "readme.txt", 3, 3);
    tree.append(docs, "setup.zip", 3, 3);
    tree.append(root, "song.mp3", 3, 3);
    tree.finish();
}

} // namespace

Catalog makeSampleCatalog()
{
    Catalog catalog = Catalog::createDefault();
    catalog.category(0).icon.rgb.fill(0x40);
    catalog.category(0).icon.transparent.fill(false);

    Disc first;
    first.setName("Disc one");
    addTree(first.tree);
    first.comment = "Bought in 2003";
    first.fileComments.push_back({2, 2, "the manual"});
    catalog.collection(0).discs.push_back(std::move(first));

    Disc second;
    second.setName("Disc \xC4 two"); // a legacy code page byte
    // Both roots have DiscTree::None as their parent, so this disc's tree has two top-level nodes
    // instead of one.
    second.tree.append(DiscTree::None, "ROOT", 1, 1);
    second.tree.append(DiscTree::None, "SECOND", 1, 1);
    second.tree.finish();
    catalog.collection(0).discs.push_back(std::move(second));

    EntryList books("Books");
    // The columns are inserted at indexes 0 to 4 in turn, and each row below gives five texts to
    // match them.
    books.insertColumn(0, {0, 120, "Title", false});
    books.insertColumn(1, {0, 80, "Language", false});
    books.insertColumn(2, {0, 0, "Genre", false});
    books.insertColumn(3, {0, 80, "Comments", false});
    books.insertColumn(4, {0, 40, "Status", false});
    auto& lent = books.appendRow();
    lent.texts = {"Dune", "English", "SF", "", " "};
    // Only this row is marked with EntryList::LentValue; the second row keeps the value that
    // appendRow gives it.
    lent.value = EntryList::LentValue;
    auto& kept = books.appendRow();
    kept.texts = {"Faust", "German", "Drama", "classic", ""};
    catalog.other().lists.push_back(std::move(books));

    DebtorRecord debtor;
    debtor.name = "Anna";
    debtor.phone = "555-1234";
    debtor.information = "neighbour";
    debtor.addedDate = "01.02.2024";
    debtor.changedDate = "03.04.2024";
    debtor.email = "anna@example.org";
    debtor.items.push_back({"Dune", "Books"});
    // hasReturnDate is an int flag; it is set to 1 together with the day, month and year fields.
    debtor.hasReturnDate = 1;
    debtor.day = 5;
    debtor.month = 6;
    debtor.year = 2024;
    catalog.debtors.push_back(std::move(debtor));
    return catalog;
}

// Worked example with nodesPerDisc = 101. Node 0 is the root, n = 1 and n = 51 create folders
// under the root, and the other 98 values of n add files to the latest folder. Each disc therefore
// holds exactly nodesPerDisc nodes.
Catalog makeLargeCatalog(int discs, int nodesPerDisc)
{
    Catalog catalog;
    const std::size_t collection = catalog.addDiscCollection("Archive");
    catalog.collection(collection).discs.reserve(static_cast<std::size_t>(discs));
    for (int d = 0; d < discs; ++d) {
        Disc disc;
        disc.setName("Backup " + std::to_string(d));
        // reserve is given the node count and sixteen times that count before any append.
        disc.tree.reserve(static_cast<std::size_t>(nodesPerDisc),
                          static_cast<std::size_t>(nodesPerDisc) * 16);
        const auto root = disc.tree.append(DiscTree::None, "DISC_" + std::to_string(d), 1, 1);
        // folder starts at root, but whenever nodesPerDisc is at least 2, n = 1 creates a folder
        // first, so no file is placed directly under the root.
        DiscTree::Index folder = root;
        for (int n = 1; n < nodesPerDisc; ++n) {
            if (n % 50 == 1)
                folder = disc.tree.append(root, "folder_" + std::to_string(n), 1, 1);
            else
                disc.tree.append(folder, "file_" + std::to_string(n) + ".dat", 3, 3);
        }
        disc.tree.finish();
        catalog.collection(collection).discs.push_back(std::move(disc));
    }
    return catalog;
}

} // namespace qb::test
