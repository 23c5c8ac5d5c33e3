#pragma once

#include "features/reports/ColourModel.h"

#include <QWizardPage>
#include <filesystem>

class QPushButton;
namespace qb::toolkit {
class ColourButton;
}
class QTreeWidget;

namespace qb::app {

class ReportQuestions;
struct CompareState;

// Step 2: both title lists side by side, the titles that the other file
// lacks highlighted in the colours kept in the settings.
class CCompareCatalogsPage2 final : public QWizardPage
{
    Q_OBJECT

public:
    CCompareCatalogsPage2(ReportQuestions& questions, CompareState& state, std::filesystem::path settingsPath,
                          QWidget* parent = nullptr);

    QTreeWidget* list(int which) const { return which == 1 ? m_first : m_second; }
    toolkit::ColourButton* swatch(int which) const { return which == 1 ? m_swatch1 : m_swatch2; }
    features::Rgb highlight(int which) const { return which == 1 ? m_colour1 : m_colour2; }
    bool compared() const { return m_compared; }

    void initializePage() override;
    bool isComplete() const override { return m_compared; }

    // Reads both files and fills the lists (the page does this itself
    // shortly after it opens).
    void compareNow();

signals:
    void comparisonDone();

private:
    void loadColours();
    void pickColour(int which);
    void showLists();
    void paintRows(int which);

    ReportQuestions& m_questions;
    CompareState& m_state;
    std::filesystem::path m_settingsPath;
    QTreeWidget* m_first;
    QTreeWidget* m_second;
    toolkit::ColourButton* m_swatch1;
    toolkit::ColourButton* m_swatch2;
    features::Rgb m_colour1;
    features::Rgb m_colour2;
    bool m_compared = false;
    int m_generation = 0;
};

} // namespace qb::app
