/*
 * Runs a search on a worker thread behind a cancellable progress window. A timer on a local event
 * loop copies the worker's range and step into the window every PollIntervalMs, sets the cancel
 * flag when the window asks, and quits once the worker has finished. The worker is joined before
 * the captured locals go out of scope.
 */
#include "app/SearchJob.h"

#include "toolkit/CStoreProgressDlg.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <thread>

namespace qb::app {

namespace {

constexpr int PollIntervalMs = 30;

// Steps from the worker, read by the window's timer; no text, so atomics do.
class AtomicProgress final : public model::Progress
{
public:
    void setRange(std::int64_t total) override { range = total; }
    void setStep(std::int64_t value) override { step = value; }
    bool cancelRequested() const override { return cancel.load(); }

    std::atomic<std::int64_t> range{0};
    std::atomic<std::int64_t> step{0};
    std::atomic<bool> cancel{false};
};

} // namespace

SearchJob::Outcome SearchJob::run(const Work& work)
{
    toolkit::CStoreProgressDlg window(m_over);
    window.setMessage(tr("Searching ..."));
    window.setCancellable(true);
    window.showCentred();

    AtomicProgress progress;
    Outcome outcome;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        try {
            // Any exception leaves result default-constructed and puts its text in error, which is
            // how callers tell a failure.
            outcome.result = work(progress);
        } catch (const std::exception& error) {
            outcome.error = QString::fromLocal8Bit(error.what());
        } catch (...) {
            outcome.error = tr("The search stopped on an unknown error.");
        }
        finished = true;
    });

    QEventLoop loop;
    QTimer poll;
    poll.setInterval(PollIntervalMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        window.setRange(progress.range);
        window.setStep(progress.step);
        if (window.cancelRequested())
            progress.cancel = true;
        if (finished)
            loop.quit();
    });
    poll.start();
    loop.exec();
    // The loop may also end because the program is quitting.
    progress.cancel = true;
    // The wait is needed here: the worker holds references to progress, outcome and finished on
    // this stack.
    worker.join();
    window.close();
    return outcome;
}

} // namespace qb::app
