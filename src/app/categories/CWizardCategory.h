/*
 * Declares the new-category wizard and its two pages. The first page holds the name edit and two
 * type buttons, and the second holds an icon picker. The wizard creates one of each page and adds
 * them in that order. Accessors give callers the widgets and pages without reaching into the
 * layouts.
 */
#pragma once

#include "app/UserQuestions.h"

#include <QWizard>
#include <QWizardPage>

class QLineEdit;
class QRadioButton;

namespace qb::toolkit {
class IconPicker;
}

namespace qb::app {

// Step 1: the name and the type of the new category.
class CWizCatPage1 final : public QWizardPage
{
    Q_OBJECT

public:
    // otherAllowed only enables or disables the "Other" button; the "CD Collection" button is
    // always available.
    explicit CWizCatPage1(bool otherAllowed, QWidget* parent = nullptr);

    QString name() const;
    model::CategoryType type() const;
    QLineEdit* nameEdit() const { return m_name; }
    QRadioButton* otherButton() const { return m_other; }

    bool validatePage() override;

private:
    QLineEdit* m_name;
    QRadioButton* m_discs;
    QRadioButton* m_other;
};

// Step 2: the icon.
class CWizCatPage2 final : public QWizardPage
{
    Q_OBJECT

public:
    explicit CWizCatPage2(QWidget* parent = nullptr);

    toolkit::IconPicker* picker() const { return m_picker; }
    bool validatePage() override;

private:
    toolkit::IconPicker* m_picker;
};

// The new-category wizard; result() is what Finish handed back.
class CWizardCategory final : public QWizard
{
    Q_OBJECT

public:
    explicit CWizardCategory(bool otherAllowed, QWidget* parent = nullptr);

    NewCategory result() const;
    CWizCatPage1* namePage() const { return m_first; }
    CWizCatPage2* iconPage() const { return m_second; }

private:
    // Created in the initializer list and handed to addPage, so they are the wizard's first and
    // second pages.
    CWizCatPage1* m_first;
    CWizCatPage2* m_second;
};

} // namespace qb::app
