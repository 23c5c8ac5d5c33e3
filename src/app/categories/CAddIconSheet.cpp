/*
 * A dialog that wraps an icon picker with OK and Cancel buttons. OK and activating an icon both go
 * through the overridden accept, which will not close the dialog until an entry is selected.
 * preselect looks through the picker for the current icon, and chosenIcon turns the selected
 * picture back into a model icon.
 */
#include "app/categories/CAddIconSheet.h"

#include "toolkit/IconImage.h"
#include "toolkit/IconPicker.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QVBoxLayout>

namespace qb::app {

CAddIconSheet::CAddIconSheet(QWidget* parent) : QDialog(parent), m_picker(new toolkit::IconPicker)
{
    setWindowTitle(tr("Change Icon"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAddIconSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating an icon takes the same check as OK, so it closes the dialog only when an entry is
    // selected.
    connect(m_picker, &toolkit::IconPicker::iconActivated, this, &CAddIconSheet::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picker, 1);
    layout->addWidget(buttons);
    resize(420, 320);
}

std::optional<model::Icon> CAddIconSheet::chosenIcon() const
{
    const auto image = m_picker->selectedImage();
    if (!image)
        return std::nullopt;
    return toolkit::fromImage(*image);
}

void CAddIconSheet::preselect(const model::Icon& current)
{
    // Each entry is selected in turn and compared as a model icon, so the loop stops with the
    // match still selected.
    for (int i = 0; i < m_picker->count(); ++i) {
        m_picker->setSelectedIndex(i);
        if (const auto image = m_picker->selectedImage(); image && toolkit::fromImage(*image) == current)
            return;
    }
    // When no entry matches, nothing stays selected, and OK then warns until the user picks one.
    m_picker->setSelectedIndex(-1);
}

void CAddIconSheet::accept()
{
    if (m_picker->selectedIndex() < 0) {
        QMessageBox::warning(this, tr(" "), tr("Please select an icon"));
        return;
    }
    QDialog::accept();
}

} // namespace qb::app
