/*
 * Asks for the start of a series: a name prefix in a line edit and a first number in a spin box.
 * The caller reads them through prefix() and number() once the dialog is accepted.
 */
#include "views/CDiscNameDlg.h"

#include "toolkit/Artwork.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qb::views {

CDiscNameDlg::CDiscNameDlg(const QString& prefix, int number, QWidget* parent)
    : QDialog(parent), m_prefix(new QLineEdit(prefix)), m_number(new QSpinBox)
{
    setWindowTitle(tr("Series"));
    // The range is set before the value, so the spin box clamps the given number: 40000 shows as
    // 32000.
    m_number->setRange(0, MaxNumber);
    m_number->setSingleStep(1);
    m_number->setValue(number);
    auto* set = new QPushButton(toolkit::ownIcon(QStringLiteral("ok")), tr("SET"));
    // SET is the default button, so Enter in the prefix field accepts the dialog.
    set->setDefault(true);
    connect(set, &QPushButton::clicked, this, &QDialog::accept);

    auto* form = new QFormLayout;
    form->addRow(tr("CD Name :"), m_prefix);
    form->addRow(tr("Start Index :"), m_number);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(set, 0, Qt::AlignRight);
}

QString CDiscNameDlg::prefix() const
{
    return m_prefix->text();
}

int CDiscNameDlg::number() const
{
    return m_number->value();
}

} // namespace qb::views
