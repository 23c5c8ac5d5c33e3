#include "app/SearchJob.h"

#include "app/BackgroundJob.h"
#include "app/ErrorText.h"

namespace qb::app {

SearchJob::Outcome SearchJob::run(const Work& work)
{
    BackgroundJob job(m_over, tr("Searching ..."));
    JobOutcome<features::SearchResult> ran = job.run<features::SearchResult>(work);
    Outcome outcome;
    if (ran.value)
        outcome.result = std::move(*ran.value);
    if (ran.status == JobStatus::Failed)
        outcome.error = ran.error ? errorText(ran.error) : tr("The search stopped on an unknown error.");
    return outcome;
}

} // namespace qb::app
