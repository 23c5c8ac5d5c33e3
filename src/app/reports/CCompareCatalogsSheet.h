#pragma once

#include "app/reports/CompareState.h"

#include <QWizard>
#include <filesystem>

namespace qb::app {

class CCompareCatalogsPage1;
class CCompareCatalogsPage2;
class CCompareCatalogsPage3;
class ReportQuestions;

// The comparison wizard: two catalog files, their "Other" titles side by
// side, and the text report.
class CCompareCatalogsSheet final : public QWizard
{
    Q_OBJECT

public:
    CCompareCatalogsSheet(ReportQuestions& questions, const std::filesystem::path& settingsPath,
                          const QString& reportPath, QWidget* parent = nullptr);

    CCompareCatalogsPage1* page1() const { return m_page1; }
    CCompareCatalogsPage2* page2() const { return m_page2; }
    CCompareCatalogsPage3* page3() const { return m_page3; }
    const CompareState& state() const { return m_state; }

private:
    CompareState m_state;
    CCompareCatalogsPage1* m_page1;
    CCompareCatalogsPage2* m_page2;
    CCompareCatalogsPage3* m_page3;
};

} // namespace qb::app
