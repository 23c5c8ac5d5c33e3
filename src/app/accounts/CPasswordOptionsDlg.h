#pragma once

#include "features/accounts/PasswordGenerator.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace qb::app {

// "Options" of the password generator: the pages "Quick" (length 3 to 20
// and the kinds of characters) and "Template". "Generate" makes a password
// from the page shown into the read-only "Password :" box.
class CPasswordOptionsDlg final : public QDialog
{
    Q_OBJECT

public:
    explicit CPasswordOptionsDlg(QWidget* parent = nullptr);
    ~CPasswordOptionsDlg() override;

    QString password() const;

    QTabWidget* tabs() const { return m_tabs; }
    QSpinBox* lengthBox() const { return m_length; }
    // Shown while the typed length is outside 3 to 20.
    QLabel* lengthMessage() const { return m_lengthMessage; }
    QCheckBox* numbersBox() const { return m_numbers; }
    QCheckBox* uppercaseBox() const { return m_uppercase; }
    QCheckBox* lowercaseBox() const { return m_lowercase; }
    QCheckBox* otherBox() const { return m_other; }
    QLineEdit* templateEdit() const { return m_template; }
    QLineEdit* passwordEdit() const { return m_password; }
    QPushButton* generateButton() const { return m_generate; }

public slots:
    void generate();

private:
    QWidget* createQuickPage();
    QWidget* createTemplatePage();
    void generatePassword();

    std::unique_ptr<features::SystemPasswordRandom> m_random;
    QTabWidget* m_tabs = nullptr;
    QSpinBox* m_length = nullptr;
    QLabel* m_lengthMessage = nullptr;
    QCheckBox* m_numbers = nullptr;
    QCheckBox* m_uppercase = nullptr;
    QCheckBox* m_lowercase = nullptr;
    QCheckBox* m_other = nullptr;
    QLineEdit* m_template = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_generate = nullptr;
};

} // namespace qb::app
