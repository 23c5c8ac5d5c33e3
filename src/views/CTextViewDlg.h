#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QFontComboBox;
class QPlainTextEdit;

namespace qb::views {

// Shows the stored lines of a description read-only, in a font and size the
// user picks.
class CTextViewDlg final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxCharacters = 25'000'000;
    static constexpr int StartSize = 12;

    CTextViewDlg(const QString& title, const std::vector<std::string>& lines, QWidget* parent = nullptr);

    // The record's lines as one text: each line's own end removed, lines
    // joined by line feeds; cut at MaxCharacters.
    static QString textOf(const std::vector<std::string>& lines);

    QPlainTextEdit* textEdit() const { return m_text; }
    QFontComboBox* fontList() const { return m_fonts; }
    QComboBox* sizeList() const { return m_sizes; }

private:
    void applyFont();

    QPlainTextEdit* m_text;
    QFontComboBox* m_fonts;
    QComboBox* m_sizes;
};

} // namespace qb::views
