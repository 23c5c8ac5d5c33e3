#pragma once

#include "model/Progress.h"

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

class QWidget;

namespace qb::toolkit {
class CStoreProgressDlg;
}

namespace qb::app {

enum class JobStatus
{
    Done,
    Cancelled,
    Failed
};

template <typename T> struct JobOutcome
{
    JobStatus status = JobStatus::Failed;
    std::optional<T> value;   // set when the work ended normally
    std::exception_ptr error; // set when it failed
};

// Runs one long piece of work on a worker thread while the window-modal
// progress window (its message, the steps and item text the work reports,
// Cancel) stands over the window. The user-interface thread keeps running
// its event loop meanwhile, so the window repaints and Cancel reacts even
// while the work sits in a single slow read. The work sees only data it
// owns or data that nothing changes while the modal window is up; the
// caller applies the result on the user-interface thread after run().
class BackgroundJob final
{
    Q_DECLARE_TR_FUNCTIONS(BackgroundJob)

public:
    BackgroundJob(QWidget* over, QString message) : m_over(over), m_message(std::move(message)) {}

    // Cancel is offered unless switched off (work that must not stop half way).
    void setCancellable(bool on) { m_cancellable = on; }
    // The end of the bar's range before the work reports its own.
    void setCount(std::int64_t count) { m_count = count; }

    // Returns when the work has ended. A work that saw the cancel request and
    // returned is reported Cancelled, its value kept.
    template <typename T> JobOutcome<T> run(const std::function<T(model::Progress&)>& work)
    {
        JobOutcome<T> outcome;
        bool cancelled = false;
        outcome.error = runOnWorker([&](model::Progress& progress) {
            outcome.value = work(progress);
            cancelled = progress.cancelRequested();
        });
        if (outcome.error)
            outcome.status = JobStatus::Failed;
        else
            outcome.status = cancelled ? JobStatus::Cancelled : JobStatus::Done;
        return outcome;
    }

    // The progress window while a job runs, for tests; else null.
    static toolkit::CStoreProgressDlg* runningWindow();
    static bool running() { return runningWindow() != nullptr; }

private:
    std::exception_ptr runOnWorker(const std::function<void(model::Progress&)>& work);

    QWidget* m_over;
    QString m_message;
    bool m_cancellable = true;
    std::int64_t m_count = 0;
};

} // namespace qb::app
