/*
 * Declares the HTML export dialog. The constructor takes the starting settings, and settings()
 * returns the edited ones once the dialog closes. The accessors expose each control.
 */
#pragma once

#include "app/reports/ReportQuestions.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace qb::toolkit {
class ColourButton;
}

namespace qb::app {

// "HTML Export": the destination folder, the page's two colours and the
// root-level-only switch. "Start" needs a folder; Enter does nothing.
class CHtmlExportDlg final : public QDialog
{
    Q_OBJECT

public:
    CHtmlExportDlg(ReportQuestions& questions, const HtmlExportSettings& initial, QWidget* parent = nullptr);

    // Folder from the field text, colours from the members, the switch from the check box.
    HtmlExportSettings settings() const;

    QLineEdit* folderField() const { return m_folder; }
    QPushButton* browseButton() const { return m_browse; }
    toolkit::ColourButton* backgroundButton() const { return m_backgroundButton; }
    toolkit::ColourButton* textButton() const { return m_textButton; }
    QLabel* backgroundText() const { return m_backgroundText; }
    QLabel* textText() const { return m_textText; }
    QCheckBox* rootOnlyBox() const { return m_rootOnly; }
    QPushButton* startButton() const { return m_start; }

private:
    void browse();
    // mode 0 starts from the background colour, 1 from the text colour.
    void pickColours(int mode);
    void start();
    void showColours();

    ReportQuestions& m_questions;
    // Changed only by a confirmed colour question, and always together with m_text.
    features::Rgb m_background;
    features::Rgb m_text;
    QLineEdit* m_folder;
    QPushButton* m_browse;
    toolkit::ColourButton* m_backgroundButton;
    toolkit::ColourButton* m_textButton;
    QLabel* m_backgroundText;
    QLabel* m_textText;
    QCheckBox* m_rootOnly;
    QPushButton* m_start;
};

} // namespace qb::app
