/*
 * Builds the Account Info dialog and enforces its one rule through an overridden accept. The
 * password box hosts the generator button inside its own layout, and a right text margin keeps
 * typed text clear of the button. Clicking the button goes through PasswordQuestions rather than
 * opening a dialog directly, so tests can script the generator. A result is written into the
 * password box only when it is non-empty. fields() reads the three widgets back, so the caller
 * should read it only after exec has returned Accepted.
 */
#include "app/accounts/CAccountInfoDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace qb::app {

namespace {

// This is the button's minimum width, and it is also the base of the password box's reserved right
// margin.
constexpr int GeneratorButtonWidth = 18;

} // namespace

CAccountInfoDlg::CAccountInfoDlg(const AccountFields& fields, PasswordQuestions& questions, QWidget* parent)
    : QDialog(parent), m_questions(questions)
{
    setWindowTitle(tr("Account Info"));
    m_login = new QLineEdit(fields.login, this);
    m_password = new QLineEdit(fields.password, this);
    // Masked as "*" rather than the style's dot.
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    m_generate = new QToolButton(m_password);
    m_generate->setText(QStringLiteral("**"));
    m_generate->setToolTip(tr("Password generator"));
    m_generate->setCursor(Qt::ArrowCursor);
    // The width is never below 18 but grows to the button's own size hint. For example, a hint of
    // 24 gives 24.
    m_generate->setFixedWidth(std::max(GeneratorButtonWidth, m_generate->sizeHint().width()));
    auto* inside = new QHBoxLayout(m_password);
    // A 1-pixel right margin keeps the button just inside the line edit's frame.
    inside->setContentsMargins(0, 0, 1, 0);
    inside->addStretch();
    inside->addWidget(m_generate);
    // Reserves 18 + 2 = 20 pixels on the right so that typed text stops before the button.
    m_password->setTextMargins(0, 0, GeneratorButtonWidth + 2, 0);
    m_show = new QCheckBox(tr("Show password"), this);
    // The echo mode is changed only by the toggled signal, so the password starts in QLineEdit's
    // default Normal mode, which matches the checked state.
    m_show->setChecked(true);
    m_description = new QPlainTextEdit(fields.description, this);
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* form = new QFormLayout;
    form->addRow(tr("Login :"), m_login);
    form->addRow(tr("Password :"), m_password);
    form->addRow(QString(), m_show);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("Description"), this));
    layout->addWidget(m_description);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &CAccountInfoDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAccountInfoDlg::reject);
    connect(m_show, &QCheckBox::toggled, this,
            [this](bool shown) { m_password->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });
    // The button is wired to released, so the generator opens when the mouse button comes up over
    // it.
    connect(m_generate, &QToolButton::released, this, &CAccountInfoDlg::openGenerator);
}

AccountFields CAccountInfoDlg::fields() const
{
    return {m_login->text(), m_password->text(), m_description->toPlainText()};
}

void CAccountInfoDlg::accept()
{
    if (m_login->text().trimmed().isEmpty() || m_password->text().trimmed().isEmpty())
        return; // the user types on or cancels
    QDialog::accept();
}

void CAccountInfoDlg::openGenerator()
{
    const std::optional<QString> password = m_questions.askGeneratedPassword(this);
    // A cancelled or empty result from the generator leaves the current password as it was.
    if (password && !password->isEmpty())
        m_password->setText(*password);
}

} // namespace qb::app
