#pragma once

#include "app/help/HelpQuestions.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace qb::app {

// Asks for the interface language at the first start. It stores nothing
// itself: the caller stores the choice when the box is checked.
class CLanguageDlg final : public QDialog
{
    Q_OBJECT

public:
    explicit CLanguageDlg(QWidget* parent = nullptr);

    LanguageChoice choice() const;
    QRadioButton* button(int language) const; // 1 English, 2 Russian, 3 German
    QCheckBox* doNotShowBox() const { return m_doNotShow; }

private:
    QRadioButton* m_english = nullptr;
    QRadioButton* m_russian = nullptr;
    QRadioButton* m_german = nullptr;
    QCheckBox* m_doNotShow = nullptr;
};

} // namespace qb::app
