/*
 * Answers ReportQuestions with Qt's stock file dialogs and message boxes, plus the app's own HTML
 * export and colour dialogs, all parented to m_parent. File and folder questions pass through
 * chosen, which turns the empty string that Qt returns on Cancel into nullopt. The dialog-based
 * questions return nullopt unless exec reports Accepted, and they read the dialog's values only
 * after that check.
 */
#include "app/WidgetReportQuestions.h"

#include "app/CColorSelectDlg.h"
#include "app/CHtmlExportDlg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace qb::app {
namespace {

// This is the shared caption for warn and inform, translated in the WidgetReportQuestions context.
QString title()
{
    return QCoreApplication::translate("WidgetReportQuestions", "Quillerbrooke");
}

// Qt's file dialogs return an empty path when the user cancels, so an empty path means no choice
// was made.
std::optional<QString> chosen(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

std::optional<HtmlExportSettings> WidgetReportQuestions::askHtmlExport(const HtmlExportSettings& initial)
{
    CHtmlExportDlg dialog(*this, initial, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The settings are read from the dialog only after OK, so a cancelled edit never reaches the
    // caller.
    return dialog.settings();
}

std::optional<ColourPair> WidgetReportQuestions::askColours(const ColourRequest& request)
{
    CColorSelectDlg dialog(*this, request, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Both colours come from the same accepted dialog and are returned as one pair.
    return ColourPair{dialog.background(), dialog.text()};
}

std::optional<QString> WidgetReportQuestions::askFolder(const QString& caption)
{
    return chosen(QFileDialog::getExistingDirectory(m_parent, caption));
}

std::optional<QString> WidgetReportQuestions::openCatalogName()
{
    return chosen(
        QFileDialog::getOpenFileName(m_parent, QString(), QString(), tr("Quillerbrooke Catalog (*.sav)")));
}

std::optional<QString> WidgetReportQuestions::saveReportName(const QString& proposal)
{
    return chosen(QFileDialog::getSaveFileName(m_parent, QString(), proposal, tr("Text File (*.txt)")));
}

void WidgetReportQuestions::warn(const QString& text)
{
    QMessageBox::warning(m_parent, title(), text);
}

void WidgetReportQuestions::inform(const QString& text)
{
    QMessageBox::information(m_parent, title(), text);
}

void WidgetReportQuestions::fail(const QString& text)
{
    // Errors use the translated word "Error" as their caption, not the application title that warn
    // and inform use.
    QMessageBox::critical(m_parent, tr("Error"), text);
}

void WidgetReportQuestions::openReport(const QString& path)
{
    // The report opens with the desktop's default handler for that file type, and the result of
    // openUrl is ignored.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace qb::app
