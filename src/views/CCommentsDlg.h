#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace qb::views {

// Edits a disc's or a file's comment. Enter starts a new line; only
// "Apply changes" takes the text.
class CCommentsDlg final : public QDialog
{
    Q_OBJECT

public:
    explicit CCommentsDlg(const QString& text, QWidget* parent = nullptr);

    QString text() const;
    QPlainTextEdit* edit() const { return m_edit; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* m_edit;
};

} // namespace qb::views
