/*
 * Runs the HTML export and the catalog comparison for the main window. exportHtml asks for the
 * settings, exports a copy of the catalog in a background job, then reports a failure through the
 * questions object, or a success in both the status bar and a message. compare runs the comparison
 * wizard modally, offering compare.txt in the program folder as the report. Both ask through
 * m_questions, which setQuestions can redirect.
 */
#include "app/reports/ReportCommands.h"

#include "app/BackgroundJob.h"
#include "app/ErrorText.h"
#include "app/reports/CCompareCatalogsSheet.h"
#include "app/reports/ReportQuestions.h"
#include "features/reports/HtmlExport.h"

#include <QMainWindow>
#include <QStatusBar>

namespace qb::app {
namespace {

// How long the success text stays in the status bar, in milliseconds.
constexpr int StatusTextMs = 1300;

} // namespace

ReportCommands::ReportCommands(QMainWindow* window, ReportQuestions& questions,
                               std::filesystem::path settingsPath, std::filesystem::path programFolder)
    : m_window(window), m_given(questions), m_questions(&questions), m_settingsPath(std::move(settingsPath)),
      m_programFolder(std::move(programFolder))
{
}

bool ReportCommands::exportHtml(const model::Catalog& catalog)
{
    // The dialog starts from default-constructed settings. A cancel returns false with nothing
    // written.
    const auto settings = m_questions->askHtmlExport({});
    if (!settings)
        return false;
    features::HtmlExportOptions options;
    options.background = settings->background;
    options.text = settings->text;
    options.rootLevelOnly = settings->rootLevelOnly;
    options.imagesFolder = features::htmlImagesFolder(QCoreApplication::applicationDirPath().toStdString());
    // The export gets each disc's heading through this callback, so its text is translated here.
    // Category "Music" and disc 2 give "Export Catalog - Music, CD - 2".
    options.discText = [](const std::string& category, int disc) {
        return tr("Export Catalog - %1, CD - %2")
            .arg(QString::fromStdString(category))
            .arg(disc)
            .toStdString();
    };
    // An empty images folder means no image files were found. The export still runs, and the user
    // is told to copy them by hand.
    if (options.imagesFolder.empty())
        m_questions->inform(tr("Image files are not found !\nCopy contents of 'images' folder into\n"
                               "destination folder manually."));

    features::HtmlExportResult result;
    const std::filesystem::path destination = settings->folder.toStdString();
    // The export reads a snapshot of its own (the disc trees are shared, not copied).
    const model::Catalog snapshot = catalog;
    const auto outcome = BackgroundJob(m_window, tr("HTML Export")).run<bool>([&](model::Progress& progress) {
        result = features::HtmlExport(snapshot, options).run(destination, progress);
        return true;
    });
    // A cancelled job returns false without any message.
    if (outcome.status == JobStatus::Cancelled)
        return false;
    if (outcome.failed()) {
        m_questions->fail(errorText(outcome.error));
        return false;
    }
    // Only the first failure's path and reason are shown; failureCount picks the plural form of
    // the message.
    if (!result.complete()) {
        const auto& first = result.failures.front();
        m_questions->fail(
            tr("Could not write %n page(s): %1: %2", nullptr, static_cast<int>(result.failureCount))
                .arg(QString::fromStdString(first.path), QString::fromStdString(first.reason)));
        return false;
    }
    const QString folder = QString::fromStdString(destination.string());
    const QString written = tr("Pages written to %1: %2").arg(folder).arg(result.pagesWritten);
    m_window->statusBar()->showMessage(tr("HTML Export successful !") + QLatin1Char(' ') + written,
                                       StatusTextMs);
    m_questions->informDone(tr("HTML Export successful !") + QStringLiteral("\n\n") + written, folder);
    return true;
}

void ReportCommands::compare()
{
    const QString report = QString::fromStdString((m_programFolder / "compare.txt").string());
    CCompareCatalogsSheet sheet(*m_questions, m_settingsPath, report, m_window);
    // exec blocks until the wizard closes, so the sheet can live on the stack.
    sheet.exec();
}

} // namespace qb::app
