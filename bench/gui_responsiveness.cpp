// One frame of work for what the user does in big catalogs, on Qt's
// offscreen platform: switching discs, scrolling a tree by a page, expanding
// a folder of 1,000,000 files, and typing into the quick jump's filter, at
// 10,000,000 nodes in 200 discs and at 1,000 discs in one collection. Each
// figure is the processor time of one action with the drawing it causes
// (the view is grabbed after it), against one frame: 16 ms. Catalogs are
// loaded from a file as the window loads them, so trees are built lazily.
#include "SampleCatalog.h"
#include "platform/SystemMemory.h"
#include "storage/CatalogFile.h"
#include "views/CDiscChooserDlg.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"
#include "views/DiscTreeModel.h"
#include "views/DiscTreeView.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <memory>

namespace {

namespace fs = std::filesystem;
using qb::model::Catalog;
using qb::model::DiscTree;
using qb::views::CDiscTabView;

constexpr double FrameMs = 16.0;

// A catalog saved and loaded again, kept for the whole run.
const Catalog& loadedCatalog(const std::string& name, const std::function<Catalog()>& make)
{
    static std::map<std::string, std::unique_ptr<Catalog>> catalogs;
    auto& slot = catalogs[name];
    if (!slot) {
        const auto path = fs::temp_directory_path() / ("qb-bench-gui-" + name + ".sav");
        Catalog built = make();
        qb::storage::CatalogFile::save(built, path);
        slot = std::make_unique<Catalog>(qb::storage::CatalogFile::load(path));
        fs::remove(path);
    }
    return *slot;
}

const Catalog& tenMillionNodes()
{
    return loadedCatalog("10m", [] { return qb::test::makeLargeCatalog(200, 50000); });
}

const Catalog& thousandDiscs()
{
    return loadedCatalog("1000", [] { return qb::test::makeLargeCatalog(1000, 100); });
}

// One disc whose root folder holds 1,000,000 files.
const Catalog& millionFileFolder()
{
    return loadedCatalog("folder", [] {
        Catalog catalog;
        const std::size_t collection = catalog.addDiscCollection("Archive");
        qb::model::Disc disc;
        disc.setName("Flat");
        disc.tree.reserve(1000002, 1000002 * 20);
        const auto root = disc.tree.append(DiscTree::None, "FLAT", 1, 1);
        const auto folder = disc.tree.append(root, "all", 1, 1);
        for (int n = 0; n < 1000000; ++n)
            disc.tree.append(folder, "file_" + std::to_string(n) + ".dat", 3, 3);
        disc.tree.finish();
        catalog.collection(collection).discs.push_back(std::move(disc));
        return catalog;
    });
}

std::unique_ptr<CDiscTabView> shownView(const Catalog& catalog)
{
    auto view = std::make_unique<CDiscTabView>(catalog, 0);
    view->resize(1000, 700);
    view->show();
    QApplication::processEvents();
    (void)view->grab();
    return view;
}

// Draws what the action changed, as the next frame would.
void draw(QWidget* widget)
{
    QApplication::processEvents();
    benchmark::DoNotOptimize(widget->grab());
}

void frameCounter(benchmark::State& state)
{
    state.counters["frameMs"] = FrameMs;
}

const Catalog& byArg(benchmark::State& state)
{
    return state.range(0) == 0 ? tenMillionNodes() : thousandDiscs();
}

void BM_SwitchDisc(benchmark::State& state)
{
    const auto view = shownView(byArg(state));
    int tab = 0;
    for (auto _ : state) {
        // Every switch goes to a disc not shown before: its tree is new.
        tab = (tab + 7) % view->tabCount();
        view->selectDiscTab(tab);
        draw(view.get());
    }
    frameCounter(state);
}

void BM_ScrollPage(benchmark::State& state)
{
    const auto view = shownView(byArg(state));
    view->selectDiscTab(view->tabCount() - 1);
    auto* tree = view->currentPage()->tree();
    tree->expandAll();
    draw(view.get());
    QScrollBar* bar = tree->verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        draw(tree->viewport());
    }
    frameCounter(state);
}

void BM_ExpandMillionFiles(benchmark::State& state)
{
    const auto view = shownView(millionFileFolder());
    auto* tree = view->currentPage()->tree();
    const QModelIndex root = tree->model()->index(0, 0);
    const QModelIndex folder = tree->model()->index(0, 0, root);
    tree->expand(root);
    draw(view.get());
    for (auto _ : state) {
        tree->expand(folder);
        draw(tree->viewport());
        state.PauseTiming();
        tree->collapse(folder);
        draw(tree->viewport());
        state.ResumeTiming();
    }
    frameCounter(state);
}

void BM_QuickJumpFilter(benchmark::State& state)
{
    const auto view = shownView(byArg(state));
    auto* chooser = view->openQuickJump();
    draw(chooser);
    const QString keys[] = {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("123"), QString()};
    int k = 0;
    for (auto _ : state) {
        chooser->filter()->setText(keys[k++ % 4]);
        draw(chooser);
    }
    frameCounter(state);
}

void catalogs(benchmark::internal::Benchmark* b)
{
    // 0: 10,000,000 nodes in 200 discs; 1: 1,000 discs.
    b->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);
}

} // namespace

BENCHMARK(BM_SwitchDisc)->Apply(catalogs);
BENCHMARK(BM_ScrollPage)->Apply(catalogs);
BENCHMARK(BM_ExpandMillionFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QuickJumpFilter)->Apply(catalogs);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qb::platform::useSystemMemory();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
