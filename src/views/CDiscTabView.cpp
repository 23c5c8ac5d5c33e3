/*
 * Keeps one tab per disc of one catalog collection, each tab holding a CDiscTreePage. A stacked
 * placeholder label is shown when there are no discs. reload builds every tab from the catalog,
 * and discChanged then adjusts the tabs for each kind of change. After any insert or removal,
 * renumberPages tells every page its place, because pages read their disc by collection and
 * position. Page signals are re-emitted later through postFor. Tab menu choices and quick jump
 * choices leave as signals or queued calls.
 */
#include "views/CDiscTabView.h"

#include "features/lending/LentMarks.h"
#include "toolkit/Artwork.h"
#include "toolkit/KeySwallower.h"
#include "toolkit/MenuText.h"
#include "toolkit/StoredText.h"
#include "toolkit/TabsOrPlaceholder.h"
#include "views/CDiscChooserDlg.h"
#include "views/CDiscTreePage.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qb::views {

CDiscTabView::CDiscTabView(const model::Catalog& catalog, std::size_t collection, QWidget* parent)
    : QWidget(parent), m_catalog(catalog), m_collection(collection), m_stack(new QStackedWidget),
      m_tabs(new QTabWidget)
{
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setIconSize(QSize(16, 16));
    // Right clicks on the tab bar call showTabMenu with a point in tab bar coordinates.
    m_tabs->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tabs->tabBar(), &QWidget::customContextMenuRequested, this, &CDiscTabView::showTabMenu);
    auto* keys = new toolkit::KeySwallower(this);
    keys->watch(m_tabs->tabBar());
    // The Menu key arrives as a context menu request; Shift+F10 is ours.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), m_tabs->tabBar());
    // The shortcut works only while the tab bar has the focus, and it opens the menu at the centre
    // of the current tab.
    menuKey->setContext(Qt::WidgetShortcut);
    connect(menuKey, &QShortcut::activated, this,
            [this] { showTabMenu(m_tabs->tabBar()->tabRect(m_tabs->currentIndex()).center()); });

    // Stack page 0 is the placeholder label and page 1 holds the tabs, as changeEvent and the
    // setCurrentIndex calls below use them.
    toolkit::layOutTabsOrPlaceholder(this, m_stack, m_tabs, tr("No discs in this category yet."));
    reload();
}

void CDiscTabView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The qobject_cast leaves the text alone if page 0 is no label.
        if (auto* empty = qobject_cast<QLabel*>(m_stack->widget(0)))
            empty->setText(tr("No discs in this category yet."));
    }
    QWidget::changeEvent(event);
}

void CDiscTabView::setCollection(std::size_t collection)
{
    // Only the pages' locations change here; tabs and captions stay as they are.
    m_collection = collection;
    renumberPages();
}

template <typename Signal> void CDiscTabView::postFor(CDiscTreePage* page, Signal signal, model::ItemKey key)
{
    // The emit waits for the event loop, so it comes after the page's handler and whatever that
    // handler started. The QPointer lets a page deleted in the meantime emit nothing. The position
    // is read at delivery, so a page renumbered meanwhile reports its new place.
    QMetaObject::invokeMethod(
        this,
        [this, page = QPointer<CDiscTreePage>(page), signal, key] {
            if (page)
                emit(this->*signal)(page->position(), key);
        },
        Qt::QueuedConnection);
}

CDiscTreePage* CDiscTabView::makePage(int position)
{
    // Each lambda captures its own page, so a later signal from a page is reported with that
    // page's position at that time.
    auto* page = new CDiscTreePage(m_catalog, m_collection, position);
    connect(page, &CDiscTreePage::itemSelected, this,
            [this, page](model::ItemKey key) { postFor(page, &CDiscTabView::itemSelected, key); });
    connect(page, &CDiscTreePage::detailsRequested, this,
            [this, page](model::ItemKey key) { postFor(page, &CDiscTabView::fileDetailsRequested, key); });
    connect(page, &CDiscTreePage::commentRequested, this,
            [this, page](model::ItemKey key) { postFor(page, &CDiscTabView::fileCommentRequested, key); });
    return page;
}

void CDiscTabView::insertTab(int position)
{
    // at() throws for a position outside the collection's discs.
    const model::Disc& disc = m_catalog.collection(m_collection).discs.at(static_cast<std::size_t>(position));
    m_tabs->insertTab(position, makePage(position), toolkit::ownIcon(QStringLiteral("tree-disc")),
                      toolkit::menuText(toolkit::fromStored(disc.name)));
    // This replaces the plain icon just set whenever the disc is lent.
    showLentMark(position);
}

// A lent disc is marked on its tab as lent entries are in their lists: a
// red square, and the debtors in the tab's tip.
void CDiscTabView::showLentMark(int position)
{
    // holders are indexes into the catalog's debtors. Two holders give a tip such as "Lent to A,
    // B" with their names. No holders give the plain icon and no tip.
    const auto holders = features::holdersOfDisc(m_catalog, m_collection, static_cast<std::size_t>(position));
    const bool lent = !holders.empty();
    m_tabs->setTabIcon(
        position, toolkit::ownIcon(lent ? QStringLiteral("tree-disc-lent") : QStringLiteral("tree-disc")));
    QStringList names;
    for (std::size_t holder : holders)
        names << toolkit::fromStored(m_catalog.debtors[holder].name);
    m_tabs->setTabToolTip(position,
                          lent ? tr("Lent to %1").arg(names.join(QStringLiteral(", "))) : QString());
    // isMarkedLent reads this flag back. A tab that has no data yet reads as false.
    m_tabs->tabBar()->setTabData(position, lent);
}

