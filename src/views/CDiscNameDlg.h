#pragma once

#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace qb::views {

// The start of a series of disc names: a prefix and the first number.
class CDiscNameDlg final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxNumber = 32000;

    CDiscNameDlg(const QString& prefix, int number, QWidget* parent = nullptr);

    QString prefix() const;
    int number() const;
    QLineEdit* prefixEdit() const { return m_prefix; }
    QSpinBox* numberBox() const { return m_number; }

private:
    QLineEdit* m_prefix;
    QSpinBox* m_number;
};

} // namespace qb::views
