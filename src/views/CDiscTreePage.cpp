/*
 * Shows one disc as a tree beside a read-only info box, side by side in a splitter. The page looks
 * up its disc by collection and position on every use, so setLocation must follow any change of
 * the disc's place. The tree view gets its model lazily: on its first paint, or when tree() or
 * selectNode is called. Selecting an item shows its details in the info box and emits itemSelected
 * with its key. Double clicks and the item menu emit detailsRequested and commentRequested.
 */
#include "views/CDiscTreePage.h"

#include "toolkit/KeySwallower.h"
#include "toolkit/StoredText.h"
#include "views/DiscTreeModel.h"
#include "views/DiscTreeView.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace qb::views {
namespace {

// The smallest width of either side; with collapsing switched off, neither side can vanish.
constexpr int MinimumSide = 20;

} // namespace

CDiscTreePage::CDiscTreePage(const model::Catalog& catalog, std::size_t collection, int position,
                             QWidget* parent)
    : QWidget(parent), m_catalog(catalog), m_collection(collection), m_position(position),
      m_model(new DiscTreeModel([this]() -> const model::DiscTree& { return shownTree(); }, this)),
      m_selection(new QItemSelectionModel(m_model, this)), m_tree(new DiscTreeView),
      m_splitter(new QSplitter(Qt::Horizontal)), m_infoBox(new QGroupBox(tr("Info"))),
      m_info(new QPlainTextEdit)
{
    m_tree->setObjectName(QStringLiteral("discTree"));
    m_tree->setMinimumWidth(MinimumSide);
    // The first paint of the viewport triggers attachModel, which then removes this filter.
    m_tree->viewport()->installEventFilter(this);
    m_info->setObjectName(QStringLiteral("discInfo"));
    m_info->setReadOnly(true);
    m_info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* boxLayout = new QVBoxLayout(m_infoBox);
    boxLayout->setContentsMargins(5, 5, 5, 5);
    boxLayout->addWidget(m_info);
    m_infoBox->setMinimumWidth(MinimumSide);

    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_infoBox);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setStretchFactor(0, 3);
    // Extra width is shared 3 to 2: 500 pixels more gives the tree 300 and the info box 200.
    m_splitter->setStretchFactor(1, 2);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_splitter);

    // The tree handles Enter itself (a file's details).
    auto* keys = new toolkit::KeySwallower(this);
    for (QWidget* widget : {static_cast<QWidget*>(m_info), static_cast<QWidget*>(m_infoBox)})
        keys->watch(widget);

    connect(m_selection, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        // During a press the change is left to itemPressed, so a click is not handled twice.
        if (!m_tree->pressing())
            handleItem(m_model->nodeOf(current));
    });
    connect(m_tree, &DiscTreeView::itemPressed, this,
            [this](const QModelIndex& index) { handleItem(m_model->nodeOf(index)); });
    connect(m_tree, &DiscTreeView::detailsDoubleClicked, this, [this](const QModelIndex& index) {
        const Index node = m_model->nodeOf(index);
        if (node != model::DiscTree::None)
            emit detailsRequested(disc().tree.keyOf(node));
    });
    connect(m_tree, &DiscTreeView::itemMenuRequested, this,
            [this](const QModelIndex& index, QPoint at) { showItemMenu(m_model->nodeOf(index), at); });
    // disc() uses at(), so the position must be valid when the page is built.
    refreshDiscText();
}

CDiscTreePage::~CDiscTreePage() = default;

DiscTreeView* CDiscTreePage::tree()
{
    // Callers always get a view that already has its model.
    attachModel();
    return m_tree;
}

bool CDiscTreePage::eventFilter(QObject* watched, QEvent* event)
{
    // Only the first paint matters, because attachModel stops watching after it.
    if (watched == m_tree->viewport() && event->type() == QEvent::Paint)
        attachModel();
    return QWidget::eventFilter(watched, event);
}

// A view with a model lays out its rows whenever it is shown, even for a
// moment (the window shows the first tab while it builds its views), and
// that builds a loaded disc's tree. So the view gets its model only when it
// is about to be drawn; Qt paints only what is still shown by then.
void CDiscTreePage::attachModel()
{
    // Repeated calls cost only this check.
    if (m_tree->model() == m_model)
        return;
    m_tree->viewport()->removeEventFilter(this);
    m_tree->setModel(m_model);
    QItemSelectionModel* made = m_tree->selectionModel();
    // The page's own selection model replaces the one setModel created. That one is then deleted,
    // because setSelectionModel does not delete the model it replaces. The connection to
    // m_selection in the constructor therefore keeps working.
    m_tree->setSelectionModel(m_selection);
    delete made;
}

void CDiscTreePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_infoBox->setTitle(tr("Info"));
        refreshDiscText();
    }
    QWidget::changeEvent(event);
}

void CDiscTreePage::setLocation(std::size_t collection, int position)
{
    // Only stored: nothing is redrawn, and later lookups use the new place.
    m_collection = collection;
    m_position = position;
}

