/*
 * Shows each entry list of the "Other" category as a tab holding a COtherListPage, beside a column
 * of list and entry buttons. It changes no data itself: button clicks, the tab menu and page
 * signals become signals carrying the tab index, for a receiver to act on. reload() builds tab i
 * for list i, so tab index and list index are the same number. After the catalog changes, reload()
 * or refreshList() must be called so tabs, names, icons, buttons and the entry count follow it.
 * The Excel and lending switches are kept and given to every page, including later ones.
 */
#include "views/COtherCategoryView.h"

#include "features/lists/EntryListOperations.h"
#include "toolkit/Artwork.h"
#include "toolkit/IconImage.h"
#include "toolkit/KeySwallower.h"
#include "toolkit/StoredText.h"
#include "toolkit/TabsOrPlaceholder.h"
#include "views/COtherListPage.h"
#include "views/EntryListModel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>

namespace qb::views {

COtherCategoryView::COtherCategoryView(const model::Catalog& catalog, QWidget* parent)
    : QWidget(parent), m_catalog(catalog), m_stack(new QStackedWidget), m_tabs(new QTabWidget)
{
    auto* tabArea = new QWidget;
    // reload shows stack page 1 when there are tabs and page 0 otherwise.
    toolkit::layOutTabsOrPlaceholder(tabArea, m_stack, m_tabs, tr("No lists in this category yet."));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabArea, 1);
    layout->addWidget(makeButtons());

    // The selection and row count belong to the current page, so switching tabs refreshes both.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        updateButtons();
        emit entryCountChanged();
    });
    m_tabs->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tabs->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const int tab = m_tabs->tabBar()->tabAt(at);
        // tabAt gives -1 away from any tab. The clicked tab is made current before its menu opens,
        // and the menu deletes itself once closed.
        if (tab < 0)
            return;
        m_tabs->setCurrentIndex(tab);
        QMenu* menu = buildTabMenu(tab, this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_tabs->tabBar()->mapToGlobal(at));
    });
    // The swallower watches the view and the tab widget here; makePage adds each page's table.
    auto* swallower = new toolkit::KeySwallower(this);
    swallower->watch(this);
    swallower->watch(m_tabs);
    // The tabs are built from the catalog at once.
    reload();
}

QWidget* COtherCategoryView::makeButtons()
{
    m_new = new QPushButton(tr("&New"));
    m_remove = new QPushButton(tr("&Remove"));
    m_add = new QPushButton(tr("&Add"));
    m_delete = new QPushButton(tr("&Delete"));
    m_modify = new QPushButton(tr("&Modify"));
    auto* category = new QGroupBox(tr("Category"));
    auto* categoryLayout = new QVBoxLayout(category);
    categoryLayout->addWidget(m_new);
    categoryLayout->addWidget(m_remove);
    auto* entry = new QGroupBox(tr("Entry"));
    auto* entryLayout = new QVBoxLayout(entry);
    entryLayout->addWidget(m_add);
    entryLayout->addWidget(m_delete);
    entryLayout->addWidget(m_modify);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->addWidget(category);
    layout->addWidget(entry);
    layout->addStretch(1);

    connect(m_new, &QPushButton::clicked, this, &COtherCategoryView::newListRequested);
    connect(m_remove, &QPushButton::clicked, this, [this] {
        // Remove and Add need a current list; with no tabs a click does nothing.
        if (tabCount() > 0)
            emit removeListRequested(currentTab());
    });
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (tabCount() > 0)
            emit addEntryRequested(currentTab());
    });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        // Delete sends every selected row while Modify sends only selectedRow; both need a
        // selection.
        if (COtherListPage* page = currentPage(); page != nullptr && page->selectedRow() >= 0)
            emit deleteEntriesRequested(currentTab(), page->selectedRows());
    });
    connect(m_modify, &QPushButton::clicked, this, [this] {
        if (COtherListPage* page = currentPage(); page != nullptr && page->selectedRow() >= 0)
            emit modifyEntryRequested(currentTab(), page->selectedRow());
    });
    return column;
}

COtherListPage* COtherCategoryView::makePage(std::size_t list)
{
    auto* page = new COtherListPage(m_catalog, list);
    // New pages take the remembered switches, so a page made after setExcelEnabled matches the
    // others.
    page->setExcelEnabled(m_excelEnabled);
    page->setLendingEnabled(m_lendingEnabled);
    connectPage(page);
    // The swallower is the one made in the constructor, which exists before reload first creates
    // pages.
    auto* swallower = findChild<toolkit::KeySwallower*>();
    if (swallower != nullptr)
        swallower->watch(page->table());
    return page;
}

int COtherCategoryView::indexOf(const COtherListPage* page) const
{
    // QTabWidget::indexOf takes a non-const pointer; it gives -1 for a page that is no tab.
    return m_tabs->indexOf(const_cast<COtherListPage*>(page));
}

