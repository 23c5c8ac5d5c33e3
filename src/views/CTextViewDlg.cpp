/*
 * Shows a description's raw byte lines as read-only text in a chosen encoding, font and pixel
 * size. textOf decodes the lines and joins them; the constructor fills the encoding box, with an
 * empty-data "Automatic" entry first, and shows the text before connecting the box. A later change
 * of encoding decodes the stored lines again and reports the choice through encodingChosen; a font
 * or size change only restyles the text.
 */
#include "views/CTextViewDlg.h"

#include "document/FileDetails.h"
#include "toolkit/Artwork.h"
#include "toolkit/StoredText.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qb::views {
namespace {

const char* const Sizes[] = {"8",  "9",  "10", "11", "12", "13", "14", "16",
                             "18", "20", "22", "24", "26", "28", "36", "48"};

// The text mode font of old description files, or the system's fixed font.
QFont startFont()
{
    QFont font(QStringLiteral("Terminal"));
    // The style hint lets font matching fall back to a fixed-pitch family when the named one is
    // missing.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(CTextViewDlg::StartSize);
    font.setWeight(QFont::Normal);
    return font;
}

std::string_view withoutLineEnd(std::string_view line)
{
    // Both a trailing "\r\n" and a lone "\n" are stripped, in that order.
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// A line in the named encoding; bytes it does not define show as U+FFFD.
QString decodeLine(std::string_view line, const std::string& encoding)
{
    if (encoding.empty())
        return toolkit::fromStored(line);
    const auto decoded = document::encoding::decode(line, encoding);
    return decoded ? QString::fromStdString(*decoded) : toolkit::fromStored(line);
}

// The automatic choice: the code page the detector finds for the whole
// text, or the program's usual decoding when it finds none.
std::string guessFor(const std::vector<std::string>& lines)
{
    std::string sample;
    for (const std::string& line : lines) {
        sample += line;
        // Only about the first 64 KiB are sampled; the check runs after each line, so the sample
        // can exceed the limit by up to one line.
        if (sample.size() > 65536)
            break;
    }
    return document::encoding::guess(sample);
}

} // namespace

QStringList CTextViewDlg::encodingNames()
{
    QStringList names;
    for (const std::string& name : document::encoding::common())
        names << QString::fromStdString(name);
    return names;
}

QString CTextViewDlg::textOf(const std::vector<std::string>& lines, const QString& encoding)
{
    const std::string chosen = encoding.isEmpty() ? guessFor(lines) : encoding.toStdString();
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += decodeLine(withoutLineEnd(lines[i]), chosen);
        // The limit is checked once per line, so a long line can overshoot it before the cut
        // brings the text back to exactly MaxCharacters.
        if (text.size() >= MaxCharacters) {
            text.truncate(MaxCharacters);
            break;
        }
    }
    return text;
}

CTextViewDlg::CTextViewDlg(const QString& title, const std::vector<std::string>& lines, QWidget* parent,
                           const QString& encoding)
    : QDialog(parent), m_lines(lines), m_encodings(new QComboBox), m_text(new QPlainTextEdit),
      m_fonts(new QFontComboBox), m_sizes(new QComboBox)
{
    setWindowTitle(title);
    setWindowIcon(toolkit::ownIcon(QStringLiteral("text-view")));
    setSizeGripEnabled(true);

    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(startFont());
    m_encodings->addItem(tr("Automatic"), QString());
    for (const QString& name : encodingNames())
        m_encodings->addItem(name, name);
    // The "Automatic" entry has empty data, so an empty encoding selects it; an unknown name falls
    // back to it as well.
    const int chosen = m_encodings->findData(encoding);
    m_encodings->setCurrentIndex(chosen >= 0 ? chosen : 0);
    m_text->setPlainText(textOf(m_lines, this->encoding()));
    // The connection is made after the initial selection, so opening the dialog does not emit
    // encodingChosen.
    connect(m_encodings, &QComboBox::currentIndexChanged, this, [this] {
        applyEncoding();
        emit encodingChosen(this->encoding());
    });

    m_fonts->setCurrentFont(startFont());
    for (const char* size : Sizes)
        m_sizes->addItem(QString::fromLatin1(size));
    m_sizes->setCurrentText(QString::number(StartSize));
    connect(m_fonts, &QFontComboBox::currentFontChanged, this, &CTextViewDlg::applyFont);
    connect(m_sizes, &QComboBox::currentTextChanged, this, &CTextViewDlg::applyFont);

    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(tr("Font :")));
    choices->addWidget(m_fonts, 1);
    choices->addWidget(new QLabel(tr("Size :")));
    choices->addWidget(m_sizes);
    choices->addWidget(new QLabel(tr("Encoding :")));
    choices->addWidget(m_encodings);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_text, 1);
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 30);
}

QString CTextViewDlg::encoding() const
{
    return m_encodings->currentData().toString();
}

void CTextViewDlg::applyEncoding()
{
    m_text->setPlainText(textOf(m_lines, encoding()));
    m_text->setFocus();
}

void CTextViewDlg::applyFont()
{
    QFont font = m_fonts->currentFont();
    bool ok = false;
    const int size = m_sizes->currentText().toInt(&ok);
    // The size box entries are used as pixel sizes; text that is not a positive number gives
    // StartSize.
    font.setPixelSize(ok && size > 0 ? size : StartSize);
    m_text->setFont(font);
    m_text->setFocus();
}

} // namespace qb::views
