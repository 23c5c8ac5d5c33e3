/*
 * Answers the report questions with real Qt dialogs and message boxes, all parented to the widget
 * given at construction. File and folder dialogs return an empty path on cancel, and one helper
 * turns that into no answer. To open a report, the file first goes to the desktop through a
 * replaceable opener. Only when that fails is the file read and shown in the program's own
 * non-modal viewer.
 */
#include "app/reports/WidgetReportQuestions.h"

#include "app/DoneNotice.h"
#include "app/reports/CColorSelectDlg.h"
#include "app/reports/CHtmlExportDlg.h"
#include "views/CTextViewDlg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>
#include <fstream>

namespace qb::app {
namespace {

// The caption of the warning, information and done messages; fail uses its own "Error" caption
// instead.
QString title()
{
    return QCoreApplication::translate("WidgetReportQuestions", "Quillerbrooke");
}

std::optional<QString> chosen(const QString& path)
{
    // An empty path is what the Qt file dialogs return on cancel, so it becomes no answer.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

// The report's lines, at most as much as the viewer shows; none when the
// file cannot be read.
std::optional<std::vector<std::string>> reportLines(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::string> lines;
    std::size_t total = 0;
    std::string line;
    // total adds each line's length plus one for its newline, and the limit is checked before each
    // read, so reading stops once the count reaches the viewer's limit; the last line read can
    // carry the count past it.
    while (total < static_cast<std::size_t>(views::CTextViewDlg::MaxCharacters) && std::getline(in, line)) {
        total += line.size() + 1;
        lines.push_back(std::move(line));
    }
    // A normal end of file sets only eof and fail, so the lines read so far are still returned;
    // bad means a read error.
    if (in.bad())
        return std::nullopt;
    return lines;
}

} // namespace

// The default opener is the desktop's own handler; setUrlOpener replaces it.
WidgetReportQuestions::WidgetReportQuestions(QWidget* parent)
    : m_parent(parent), m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

std::optional<HtmlExportSettings> WidgetReportQuestions::askHtmlExport(const HtmlExportSettings& initial)
{
    CHtmlExportDlg dialog(*this, initial, m_parent);
    // Any result but Accepted, including closing the window, counts as cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.settings();
}

std::optional<ColourPair> WidgetReportQuestions::askColours(const ColourRequest& request)
{
    CColorSelectDlg dialog(*this, request, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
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

void WidgetReportQuestions::informDone(const QString& text, const QString& folder)
{
    showDoneNotice(m_parent, title(), text, folder);
}

void WidgetReportQuestions::inform(const QString& text)
{
    QMessageBox::information(m_parent, title(), text);
}

void WidgetReportQuestions::fail(const QString& text)
{
    QMessageBox::critical(m_parent, tr("Error"), text);
}

void WidgetReportQuestions::openReport(const QString& path)
{
    // When the desktop takes the file, nothing else happens.
    if (m_openUrl(QUrl::fromLocalFile(path)))
        return;
    const auto lines = reportLines(path);
    if (!lines) {
        fail(tr("The report %1 cannot be read.").arg(path));
        return;
    }
    // Not modal: the report stays open beside the window.
    auto* viewer = new views::CTextViewDlg(QFileInfo(path).fileName(), *lines, m_parent);
    // Each viewer is freed when it closes, instead of living on under the parent until the parent
    // goes.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
}

} // namespace qb::app