void COtherCategoryView::connectPage(COtherListPage* page)
{
    using P = COtherListPage;
    connect(page, &P::selectionChanged, this, &COtherCategoryView::updateButtons);
    // Each lambda looks up the page's tab index when the signal fires. The index therefore stays
    // right after other tabs are removed or reused.
    connect(page, &P::modifyRequested, this, [this, page](int row) {
        if (row >= 0)
            emit modifyEntryRequested(indexOf(page), row);
    });
    connect(page, &P::deleteRequested, this,
            [this, page](QList<int> rows) { emit deleteEntriesRequested(indexOf(page), rows); });
    connect(page, &P::clearRequested, this, [this, page] { emit clearListRequested(indexOf(page)); });
    connect(page, &P::moveRequested, this, [this, page](QList<int> rows, int target) {
        emit moveEntriesRequested(indexOf(page), rows, target);
    });
    connect(page, &P::copyRequested, this, [this, page](QList<int> rows, int target) {
        emit copyEntriesRequested(indexOf(page), rows, target);
    });
    connect(page, &P::lendRequested, this,
            [this, page](QList<int> rows, int debtor) { lend(indexOf(page), rows, debtor); });
    connect(page, &P::importRequested, this, [this, page] { emit importExcelRequested(indexOf(page)); });
    connect(page, &P::exportRequested, this, [this, page] { emit exportExcelRequested(indexOf(page)); });
    connect(page, &P::sortRequested, this, [this, page](int column, bool ascending) {
        emit sortRequested(indexOf(page), column, ascending);
    });
    connect(page, &P::columnHiddenRequested, this, [this, page](int column, bool hidden) {
        emit columnHiddenRequested(indexOf(page), column, hidden);
    });
    connect(page, &P::showAllColumnsRequested, this,
            [this, page] { emit showAllColumnsRequested(indexOf(page)); });
    connect(page, &P::renameColumnRequested, this,
            [this, page](int column) { emit renameColumnRequested(indexOf(page), column); });
    connect(page, &P::columnResized, this, [this, page](int column, int width) {
        emit columnResizeRequested(indexOf(page), column, width);
    });
}

void COtherCategoryView::lend(int list, const QList<int>& rows, int debtor)
{
    // An out-of-range list index is ignored.
    if (list < 0 || static_cast<std::size_t>(list) >= features::entryListCount(m_catalog))
        return;
    const model::EntryList& entries = features::entryList(m_catalog, static_cast<std::size_t>(list));
    std::vector<model::LentItem> items;
    // Rows outside the list are skipped. For rows {0, 7} on a five-row list, one item (title and
    // list name) is lent.
    for (int row : rows)
        if (row >= 0 && static_cast<std::size_t>(row) < entries.rows().size())
            items.push_back(
                {features::entryTexts(entries, static_cast<std::size_t>(row)).title, entries.name()});
    // The pending items are set before either signal is emitted.
    setPendingLentItems(std::move(items));
    // NewTarget asks for a new debtor; any other value is passed on as the debtor.
    if (debtor == COtherListPage::NewTarget)
        emit lendToNewDebtorRequested();
    else
        emit lendToDebtorRequested(debtor);
}

void COtherCategoryView::reload(int current)
{
    // A negative current keeps the tab now shown.
    if (current < 0)
        current = currentTab();
    const std::size_t lists = features::entryListCount(m_catalog);
    {
        // Signals are blocked so removing and adding tabs does not run the currentChanged handler
        // each time. Buttons and count are updated once at the end.
        const QSignalBlocker quiet(m_tabs);
        // Surplus tabs go from the end; removeTab does not delete the page, so it is deleted here.
        while (m_tabs->count() > static_cast<int>(lists)) {
            QWidget* page = m_tabs->widget(m_tabs->count() - 1);
            m_tabs->removeTab(m_tabs->count() - 1);
            delete page;
        }
        // Existing pages are reused and pointed at list i, and only missing tabs are created. With
        // 3 tabs and 5 lists, tabs 0 to 2 are reset and 3 and 4 are added.
        for (std::size_t i = 0; i < lists; ++i) {
            const QString name = toolkit::fromStored(m_catalog.other().lists[i].name());
            if (static_cast<int>(i) < m_tabs->count()) {
                page(static_cast<int>(i))->setList(i);
                m_tabs->setTabText(static_cast<int>(i), name);
            } else {
                m_tabs->addTab(makePage(i), name);
            }
        }
        if (m_tabs->count() > 0)
            m_tabs->setCurrentIndex(std::clamp(current, 0, m_tabs->count() - 1));
    }
    refreshTabIcons();
    m_stack->setCurrentIndex(m_tabs->count() > 0 ? 1 : 0);
    updateButtons();
    emit entryCountChanged();
}

