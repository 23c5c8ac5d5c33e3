#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace qb::views {

// The quick jump list: the disc names in tab order, the disc shown marked.
// Opening it changes nothing; every change of the selection the user makes
// reports the index and the list stays open; a double click reports it and
// closes the list.
class CDiscChooserDlg final : public QDialog
{
    Q_OBJECT

public:
    CDiscChooserDlg(const QStringList& names, int current, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }

signals:
    void discChosen(int index);

private:
    QListWidget* m_list;
};

} // namespace qb::views
