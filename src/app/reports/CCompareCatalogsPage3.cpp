/*
 * Lets the user choose whether to write the comparison report, where to put it, and whether to
 * open it afterwards. All the work happens in validatePage when the wizard finishes. It reads the
 * paths, titles and comparison that the earlier pages left in the shared CompareState. A refused
 * target or a failed write keeps the wizard open.
 */
#include "app/reports/CCompareCatalogsPage3.h"

#include "app/reports/CompareState.h"
#include "app/reports/ReportQuestions.h"
#include "features/reports/CompareReport.h"
#include "features/reports/CompareSource.h"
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
    // Both boxes start checked, so finishing without changes writes the report to the given path
    // and opens it.
    m_create->setChecked(true);
    m_show->setChecked(true);
    connect(m_create, &QCheckBox::toggled, this, &CCompareCatalogsPage3::createToggled);
    connect(m_browse, &QPushButton::clicked, this, [this] {
        if (const auto path = m_questions.saveReportName(m_path->text()))
            m_path->setText(*path);
    });
}

// Unchecking "Create report" greys out the path, the browse button and the show box. validatePage
// then returns true at once and writes nothing.
void CCompareCatalogsPage3::createToggled(bool on)
{
    m_path->setEnabled(on);
    m_browse->setEnabled(on);
    m_show->setEnabled(on);
}

// Why the report may not go to a path: over a compared catalog, its
// descriptions or any other catalog file the user would lose.
QString CCompareCatalogsPage3::targetRefusal(const QString& path) const
{
    // A blank path gets no refusal here; validatePage rejects it later with its own message.
    if (path.trimmed().isEmpty())
        return {};
    switch (features::checkReportTarget(path.toStdString(), m_state.firstPath.toStdString(),
                                        m_state.secondPath.toStdString())) {
    case features::ReportTargetCheck::Ok:
        return {};
    case features::ReportTargetCheck::ComparedFile:
        return tr("The report would replace one of the compared catalogs. Choose another name.");
    case features::ReportTargetCheck::CatalogFile:
        return tr("The report would replace a catalog file. Choose another name.");
    }
    // Reached only for a value outside the three handled cases, which gives no refusal.
    return {};
}

bool CCompareCatalogsPage3::validatePage()
{
    if (!m_create->isChecked())
        return true;
    const QString path = m_path->text();
    if (const QString refusal = targetRefusal(path); !refusal.isEmpty()) {
        m_questions.warn(refusal);
        return false;
    }
    const std::string text =
        features::compareReportText(m_state.firstPath.toStdString(), m_state.secondPath.toStdString(),
                                    m_state.firstTitles, m_state.secondTitles, m_state.comparison);
    try {
        // A blank name goes through the same catch as a failed write, so both show the same
        // message and keep the page open.
        if (path.trimmed().isEmpty())
            throw Error(ErrorCode::CannotWrite);
        features::writeCompareReport(path.toStdString(), text);
    } catch (const Error&) {
        m_questions.warn(tr("Enter correct Name !"));
        return false;
    }
    // Only a report that was written successfully is opened.
    if (m_show->isChecked())
        m_questions.openReport(path);
    return true;
}

} // namespace qb::app
