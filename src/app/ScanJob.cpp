/*
 * Runs the document's folder scan through the background runner and turns its result into a
 * DiscScanOutcome.
 */
#include "app/ScanJob.h"

#include "app/BackgroundJob.h"
#include "app/ErrorText.h"
#include "document/CatalogDocument.h"

namespace qb::app {

ScanJob::ScanJob(QWidget* over, ScanFolder scanFolder) : m_over(over), m_scanFolder(std::move(scanFolder))
{
    // An empty ScanFolder falls back to the document's own scan, so callers pass one only to
    // replace it.
    if (!m_scanFolder)
        m_scanFolder = &document::CatalogDocument::scanFolder;
}

toolkit::CStoreProgressDlg* ScanJob::runningWindow()
{
    return BackgroundJob::runningWindow();
}

DiscScanOutcome ScanJob::run(const document::ScanJobSpec& spec)
{
    const std::function<document::ScannedDisc(model::Progress&)> work =
        [this, &spec](model::Progress& progress) { return m_scanFolder(spec, progress); };
    JobOutcome<document::ScannedDisc> job = BackgroundJob(m_over, tr("Reading info....")).run(work);
    DiscScanOutcome outcome;
    if (job.status == JobStatus::Failed) {
        outcome.error = errorText(job.error);
        return outcome;
    }
    outcome.disc = std::move(*job.value);
    // A cancel recorded in the scanned disc and one reported by the runner both count as
    // Cancelled; the failure returned above keeps the default Failed status.
    outcome.status = outcome.disc.cancelled || job.status == JobStatus::Cancelled
                         ? DiscScanOutcome::Status::Cancelled
                         : DiscScanOutcome::Status::Done;
    return outcome;
}

} // namespace qb::app
