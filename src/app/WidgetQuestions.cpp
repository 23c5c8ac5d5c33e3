/*
 * Answers the commands' questions with Qt dialogs parented to m_parent. Every method builds its
 * dialog, runs it and maps the result onto the interface's types: a rejected dialog or an empty
 * file choice becomes nullopt, and message-box buttons become Answer or ChangedOnDiskChoice
 * values. The only setting read or written is the text viewer's encoding, kept in the settings
 * file at m_settingsPath under the Viewer section.
 */
#include "app/WidgetQuestions.h"

#include "app/DoneNotice.h"
#include "app/ProductTitle.h"
#include "app/categories/CAddIconSheet.h"
#include "app/categories/CWizardCategory.h"
#include "app/help/AboutDialog.h"
#include "app/settings/COptionsSheet.h"
#include "settings/SettingsStore.h"
#include "toolkit/CRenameItemDlg.h"
#include "toolkit/StoredText.h"
#include "views/CArchiveListDlg.h"
#include "views/CCommentsDlg.h"
#include "views/CDiscNameDlg.h"
#include "views/CMp3InfoDlg.h"
#include "views/CSelectDriveDlg.h"
#include "views/CTextViewDlg.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace qb::app {
namespace {

constexpr std::string_view ViewerSection = "Viewer";
constexpr std::string_view EncodingKey = "Encoding";

// A free function has no tr(), so translate() is called with the same context the methods below
// use.
QString catalogFilter()
{
    return QCoreApplication::translate("WidgetQuestions", "Quillerbrooke catalog (*.sav)");
}

} // namespace

