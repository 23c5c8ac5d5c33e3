/*
 * Builds the first-start language question: three radio buttons with flag icons, a "do not show
 * again" box and an OK button. Nothing is stored here; choice() reads the checked button and the
 * box for the caller. button() maps a language number back to its radio button.
 */
#include "app/settings/CLanguageDlg.h"

#include "app/settings/Language.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qb::app {

CLanguageDlg::CLanguageDlg(QWidget* parent) : QDialog(parent)
{
    // The languages are named in their own words, since nobody has chosen yet.
    setWindowTitle(tr("Language"));
    // Each flag icon comes from the resource path ":/flags/<flag>.svg", drawn at 24 by 16 pixels
    // beside the text.
    const auto flagged = [this](const QString& text, const char* flag) {
        auto* radio = new QRadioButton(text, this);
        radio->setIcon(QIcon(QStringLiteral(":/flags/%1.svg").arg(QString::fromLatin1(flag))));
        radio->setIconSize(QSize(24, 16));
        return radio;
    };
    m_english = flagged(tr("English"), "english");
    m_russian = flagged(tr("Russian"), "russian");
    m_german = flagged(tr("German"), "german");
    // English starts checked, so choice() returns a valid language even when the user clicks OK at
    // once.
    m_english->setChecked(true);
    m_doNotShow = new QCheckBox(tr("Do not show this Dialog at next Start-up"), this);
    // Checked by default: OK without touching the box keeps the choice stored.
    m_doNotShow->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setIcon(QIcon(QStringLiteral(":/icons/ok.svg")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select the Language :"), this));
    layout->addWidget(m_english);
    layout->addWidget(m_russian);
    layout->addWidget(m_german);
    layout->addSpacing(8);
    layout->addWidget(m_doNotShow);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

LanguageChoice CLanguageDlg::choice() const
{
    LanguageChoice chosen;
    // Russian and German are tested first; when neither is checked the result is English.
    chosen.language = m_russian->isChecked() ? Russian : m_german->isChecked() ? German : English;
    chosen.doNotShowAgain = m_doNotShow->isChecked();
    return chosen;
}

QRadioButton* CLanguageDlg::button(int language) const
{
    // Any number other than Russian or German, such as 0 or 7, yields the English button.
    return language == Russian ? m_russian : language == German ? m_german : m_english;
}

} // namespace qb::app