void CDiscTabView::refreshLentMarks()
{
    for (int i = 0; i < m_tabs->count(); ++i)
        showLentMark(i);
}

bool CDiscTabView::isMarkedLent(int tab) const
{
    return m_tabs->tabBar()->tabData(tab).toBool();
}

void CDiscTabView::reload()
{
    // An open quick jump list is closed first, because its rows would no longer match the rebuilt
    // tabs.
    if (m_quickJump)
        m_quickJump->close();
    // removeTab does not delete the page, so each page is deleted here.
    while (m_tabs->count() > 0) {
        QWidget* page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        delete page;
    }
    // A collection position past the catalog's end, for instance while categories are removed,
    // leaves no tabs and shows the placeholder.
    if (m_collection < m_catalog.collectionCount()) {
        const auto count = m_catalog.collection(m_collection).discs.size();
        for (std::size_t i = 0; i < count; ++i)
            insertTab(static_cast<int>(i));
    }
    m_stack->setCurrentIndex(m_tabs->count() > 0 ? 1 : 0);
}

void CDiscTabView::renumberPages()
{
    for (int i = 0; i < m_tabs->count(); ++i)
        page(i)->setLocation(m_collection, i);
}

int CDiscTabView::tabCount() const
{
    return m_tabs->count();
}

int CDiscTabView::currentTab() const
{
    return m_tabs->currentIndex();
}

QString CDiscTabView::tabCaption(int tab) const
{
    const CDiscTreePage* shown = page(tab);
    // page() returns null for an index outside the tabs, so the caption is empty then.
    return shown != nullptr ? toolkit::fromStored(shown->disc().name) : QString();
}

CDiscTreePage* CDiscTabView::page(int tab) const
{
    return qobject_cast<CDiscTreePage*>(m_tabs->widget(tab));
}

CDiscTreePage* CDiscTabView::currentPage() const
{
    return page(m_tabs->currentIndex());
}

void CDiscTabView::addTab(int position)
{
    // Inserting shifts the later tabs. With tabs 0..3, inserting at 1 moves the old tabs 1..3 to
    // 2..4, and renumberPages tells them so.
    insertTab(position);
    renumberPages();
    m_stack->setCurrentIndex(1);
    selectDiscTab(position);
}

void CDiscTabView::dropTab(int position)
{
    const int count = m_tabs->count();
    if (position < 0 || position >= count)
        return;
    if (count >= 2)
        selectDiscTab(position == 0 ? 1 : position - 1);
    QWidget* gone = m_tabs->widget(position);
    m_tabs->removeTab(position);
    delete gone;
    renumberPages();
    m_stack->setCurrentIndex(m_tabs->count() > 0 ? 1 : 0);
}

void CDiscTabView::discChanged(const document::Change& change)
{
    using document::ChangeKind;
    const bool mine = change.collection == m_collection;
    const int disc = static_cast<int>(change.disc);
    // target is null for other collections and for a disc index that has no tab.
    CDiscTreePage* target = mine ? page(disc) : nullptr;
    switch (change.kind) {
    case ChangeKind::DiscAdded:
        if (mine)
            addTab(disc);
        return;
    case ChangeKind::DiscRemoved:
        if (mine)
            dropTab(disc);
        return;
    case ChangeKind::DiscMoved:
        // A move inside this collection drops the tab at the old place and adds it at targetDisc.
        // A move between collections is handled half by each view.
        if (mine)
            dropTab(disc);
        if (change.targetCollection == m_collection)
            addTab(static_cast<int>(change.targetDisc));
        return;
    case ChangeKind::DiscRenamed:
        if (target != nullptr) {
            m_tabs->setTabText(disc, toolkit::menuText(toolkit::fromStored(target->disc().name)));
            showLentMark(disc);
        }
        return;
    case ChangeKind::DiscRescanned:
        if (target != nullptr) {
            m_tabs->setTabText(disc, toolkit::menuText(toolkit::fromStored(target->disc().name)));
            // Called back to back, so the page's model drops and rebuilds its rows, and the disc
            // text is recounted from the new tree.
            target->aboutToReplaceTree();
            target->treeReplaced();
        }
        return;
    case ChangeKind::DiscCommentChanged:
        if (target != nullptr) {
            target->commentsChanged();
            // With nothing selected the first node stands in, so the owner still hears of an item.
            // None comes only for an empty tree.
            const auto node = target->selectedOrFirstNode();
            if (node != model::DiscTree::None)
                postItemSelected(disc, target->disc().tree.keyOf(node));
        }
        return;
    case ChangeKind::FileCommentChanged:
        // The commented file's details are shown with its new comment.
        if (target != nullptr) {
            target->commentsChanged();
            // The key is looked up again in the tree. If the file has gone, neither details nor a
            // report follow.
            const auto node = target->disc().tree.find(change.key);
            if (node != model::DiscTree::None) {
                target->showItemDetails(node);
                postItemSelected(disc, change.key);
            }
        }
        return;
    case ChangeKind::FileDetailsChanged:
        // The info box shows the corrected data when the file is still selected.
        if (target != nullptr) {
            const auto node = target->disc().tree.find(change.key);
            if (node != model::DiscTree::None && target->selectedNode() == node) {
                target->showItemDetails(node);
                postItemSelected(disc, change.key);
            }
        }
        return;
    default:
        return;
    }
}

