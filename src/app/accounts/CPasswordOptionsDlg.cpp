/*
 * Builds the password generator's Options dialog with two pages, Quick and Template. Both pages
 * feed one read-only result box, and that box is what password() returns. Quick uses
 * LengthSpinBox, which keeps an out-of-range number visible while a label states the range, then
 * clamps the number when editing ends. Generate hands the work to runCommand along with a
 * warning-box callback. generatePassword chooses between rules and template by the current tab
 * index, shows the result, and wipes the generated secret. The owned random source is reused by
 * every generation.
 */
#include "app/accounts/CPasswordOptionsDlg.h"

#include "app/accounts/AccountText.h"
#include "app/CommandGuard.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace qb::app {
namespace {

// The length box: a number typed outside the range stays visible (so that
// the dialog can say the range) and, when editing ends, becomes the nearest
// bound instead of the last value.
class LengthSpinBox final : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;
    // Exposes the protected lineEdit so the dialog can watch the raw typing.
    QLineEdit* editor() const { return lineEdit(); }

    // QSpinBox reports an out-of-range number as Invalid, which would block the keystroke.
    // Downgrading any integer to Intermediate lets, say, 25 stay typed when the range is 3 to 20.
    QValidator::State validate(QString& input, int& pos) const override
    {
        const QValidator::State state = QSpinBox::validate(input, pos);
        bool number = false;
        input.toInt(&number);
        return state == QValidator::Invalid && number ? QValidator::Intermediate : state;
    }

    // Runs when editing ends on an Intermediate text. With a range of 3 to 20, a typed 25 becomes
    // 20 and a typed 1 becomes 3. Text that is not a number is left as it is.
    void fixup(QString& input) const override
    {
        bool number = false;
        const int typed = input.toInt(&number);
        if (number)
            input = QString::number(std::clamp(typed, minimum(), maximum()));
    }
};

} // namespace

CPasswordOptionsDlg::CPasswordOptionsDlg(QWidget* parent)
    : QDialog(parent), m_random(std::make_unique<features::SystemPasswordRandom>())
{
    setWindowTitle(tr("Options"));
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(createQuickPage(), tr("Quick"));
    m_tabs->addTab(createTemplatePage(), tr("Template"));

    m_password = new QLineEdit(this);
    m_password->setReadOnly(true);
    m_generate = new QPushButton(tr("Generate"), this);
    auto* passwordRow = new QFormLayout;
    passwordRow->addRow(tr("Password :"), m_password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->addButton(m_generate, QDialogButtonBox::ActionRole);
    // With auto-default off, the Generate button does not take over Enter when it has focus.
    m_generate->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(passwordRow);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_generate, &QPushButton::clicked, this, &CPasswordOptionsDlg::generate);
}

CPasswordOptionsDlg::~CPasswordOptionsDlg() = default;

QWidget* CPasswordOptionsDlg::createQuickPage()
{
    auto* page = new QWidget;
    // The local pointer keeps the subclass type so the code can reach editor(), while the member
    // is stored as a plain QSpinBox.
    auto* length = new LengthSpinBox(page);
    m_length = length;
    m_length->setRange(features::PasswordRules::MinLength, features::PasswordRules::MaxLength);
    m_length->setValue(features::PasswordRules::MinLength);
    m_lengthMessage = new QLabel(tr("Please enter an integer between %1 and %2.")
                                     .arg(features::PasswordRules::MinLength)
                                     .arg(features::PasswordRules::MaxLength),
                                 page);
    m_lengthMessage->setWordWrap(true);
    m_lengthMessage->hide();
    // textEdited fires only on the user's typing. The message shows while an integer outside the
    // range is typed and hides for any in-range or non-numeric text.
    connect(length->editor(), &QLineEdit::textEdited, this, [this](const QString& typed) {
        bool number = false;
        const int value = typed.toInt(&number);
        m_lengthMessage->setVisible(number && (value < m_length->minimum() || value > m_length->maximum()));
    });
    m_numbers = new QCheckBox(tr("Numbers"), page);
    m_uppercase = new QCheckBox(tr("Uppercase"), page);
    m_lowercase = new QCheckBox(tr("Lowercase"), page);
    m_other = new QCheckBox(tr("Other"), page);
    auto* include = new QGroupBox(tr("Include :"), page);
    auto* kinds = new QVBoxLayout(include);
    for (QCheckBox* box : {m_numbers, m_uppercase, m_lowercase, m_other})
        kinds->addWidget(box);
    auto* form = new QFormLayout;
    form->addRow(tr("Length :"), m_length);
    form->addRow(m_lengthMessage);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(include);
    layout->addStretch();
    return page;
}

QWidget* CPasswordOptionsDlg::createTemplatePage()
{
    auto* page = new QWidget;
    m_template = new QLineEdit(page);
    // Typing into the template box is capped at the generator's maximum template length.
    m_template->setMaxLength(static_cast<int>(features::PasswordGenerator::MaxTemplateLength));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(tr("Template ( A - upper, a - lower, N - number, O - other symbols ) :"), page));
    layout->addWidget(m_template);
    layout->addStretch();
    return page;
}

QString CPasswordOptionsDlg::password() const
{
    return m_password->text();
}

void CPasswordOptionsDlg::generate()
{
    // runCommand receives the generation step and a callback that shows a text as a warning box
    // captioned with this dialog's title.
    runCommand([this] { generatePassword(); },
               [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); });
}

void CPasswordOptionsDlg::generatePassword()
{
    features::PasswordGenerator generator(*m_random);
    features::SecretText made;
    // Index 0 is the Quick page because it was added first. Any other index is treated as
    // Template.
    if (m_tabs->currentIndex() == 0) {
        features::PasswordRules rules;
        rules.length = m_length->value();
        rules.numbers = m_numbers->isChecked();
        rules.uppercase = m_uppercase->isChecked();
        rules.lowercase = m_lowercase->isChecked();
        rules.other = m_other->isChecked();
        made = generator.quick(rules);
    } else {
        // The template text reaches the generator as a std::string converted from the QString.
        made = generator.fromTemplate(m_template->text().toStdString());
    }
    // Only the on-screen copy is kept. The secret is wiped once it has been shown.
    m_password->setText(fromSecret(made));
    features::wipeSecret(made);
}

} // namespace qb::app
