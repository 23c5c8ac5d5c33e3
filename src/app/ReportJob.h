#pragma once

#include "model/Progress.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class QWidget;

namespace qb::app {

// Runs the export or the comparison on a worker thread behind the
// window-modal progress window, and returns when the work has ended. The
// work reads data that no command can change meanwhile (the progress
// window is modal) and throws to fail; qb::Error(Cancelled) is a cancel.
// This is the one place the report commands meet threads, so it can move
// onto a shared background runner without touching its callers.
class ReportJob final
{
    Q_DECLARE_TR_FUNCTIONS(ReportJob)

public:
    enum class Status
    {
        Done,
        Cancelled,
        Failed
    };
    struct Outcome
    {
        Status status = Status::Failed;
        QString error;
    };
    using Work = std::function<void(model::Progress&)>;

    static Outcome run(QWidget* over, const QString& message, const Work& work);
};

} // namespace qb::app
