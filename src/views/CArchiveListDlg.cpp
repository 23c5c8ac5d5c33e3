/*
 * Shows an archive's stored listing as a read-only table with three columns, one row per given
 * line. Before each line is split into file, path and size, its line end is cut off. Size cells
 * are SizeItems so that they sort as numbers, while the other cells sort as text. Rows start in
 * the lines' order. sortBy is wired to header clicks: it sorts by the clicked column and flips the
 * order when the same column is clicked again.
 */
#include "views/CArchiveListDlg.h"

#include "document/FileDetails.h"
#include "toolkit/Artwork.h"
#include "toolkit/StoredText.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qb::views {
namespace {

// Sizes sort as numbers; a size that is no number sorts before all numbers.
class SizeItem final : public QTableWidgetItem
{
public:
    // The text is trimmed before parsing, so " 42 " counts as 42. Anything toLongLong rejects,
    // such as "1.5" or an empty text, leaves m_numeric false.
    explicit SizeItem(const QString& text) : QTableWidgetItem(text)
    {
        bool ok = false;
        m_value = text.trimmed().toLongLong(&ok);
        m_numeric = ok;
    }

    bool operator<(const QTableWidgetItem& other) const override
    {
        // Compared with a cell that is no SizeItem, the base class compares the texts.
        const auto* size = dynamic_cast<const SizeItem*>(&other);
        if (size == nullptr)
            return QTableWidgetItem::operator<(other);
        // A non-number is less than any number, so ascending order gives "n/a" < "7" < "12". Two
        // numbers compare by value, where text would put "12" before "7". Two non-numbers compare
        // by text.
        if (m_numeric != size->m_numeric)
            return !m_numeric;
        return m_numeric ? m_value < size->m_value : text() < size->text();
    }

private:
    qlonglong m_value = 0;
    bool m_numeric = false;
};

// Cuts any run of trailing CR and LF, so "a\r\n" becomes "a"; line ends inside the text stay.
std::string_view withoutLineEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace

// The row count is fixed from the number of lines, and each line fills the row of the same index.
CArchiveListDlg::CArchiveListDlg(const QString& title, const std::vector<std::string>& lines, QWidget* parent)
    : QDialog(parent), m_table(new QTableWidget(static_cast<int>(lines.size()), 3))
{
    setWindowTitle(title);
    setWindowIcon(toolkit::ownIcon(QStringLiteral("archive-list")));
    setSizeGripEnabled(true);
    m_table->setHorizontalHeaderLabels({tr("File"), tr("Path"), tr("Size")});
    // Cells cannot be edited, so SizeItem keeps the value it parsed at construction.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setShowGrid(true);
    m_table->verticalHeader()->hide();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto row = document::splitArchiveLine(withoutLineEnd(lines[i]));
        const int r = static_cast<int>(i);
        m_table->setItem(r, 0, new QTableWidgetItem(toolkit::fromStored(row.file)));
        m_table->setItem(r, 1, new QTableWidgetItem(toolkit::fromStored(row.path)));
        m_table->setItem(r, 2, new SizeItem(toolkit::fromStored(row.size)));
    }
    // Rows keep the record's order until a header is clicked.
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionsClickable(true);
    // The header's automatic sorting is not switched on. Each click sorts once through sortBy.
    connect(header, &QHeaderView::sectionClicked, this, &CArchiveListDlg::sortBy);
    m_table->setColumnWidth(0, 160);
    m_table->setColumnWidth(1, 120);
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    resize(480, 360);
}

void CArchiveListDlg::sortBy(int column)
{
    QHeaderView* header = m_table->horizontalHeader();
    // again is true only when an indicator is already shown on this very column. Clicks on Size,
    // Size, Size give ascending, descending, ascending. A later click on File starts again with
    // ascending.
    const bool again = header->isSortIndicatorShown() && header->sortIndicatorSection() == column;
    const Qt::SortOrder order = again && header->sortIndicatorOrder() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    m_table->sortItems(column, order);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(column, order);
}

} // namespace qb::views
