/*
 * Shows a file's stored MP3 fields in a labelled grid and hands them back in stored form. Fields
 * before Title are read-only and the rest can be edited. The constructor keeps the stored fields
 * and the text first shown for each. fields() compares each edit with that shown text, so an
 * untouched field returns its stored bytes and a changed one is converted. "~" is turned into "_"
 * both while typing and again in fields(), and an empty field comes back as a single space.
 */
#include "views/CMp3InfoDlg.h"

#include "toolkit/Artwork.h"
#include "toolkit/StoredText.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qb::views {
namespace {

// The enumerators index the labels, m_shown and m_edits, so their order must match the order of
// the stored fields.
enum Field : std::size_t
{
    FileName,
    Bitrate,
    Frequency,
    Mode,
    Title,
    Artist,
    Album,
    Year,
    Comment,
    Genre
};

// Fields with an index from Title on are editable; those before it are read-only.
constexpr std::size_t FirstEditable = Title;

// A "~" would end the field in the stored line, so none is ever typed.
void replaceSeparators(QLineEdit* edit, const QString& text)
{
    if (!text.contains(QLatin1Char('~')))
        return;
    // Replacing one character with another keeps the length, so the old cursor stays valid. Typing
    // into ab~c gives ab_c with the cursor unmoved.
    const int cursor = edit->cursorPosition();
    QString cleaned = text;
    cleaned.replace(QLatin1Char('~'), QLatin1Char('_'));
    edit->setText(cleaned);
    edit->setCursorPosition(cursor);
}

} // namespace

CMp3InfoDlg::CMp3InfoDlg(const QString& fileName, const document::Mp3Fields& fields, QWidget* parent)
    : QDialog(parent), m_stored(fields)
{
    setWindowTitle(tr("MP3 Info") + QStringLiteral(" - ") + fileName);
    setWindowIcon(toolkit::ownIcon(QStringLiteral("tree-file")));
    const QString labels[] = {tr("Filename :"), tr("Bitrate :"), tr("Freq. :"), tr("Mode :"),
                              tr("Title :"),    tr("Artist :"),  tr("Album :"), tr("Year :"),
                              tr("Comment :"),  tr("Genre :")};
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < document::kMp3FieldCount; ++i) {
        // A lone space marks an empty field in the stored line.
        m_shown[i] = fields[i] == " " ? QString() : toolkit::fromStored(fields[i]);
        // m_shown keeps this first text; fields() uses it to spot untouched fields.
        auto* edit = new QLineEdit(m_shown[i]);
        edit->setReadOnly(i < FirstEditable);
        m_edits[i] = edit;
        const int row = static_cast<int>(i);
        grid->addWidget(new QLabel(labels[i]), row, 0);
        grid->addWidget(edit, row, 1);
        if (i >= FirstEditable)
            connect(edit, &QLineEdit::textEdited, this,
                    [edit](const QString& text) { replaceSeparators(edit, text); });
    }
    grid->addWidget(new QLabel(tr("kbps")), static_cast<int>(Bitrate), 2);
    grid->addWidget(new QLabel(tr("Hz")), static_cast<int>(Frequency), 2);
    // The year accepts only digits, and an empty year is allowed.
    m_edits[Year]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));

    auto* buttons = new QDialogButtonBox;
    QPushButton* update = buttons->addButton(tr("Update info"), QDialogButtonBox::AcceptRole);
    update->setIcon(toolkit::ownIcon(QStringLiteral("ok")));
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)
        ->setIcon(toolkit::ownIcon(QStringLiteral("cancel")));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(tr("The symbol ~ is not acceptable")));
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

document::Mp3Fields CMp3InfoDlg::fields() const
{
    document::Mp3Fields result;
    for (std::size_t i = 0; i < document::kMp3FieldCount; ++i) {
        const QString text = m_edits[i]->text();
        // An untouched field keeps its stored bytes, so a stored lone space that showed empty
        // comes back as that space. The "~" pass below still applies to every field, read-only
        // ones too.
        std::string value = text == m_shown[i] ? m_stored[i] : toolkit::toStored(text);
        for (char& c : value)
            if (c == '~')
                c = '_';
        // A field left empty, for example a cleared Artist, comes back as " ".
        result[i] = value.empty() ? std::string(" ") : value;
    }
    return result;
}

} // namespace qb::views
