#include "app/ReportJob.h"

#include "app/BackgroundJob.h"
#include "app/ErrorText.h"
#include "model/Error.h"

namespace qb::app {

ReportJob::Outcome ReportJob::run(QWidget* over, const QString& message, const Work& work)
{
    BackgroundJob job(over, message);
    const JobOutcome<bool> ran = job.run<bool>([&work](model::Progress& progress) {
        work(progress);
        return true;
    });
    Outcome outcome;
    switch (ran.status) {
    case JobStatus::Done:
        outcome.status = Status::Done;
        break;
    case JobStatus::Cancelled:
        outcome.status = Status::Cancelled;
        break;
    case JobStatus::Failed:
        outcome.status = Status::Failed;
        try {
            std::rethrow_exception(ran.error);
        } catch (const Error& error) {
            if (error.code() == ErrorCode::Cancelled)
                outcome.status = Status::Cancelled;
            else
                outcome.error = errorText(error);
        } catch (const std::exception& error) {
            outcome.error = errorText(error);
        } catch (...) {
            outcome.error = tr("The work stopped on an unknown error.");
        }
        break;
    }
    return outcome;
}

} // namespace qb::app
