/*
 * Declares the wizard's last page. The sheet builds it with the report path to offer first, and
 * CompareState supplies the data to report. The accessors hand out the create box, the path field
 * and the show box; the browse button has none.
 */
#pragma once

#include <QWizardPage>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qb::app {

class ReportQuestions;
struct CompareState;

// Step 3: the text report, written on "Finish" and shown when asked.
class CCompareCatalogsPage3 final : public QWizardPage
{
    Q_OBJECT

public:
    CCompareCatalogsPage3(ReportQuestions& questions, CompareState& state, const QString& reportPath,
                          QWidget* parent = nullptr);

    QCheckBox* createBox() const { return m_create; }
    QLineEdit* pathField() const { return m_path; }
    QCheckBox* showBox() const { return m_show; }

    bool validatePage() override;

private:
    void createToggled(bool on);
    // Empty result means the path may be used; otherwise it is the message to show.
    QString targetRefusal(const QString& path) const;

    ReportQuestions& m_questions;
    CompareState& m_state;
    QCheckBox* m_create;
    QLineEdit* m_path;
    QPushButton* m_browse;
    QCheckBox* m_show;
};

} // namespace qb::app
