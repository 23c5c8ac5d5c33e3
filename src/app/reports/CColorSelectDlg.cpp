/*
 * Lets the user pick a background and a text colour, or a single colour. The radio buttons set
 * m_mode, which chooses which of the two stored colours the colour page edits. Each colourChanged
 * from the page writes into that slot, repaints the preview label in both colours, and sets the
 * swatch's new colour. The swatch's current colour stays at the requested start colour for
 * comparison. A chosen signal from the page accepts the dialog like OK.
 */
#include "app/reports/CColorSelectDlg.h"

#include "app/reports/CFarbePropPage.h"
#include "toolkit/CColorControl.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qb::app {
namespace {

QColor toQColor(features::Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

} // namespace

CColorSelectDlg::CColorSelectDlg(ReportQuestions& questions, const ColourRequest& request, QWidget* parent)
    : QDialog(parent), m_page(new CFarbePropPage(questions, this)),
      m_swatch(new toolkit::CColorControl(toolkit::CColorControl::Mode::Swatch, this)),
      m_preview(new QLabel(tr("Preview"), this)),
      m_backgroundButton(new QRadioButton(tr("Background"), this)),
      m_textButton(new QRadioButton(tr("Text"), this)), m_background(request.background), m_text(request.text)
{
    setWindowTitle(tr("Color select"));
    m_preview->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumSize(120, 40);
    m_preview->setAutoFillBackground(true);

    auto* side = new QVBoxLayout;
    auto* swatchLabels = new QHBoxLayout;
    swatchLabels->addWidget(new QLabel(tr("New color"), this));
    swatchLabels->addWidget(new QLabel(tr("Current color"), this));
    side->addLayout(swatchLabels);
    side->addWidget(m_swatch);
    side->addWidget(m_preview);
    side->addWidget(m_backgroundButton);
    side->addWidget(m_textButton);
    side->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    side->addWidget(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_page, 1);
    layout->addLayout(side);

    // Both halves of the swatch start at the requested colour, so they differ only after an edit.
    m_swatch->setCurrentColor(toQColor(request.start));
    m_swatch->setNewColor(toQColor(request.start));
    m_page->setColour(request.start);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The page's colour goes into whichever of the two colours the current mode selects.
    connect(m_page, &CFarbePropPage::colourChanged, this, &CColorSelectDlg::colourChanged);
    connect(m_page, &CFarbePropPage::chosen, this, &QDialog::accept);
    connect(m_backgroundButton, &QRadioButton::clicked, this, [this] { chooseMode(0); });
    connect(m_textButton, &QRadioButton::clicked, this, [this] { chooseMode(1); });

    // A single-colour request forces mode 0, so only the background slot is edited, whatever
    // request.mode says.
    const int mode = request.singleColour ? 0 : request.mode;
    (mode == 1 ? m_textButton : m_backgroundButton)->setChecked(true);
    // Loads the selected colour into the page and paints the preview before the dialog is shown.
    chooseMode(mode);
    // In single-colour mode, the text choice is hidden and the preview word is cleared, leaving
    // the preview as a plain patch of the background colour.
    if (request.singleColour) {
        m_textButton->hide();
        m_preview->clear();
    }
}

void CColorSelectDlg::chooseMode(int mode)
{
    m_mode = mode;
    // Mode 1 edits the text colour; any other value edits the background.
    const features::Rgb colour = mode == 1 ? m_text : m_background;
    m_page->setColour(colour);
    colourChanged(colour);
}

void CColorSelectDlg::colourChanged(features::Rgb colour)
{
    (m_mode == 1 ? m_text : m_background) = colour;
    // Mode 1 writes m_text and any other mode writes m_background; the preview then shows both
    // colours as they now stand.
    updatePreview();
    m_swatch->setNewColor(toQColor(colour));
}

void CColorSelectDlg::updatePreview()
{
    QPalette palette = m_preview->palette();
    palette.setColor(QPalette::Window, toQColor(m_background));
    palette.setColor(QPalette::WindowText, toQColor(m_text));
    m_preview->setPalette(palette);
}

} // namespace qb::app
