/*
 * Two wizard pages collect a new category: the first takes the name and the type, the second the
 * icon. Each page's validatePage keeps the wizard on that page with a warning until its input is
 * present. The wizard owns both pages and lets an activated icon on the second page act like Next.
 * result reads the name, the type and the selected icon back from the pages, so it is meant to be
 * called after the wizard has run.
 */
#include "app/categories/CWizardCategory.h"

#include "app/categories/CategoryCommands.h"
#include "toolkit/IconImage.h"
#include "toolkit/IconPicker.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qb::app {

CWizCatPage1::CWizCatPage1(bool otherAllowed, QWidget* parent)
    : QWizardPage(parent), m_name(new QLineEdit),
      m_discs(new QRadioButton(tr("CD Collection ( Software, mp3's... )"))),
      m_other(new QRadioButton(tr("Other ( Books, Videos, Games etc.)")))
{
    setTitle(tr("Step 1 of 2"));
    // This is the same length limit that CategoryCommands uses when it asks again for a name that
    // is not taken.
    m_name->setMaxLength(CategoryCommands::MaxNameLength);
    // "CD Collection" starts checked, so type() gives DiscCollection unless the enabled "Other"
    // button is chosen.
    m_discs->setChecked(true);
    m_other->setEnabled(otherAllowed);
    auto* note = new QLabel(tr("category of type \"Other\" can be present in your catalog only once"));
    note->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Name"), m_name);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_discs);
    layout->addWidget(m_other);
    layout->addWidget(note);
    layout->addStretch(1);
}

QString CWizCatPage1::name() const
{
    return m_name->text();
}

model::CategoryType CWizCatPage1::type() const
{
    return m_other->isChecked() ? model::CategoryType::Other : model::CategoryType::DiscCollection;
}

bool CWizCatPage1::validatePage()
{
    // Only an empty name is refused here; whether the name is already taken is checked by
    // CategoryCommands after the wizard closes.
    if (!m_name->text().isEmpty())
        return true;
    QMessageBox::warning(this, tr("Error"), tr("Enter the valid name "));
    m_name->setFocus();
    return false;
}

CWizCatPage2::CWizCatPage2(QWidget* parent) : QWizardPage(parent), m_picker(new toolkit::IconPicker)
{
    setTitle(tr("Step 2 of 2"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picker);
}

bool CWizCatPage2::validatePage()
{
    if (m_picker->selectedIndex() >= 0)
        return true;
    QMessageBox::warning(this, tr(" "), tr("Please select an icon"));
    return false;
}

CWizardCategory::CWizardCategory(bool otherAllowed, QWidget* parent)
    : QWizard(parent), m_first(new CWizCatPage1(otherAllowed)), m_second(new CWizCatPage2)
{
    setWindowTitle(tr("Insert category"));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::NoCancelButton);
    addPage(m_first);
    addPage(m_second);
    // The check on currentPage keeps an activation from moving the wizard while any other page is
    // shown.
    connect(m_second->picker(), &toolkit::IconPicker::iconActivated, this, [this] {
        if (currentPage() == m_second)
            next();
    });
}

NewCategory CWizardCategory::result() const
{
    NewCategory chosen;
    chosen.name = m_first->name();
    chosen.type = m_first->type();
    // With no icon selected, the icon keeps NewCategory's default blank icon.
    if (const auto image = m_second->picker()->selectedImage())
        chosen.icon = toolkit::fromImage(*image);
    return chosen;
}

} // namespace qb::app
