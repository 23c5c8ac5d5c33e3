/*
 * Drives the main window through a scripted session, then reads the saved catalog back with the
 * command line program and checks that it matches the window. Three scanned folders become discs
 * in two collections. One disc gets a disc comment, a file comment and a corrected MP3 title, then
 * discs are moved and deleted and the catalog is saved under a new name. Dialog answers are queued
 * on t.questions before the action that asks for them, so each push_back must come before its
 * trigger or emit. The "dump" JSON and the window's pages are rendered into the same line form
 * (dumpDisc and windowDisc) and compared disc by disc. The "container" listing is parsed into
 * sorted lines, and "details" is run with keys taken from the dump.
 */
#include "DiscFixtures.h"
#include "GuiTest.h"
#include "TestWindow.h"
#include "storage/Container.h"
#include "storage/StoredDetails.h"
#include "toolkit/COutlookBar.h"
#include "toolkit/StoredText.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"
#include "views/DiscTreeModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <map>

using namespace qb;
using app::Command;
using views::CDiscTabView;
using views::CDiscTreePage;

namespace {

// Result of one run of the command line program; finished is false when the process did not end
// within the wait, and exitCode and the outputs then hold whatever QProcess reports.
struct CliRun
{
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program at QB_CLI_PATH and blocks for up to 60000 ms. Both streams are read only
// after the process ends and are decoded as UTF-8, so names such as "Bücher" compare exactly.
CliRun runCli(const QStringList& arguments)
{
    QProcess cli;
    cli.start(QStringLiteral(QB_CLI_PATH), arguments);
    CliRun run;
    run.finished = cli.waitForFinished(60000);
    run.exitCode = cli.exitCode();
    run.out = QString::fromUtf8(cli.readAllStandardOutput());
    run.err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

// A folder to scan as a disc: the sample files, a text file holding the
// disc's name (which tells the discs' records apart) and extra descriptions,
// so that each disc has its own number of records.
QString makeDisc(guitest::TestWindow& t, const QString& name, int extraTexts)
{
    const QString folder = t.path(QStringLiteral("discs/") + name);
    guitest::makeSampleDisc(folder);
    // The name-specific text gives each disc records of its own, so swapped discs would show in
    // the comparisons.
    guitest::writeFile(folder + QStringLiteral("/docs/") + name + QStringLiteral(".txt"), name.toUtf8());
    // The test counts on each extra file adding one record: Alpha (2 extras) must have betaRecords
    // + 2 records and Gamma (4 extras) betaRecords + 4. The non-ASCII file names check that the
    // dump carries them intact.
    for (int i = 0; i < extraTexts; ++i)
        guitest::writeFile(folder + QStringLiteral("/extra/Gr\u00fc\u00dfe %1.txt").arg(i), "extra\n");
    return folder;
}

// The folder and the disc name are queued before the trigger because FolderAsDisc takes its
// answers from the queue.
void folderSelect(guitest::TestWindow& t, const QString& folder, const QString& name)
{
    t.questions.folders.push_back(folder);
    t.questions.names.push_back(name);
    t.window->action(Command::FolderAsDisc)->trigger();
}

// A new container object is built on each call, so each read sees the container's current state
// for the current document path.
storage::CompanionContainer containerOf(guitest::TestWindow& t)
{
    return storage::CompanionContainer(t.document().containerPath(), t.environment.folders.workingFolder());
}

// A missing member counts as 0 records, so the later check betaRecords > 0 also proves that the
// member exists.
std::size_t recordsOf(guitest::TestWindow& t, int collection, int disc)
{
    const auto member = containerOf(t).readDiscMember(collection, disc);
    return member.bytes ? storage::countRecords(*member.bytes).records : 0;
}

model::ItemKey keyOf(const CDiscTreePage* page, std::string_view name)
{
    return page->disc().tree.keyOf(guitest::findNode(page->disc().tree, name));
}

// Builds the item menu the page would show for that node and triggers every action whose text
// matches. The menu is deleted on return. If no text matches, nothing happens, so the QTRY checks
// that follow are what catch a renamed action.
void triggerItemMenu(CDiscTreePage* page, std::string_view name, const QString& text)
{
    std::unique_ptr<QMenu> menu(page->createItemMenu(guitest::findNode(page->disc().tree, name), nullptr));
    for (QAction* item : menu->actions())
        if (item->text() == text)
            item->trigger();
}

// Shared line form for a tree node on both sides; treeLine(1, "a.txt", 3, 3) gives "1|a.txt|3|3".
QString treeLine(int depth, const QString& name, int image, int selectedImage)
{
    return QStringLiteral("%1|%2|%3|%4").arg(depth).arg(name).arg(image).arg(selectedImage);
}

// The tree as the page's item model shows it, walked in pre-order.
void walkModel(const views::DiscTreeModel& model, const QModelIndex& parent, int depth, QStringList& lines)
{
    // Recursing right after each row yields pre-order, the same order as the dump's flat tree
    // array, so the lines pair up one to one.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const auto& node = model.tree().node(model.nodeOf(index));
        lines << treeLine(depth, index.data(Qt::DisplayRole).toString(), node.image, node.selectedImage);
        walkModel(model, index, depth + 1, lines);
    }
}

// One disc as a list of lines: name, comment, file comments (with the
// name of the item their key points at) and tree.
QStringList windowDisc(const CDiscTabView* view, int tab)
{
    const CDiscTreePage* page = view->page(tab);
    const model::Disc& disc = page->disc();
    QStringList lines{QStringLiteral("name: ") + view->tabCaption(tab),
                      QStringLiteral("comment: ") + toolkit::fromStoredLines(disc.comment)};
    for (const model::CFileComment& comment : disc.fileComments) {
        // The comment's stored key is looked up in the tree. A key that matches no node prints
        // "?", just as dumpDisc does for a position outside the array.
        const auto node = disc.tree.find({comment.depth, comment.position});
        const QString item =
            node == model::DiscTree::None ? QStringLiteral("?") : toolkit::fromStored(disc.tree.name(node));
        lines << QStringLiteral("file comment [%1,%2] %3: %4")
                     .arg(comment.depth)
                     .arg(comment.position)
                     .arg(item, toolkit::fromStoredLines(comment.text));
    }
    // The default QModelIndex is the model's root, so top-level nodes come out at depth 0,
    // matching the dump's depths.
    walkModel(*page->treeModel(), {}, 0, lines);
    return lines;
}

// A text of the dump: a string, or an object with the bytes and their text.
QString dumpText(const QJsonValue& value)
{
    // A value that is neither a string nor an object yields an empty string rather than an error.
    return value.isString() ? value.toString() : value.toObject().value(QStringLiteral("text")).toString();
}

QString dumpLines(const QJsonValue& value)
{
    // CRLF becomes LF so that multi-line comments from the file compare equal to the window's
    // text.
    return dumpText(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QStringList dumpDisc(const QJsonObject& disc)
{
    const QJsonArray tree = disc.value(QStringLiteral("tree")).toArray();
    QStringList lines{QStringLiteral("name: ") + dumpText(disc.value(QStringLiteral("name"))),
                      QStringLiteral("comment: ") + dumpLines(disc.value(QStringLiteral("comment")))};
    for (const QJsonValue& entry : disc.value(QStringLiteral("fileComments")).toArray()) {
        const QJsonArray comment = entry.toArray();
        // The key's position is used directly as an index into the dumped tree array, because
        // positions count every node in pre-order; for example, key [1,2] names tree[2].
        const int position = comment.at(1).toInt();
        const QString item = position >= 0 && position < tree.size()
                                 ? dumpText(tree.at(position).toArray().at(1))
                                 : QStringLiteral("?");
        lines << QStringLiteral("file comment [%1,%2] %3: %4")
                     .arg(comment.at(0).toInt())
                     .arg(position)
                     .arg(item, dumpLines(comment.at(2)));
    }
    for (const QJsonValue& entry : tree) {
        const QJsonArray node = entry.toArray();
        // Each dumped tree entry is an array of depth, name, image and selected image, in that
        // order.
        lines << treeLine(node.at(0).toInt(), dumpText(node.at(1)), node.at(2).toInt(), node.at(3).toInt());
    }
    return lines;
}

// The key "depth position" of the dumped tree's first node with that name.
QStringList dumpedKey(const QJsonObject& disc, const QString& name)
{
    // Returns depth, then the array index as the position. A name that is not found gives "-1"
    // "-1", and the details run then reports it along with the item name.
    const QJsonArray tree = disc.value(QStringLiteral("tree")).toArray();
    for (qsizetype i = 0; i < tree.size(); ++i)
        if (dumpText(tree.at(i).toArray().at(1)) == name)
            return {QString::number(tree.at(i).toArray().at(0).toInt()), QString::number(i)};
    return {QStringLiteral("-1"), QStringLiteral("-1")};
}

// Expected details text for a sample MP3 record. Only the file name and the title vary between
// records; the spacing around the colons is part of the expected output.
QString mp3Details(const QString& file, const QString& title)
{
    return QStringLiteral("File: %1\nViewer: MP3\nFilename :%1\nBitrate :128\nFreq :44100\n"
                          "Mode :Joint-stereo\nTitle :%2\nArtist :Band\nAlbum :Album\nYear :1999\n"
                          "Comment :Nice\nGenre :Rock\n")
        .arg(file, title);
}

// The container listing: the index as "section/key=value" and the members
// as "name: records", each sorted.
struct ContainerListing
{
    QStringList index;
    QStringList members;
};

// Works line by line as a small state machine. Lines before "Index (" are ignored. A section line
// "  [Category0]" sets the section to "Category0": mid(3) drops the two spaces and '[', and
// chopped(1) drops ']'. The indented lines after it become "Category0/Disk_Count=1". After
// "Members: ", "  0_0.obj: 900 bytes, 12 records" becomes "0_0.obj: 12". A member without records
// keeps only its trailing text, as in "data.ini: ".
ContainerListing parseContainer(const QString& out)
{
    ContainerListing listing;
    enum
    {
        Head,
        Index,
        Members
    } part = Head;
    QString section;
    static const QRegularExpression member(QStringLiteral("^  (\\S+): \\d+ bytes(?:, (\\d+) records)?(.*)$"));
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Index ("))) {
            part = Index;
        } else if (line.startsWith(QStringLiteral("Members: "))) {
            part = Members;
        } else if (part == Index && line.startsWith(QStringLiteral("  ["))) {
            section = line.mid(3).chopped(1);
        } else if (part == Index && line.startsWith(QStringLiteral("  "))) {
            listing.index << section + QLatin1Char('/') + line.mid(2);
        } else if (part == Members && !line.isEmpty()) {
            const auto match = member.match(line);
            // A line the pattern does not match is kept with an "unparsed: " prefix, so it shows
            // up in the comparison instead of vanishing.
            listing.members << (match.hasMatch() ? match.captured(1) + QStringLiteral(": ") +
                                                       match.captured(2) + match.captured(3)
                                                 : QStringLiteral("unparsed: ") + line);
        }
    }
    // Sorting makes the checks independent of the order in which the program prints entries.
    listing.index.sort();
    listing.members.sort();
    return listing;
}

} // namespace

// A catalog changed in the window reads back the same through the command
// line program: the catalog file through "dump", the companion container
// through "container" and "details".
class WindowToCliRoundTripTest : public QObject
{
    Q_OBJECT

private slots:
    void catalogChangedInTheWindowReadsBackTheSame()
    {
        guitest::TestWindow t;
        // Extra-file counts of 2, 0 and 4 give the three discs distinct record counts.
        const QString alphaFolder = makeDisc(t, QStringLiteral("Alpha"), 2);
        const QString betaFolder = makeDisc(t, QStringLiteral("Beta"), 0);
        const QString gammaFolder = makeDisc(t, QStringLiteral("Gamma"), 4);

        // Alpha and "Bücher" into the first collection, Gamma into the second.
        folderSelect(t, alphaFolder, QStringLiteral("Alpha"));
        folderSelect(t, betaFolder, QStringLiteral("B\u00fccher"));
        // Selecting category 1 first makes the next scanned folder, Gamma, land in the second
        // collection.
        t.window->onOutbarSelect(1, toolkit::COutlookBar::ControlId);
        QCOMPARE(t.window->selectedCategory(), 1);
        folderSelect(t, gammaFolder, QStringLiteral("Gamma"));
        CDiscTabView* first = t.window->discView(0);
        CDiscTabView* second = t.window->discView(1);
        QCOMPARE(first->tabCount(), 2);
        QCOMPARE(second->tabCount(), 1);
        // Record counts are read from the container now, before any edit, and are later expected
        // unchanged in the saved members.
        const std::size_t alphaRecords = recordsOf(t, 0, 0);
        const std::size_t betaRecords = recordsOf(t, 0, 1);
        QVERIFY(betaRecords > 0);
        QCOMPARE(alphaRecords, betaRecords + 2);
        QCOMPARE(recordsOf(t, 1, 0), betaRecords + 4);

        // Alpha: disc comment, file comment and a corrected MP3 title.
        CDiscTreePage* alpha = first->page(0);
        // A two-line, non-ASCII disc comment checks both line endings and encoding through the
        // save and the dump.
        const QString discComment = QStringLiteral("Erste Zeile\n\u00dcber zwei Zeilen");
        t.questions.comments.push_back(discComment);
        emit first->tabCommand(0, {views::TabCommand::Comments});
        QCOMPARE(toolkit::fromStoredLines(alpha->disc().comment), discComment);
        t.questions.comments.push_back(QStringLiteral("Gut erhalten"));
        triggerItemMenu(alpha, "readme.txt", QStringLiteral("Comment"));
        const model::ItemKey readme = keyOf(alpha, "readme.txt");
        // QTRY_COMPARE retries until its timeout, so the check also passes if the comment is
        // applied after the event loop runs.
        QTRY_COMPARE(alpha->fileComment(readme), QStringLiteral("Gut erhalten"));
        storage::Mp3Fields corrected =
            storage::splitMp3Line("one.mp3~128~44100~Joint-stereo~First~Band~Album~1999~Nice~Rock~");
        // The corrected title contains '~', the separator of the line form; the details run later
        // expects it back as "Fixed_Title".
        corrected[4] = "Fixed~Title";
        t.questions.mp3Corrections.push_back(corrected);
        triggerItemMenu(alpha, "one.mp3", QStringLiteral("Show detail"));
        QTRY_COMPARE(t.questions.shownMp3.size(), std::size_t{1});
        // The detail view was shown with the stored title "First", and the queued correction was
        // consumed.
        QCOMPARE(t.questions.shownMp3[0][4], std::string("First"));
        QVERIFY(t.questions.mp3Corrections.empty());

        // Alpha goes behind Gamma, then Gamma goes; "Bücher" gets a file
        // comment in its collection, where it is the only disc now.
        emit first->tabCommand(0, {views::TabCommand::MoveTo, 1});
        // Confirmation for the delete, queued before the command that asks for it.
        t.questions.confirmations.push_back(true);
        emit second->tabCommand(0, {views::TabCommand::Delete});
        QCOMPARE(first->tabCount(), 1);
        QCOMPARE(second->tabCount(), 1);
        QCOMPARE(first->tabCaption(0), QStringLiteral("B\u00fccher"));
        QCOMPARE(second->tabCaption(0), QStringLiteral("Alpha"));
        CDiscTreePage* beta = first->page(0);
        t.questions.comments.push_back(QStringLiteral("Drei Teile"));
        triggerItemMenu(beta, "pack.zip", QStringLiteral("Comment"));
        QTRY_COMPARE(beta->fileComment(keyOf(beta, "pack.zip")), QStringLiteral("Drei Teile"));

        const QString file = t.path(QStringLiteral("round trip.sav"));
        t.questions.fileNames.push_back(file);
        t.window->action(Command::SaveAs)->trigger();
        QVERIFY(t.document().hasFile());
        // Any question that the queued answers did not cover fails the test with its text.
        QVERIFY2(t.questions.unexpected.isEmpty(),
                 qPrintable(t.questions.unexpected.join(QLatin1Char('\n'))));
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("fail:")), QStringList());
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("warn:")), QStringList());

        // The catalog file: categories, discs, comments and trees.
        const CliRun dump = runCli({QStringLiteral("dump"), file});
        QVERIFY(dump.finished);
        QVERIFY2(dump.exitCode == 0, qPrintable(dump.err));
        QJsonParseError error;
        const QJsonObject root = QJsonDocument::fromJson(dump.out.toUtf8(), &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        const QJsonArray categories = root.value(QStringLiteral("categories")).toArray();
        // The dump must list exactly the categories the bar shows, and in the same order, since
        // they are matched by index.
        QCOMPARE(categories.size(), qsizetype{t.window->categoryBar()->count()});
        std::map<int, QJsonArray> dumpedDiscs;
        for (int i = 0; i < categories.size(); ++i) {
            const QJsonObject category = categories.at(i).toObject();
            QCOMPARE(dumpText(category.value(QStringLiteral("name"))), t.window->categoryBar()->item(i).name);
            // Only categories of type "discs" have a disc view; other types must have none.
            const bool discs = category.value(QStringLiteral("type")).toString() == QStringLiteral("discs");
            QCOMPARE(discs, t.window->discView(i) != nullptr);
            if (discs)
                dumpedDiscs[i] = category.value(QStringLiteral("discs")).toArray();
        }
        QCOMPARE(dumpedDiscs.size(), std::size_t{2});
        for (const auto& [collection, discs] : dumpedDiscs) {
            const CDiscTabView* view = t.window->discView(collection);
            QCOMPARE(discs.size(), qsizetype{view->tabCount()});
            for (int d = 0; d < discs.size(); ++d)
                QCOMPARE(dumpDisc(discs.at(d).toObject()), windowDisc(view, d));
        }
        // After the move and the delete, Alpha is the only disc of collection 1 and "Bücher" the
        // only disc of collection 0.
        const QStringList alphaLines = dumpDisc(dumpedDiscs[1].at(0).toObject());
        QCOMPARE(alphaLines.at(0), QStringLiteral("name: Alpha"));
        QCOMPARE(alphaLines.at(1), QStringLiteral("comment: ") + discComment);
        QCOMPARE(alphaLines.at(2), QStringLiteral("file comment [%1,%2] readme.txt: Gut erhalten")
                                       .arg(readme.depth)
                                       .arg(readme.position));
        // Alpha has exactly one file comment, so the fourth line is already the first tree line,
        // at depth 0.
        QVERIFY(alphaLines.at(3).startsWith(QLatin1String("0|")));
        QVERIFY(alphaLines.filter(QStringLiteral("|Gr\u00fc\u00dfe 1.txt|")).size() == 1);
        const QStringList betaLines = dumpDisc(dumpedDiscs[0].at(0).toObject());
        QCOMPARE(betaLines.mid(0, 3),
                 (QStringList{QStringLiteral("name: B\u00fccher"), QStringLiteral("comment: "),
                              QStringLiteral("file comment [%1,%2] pack.zip: Drei Teile")
                                  .arg(keyOf(beta, "pack.zip").depth)
                                  .arg(keyOf(beta, "pack.zip").position)}));
        QVERIFY(betaLines.filter(QStringLiteral("|one.mp3|")).size() == 1);

        // The container: one member per remaining disc, where it is now, and the
        // member that pairs it with its catalog.
        const CliRun container = runCli({QStringLiteral("container"), file});
        QVERIFY(container.finished);
        QVERIFY2(container.exitCode == 0, qPrintable(container.err));
        const ContainerListing listing = parseContainer(container.out);
        // The deleted disc leaves no slot, and Alpha, moved behind it, is stored as 1_0.obj in the
        // second category.
        QCOMPARE(listing.index, (QStringList{QStringLiteral("Category0/Disk_0=0_0.obj"),
                                             QStringLiteral("Category0/Disk_Count=1"),
                                             QStringLiteral("Category1/Disk_0=1_0.obj"),
                                             QStringLiteral("Category1/Disk_Count=1")}));
        // Beside them the facts of each remaining disc's tree; the deleted
        // disc's went with the save.
        const QRegularExpression factsMember(QStringLiteral("^quillerbrooke-facts-[0-9a-f]{16}\\.bin: $"));
        QStringList members = listing.members;
        QCOMPARE(members.filter(factsMember).size(), 2);
        members.removeIf([&](const QString& m) { return factsMember.match(m).hasMatch(); });
        // The member record counts equal those taken before the edits, so a corrected title
        // changes a record without adding one.
        QCOMPARE(members,
                 (QStringList{QStringLiteral("0_0.obj: %1").arg(betaRecords),
                              QStringLiteral("1_0.obj: %1").arg(alphaRecords), QStringLiteral("data.ini: "),
                              QStringLiteral("quillerbrooke-pair.ini: ")}));

        // Each disc's own records, by the keys the dump gives; only the
        // corrected MP3 record changed.
        const auto details = [&file](const QString& collection, const QStringList& key) {
            return runCli(QStringList{QStringLiteral("details"), file, collection, QStringLiteral("0")} +
                          key);
        };
        const QJsonObject alphaDump = dumpedDiscs[1].at(0).toObject();
        const QJsonObject betaDump = dumpedDiscs[0].at(0).toObject();
        // Both MP3s on Alpha are checked, so only the corrected one shows the new title while
        // "Bücher"'s copy of one.mp3 keeps "First".
        const struct
        {
            QString collection;
            QJsonObject disc;
            QString item;
            QString expected;
        } records[] = {
            {QStringLiteral("1"), alphaDump, QStringLiteral("one.mp3"),
             mp3Details(QStringLiteral("one.mp3"), QStringLiteral("Fixed_Title"))},
            {QStringLiteral("1"), alphaDump, QStringLiteral("two.mp3"),
             mp3Details(QStringLiteral("two.mp3"), QStringLiteral("Second"))},
            {QStringLiteral("0"), betaDump, QStringLiteral("one.mp3"),
             mp3Details(QStringLiteral("one.mp3"), QStringLiteral("First"))},
            {QStringLiteral("1"), alphaDump, QStringLiteral("Alpha.txt"),
             QStringLiteral("File: Alpha.txt\nViewer: text\nAlpha\n")},
            {QStringLiteral("0"), betaDump, QStringLiteral("Beta.txt"),
             QStringLiteral("File: Beta.txt\nViewer: text\nBeta\n")},
        };
        for (const auto& record : records) {
            const CliRun run = details(record.collection, dumpedKey(record.disc, record.item));
            QVERIFY(run.finished);
            // On failure, the item name and both outputs are printed, showing which record's key
            // went wrong.
            QVERIFY2(run.exitCode == 0, qPrintable(record.item + QLatin1Char(' ') + run.out + run.err));
            QCOMPARE(run.out, record.expected);
        }
    }
};

QB_GUI_TEST(WindowToCliRoundTripTest)
#include "WindowToCliRoundTripTest.moc"
