/*
 * Builds the first page of the catalog comparison wizard: two path fields, each with a button that
 * fills it from the open-catalog question. validatePage() checks both paths with
 * checkComparePaths. It stores them in the shared CompareState only when they pass, so the state
 * never holds a refused pair. A problem tied to one field selects and focuses that field before
 * the warning; problems with the pair only warn.
 */
#include "app/reports/CCompareCatalogsPage1.h"

#include "app/reports/CompareState.h"
#include "app/reports/ReportQuestions.h"
#include "features/reports/CompareSource.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qb::app {

CCompareCatalogsPage1::CCompareCatalogsPage1(ReportQuestions& questions, CompareState& state, QWidget* parent)
    : QWizardPage(parent), m_questions(questions), m_state(state), m_first(new QLineEdit(this)),
      m_second(new QLineEdit(this))
{
    setTitle(tr("Step 1 of 3"));
    auto* grid = new QGridLayout(this);
    auto* about =
        new QLabel(tr("This Comparison Wizard allows you to compare only the entries of type \"Other\" "
                      "( books, videos, games etc.)"),
                   this);
    about->setWordWrap(true);
    grid->addWidget(about, 0, 0, 1, 3);
    int row = 1;
    // Row 1 is the first catalog and row 2 the second. Each browse lambda captures its own field,
    // and a cancelled browse leaves the field unchanged.
    for (QLineEdit* field : {m_first, m_second}) {
        grid->addWidget(new QLabel(row == 1 ? tr("Catalog1 :") : tr("Catalog2 :"), this), row, 0);
        grid->addWidget(field, row, 1);
        auto* browse = new QPushButton(tr("..."), this);
        grid->addWidget(browse, row, 2);
        connect(browse, &QPushButton::clicked, this, [this, field] {
            if (const auto path = m_questions.openCatalogName())
                field->setText(*path);
        });
        ++row;
    }
    // Row 3 takes the spare height, keeping the fields at the top.
    grid->setRowStretch(row, 1);
}

void CCompareCatalogsPage1::refuse(QLineEdit* field, const QString& text)
{
    // The field's text is selected and focused before the warning, so the user can type over it
    // straight away.
    field->selectAll();
    field->setFocus();
    m_questions.warn(text);
}

bool CCompareCatalogsPage1::validatePage()
{
    const QString first = m_first->text(), second = m_second->text();
    // The paths are converted with toStdString for the check.
    switch (features::checkComparePaths(first.toStdString(), second.toStdString())) {
    case features::ComparePathCheck::Ok:
        m_state.firstPath = first;
        m_state.secondPath = second;
        return true;
    case features::ComparePathCheck::FirstMissing:
        refuse(m_first, tr("Enter the valid name "));
        return false;
    case features::ComparePathCheck::SecondMissing:
        refuse(m_second, tr("Enter the valid name "));
        return false;
    // Neither field gets the focus here, since the fault lies in the pair rather than in one path.
    case features::ComparePathCheck::SameFile:
        m_questions.warn(tr("Cannot compare one file !"));
        return false;
    case features::ComparePathCheck::NotComparable:
        m_questions.warn(
            tr("Compare cannot be done!\n\nProbably one of these files comes from the older version.\n"
               "In such case you must first open this file with program\n"
               "and then save it. Afterwards you can compare your catalogs."));
        return false;
    }
    // Reached only for a value outside the enumerators handled above, and refuses the page.
    return false;
}

} // namespace qb::app
