#include "app/ScanJob.h"

#include "app/BackgroundJob.h"
#include "app/ErrorText.h"
#include "document/CatalogDocument.h"

namespace qb::app {

toolkit::CStoreProgressDlg* ScanJob::runningWindow()
{
    return BackgroundJob::runningWindow();
}

DiscScanOutcome ScanJob::run(const document::ScanJobSpec& spec)
{
    const std::function<document::ScannedDisc(model::Progress&)> work = [&spec](model::Progress& progress) {
        return document::CatalogDocument::scanFolder(spec, progress);
    };
    JobOutcome<document::ScannedDisc> job = BackgroundJob(m_over, tr("Reading info....")).run(work);
    DiscScanOutcome outcome;
    if (job.status == JobStatus::Failed) {
        outcome.error = errorText(job.error);
        return outcome;
    }
    outcome.disc = std::move(*job.value);
    outcome.status = outcome.disc.cancelled || job.status == JobStatus::Cancelled
                         ? ScanOutcome::Status::Cancelled
                         : ScanOutcome::Status::Done;
    return outcome;
}

ScanOutcome ScanJob::run(const Work& work)
{
    JobOutcome<scan::ScanResult> job = BackgroundJob(m_over, tr("Reading info....")).run(work);
    ScanOutcome outcome;
    if (job.status == JobStatus::Failed) {
        outcome.error = errorText(job.error);
        return outcome;
    }
    outcome.result = std::move(*job.value);
    outcome.status = outcome.result.cancelled || job.status == JobStatus::Cancelled
                         ? ScanOutcome::Status::Cancelled
                         : ScanOutcome::Status::Done;
    return outcome;
}

} // namespace qb::app
