#pragma once

#include "app/reports/ReportQuestions.h"

#include <QDialog>

class QLabel;
class QRadioButton;

namespace qb::toolkit {
class CColorControl;
}

namespace qb::app {

class CFarbePropPage;

// "Color select": edits a background and a text colour, shown together in
// a preview, or a single colour. The results count only after OK.
class CColorSelectDlg final : public QDialog
{
    Q_OBJECT

public:
    CColorSelectDlg(ReportQuestions& questions, const ColourRequest& request, QWidget* parent = nullptr);

    features::Rgb background() const { return m_background; }
    features::Rgb text() const { return m_text; }
    int mode() const { return m_mode; }

    CFarbePropPage* page() const { return m_page; }
    QRadioButton* backgroundButton() const { return m_backgroundButton; }
    QRadioButton* textButton() const { return m_textButton; }
    QLabel* preview() const { return m_preview; }
    toolkit::CColorControl* swatch() const { return m_swatch; }

private:
    void chooseMode(int mode);
    void colourChanged(features::Rgb colour);
    void updatePreview();

    CFarbePropPage* m_page;
    toolkit::CColorControl* m_swatch;
    QLabel* m_preview;
    QRadioButton* m_backgroundButton;
    QRadioButton* m_textButton;
    features::Rgb m_background;
    features::Rgb m_text;
    int m_mode = 0;
};

} // namespace qb::app
