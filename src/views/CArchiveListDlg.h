#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QTableWidget;

namespace qb::views {

// The stored listing of an archive: one row per entry with its name, folder
// and size. A click on a column header sorts by it, sizes as numbers.
class CArchiveListDlg final : public QDialog
{
    Q_OBJECT

public:
    CArchiveListDlg(const QString& title, const std::vector<std::string>& lines, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }

    // Sorts by the column, the other way round when it is sorted already.
    void sortBy(int column);

private:
    QTableWidget* m_table;
};

} // namespace qb::views
