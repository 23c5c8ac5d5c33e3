/*
 * Runs a folder scan through BackgroundJob under the "Reading info...." window. A scan that ended
 * after Cancel comes back as Cancelled.
 */
#include "app/discs/ScanJob.h"

#include "document/CatalogDocument.h"

namespace qb::app {

ScanJob::ScanJob(QWidget* over, ScanFolder scanFolder) : m_over(over), m_scanFolder(std::move(scanFolder))
{
    // An empty function falls back to the document's own scanFolder.
    if (!m_scanFolder)
        m_scanFolder = &document::CatalogDocument::scanFolder;
}

toolkit::CStoreProgressDlg* ScanJob::runningWindow()
{
    return BackgroundJob::runningWindow();
}

JobOutcome<document::ScannedDisc> ScanJob::run(const document::ScanJobSpec& spec)
{
    const std::function<document::ScannedDisc(model::Progress&)> work =
        [this, &spec](model::Progress& progress) { return m_scanFolder(spec, progress); };
    JobOutcome<document::ScannedDisc> outcome = BackgroundJob(m_over, tr("Reading info....")).run(work);
    // A scan that returned normally but has cancelled set is reported as Cancelled, so callers
    // handle Cancel in one place.
    if (outcome.status == JobStatus::Done && outcome.value->cancelled)
        outcome.status = JobStatus::Cancelled;
    return outcome;
}

} // namespace qb::app
