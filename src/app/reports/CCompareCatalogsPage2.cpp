/*
 * Shows the two catalogs' title lists side by side, reads both files on the background runner
 * shortly after the page opens, and marks the rows each file has that the other lacks.
 * initializePage reloads the highlight colours, clears the lists and arms a delayed compareNow. A
 * generation counter lets a later open or a direct compareNow cancel an earlier armed start.
 * compareNow fills the shared CompareState with both title lists and their comparison, which page
 * 3 later reads to write the report. isComplete follows m_compared, so Next stays disabled until a
 * comparison has run.
 */
#include "app/reports/CCompareCatalogsPage2.h"

#include "app/BackgroundJob.h"
#include "app/reports/CompareState.h"
#include "app/reports/ReportQuestions.h"
#include "features/reports/CompareSource.h"
#include "settings/SettingsStore.h"
#include "toolkit/ColourButton.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace qb::app {
namespace {

// Delay, in milliseconds, from initializePage to the automatic compareNow.
constexpr int StartDelayMs = 100;

features::Rgb fromSettings(settings::Rgb c)
{
    return {c.red, c.green, c.blue};
}

QColor toQColor(features::Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

// One single-column list with flat rows (no root decoration), uniform row heights and its only
// column stretched to the full width.
QTreeWidget* titleList(const QString& header, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setHeaderLabels({header});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setStretchLastSection(true);
    return list;
}

} // namespace

CCompareCatalogsPage2::CCompareCatalogsPage2(ReportQuestions& questions, CompareState& state,
                                             std::filesystem::path settingsPath, QWidget* parent)
    : QWizardPage(parent), m_questions(questions), m_state(state), m_settingsPath(std::move(settingsPath)),
      m_first(titleList(tr("Catalog1"), this)), m_second(titleList(tr("Catalog2"), this)),
      m_swatch1(new toolkit::ColourButton(this)), m_swatch2(new toolkit::ColourButton(this))
{
    setTitle(tr("Step 2 of 3"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_first, 0, 0, 1, 2);
    grid->addWidget(m_second, 0, 2, 1, 2);
    grid->addWidget(m_swatch1, 1, 0);
    grid->addWidget(new QLabel(tr("- absent in Catalog2"), this), 1, 1);
    grid->addWidget(m_swatch2, 1, 2);
    grid->addWidget(new QLabel(tr("- absent in Catalog1"), this), 1, 3);
    for (toolkit::ColourButton* swatch : {m_swatch1, m_swatch2})
        swatch->setFixedSize(24, 16);
    connect(m_swatch1, &QPushButton::clicked, this, [this] { pickColour(1); });
    connect(m_swatch2, &QPushButton::clicked, this, [this] { pickColour(2); });
}

void CCompareCatalogsPage2::initializePage()
{
    // Colours are read from the settings file each time the page is entered, not only once in the
    // constructor.
    loadColours();
    m_first->clear();
    m_second->clear();
    // Clearing m_compared and emitting completeChanged disables Next again, for example when the
    // user goes Back to change a file and then returns.
    m_compared = false;
    emit completeChanged();
    // Each open takes a new generation. The timer runs compareNow only if no later open and no
    // compareNow has moved the counter, and no comparison has happened, so going Back and Next
    // quickly still compares once.
    const int generation = ++m_generation;
    QTimer::singleShot(StartDelayMs, this, [this, generation] {
        if (generation == m_generation && !m_compared)
            compareNow();
    });
}

void CCompareCatalogsPage2::loadColours()
{
    settings::SettingsStore store(m_settingsPath);
    for (const int which : {1, 2}) {
        auto stored = store.storedCompareColor(which);
        // A colour missing from the settings gets the default for that slot, and that default is
        // stored so later reads find it.
        if (!stored) {
            stored = settings::SettingsStore::defaultCompareColor(which);
            store.setCompareColor(which, *stored);
        }
        (which == 1 ? m_colour1 : m_colour2) = fromSettings(*stored);
    }
    m_swatch1->setColour(toQColor(m_colour1));
    m_swatch2->setColour(toQColor(m_colour2));
}

void CCompareCatalogsPage2::compareNow()
{
    // Moving the generation here cancels an automatic start that is still pending, so a direct
    // call is not followed by a second comparison.
    ++m_generation;
    features::OtherTitles first, second;
    const std::string firstPath = m_state.firstPath.toStdString();
    const std::string secondPath = m_state.secondPath.toStdString();
    // Both files are read inside one job, which writes into first and second through the
    // by-reference capture.
    const auto outcome = BackgroundJob(window(), tr("Compare ...")).run<bool>([&](model::Progress&) {
        first = features::readOtherTitles(firstPath);
        second = features::readOtherTitles(secondPath);
        return true;
    });
    // A failure only raises a warning. The code goes on to store whatever titles were read, and
    // the page still counts as compared.
    if (outcome.failed() || first.ioError || second.ioError)
        m_questions.warn(tr("I/O Error !"));
    m_state.firstTitles = std::move(first.titles);
    m_state.secondTitles = std::move(second.titles);
    // The comparison holds row indices into the two title vectors, and paintRows uses them to find
    // the rows to colour.
    m_state.comparison = features::compareTitles(m_state.firstTitles, m_state.secondTitles);
    showLists();
    m_compared = true;
    emit completeChanged();
    emit comparisonDone();
}

void CCompareCatalogsPage2::showLists()
{
    for (const int which : {1, 2}) {
        QTreeWidget* list = this->list(which);
        list->clear();
        QList<QTreeWidgetItem*> items;
        for (const auto& title : which == 1 ? m_state.firstTitles : m_state.secondTitles)
            items.append(new QTreeWidgetItem(QStringList{QString::fromStdString(title)}));
        list->addTopLevelItems(items);
        paintRows(which);
    }
}

// For list 1, absentFromSecond gives the rows missing from file 2, painted in highlight 1. An
// index of 3 paints the fourth row. An index past the end of the list yields a null item and is
// skipped.
void CCompareCatalogsPage2::paintRows(int which)
{
    QTreeWidget* list = this->list(which);
    const auto& absent =
        which == 1 ? m_state.comparison.absentFromSecond : m_state.comparison.absentFromFirst;
    const QColor background = toQColor(highlight(which));
    for (const std::size_t row : absent) {
        if (QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(row))) {
            item->setBackground(0, background);
            item->setForeground(0, QColor(Qt::white));
        }
    }
}

// Asks for a single colour, starting from the current highlight. A cancel leaves everything
// unchanged. A chosen colour is stored in the settings, shown on the swatch and applied by
// repainting only that list's absent rows.
void CCompareCatalogsPage2::pickColour(int which)
{
    ColourRequest request;
    request.start = highlight(which);
    request.background = request.start;
    request.singleColour = true;
    const auto chosen = m_questions.askColours(request);
    if (!chosen)
        return;
    (which == 1 ? m_colour1 : m_colour2) = chosen->background;
    const auto& c = chosen->background;
    settings::SettingsStore(m_settingsPath).setCompareColor(which, {c.red, c.green, c.blue});
    swatch(which)->setColour(toQColor(c));
    paintRows(which);
}

} // namespace qb::app
