/*
 * Answers the spreadsheet exchange's questions with Qt dialogs shown over the window given at
 * construction. A save dialog's default suffix follows the filter the user picks, and an open
 * dialog offers four spreadsheet kinds. Yes/no message boxes handle the .xls and overwrite
 * questions, and the done notice reports the result. Each method is modal and returns only once
 * the user has answered.
 */
#include "app/spreadsheets/WidgetSpreadsheetQuestions.h"

#include "app/DoneNotice.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace qb::app {

namespace {

// The suffix of the filter the user picked, for a name typed without one.
QString suffixOf(const QString& filter)
{
    // Takes the text after the first "*." up to ")" or a space. "OpenDocument spreadsheet (*.ods)"
    // gives "ods", the combined filter gives its first suffix, and a filter without "*." gives an
    // empty suffix.
    const int star = filter.indexOf(QLatin1String("*."));
    return star < 0 ? QString()
                    : filter.mid(star + 2).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0);
}

} // namespace

std::optional<QString> WidgetSpreadsheetQuestions::exportFileName(const QString& startFolder)
{
    const QStringList filters = {tr("Excel workbook (*.xlsx)"), tr("OpenDocument spreadsheet (*.ods)"),
                                 tr("Comma-separated values (*.csv)")};
    QFileDialog dialog(m_parent, tr("Export data to Excel"), startFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // Matches the first filter, which the dialog selects when it opens, so a name typed without an
    // extension gets .xlsx.
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    // The command asks before replacing a file itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Keeps the default suffix in step with the filter the user switches to, so "report" typed
    // under the .csv filter comes back as report.csv.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    // Cancel, or an accept that selected no file, both count as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> WidgetSpreadsheetQuestions::importFileName(const QString& startFolder)
{
    // Qt separates filters with ";;". The combined filter comes first so that files of all four
    // kinds show when the dialog opens.
    const QString filters =
        tr("Spreadsheets (*.xlsx *.ods *.xls *.csv)") + QStringLiteral(";;") + tr("Excel workbook (*.xlsx)") +
        QStringLiteral(";;") + tr("OpenDocument spreadsheet (*.ods)") + QStringLiteral(";;") +
        tr("Excel 97-2003 workbook (*.xls)") + QStringLiteral(";;") + tr("Comma-separated values (*.csv)");
    const QString path =
        QFileDialog::getOpenFileName(m_parent, tr("Import data from Excel"), startFolder, filters);
    // The static dialog returns an empty path when the user cancels.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool WidgetSpreadsheetQuestions::offerXlsxInstead(const QString& xlsPath, const QString& xlsxPath)
{
    const QString text = tr("%1: .xls workbooks are read but not written.\nExport to %2 instead?")
                             .arg(QFileInfo(xlsPath).fileName(), QFileInfo(xlsxPath).fileName());
    // Yes is the default button, since exporting as .xlsx is the offered way forward.
    return QMessageBox::question(m_parent, tr("Export data to Excel"), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

bool WidgetSpreadsheetQuestions::confirmOverwrite(const QString& path)
{
    const QString text = tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
    // No is the default button, so pressing Enter keeps the existing file.
    return QMessageBox::warning(m_parent, tr("Export data to Excel"), text,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void WidgetSpreadsheetQuestions::informDone(const QString& text, const QString& folder)
{
    showDoneNotice(m_parent, QCoreApplication::applicationName(), text, folder);
}

void WidgetSpreadsheetQuestions::showError(const QString& text)
{
    QMessageBox::information(m_parent, QCoreApplication::applicationName(), text);
}

} // namespace qb::app
