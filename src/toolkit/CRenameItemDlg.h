#pragma once

#include "features/naming/NameLimits.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

namespace qb::toolkit {

// Asks for one name: a disc, an entry list, a category. There is no Cancel
// button; the close box and Escape cancel. OK with an empty name does nothing.
class CRenameItemDlg final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int DefaultMaxLength = features::DefaultNameLength;
    // The edit grows to about this many characters at most.
    static constexpr int MaxShownCharacters = 48;

    explicit CRenameItemDlg(QWidget* parent = nullptr);

    // The preset name; may be longer than the maximum, the edit then takes
    // no further characters until the user shortens it.
    void setText(const QString& text);
    // The name to hand back: the last edit text that fitted the maximum.
    QString text() const { return m_text; }
    void setPrompt(const QString& prompt);
    void setMaxLength(int maxLength)
    {
        m_maxLength = maxLength;
        fitWidth();
    }
    int maxLength() const { return m_maxLength; }

    QLineEdit* edit() const { return m_edit; }

    void accept() override;

private:
    void onTextChanged(const QString& text);
    void fitWidth();

    QLabel* m_prompt;
    QLineEdit* m_edit;
    QString m_text;
    int m_maxLength = DefaultMaxLength;
    int m_shownLength = 0;
};

} // namespace qb::toolkit
