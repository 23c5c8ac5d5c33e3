/*
 * Checks that the companion container beside a catalog keeps one index section per disc
 * collection, recording each collection's Disk_Count. sectionsOf reads that index through
 * CompanionContainer and turns each section into "name=count", and returns nothing when there is
 * no index. A new catalog uses a dummy container in the environment's folders. An opened catalog
 * gets a path named "<name>_ext.zip" beside its file, but that file is written only by a later
 * save.
 */
#include "GuiTest.h"
#include "SampleCatalog.h"
#include "TestWindow.h"
#include "app/FileCommands.h"
#include "app/categories/CategoryCommands.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"

#include <QFileInfo>
#include <QTest>

using namespace qb;

namespace {

std::vector<std::string> sectionsOf(const std::filesystem::path& container,
                                    const std::filesystem::path& working)
{
    // When readIndex yields no index, the result is empty, so a missing container compares unequal
    // to any expected list of sections.
    const auto index = storage::CompanionContainer(container, working).readIndex();
    std::vector<std::string> names;
    if (index)
        for (const auto& section : index->sections())
            names.push_back(section.name + "=" + index->value(section.name, "Disk_Count"));
    return names;
}

} // namespace

// The catalog's container keeps one index section per disc collection while
// the categories change, and is made where a catalog has none.
class ContainerFollowsTest : public QObject
{
    Q_OBJECT

private slots:
    void newCatalogGetsAFreshContainer()
    {
        guitest::TestWindow t;
        const auto dummy = t.environment.folders.dummyContainer();
        QCOMPARE(t.document().containerPath().string(), dummy.string());
        // The default catalog has two disc collections and an Other category, so only two sections
        // exist, each with a count of 0.
        QCOMPARE(sectionsOf(dummy, t.environment.folders.workingFolder()),
                 (std::vector<std::string>{"Category0=0", "Category1=0"}));
    }

    void categoriesKeepTheIndexInStep()
    {
        guitest::TestWindow t;
        const auto dummy = t.environment.folders.dummyContainer();
        const auto working = t.environment.folders.workingFolder();
        t.questions.newCategories.push_back(app::NewCategory{
            QStringLiteral("Games"), model::CategoryType::DiscCollection, model::Icon::blank()});
        t.window->categories().insert();
        QCOMPARE(sectionsOf(dummy, working),
                 (std::vector<std::string>{"Category0=0", "Category1=0", "Category2=0"}));

        t.questions.confirmations.push_back(true);
        // Removing category 0 renumbers the sections to Category0 and Category1 and leaves the
        // working folder empty, with no warning asked.
        t.window->categories().remove(0);
        QCOMPARE(sectionsOf(dummy, working), (std::vector<std::string>{"Category0=0", "Category1=0"}));
        QVERIFY(std::filesystem::is_empty(working));
        QVERIFY(t.questions.askedStartingWith(QStringLiteral("warn")).isEmpty());
    }

    void openedCatalogWithoutContainerGetsOneWithItsNextSave()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("lonely.sav"));
        model::Catalog written = guitest::catalogWithStoredIcons();
        // The catalog is written directly with CatalogFile::save, so no container exists beside
        // it.
        storage::CatalogFile::save(written, guitest::TestWindow::toPath(file));

        QVERIFY(t.window->files().open(file));
        const QString beside = t.path(QStringLiteral("lonely_ext.zip"));
        QCOMPARE(QString::fromStdString(t.document().containerPath().string()), beside);
        QVERIFY(!std::filesystem::exists(t.environment.folders.dummyContainer()));
        // Opening writes nothing beside the catalog.
        QVERIFY(!std::filesystem::exists(guitest::TestWindow::toPath(beside)));
        // The first save creates the container beside the file. Its first section counts 1, the
        // single disc of the sample catalog.
        QVERIFY(t.window->files().save());
        QCOMPARE(sectionsOf(guitest::TestWindow::toPath(beside), t.environment.folders.workingFolder()),
                 (std::vector<std::string>{"Category0=1", "Category1=0"}));
    }

    void firstSaveMovesTheNewContainerBesideTheFile()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("moved.sav"));
        // Saving with no file asks for a name, which comes from this queued entry. The dummy
        // container is removed and its index moves to "moved_ext.zip".
        t.questions.fileNames.push_back(file);
        QVERIFY(t.window->files().save());
        QVERIFY(!std::filesystem::exists(t.environment.folders.dummyContainer()));
        QCOMPARE(sectionsOf(guitest::TestWindow::toPath(t.path(QStringLiteral("moved_ext.zip"))),
                            t.environment.folders.workingFolder()),
                 (std::vector<std::string>{"Category0=0", "Category1=0"}));
    }
};

QB_GUI_TEST(ContainerFollowsTest)
#include "ContainerFollowsTest.moc"