void COtherCategoryView::refreshList(int list)
{
    // page() gives null for an index outside the tabs, and then only buttons and count are
    // refreshed.
    if (COtherListPage* p = page(list)) {
        p->refresh();
        // The tab text is reread because the list's name may have changed.
        m_tabs->setTabText(list, toolkit::fromStored(m_catalog.other().lists[p->list()].name()));
    }
    updateButtons();
    emit entryCountChanged();
}

void COtherCategoryView::refreshTabIcons()
{
    const auto& categories = m_catalog.categories();
    const auto other = std::find_if(categories.begin(), categories.end(), [](const model::Category& c) {
        return c.type == model::CategoryType::Other;
    });
    // Without an Other category, the tabs keep their current icons.
    if (other == categories.end())
        return;
    // An icon whose every pixel is transparent, or one with no pixels, counts as blank, and the
    // built-in icon is used.
    const bool blank =
        std::all_of(other->icon.transparent.begin(), other->icon.transparent.end(), [](bool m) { return m; });
    const QIcon icon(QPixmap::fromImage(
        toolkit::toImage(blank ? toolkit::ownCategoryIcon(QStringLiteral("films-books")) : other->icon)));
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->setTabIcon(i, icon);
}

int COtherCategoryView::tabCount() const
{
    return m_tabs->count();
}

int COtherCategoryView::currentTab() const
{
    return m_tabs->currentIndex();
}

void COtherCategoryView::setCurrentTab(int tab)
{
    if (tab >= 0 && tab < m_tabs->count())
        m_tabs->setCurrentIndex(tab);
}

COtherListPage* COtherCategoryView::page(int list) const
{
    // qobject_cast gives null for an index with no tab.
    return qobject_cast<COtherListPage*>(m_tabs->widget(list));
}

COtherListPage* COtherCategoryView::currentPage() const
{
    return page(currentTab());
}

QPushButton* COtherCategoryView::button(Button which) const
{
    switch (which) {
    case Button::NewList:
        return m_new;
    case Button::RemoveList:
        return m_remove;
    case Button::AddEntry:
        return m_add;
    case Button::DeleteEntry:
        return m_delete;
    case Button::ModifyEntry:
        return m_modify;
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}

std::optional<int> COtherCategoryView::entryCount() const
{
    const COtherListPage* p = currentPage();
    // No tab means no count, which is distinct from an empty list's 0.
    if (p == nullptr)
        return std::nullopt;
    return p->entryModel()->rowCount();
}

int COtherCategoryView::newListCommentsWidth() const
{
    using namespace features::entry_column;
    // The list sits in the tab pane's frame, inside its own frame, and gets
    // a scroll bar once it fills up.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_tabs);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tabs);
    // The frame width counts four times: the pane's and the list's own frames, on both sides. For
    // a stack 800 wide with frame 2 and scroll bar 16, the client is 800-8-16-2 = 774.
    const int client = m_stack->width() - 4 * frame - scrollBar - 2;
    // The comments column gets what the fixed columns leave, but never less than
    // ShownCommentsWidth.
    return std::max(client - TitleWidth - LanguageWidth - GenreWidth - StatusWidth, ShownCommentsWidth);
}

QMenu* COtherCategoryView::buildTabMenu(int tab, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    // Each action keeps the tab index it was built for.
    menu->addAction(tr("Delete category"), this, [this, tab] { emit removeListRequested(tab); });
    menu->addAction(tr("Rename category"), this, [this, tab] { emit renameListRequested(tab); });
    return menu;
}

void COtherCategoryView::setExcelEnabled(bool enabled)
{
    m_excelEnabled = enabled;
    for (int i = 0; i < tabCount(); ++i)
        page(i)->setExcelEnabled(enabled);
}

void COtherCategoryView::setLendingEnabled(bool enabled)
{
    m_lendingEnabled = enabled;
    for (int i = 0; i < tabCount(); ++i)
        page(i)->setLendingEnabled(enabled);
}

void COtherCategoryView::updateButtons()
{
    const bool lists = tabCount() > 0;
    const COtherListPage* p = currentPage();
    // Remove and Add need any list, while Delete and Modify need a selected row in the current
    // page.
    const bool selected = p != nullptr && p->selectedRow() >= 0;
    m_remove->setEnabled(lists);
    m_add->setEnabled(lists);
    m_delete->setEnabled(selected);
    m_modify->setEnabled(selected);
}

void COtherCategoryView::showEntry(int list, int row)
{
    // An out-of-range list is ignored. The row is checked only after switching, so a bad row still
    // shows the list.
    if (list < 0 || list >= m_tabs->count())
        return;
    m_tabs->setCurrentIndex(list);
    COtherListPage* p = page(list);
    if (row < 0 || row >= p->entryModel()->rowCount())
        return;
    p->selectRow(row);
    p->table()->setFocus();
}

} // namespace qb::views
