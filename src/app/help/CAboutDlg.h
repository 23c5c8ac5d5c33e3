#pragma once

#include <QDialog>

namespace qb::app {

// "Info ...": product name and version, "FREEWARE", and where to find us.
class CAboutDlg final : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace qb::app
