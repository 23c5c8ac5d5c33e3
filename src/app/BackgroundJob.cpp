#include "app/BackgroundJob.h"

#include "toolkit/CStoreProgressDlg.h"
#include "toolkit/StoredText.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <thread>

namespace qb::app {
namespace {

constexpr int PollIntervalMs = 40;

toolkit::CStoreProgressDlg* g_running = nullptr;

// What the worker reports, kept until the user-interface thread picks it up.
class SharedProgress final : public model::Progress
{
public:
    void setRange(std::int64_t total) override
    {
        const std::lock_guard lock(m_mutex);
        m_total = total;
        m_rangeChanged = true;
    }
    void setStep(std::int64_t step) override
    {
        const std::lock_guard lock(m_mutex);
        m_step = step;
    }
    void setText(std::string_view text) override
    {
        const std::lock_guard lock(m_mutex);
        m_text.assign(text);
        m_textChanged = true;
    }
    bool cancelRequested() const override { return m_cancel.load(); }

    void cancel() { m_cancel = true; }

    // Hands what changed to the window; runs on the user-interface thread.
    void forward(toolkit::CStoreProgressDlg& window)
    {
        std::int64_t total = 0;
        std::int64_t step = 0;
        std::string text;
        bool rangeChanged = false;
        bool textChanged = false;
        {
            const std::lock_guard lock(m_mutex);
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
    }

private:
    std::mutex m_mutex;
    std::int64_t m_total = 0;
    std::int64_t m_step = 0;
    std::string m_text;
    bool m_rangeChanged = false;
    bool m_textChanged = false;
    std::atomic<bool> m_cancel{false};
};

} // namespace

toolkit::CStoreProgressDlg* BackgroundJob::runningWindow()
{
    return g_running;
}

std::exception_ptr BackgroundJob::runOnWorker(const std::function<void(model::Progress&)>& work)
{
    toolkit::CStoreProgressDlg window(m_over, static_cast<int>(m_count));
    window.setMessage(m_message);
    window.setCancellable(m_cancellable);
    window.showCentred();
    toolkit::CStoreProgressDlg* outer = std::exchange(g_running, &window);

    SharedProgress shared;
    std::exception_ptr error;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        try {
            work(shared);
        } catch (...) {
            error = std::current_exception();
        }
        finished = true;
    });

    QEventLoop loop;
    // The work hears of Cancel at once, not only at the next poll.
    QObject::connect(&window, &toolkit::CStoreProgressDlg::cancelClicked, &loop,
                     [&shared] { shared.cancel(); });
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
    // The loop may also end because the program is quitting.
    if (!finished)
        shared.cancel();
    worker.join();
    g_running = outer;
    window.close();
    return error;
}

} // namespace qb::app
