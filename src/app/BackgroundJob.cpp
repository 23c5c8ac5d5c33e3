#include "app/BackgroundJob.h"

#include "model/Error.h"
#include "toolkit/CStoreProgressDlg.h"
#include "toolkit/StoredText.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <mutex>

namespace qb::app {
namespace {

// The window hears of progress at most this often, so that a work that
// reports every file does not keep the user-interface thread busy.
constexpr int ForwardIntervalMs = 40;

toolkit::CStoreProgressDlg* g_running = nullptr;

// What the worker reports, kept until the user-interface thread picks it
// up. The first change after a quiet spell wakes that thread; further
// changes wait for the next forward.
class SharedProgress final : public model::Progress
{
public:
    void setRange(std::int64_t total) override
    {
        change([&] {
            m_total = total;
            m_rangeChanged = true;
        });
    }
    void setStep(std::int64_t step) override
    {
        change([&] { m_step = step; });
    }
    void setText(std::string_view text) override
    {
        change([&] {
            m_text.assign(text);
            m_textChanged = true;
        });
    }
    bool cancelRequested() const override { return m_cancel.load(); }

    void cancel() { m_cancel = true; }
    // Called on the worker thread after a change that found nobody awake.
    void onFirstChange(std::function<void()> wake) { m_wake = std::move(wake); }

    // Hands what changed to the window; runs on the user-interface thread.
    // False when nothing had changed: the next change wakes it again.
    bool forward(toolkit::CStoreProgressDlg& window)
    {
        std::int64_t total = 0;
        std::int64_t step = 0;
        std::string text;
        bool rangeChanged = false;
        bool textChanged = false;
        {
            const std::lock_guard lock(m_mutex);
            if (!std::exchange(m_dirty, false)) {
                m_awake = false;
                return false;
            }
            total = m_total;
            step = m_step;
            rangeChanged = std::exchange(m_rangeChanged, false);
            textChanged = std::exchange(m_textChanged, false);
            if (textChanged)
                text.swap(m_text);
        }
        if (rangeChanged)
            window.setRange(total);
        window.setStep(step);
        if (textChanged)
            window.setItemText(toolkit::fromStored(text));
        return true;
    }

private:
    template <typename Change> void change(Change apply)
    {
        bool wake = false;
        {
            const std::lock_guard lock(m_mutex);
            apply();
            m_dirty = true;
            wake = !std::exchange(m_awake, true);
        }
        if (wake && m_wake)
            m_wake();
    }

    std::mutex m_mutex;
    std::int64_t m_total = 0;
    std::int64_t m_step = 0;
    std::string m_text;
    bool m_rangeChanged = false;
    bool m_textChanged = false;
    bool m_dirty = false;
    bool m_awake = false;
    std::atomic<bool> m_cancel{false};
    std::function<void()> m_wake;
};

} // namespace

toolkit::CStoreProgressDlg* BackgroundJob::runningWindow()
{
    return g_running;
}

bool BackgroundJob::isCancel(const std::exception_ptr& error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        return e.code() == ErrorCode::Cancelled;
    } catch (...) {
        return false;
    }
}

std::exception_ptr BackgroundJob::runOnWorker(const std::function<void(model::Progress&)>& work)
{
    // Declared before the window: calls queued for the window are dropped
    // with it, so none reaches these after they are gone.
    SharedProgress shared;
    QTimer pace;
    pace.setSingleShot(true);
    pace.setInterval(ForwardIntervalMs);

    toolkit::CStoreProgressDlg window(m_over, static_cast<int>(m_count));
    window.setMessage(m_message);
    window.setCancellable(m_cancellable);
    window.showCentred();
    toolkit::CStoreProgressDlg* outer = std::exchange(g_running, &window);

    const auto deliver = [&shared, &window, &pace] {
        if (shared.forward(window))
            pace.start();
    };
    QObject::connect(&pace, &QTimer::timeout, &window, deliver);
    shared.onFirstChange(
        [&window, deliver] { QMetaObject::invokeMethod(&window, deliver, Qt::QueuedConnection); });
    // The work hears of Cancel at once.
    QObject::connect(&window, &toolkit::CStoreProgressDlg::cancelClicked, &window,
                     [&shared] { shared.cancel(); });

    std::exception_ptr error;
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([&work, &shared, &error] {
        try {
            work(shared);
        } catch (...) {
            error = std::current_exception();
        }
    }));
    loop.exec();
    // The loop also ends when the program quits.
    if (!watcher.isFinished()) {
        shared.cancel();
        watcher.waitForFinished();
    }
    g_running = outer;
    window.close();
    return error;
}

} // namespace qb::app
