#pragma once

#include "document/ScannedDisc.h"
#include "scan/DiscScanner.h"

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <functional>

class QWidget;

namespace qb::toolkit {
class CStoreProgressDlg;
}

namespace qb::app {

struct ScanOutcome
{
    enum class Status
    {
        Done,
        Cancelled,
        Failed
    };
    Status status = Status::Failed;
    scan::ScanResult result;
    QString error; // why a failed scan failed
};

// What a disc scan for the document gave.
struct DiscScanOutcome
{
    ScanOutcome::Status status = ScanOutcome::Status::Failed;
    document::ScannedDisc disc;
    QString error;
};

// A scan on the background runner, behind "Reading info....".
class ScanJob final
{
    Q_DECLARE_TR_FUNCTIONS(ScanJob)

public:
    using Work = std::function<scan::ScanResult(model::Progress&)>;

    explicit ScanJob(QWidget* over) : m_over(over) {}

    // Returns when the work has ended.
    ScanOutcome run(const Work& work);

    // The document's scan of a folder into the disc that the job describes.
    DiscScanOutcome run(const document::ScanJobSpec& spec);

    // The progress window while run() is running, for tests; else null.
    static toolkit::CStoreProgressDlg* runningWindow();

private:
    QWidget* m_over;
};

} // namespace qb::app
