/*
 * Builds the HTML export dialog and keeps its two colours in members separate from the widgets.
 * settings() combines them with the folder text and the check box. Either colour button opens one
 * shared colour question carrying both colours; its answer replaces both, and showColours repaints
 * the buttons and labels. Start accepts only when the folder field is not blank.
 */
#include "app/reports/CHtmlExportDlg.h"

#include "toolkit/ColourButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb::app {
namespace {

// Neither default nor auto-default, so Enter in the dialog presses none of these buttons.
QPushButton* plainButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void paintButton(toolkit::ColourButton* button, features::Rgb c)
{
    button->setColour(QColor(c.red, c.green, c.blue));
}

} // namespace

CHtmlExportDlg::CHtmlExportDlg(ReportQuestions& questions, const HtmlExportSettings& initial, QWidget* parent)
    : QDialog(parent), m_questions(questions), m_background(initial.background), m_text(initial.text),
      m_folder(new QLineEdit(initial.folder, this)), m_browse(plainButton(tr("..."), this)),
      m_backgroundButton(new toolkit::ColourButton(this)), m_textButton(new toolkit::ColourButton(this)),
      m_backgroundText(new QLabel(this)), m_textText(new QLabel(this)),
      m_rootOnly(new QCheckBox(tr("Export only root level of each CD"), this)),
      m_start(plainButton(tr("Start"), this))
{
    setWindowTitle(tr("HTML Export"));
    auto* path = new QGroupBox(tr("Path"), this);
    auto* pathRow = new QHBoxLayout(path);
    pathRow->addWidget(m_folder, 1);
    pathRow->addWidget(m_browse);

    auto* colours = new QGridLayout;
    colours->addWidget(new QLabel(tr("Background :"), this), 0, 0);
    colours->addWidget(m_backgroundButton, 0, 1);
    colours->addWidget(m_backgroundText, 0, 2);
    colours->addWidget(new QLabel(tr("Text :"), this), 1, 0);
    colours->addWidget(m_textButton, 1, 1);
    colours->addWidget(m_textText, 1, 2);
    colours->setColumnStretch(3, 1);
    m_backgroundButton->setFixedSize(40, 20);
    m_textButton->setFixedSize(40, 20);

    auto* cancel = plainButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(path);
    layout->addLayout(colours);
    layout->addWidget(m_rootOnly);
    layout->addLayout(buttons);
    m_rootOnly->setChecked(initial.rootLevelOnly);
    // Shows the initial colours on the buttons and labels before any click can change them.
    showColours();

    connect(m_browse, &QPushButton::clicked, this, &CHtmlExportDlg::browse);
    connect(m_backgroundButton, &QPushButton::clicked, this, [this] { pickColours(0); });
    connect(m_textButton, &QPushButton::clicked, this, [this] { pickColours(1); });
    connect(m_start, &QPushButton::clicked, this, &CHtmlExportDlg::start);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the path field must not start the export.
    connect(m_folder, &QLineEdit::returnPressed, this, [] {});
}

HtmlExportSettings CHtmlExportDlg::settings() const
{
    return {m_folder->text(), m_background, m_text, m_rootOnly->isChecked()};
}

void CHtmlExportDlg::browse()
{
    if (const auto folder = m_questions.askFolder(tr("Select the destination folder")))
        m_folder->setText(*folder);
}

// mode is 0 for the background button and 1 for the text button. The request starts at the pressed
// button's colour and carries both colours, because a reply sets both. A cancel changes nothing.
void CHtmlExportDlg::pickColours(int mode)
{
    ColourRequest request;
    request.start = mode == 1 ? m_text : m_background;
    request.background = m_background;
    request.text = m_text;
    request.mode = mode;
    if (const auto chosen = m_questions.askColours(request)) {
        m_background = chosen->background;
        m_text = chosen->text;
        showColours();
    }
}

void CHtmlExportDlg::showColours()
{
    paintButton(m_backgroundButton, m_background);
    paintButton(m_textButton, m_text);
    // Each label shows the colour as text produced by colourText.
    m_backgroundText->setText(QString::fromStdString(features::colourText(m_background)));
    m_textText->setText(QString::fromStdString(features::colourText(m_text)));
}

void CHtmlExportDlg::start()
{
    // A folder made only of spaces counts as empty; the dialog stays open after the warning.
    if (m_folder->text().trimmed().isEmpty()) {
        m_questions.warn(tr("Select the destination folder"));
        return;
    }
    accept();
}

} // namespace qb::app
