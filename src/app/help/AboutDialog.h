#pragma once

#include <QDialog>

namespace qb::app {

// "Info ...": product name and version, "FREEWARE", and where to find us.
class AboutDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace qb::app
