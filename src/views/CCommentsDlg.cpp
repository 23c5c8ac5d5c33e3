/*
 * A dialog that edits a multi-line comment in a plain text box. text() returns what the box holds,
 * and the caller's use of the dialog's result decides whether it is taken. Apply accepts and
 * Cancel rejects.
 */
#include "views/CCommentsDlg.h"

#include "toolkit/Artwork.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace qb::views {

CCommentsDlg::CCommentsDlg(const QString& text, QWidget* parent) : QDialog(parent), m_edit(new QPlainTextEdit)
{
    setWindowTitle(tr("Comments"));
    setWindowIcon(toolkit::ownIcon(QStringLiteral("comments")));
    m_edit->setPlainText(text);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on instead of typing a tab character.
    m_edit->setTabChangesFocus(true);

    // No default button: Enter belongs to the edit.
    auto* apply = new QPushButton(toolkit::ownIcon(QStringLiteral("ok")), tr("&Apply changes"));
    auto* cancel = new QPushButton(toolkit::ownIcon(QStringLiteral("cancel")), tr("Cancel"));
    // With both flags off, no button takes Enter from the edit and closes the dialog.
    for (QPushButton* button : {apply, cancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(apply, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit, 1);
    layout->addWidget(buttons);
    // The size follows the font: about 50 average characters wide and 12 lines tall.
    resize(fontMetrics().averageCharWidth() * 50, fontMetrics().height() * 12);
}

QString CCommentsDlg::text() const
{
    return m_edit->toPlainText();
}

void CCommentsDlg::showEvent(QShowEvent* event)
{
    // This runs on every show, after the base class, so the caret is put back each time. For an
    // empty text the first block is empty and the caret stays at 0.
    QDialog::showEvent(event);
    // The caret waits at the end of the first line.
    QTextCursor cursor(m_edit->document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    m_edit->setTextCursor(cursor);
    m_edit->setFocus();
}

} // namespace qb::views
