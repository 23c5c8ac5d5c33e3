#include "app/reports/CCompareCatalogsPage3.h"

#include "app/reports/CompareState.h"
#include "app/reports/ReportQuestions.h"
#include "features/reports/CompareReport.h"
#include "model/Error.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qb::app {

CCompareCatalogsPage3::CCompareCatalogsPage3(ReportQuestions& questions, CompareState& state,
                                             const QString& reportPath, QWidget* parent)
    : QWizardPage(parent), m_questions(questions), m_state(state),
      m_create(new QCheckBox(tr("Create report"), this)), m_path(new QLineEdit(reportPath, this)),
      m_browse(new QPushButton(tr("..."), this)), m_show(new QCheckBox(tr("Show report"), this))
{
    setTitle(tr("Step 3 of 3"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_create, 0, 0, 1, 2);
    grid->addWidget(m_path, 1, 0);
    grid->addWidget(m_browse, 1, 1);
    grid->addWidget(m_show, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    m_create->setChecked(true);
    m_show->setChecked(true);
    connect(m_create, &QCheckBox::toggled, this, &CCompareCatalogsPage3::createToggled);
    connect(m_browse, &QPushButton::clicked, this, [this] {
        if (const auto path = m_questions.saveReportName(m_path->text()))
            m_path->setText(*path);
    });
}

void CCompareCatalogsPage3::createToggled(bool on)
{
    m_path->setEnabled(on);
    m_browse->setEnabled(on);
    m_show->setEnabled(on);
}

bool CCompareCatalogsPage3::validatePage()
{
    if (!m_create->isChecked())
        return true;
    const QString path = m_path->text();
    const std::string text =
        features::compareReportText(m_state.firstPath.toStdString(), m_state.secondPath.toStdString(),
                                    m_state.firstTitles, m_state.secondTitles, m_state.comparison);
    try {
        if (path.trimmed().isEmpty())
            throw Error(ErrorCode::CannotWrite);
        features::writeCompareReport(path.toStdString(), text);
    } catch (const Error&) {
        m_questions.warn(tr("Enter correct Name !"));
        return false;
    }
    if (m_show->isChecked())
        m_questions.openReport(path);
    return true;
}

} // namespace qb::app
