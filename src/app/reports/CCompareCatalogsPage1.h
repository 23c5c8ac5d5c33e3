#pragma once

#include <QWizardPage>

class QLineEdit;

namespace qb::app {

class ReportQuestions;
struct CompareState;

// Step 1: the two catalog files, checked before the wizard goes on.
class CCompareCatalogsPage1 final : public QWizardPage
{
    Q_OBJECT

public:
    CCompareCatalogsPage1(ReportQuestions& questions, CompareState& state, QWidget* parent = nullptr);

    QLineEdit* firstField() const { return m_first; }
    QLineEdit* secondField() const { return m_second; }

    bool validatePage() override;

private:
    void refuse(QLineEdit* field, const QString& text);

    ReportQuestions& m_questions;
    CompareState& m_state;
    QLineEdit* m_first;
    QLineEdit* m_second;
};

} // namespace qb::app
