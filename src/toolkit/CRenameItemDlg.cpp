#include "toolkit/CRenameItemDlg.h"

#include "toolkit/Artwork.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

namespace qb::toolkit {
namespace {

// Refuses any change that makes the text longer than the maximum and
// longer than it is now, so a long preset can only shrink. The edit's own
// text is already the new one while it validates, so the dialog keeps the
// shown length.
class LengthLimit final : public QValidator
{
public:
    LengthLimit(const int* shownLength, const int* maxLength, QObject* parent)
        : QValidator(parent), m_shownLength(shownLength), m_maxLength(maxLength)
    {
    }

    State validate(QString& input, int&) const override
    {
        const bool grows = input.size() > *m_shownLength;
        return (grows && input.size() > *m_maxLength) ? Invalid : Acceptable;
    }

private:
    const int* m_shownLength;
    const int* m_maxLength;
};

} // namespace

CRenameItemDlg::CRenameItemDlg(QWidget* parent)
    : QDialog(parent), m_prompt(new QLabel(tr("Enter a new name"))), m_edit(new QLineEdit)
{
    setWindowTitle(tr("Name"));
    m_edit->setValidator(new LengthLimit(&m_shownLength, &m_maxLength, this));
    connect(m_edit, &QLineEdit::textChanged, this, &CRenameItemDlg::onTextChanged);

    auto* ok = new QPushButton(ownIcon(QStringLiteral("ok")), tr("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CRenameItemDlg::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(m_edit, 1);
    row->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addLayout(row);
    setMinimumWidth(fontMetrics().averageCharWidth() * 40);
}

void CRenameItemDlg::setText(const QString& text)
{
    m_text = text;
    m_shownLength = static_cast<int>(text.size()); // before the edit validates it
    m_edit->setText(text);
    m_edit->selectAll();
    fitWidth();
}

// Wide enough for the longest name the edit takes (or the preset shown),
// but no wider than a prompt should be: a longer name scrolls in the edit.
void CRenameItemDlg::fitWidth()
{
    const QFontMetrics metrics = m_edit->fontMetrics();
    const int longest =
        std::max(metrics.horizontalAdvance(QString(std::max(m_maxLength, 1), QLatin1Char('W'))) * 3 / 4,
                 metrics.horizontalAdvance(m_edit->text()));
    const int widest = metrics.averageCharWidth() * MaxShownCharacters;
    m_edit->setMinimumWidth(std::min(longest + 16, widest));
}

void CRenameItemDlg::setPrompt(const QString& prompt)
{
    m_prompt->setText(prompt);
}

void CRenameItemDlg::onTextChanged(const QString& text)
{
    m_shownLength = static_cast<int>(text.size());
    if (text.size() <= m_maxLength)
        m_text = text;
}

void CRenameItemDlg::accept()
{
    if (m_text.isEmpty())
        return;
    QDialog::accept();
}

} // namespace qb::toolkit
