#include "app/reports/CCompareCatalogsSheet.h"

#include "app/reports/CCompareCatalogsPage1.h"
#include "app/reports/CCompareCatalogsPage2.h"
#include "app/reports/CCompareCatalogsPage3.h"

namespace qb::app {

CCompareCatalogsSheet::CCompareCatalogsSheet(ReportQuestions& questions,
                                             const std::filesystem::path& settingsPath,
                                             const QString& reportPath, QWidget* parent)
    : QWizard(parent), m_page1(new CCompareCatalogsPage1(questions, m_state, this)),
      m_page2(new CCompareCatalogsPage2(questions, m_state, settingsPath, this)),
      m_page3(new CCompareCatalogsPage3(questions, m_state, reportPath, this))
{
    setWindowTitle(tr("Compare catalogs"));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::NoBackButtonOnStartPage);
    addPage(m_page1);
    addPage(m_page2);
    addPage(m_page3);
    // Each page shows whole when it comes, however long its texts are in
    // the language and at the user's font size.
    connect(this, &QWizard::currentIdChanged, this,
            [this] { resize(size().expandedTo(minimumSizeHint()).expandedTo(sizeHint())); });
}

} // namespace qb::app
