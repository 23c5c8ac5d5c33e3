#include "app/ScanJob.h"

#include "app/BackgroundJob.h"
#include "app/ErrorText.h"

namespace qb::app {

toolkit::CStoreProgressDlg* ScanJob::runningWindow()
{
    return BackgroundJob::runningWindow();
}

ScanJob::Work ScanJob::discScan(const scan::ScanOptions& options, const std::filesystem::path& folder,
                                int collection, int disc, const std::filesystem::path& workingFolder)
{
    return [options, folder, collection, disc, workingFolder](model::Progress& progress) {
        return scan::DiscScanner(options).scan(folder, collection, disc, workingFolder, progress);
    };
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