QMenu* CDiscTabView::createTabMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    // Each action carries its TabCommand as a variant. showTabMenu reads it back after checking
    // canConvert.
    const auto add = [](QMenu* to, const QString& text, TabCommand command) {
        QAction* item = to->addAction(text);
        item->setData(QVariant::fromValue(command));
        return item;
    };
    add(menu, tr("Comments"), {TabCommand::Comments});
    menu->addSeparator();
    add(menu, tr("Delete"), {TabCommand::Delete});
    add(menu, tr("Rename"), {TabCommand::Rename});
    add(menu, tr("Update"), {TabCommand::Update});
    QMenu* lend = menu->addMenu(tr("Add to debtor"));
    add(lend, tr("New debtor"), {TabCommand::NewDebtor});
    lend->addSeparator();
    // The target is the debtor's index in the catalog.
    for (std::size_t k = 0; k < m_catalog.debtors.size(); ++k)
        add(lend, toolkit::menuText(toolkit::fromStored(m_catalog.debtors[k].name)),
            {TabCommand::LendToDebtor, static_cast<int>(k)});

    menu->addSeparator();
    QMenu* move = menu->addMenu(tr("Move to "));
    // The view's own collection is left out, and the target is the collection's position.
    for (std::size_t i = 0; i < m_catalog.collectionCount(); ++i)
        if (i != m_collection)
            add(move, toolkit::menuText(toolkit::fromStored(m_catalog.categories().at(i).name)),
                {TabCommand::MoveTo, static_cast<int>(i)});
    menu->addSeparator();
    add(menu, tr("Quick jump"), {TabCommand::QuickJump});
    return menu;
}

void CDiscTabView::showTabMenu(QPoint pos)
{
    int tab = m_tabs->tabBar()->tabAt(pos);
    // From the keyboard the request names no tab: the focused tab is meant.
    if (tab < 0 && m_tabs->tabBar()->hasFocus()) {
        tab = m_tabs->currentIndex();
        pos = m_tabs->tabBar()->tabRect(tab).center();
    }
    if (tab < 0)
        return;
    // The tab is selected first, so the current tab is the one the menu acts on.
    selectDiscTab(tab);
    // The menu does not block: its choice arrives as a signal, and the menu
    // goes with this view when the view goes first.
    QMenu* menu = createTabMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The tab index is captured when the menu opens and is sent with whatever is chosen.
    connect(menu, &QMenu::triggered, this, [this, tab](QAction* chosen) {
        if (chosen->data().canConvert<TabCommand>())
            emit tabCommand(tab, chosen->data().value<TabCommand>());
    });
    menu->popup(m_tabs->tabBar()->mapToGlobal(pos));
}

CDiscChooserDlg* CDiscTabView::openQuickJump()
{
    if (m_quickJump)
        m_quickJump->close();
    QStringList names;
    for (int i = 0; i < m_tabs->count(); ++i)
        names << tabCaption(i).left(127);
    auto* chooser = new CDiscChooserDlg(names, currentTab(), this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &CDiscChooserDlg::discChosen, this, [this](int index) {
        // The tab change is queued until the chooser's own handling has returned. selectDiscTab
        // ignores an index that no longer exists by then.
        QMetaObject::invokeMethod(
            this, [this, index] { selectDiscTab(index); }, Qt::QueuedConnection);
    });
    m_quickJump = chooser;
    // open() returns at once; the list stays up while tabs change under it.
    chooser->open();
    return chooser;
}

void CDiscTabView::postItemSelected(int position, model::ItemKey key)
{
    // For a position with no page, postFor holds a null pointer and emits nothing.
    postFor(page(position), &CDiscTabView::itemSelected, key);
}

void CDiscTabView::selectDiscTab(int index)
{
    if (index < 0 || index >= m_tabs->count())
        return;
    m_tabs->setCurrentIndex(index);
    // The focus goes to the tab bar, so its keys and Shift+F10 act on the selected tab.
    m_tabs->tabBar()->setFocus();
}

void CDiscTabView::showDiscItem(int position, model::ItemKey key)
{
    CDiscTreePage* target = page(position);
    if (target == nullptr)
        return;
    selectDiscTab(position);
    // The item is found by key, so an item that has gone is ignored while the disc's tab is still
    // selected.
    const auto node = target->disc().tree.find(key);
    if (node != model::DiscTree::None)
        target->selectNode(node);
}

} // namespace qb::views
