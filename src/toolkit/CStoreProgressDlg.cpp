/*
 * Shows long work's progress in a frameless, window-modal panel and also serves that work as a
 * model::Progress. The work drives it through setRange, setStep and setText, or through step() and
 * setItemText; each of these only changes the bar and labels. m_hasRange decides whether the bar
 * may move at all. Cancel sets m_cancelled, which the work reads through cancelRequested().
 * showCentred sizes and places the window before showing it.
 */
#include "toolkit/CStoreProgressDlg.h"

#include "toolkit/Artwork.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace qb::toolkit {
namespace {

// QProgressBar takes int, so negative counts become 0 and counts beyond int become its maximum;
// e.g. 5000000000 gives 2147483647.
int clampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

CStoreProgressDlg::CStoreProgressDlg(QWidget* parent, int count)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_message(new QLabel(tr("Store the catalog. Please wait ..."))), m_bar(new QProgressBar),
      m_item(new QLabel), m_cancel(new QPushButton(tr("Cancel")))
{
    // Blocks input to the window it belongs to, not to every window of the program.
    setWindowModality(Qt::WindowModal);
    setRange(count);
    m_bar->setTextVisible(false);
    m_item->setTextFormat(Qt::PlainText);
    m_item->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    m_cancel->hide();
    // m_cancelled is set before the signal, so receivers already find cancelRequested() true.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_cancelled = true;
        emit cancelClicked();
    });

    auto* picture = new QLabel;
    picture->setPixmap(ownIcon(QStringLiteral("quillerbrooke")).pixmap(32, 32));
    auto* texts = new QVBoxLayout;
    texts->addWidget(m_message);
    texts->addWidget(m_bar);
    texts->addWidget(m_item);
    auto* row = new QHBoxLayout;
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    row->addWidget(m_cancel, 0, Qt::AlignBottom);

    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLayout(row);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
}

void CStoreProgressDlg::setMessage(const QString& text)
{
    if (!text.isEmpty())
        m_message->setText(text);
}

QString CStoreProgressDlg::message() const
{
    return m_message->text();
}

void CStoreProgressDlg::setItemText(const QString& text)
{
    // Long item texts are cut in the middle to the label's present width, so both ends of a path
    // stay readable.
    m_item->setText(m_item->fontMetrics().elidedText(text, Qt::ElideMiddle, m_item->width()));
}

QString CStoreProgressDlg::itemText() const
{
    return m_item->text();
}

void CStoreProgressDlg::setCancellable(bool on)
{
    m_cancel->setVisible(on);
}

void CStoreProgressDlg::showCentred(QWidget* over)
{
    // The size is settled first, so that rect() below is the final one when centring.
    adjustSize();
    if (over == nullptr)
        over = parentWidget();
    if (over != nullptr) {
        const QRect area = over->frameGeometry();
        move(area.center() - rect().center());
    }
    show();
}

void CStoreProgressDlg::step()
{
    // Stops at the maximum, and does nothing for a range of total 0.
    if (m_hasRange && m_bar->value() < m_bar->maximum())
        m_bar->setValue(m_bar->value() + 1);
}

int CStoreProgressDlg::value() const
{
    return m_bar->value();
}

int CStoreProgressDlg::maximum() const
{
    return m_bar->maximum();
}

void CStoreProgressDlg::setRange(std::int64_t total)
{
    // A range of 0 .. 0 would make the bar a moving busy indicator.
    m_hasRange = total > 0;
    // With total 0 the range is 0 .. 1 at value 0, an empty bar that step() and setStep() then
    // leave alone.
    m_bar->setRange(0, std::max(1, clampToInt(total)));
    m_bar->setValue(0);
}

void CStoreProgressDlg::setStep(std::int64_t step)
{
    if (m_hasRange)
        m_bar->setValue(std::min(clampToInt(step), m_bar->maximum()));
}

void CStoreProgressDlg::setText(std::string_view text)
{
    setItemText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace qb::toolkit
