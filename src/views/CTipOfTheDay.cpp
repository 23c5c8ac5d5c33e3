/*
 * Shows the tip dialog on top of a TipsSession, which reads the tips file and the startup setting.
 * Next Tip advances the session and redraws the tip. The Close button stores the startup check box
 * through close; every way of ending the dialog passes through done, which calls finish.
 */
#include "views/CTipOfTheDay.h"

#include "views/TipFrame.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb::views {

CTipOfTheDay::CTipOfTheDay(const std::filesystem::path& tipsFile, const std::filesystem::path& settingsFile,
                           QWidget* parent)
    : QDialog(parent), m_session(std::make_unique<settings::TipsSession>(tipsFile, settingsFile))
{
    setWindowTitle(tr("Tip of the Day"));
    m_frame = new TipFrame(this);
    m_frame->setHeading(tr("Did you know..."));
    m_startUp = new QCheckBox(tr("&Show tips at startup"), this);
    m_startUp->setChecked(m_session->showAtStartUp());
    m_next = new QPushButton(tr("&Next Tip"), this);
    // Without an open tips file there is nothing to advance to.
    m_next->setEnabled(m_session->fileOpen());
    m_close = new QPushButton(tr("&Close"), this);
    m_close->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_startUp);
    buttons->addStretch();
    buttons->addWidget(m_next);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame, 1);
    layout->addLayout(buttons);

    connect(m_next, &QPushButton::clicked, this, &CTipOfTheDay::showNextTip);
    connect(m_close, &QPushButton::clicked, this, [this] {
        // This runs before accept, so the check box is stored before done calls finish.
        m_session->close(m_startUp->isChecked());
        accept();
    });
    refreshTip();
}

CTipOfTheDay::~CTipOfTheDay() = default;

QString CTipOfTheDay::tipText() const
{
    return m_frame->tip();
}

QString CTipOfTheDay::heading() const
{
    return m_frame->heading();
}

void CTipOfTheDay::done(int result)
{
    // Any way out keeps the read position; only "Close" stores the box.
    m_session->finish();
    QDialog::done(result);
}

void CTipOfTheDay::showNextTip()
{
    m_session->nextTip();
    refreshTip();
}

void CTipOfTheDay::refreshTip()
{
    // With no tips file, the frame shows a message instead of a tip.
    if (m_session->state() == settings::TipsSession::State::NoFile)
        m_frame->setTip(tr("Tips file does not exist"));
    else
        m_frame->setTip(QString::fromStdString(m_session->tip()));
}

} // namespace qb::views
