/*
 * Runs report work on a worker thread while a cancellable progress window stays responsive on the
 * user-interface thread. The worker writes into a SharedProgress. A timer on a local event loop
 * copies that state into the window every PollIntervalMs, passes Cancel back, and quits the loop
 * once the worker has finished. The worker is then joined, so the locals it captured by reference
 * outlive it, and the outcome it filled is returned.
 */
#include "app/ReportJob.h"

#include "model/Error.h"
#include "toolkit/CStoreProgressDlg.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace qb::app {
namespace {

constexpr int PollIntervalMs = 40;

// What the worker reports, picked up by the user-interface thread.
class SharedProgress final : public model::Progress
{
public:
    void setRange(std::int64_t total) override { m_total = total; }
    void setStep(std::int64_t step) override { m_step = step; }
    void setText(std::string_view text) override
    {
        const std::lock_guard lock(m_mutex);
        m_text.assign(text);
    }
    bool cancelRequested() const override { return m_cancel.load(); }
    void cancel() { m_cancel = true; }

    // Called on the user-interface thread. The text is taken out under the lock, so each text
    // reaches the window once, and the range is set only when it differs from the window's
    // maximum.
    void forward(toolkit::CStoreProgressDlg& window)
    {
        std::optional<std::string> text;
        {
            const std::lock_guard lock(m_mutex);
            if (!m_text.empty())
                text = std::exchange(m_text, {});
        }
        if (window.maximum() != m_total.load())
            window.setRange(m_total);
        window.setStep(m_step);
        if (text)
            window.setItemText(QString::fromStdString(*text));
    }

private:
    std::atomic<std::int64_t> m_total{0};
    std::atomic<std::int64_t> m_step{0};
    std::atomic<bool> m_cancel{false};
    std::mutex m_mutex;
    std::string m_text;
};

} // namespace

ReportJob::Outcome ReportJob::run(QWidget* over, const QString& message, const Work& work)
{
    toolkit::CStoreProgressDlg window(over);
    window.setMessage(message);
    window.setCancellable(true);
    window.showCentred();

    SharedProgress shared;
    Outcome outcome;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        try {
            work(shared);
            outcome.status = Status::Done;
        } catch (const Error& error) {
            outcome.status = error.code() == ErrorCode::Cancelled ? Status::Cancelled : Status::Failed;
            outcome.error = QString::fromStdString(error.what());
        } catch (const std::exception& error) {
            // Status keeps its default, Failed; only a qb::Error with the Cancelled code can mark
            // a cancel.
            outcome.error = QString::fromLocal8Bit(error.what());
        } catch (...) {
            outcome.error = tr("The work stopped on an unknown error.");
        }
        finished = true;
    });

    QEventLoop loop;
    QTimer poll;
    poll.setInterval(PollIntervalMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        shared.forward(window);
        if (window.cancelRequested())
            shared.cancel();
        if (finished)
            loop.quit();
    });
    poll.start();
    loop.exec();
    // The worker sees a cancel even when the loop ended for another reason, before the join waits
    // for it.
    shared.cancel();
    worker.join();
    window.close();
    return outcome;
}

} // namespace qb::app