const model::Disc& CDiscTreePage::disc() const
{
    // Unlike shownTree, this throws for a position that no longer exists.
    return m_catalog.collection(m_collection).discs.at(static_cast<std::size_t>(m_position));
}

const model::DiscTree& CDiscTreePage::shownTree() const
{
    // Paint events must never meet a disc that is being moved or removed.
    static const model::DiscTree none;
    if (m_collection >= m_catalog.collectionCount())
        return none;
    const auto& discs = m_catalog.collection(m_collection).discs;
    const auto position = static_cast<std::size_t>(m_position);
    return m_position >= 0 && position < discs.size() ? discs[position].tree : none;
}

void CDiscTreePage::aboutToReplaceTree()
{
    m_model->aboutToReplaceTree();
}

void CDiscTreePage::treeReplaced()
{
    m_model->treeReplaced();
    refreshDiscText();
}

void CDiscTreePage::refreshDiscText()
{
    // The figures are recounted from the current tree on each refresh.
    m_figures = countFigures(disc().tree);
    const QString comment = toolkit::fromStoredLines(disc().comment);
    m_discText = views::discText(m_figures, comment);
    const QString tip = statisticsTip(m_figures, comment);
    m_model->setToolTipText(tip);
    // The model and the empty viewport area show the same tip.
    m_tree->viewport()->setToolTip(tip);
    m_info->setPlainText(m_discText);
}

QString CDiscTreePage::infoText() const
{
    return m_info->toPlainText();
}

void CDiscTreePage::appendInfo(const QString& text)
{
    // setPlainText scrolls back to the top, so the old scroll value is restored afterwards.
    const int scrolled = m_info->verticalScrollBar()->value();
    m_info->setPlainText(m_info->toPlainText() + text);
    m_info->verticalScrollBar()->setValue(scrolled);
}

model::ItemKey CDiscTreePage::showItemDetails(Index node)
{
    const model::ItemKey key = disc().tree.keyOf(node);
    // The info box shows the disc text followed by the file's comment, or without one when the
    // file has no comment.
    m_info->setPlainText(itemInfoText(m_discText, fileComment(key)));
    return key;
}

std::optional<QString> CDiscTreePage::fileComment(const model::ItemKey& key) const
{
    const auto& comments = disc().fileComments;
    const auto found = std::find_if(comments.begin(), comments.end(), [&key](const model::CFileComment& c) {
        // A comment belongs to the item whose key has the same depth and position.
        return c.depth == key.depth && c.position == key.position;
    });
    if (found == comments.end())
        return std::nullopt;
    return toolkit::fromStoredLines(found->text);
}

void CDiscTreePage::commentsChanged()
{
    refreshDiscText();
    const Index node = selectedNode();
    // With nothing selected, the info box keeps the disc text that refreshDiscText just set.
    if (node != model::DiscTree::None)
        showItemDetails(node);
}

CDiscTreePage::Index CDiscTreePage::selectedNode() const
{
    return m_model->nodeOf(m_selection->currentIndex());
}

CDiscTreePage::Index CDiscTreePage::selectedOrFirstNode() const
{
    const Index selected = selectedNode();
    if (selected != model::DiscTree::None)
        return selected;
    // Node 0 is the first node.
    return disc().tree.empty() ? model::DiscTree::None : 0;
}

void CDiscTreePage::selectNode(Index node)
{
    const QModelIndex index = m_model->indexOf(node);
    // An item outside the model is ignored before the view gets its model.
    if (!index.isValid())
        return;
    attachModel();
    // Selecting the current item again changes nothing, so its details
    // are shown here then.
    const bool alreadyCurrent = m_tree->currentIndex() == index;
    m_tree->scrollTo(index);
    // For a new item, this fires currentChanged, which shows the details through handleItem.
    m_tree->setCurrentIndex(index);
    m_tree->setFocus();
    if (alreadyCurrent)
        handleItem(node);
}

QMenu* CDiscTreePage::createItemMenu(Index node, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    const model::ItemKey key = disc().tree.keyOf(node);
    connect(menu->addAction(tr("Comment")), &QAction::triggered, this,
            [this, key] { emit commentRequested(key); });
    // "Show detail" appears only for names whose extension hasDetailExtension accepts.
    if (node != model::DiscTree::None && hasDetailExtension(toolkit::fromStored(disc().tree.name(node))))
        connect(menu->addAction(tr("Show detail")), &QAction::triggered, this,
                [this, key] { emit detailsRequested(key); });
    return menu;
}

void CDiscTreePage::handleItem(Index node)
{
    // None comes from a click on empty space and is ignored.
    if (node == model::DiscTree::None)
        return;
    emit itemSelected(showItemDetails(node));
}

void CDiscTreePage::showItemMenu(Index node, QPoint globalPos)
{
    if (node == model::DiscTree::None)
        return;
    // The menu does not block; it goes with this page when the page goes first.
    QMenu* menu = createItemMenu(node, this);
    // The menu deletes itself once it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

} // namespace qb::views
