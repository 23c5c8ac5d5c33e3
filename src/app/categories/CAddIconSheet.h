#pragma once

#include "model/Icon.h"

#include <QDialog>
#include <optional>

namespace qb::toolkit {
class IconPicker;
}

namespace qb::app {

// "Change Icon": the icon picker alone; OK needs a selected icon.
class CAddIconSheet final : public QDialog
{
    Q_OBJECT

public:
    explicit CAddIconSheet(QWidget* parent = nullptr);

    toolkit::IconPicker* picker() const { return m_picker; }
    std::optional<model::Icon> chosenIcon() const;
    // Selects the picture of the icon set that is the icon, when there is one.
    void preselect(const model::Icon& current);

    void accept() override;

private:
    toolkit::IconPicker* m_picker;
};

} // namespace qb::app