// Yes is the default button; No maps to No, and any other result, including closing with Escape,
// maps to Cancel.
Answer WidgetQuestions::askYesNoCancel(const QString& text)
{
    const auto button =
        QMessageBox::question(m_parent, productTitle(), text,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    return button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

// Save is read as Yes and Discard as No, so callers handle it like askYesNoCancel; Save is the
// default.
Answer WidgetQuestions::askSaveChanges(const QString& text)
{
    const auto button = QMessageBox::question(m_parent, productTitle(), text,
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                              QMessageBox::Save);
    if (button == QMessageBox::Save)
        return Answer::Yes;
    return button == QMessageBox::Discard ? Answer::No : Answer::Cancel;
}

void WidgetQuestions::informWithFolder(const QString& title, const QString& text, const QString& folder)
{
    showDoneNotice(m_parent, title, text, folder);
}

bool WidgetQuestions::confirm(const QString& text)
{
    // Enter means OK ("Please insert CD and click OK when ready.").
    return QMessageBox::question(m_parent, productTitle(), text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

void WidgetQuestions::warn(const QString& title, const QString& text)
{
    QMessageBox::warning(m_parent, title, text);
}

void WidgetQuestions::inform(const QString& title, const QString& text)
{
    QMessageBox::information(m_parent, title, text);
}

void WidgetQuestions::fail(const QString& title, const QString& text)
{
    QMessageBox::critical(m_parent, title, text);
}

// The dialog object is built by hand to set AcceptSave and a default suffix, so a name typed
// without a suffix gets .sav.
std::optional<QString> WidgetQuestions::saveCatalogName(const QString& startFolder)
{
    QFileDialog dialog(m_parent, QCoreApplication::translate("WidgetQuestions", "Save As"), startFolder,
                       catalogFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("sav"));
    // An accepted dialog with no selected file is treated as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> WidgetQuestions::openCatalogName(const QString& startFolder)
{
    const QString path = QFileDialog::getOpenFileName(
        m_parent, QCoreApplication::translate("WidgetQuestions", "Open"), startFolder, catalogFilter());
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

// Title and label replace the dialog's own only when non-empty; an accepted dialog returns its
// text as it stands.
std::optional<QString> WidgetQuestions::askName(const NamePrompt& prompt)
{
    toolkit::CRenameItemDlg dialog(m_parent);
    if (!prompt.title.isEmpty())
        dialog.setWindowTitle(prompt.title);
    if (!prompt.label.isEmpty())
        dialog.setPrompt(prompt.label);
    dialog.setMaxLength(prompt.maxLength);
    dialog.setText(prompt.text);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

std::optional<NewCategory> WidgetQuestions::askNewCategory(bool otherAllowed)
{
    CWizardCategory wizard(otherAllowed, m_parent);
    if (wizard.exec() != QDialog::Accepted)
        return std::nullopt;
    return wizard.result();
}

std::optional<model::Icon> WidgetQuestions::askIcon(const model::Icon& current)
{
    CAddIconSheet sheet(m_parent);
    sheet.preselect(current);
    if (sheet.exec() != QDialog::Accepted)
        return std::nullopt;
    return sheet.chosenIcon();
}

// The box is built by hand to add the two custom buttons. "Save under another name" is the
// default, so Enter does not overwrite; Cancel or closing the box gives Cancel.
ChangedOnDiskChoice WidgetQuestions::askChangedOnDisk(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, productTitle(), text, QMessageBox::NoButton, m_parent);
    QPushButton* overwrite =
        box.addButton(QCoreApplication::translate("WidgetQuestions", "Overwrite"), QMessageBox::AcceptRole);
    QPushButton* elsewhere = box.addButton(
        QCoreApplication::translate("WidgetQuestions", "Save under another name"), QMessageBox::ActionRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(elsewhere);
    box.exec();
    if (box.clickedButton() == overwrite)
        return ChangedOnDiskChoice::Overwrite;
    if (box.clickedButton() == elsewhere)
        return ChangedOnDiskChoice::SaveElsewhere;
    return ChangedOnDiskChoice::Cancel;
}

// Builds one detail line per dropped comment, as "path: text". The %n form takes the count of
// dropped comments, so translations can pick singular or plural wording.
void WidgetQuestions::reportDroppedComments(const std::vector<document::DroppedComment>& dropped)
{
    QString list;
    for (const document::DroppedComment& comment : dropped)
        list += QStringLiteral("%1: %2\n")
                    .arg(toolkit::fromStored(comment.path), toolkit::fromStoredLines(comment.text));
    QMessageBox box(QMessageBox::Information, productTitle(),
                    QCoreApplication::translate("WidgetQuestions",
                                                "%n file comment(s) could not be kept: their files are "
                                                "no longer on the disc.",
                                                nullptr, static_cast<int>(dropped.size())),
                    QMessageBox::Ok, m_parent);
    box.setDetailedText(list);
    box.exec();
}

// The options sheet starts from the current options and, when accepted, returns the edited set; a
// rejected sheet gives nullopt and leaves the options as they were.
std::optional<document::ScanOptions> WidgetQuestions::askSetup(const document::ScanOptions& options)
{
    COptionsSheet sheet(options, m_parent);
    if (sheet.exec() != QDialog::Accepted)
        return std::nullopt;
    return sheet.result();
}

void WidgetQuestions::showAbout()
{
    AboutDialog about(m_parent);
    about.exec();
}

// The filter offers ISO images first, with an all-files fallback. A cancelled dialog returns an
// empty string, which becomes nullopt.
std::optional<QString> WidgetQuestions::askImageFile(const QString& title, const QString& startFolder)
{
    const QString file = QFileDialog::getOpenFileName(
        m_parent, title, startFolder,
        QCoreApplication::translate("WidgetQuestions", "Disc images (*.iso);;All files (*)"));
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

// A cancelled folder dialog likewise returns an empty string, mapped to nullopt.
std::optional<QString> WidgetQuestions::askFolder(const QString& title, const QString& startFolder)
{
    const QString folder = QFileDialog::getExistingDirectory(m_parent, title, startFolder);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

// DrivePick maps one-to-one onto the dialog's own mode; the answer pairs the chosen row with the
// chosen folder.
std::optional<DriveChoice> WidgetQuestions::chooseDrive(const std::vector<platform::DriveInfo>& drives,
                                                        DrivePick mode)
{
    views::CSelectDriveDlg dialog(drives,
                                  mode == DrivePick::RootPicking
                                      ? views::CSelectDriveDlg::Mode::RootPicking
                                      : views::CSelectDriveDlg::Mode::ScanSelection,
                                  m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return DriveChoice{dialog.chosenRow(), dialog.chosenFolder()};
}

// The dialog is moved to the given point and starts from the proposed prefix and number.
std::optional<SeriesStart> WidgetQuestions::askSeriesStart(const SeriesStart& proposal, QPoint at)
{
    views::CDiscNameDlg dialog(proposal.prefix, proposal.number, m_parent);
    dialog.move(at);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return SeriesStart{dialog.prefix(), dialog.number()};
}

std::optional<QString> WidgetQuestions::askComment(const QString& text)
{
    views::CCommentsDlg dialog(text, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

// The encoding comes from the settings only when a settings path is set; otherwise it is empty.
// Each encoding chosen in the viewer is written back at once, so the next viewer opens with it. A
// fresh SettingsStore is made for each read and write.
void WidgetQuestions::showTextRecord(const QString& title, const std::vector<std::string>& lines)
{
    const QString encoding =
        m_settingsPath.empty()
            ? QString()
            : QString::fromStdString(
                  settings::SettingsStore(m_settingsPath).getString(ViewerSection, EncodingKey));
    views::CTextViewDlg dialog(title, lines, m_parent, encoding);
    QObject::connect(&dialog, &views::CTextViewDlg::encodingChosen, &dialog, [this](const QString& chosen) {
        if (!m_settingsPath.empty())
            settings::SettingsStore(m_settingsPath)
                .writeString(ViewerSection, EncodingKey, chosen.toStdString());
    });
    dialog.exec();
}

void WidgetQuestions::showArchiveListing(const QString& title, const std::vector<std::string>& lines)
{
    views::CArchiveListDlg dialog(title, lines, m_parent);
    dialog.exec();
}

// The fields passed in are the starting values; the dialog's fields are returned only when it is
// accepted.
std::optional<document::Mp3Fields> WidgetQuestions::askMp3Correction(const QString& title,
                                                                     const document::Mp3Fields& fields)
{
    views::CMp3InfoDlg dialog(title, fields, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.fields();
}

} // namespace qb::app
