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

// How a piece of long work ended: every command that runs one reads this.
template <typename T> struct JobOutcome
{
    JobStatus status = JobStatus::Failed;
    std::optional<T> value;   // set when the work returned (also after a late cancel)
    std::exception_ptr error; // set when it failed

    bool done() const { return status == JobStatus::Done; }
    bool failed() const { return status == JobStatus::Failed; }
};

// Runs one long piece of work on a pool thread (QtConcurrent) while the
// window-modal progress window (its message, the steps and item text the
// work reports, Cancel) stands over the window, and returns when the work
// has ended. The window stays live meanwhile: it repaints, and Cancel
// reaches the work at once. The work sees only data of its own (a snapshot,
// a file); the caller applies the result on the user-interface thread, so
// nothing changes the document on another thread.
class BackgroundJob final
{
    Q_DECLARE_TR_FUNCTIONS(BackgroundJob)

public:
    BackgroundJob(QWidget* over, QString message) : m_over(over), m_message(std::move(message)) {}

    // Cancel is offered unless switched off (work that must not stop half way).
    void setCancellable(bool on) { m_cancellable = on; }
    // The end of the bar's range before the work reports its own.
    void setCount(std::int64_t count) { m_count = count; }

    // A work that saw the cancel request and returned is Cancelled with its
    // value kept; one that threw qb::Error Cancelled is Cancelled without.
    template <typename T> JobOutcome<T> run(const std::function<T(model::Progress&)>& work)
    {
        JobOutcome<T> outcome;
        bool cancelled = false;
        outcome.error = runOnWorker([&](model::Progress& progress) {
            outcome.value = work(progress);
            cancelled = progress.cancelRequested();
        });
        if (isCancel(outcome.error)) {
            outcome.error = nullptr;
            cancelled = true;
        }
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
    static bool isCancel(const std::exception_ptr& error);

    QWidget* m_over;
    QString m_message;
    bool m_cancellable = true;
    std::int64_t m_count = 0;
};

} // namespace qb::app
