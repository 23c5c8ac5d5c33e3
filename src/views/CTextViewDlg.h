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

    // encoding: the name of one of encodingNames(), empty for the automatic
    // choice (UTF-8 when the text is valid UTF-8, else the legacy code page).
    CTextViewDlg(const QString& title, const std::vector<std::string>& lines, QWidget* parent = nullptr,
                 const QString& encoding = {});

    // The record's lines as one text: each line's own end removed, lines
    // joined by line feeds; cut at MaxCharacters.
    static QString textOf(const std::vector<std::string>& lines, const QString& encoding = {});
    // The encodings the viewer offers besides the automatic choice.
    static QStringList encodingNames();

    QString encoding() const;

    QPlainTextEdit* textEdit() const { return m_text; }
    QFontComboBox* fontList() const { return m_fonts; }
    QComboBox* sizeList() const { return m_sizes; }
    QComboBox* encodingList() const { return m_encodings; }

signals:
    // The user chose another encoding (empty: automatic).
    void encodingChosen(const QString& encoding);

private:
    void applyFont();
    void applyEncoding();

    std::vector<std::string> m_lines;
    QComboBox* m_encodings;
    QPlainTextEdit* m_text;
    QFontComboBox* m_fonts;
    QComboBox* m_sizes;
};

} // namespace qb::views
