#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;

namespace qb::views {

// The quick jump list: the disc names in tab order, the disc shown marked.
// Opening it changes nothing; every change of the selection the user makes
// reports the index and the list stays open; a double click reports it and
// closes the list. A filter line above the list keeps only the names that
// hold what is typed (letter case ignored), so a disc is found among
// thousands; the arrow keys there move through the rows left, Enter picks.
class CDiscChooserDlg final : public QDialog
{
    Q_OBJECT

public:
    CDiscChooserDlg(const QStringList& names, int current, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    QLineEdit* filter() const { return m_filter; }

signals:
    void discChosen(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter(const QString& text);

    QLineEdit* m_filter;
    QListWidget* m_list;
};

} // namespace qb::views
