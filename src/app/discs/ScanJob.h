#pragma once

#include "app/BackgroundJob.h"
#include "document/ScannedDisc.h"

#include <QCoreApplication>
#include <functional>

class QWidget;

namespace qb::toolkit {
class CStoreProgressDlg;
}

namespace qb::app {

// A scan on the background runner, behind "Reading info....". The scan
// fills a disc of its own; the caller adds it to the document.
class ScanJob final
{
    Q_DECLARE_TR_FUNCTIONS(ScanJob)

public:
    // How a folder is scanned; the document's scan unless a test says else.
    using ScanFolder = std::function<document::ScannedDisc(const document::ScanJobSpec&, model::Progress&)>;

    explicit ScanJob(QWidget* over, ScanFolder scanFolder = {});

    // The scan of a folder into the disc that the job describes. Returns
    // when the scan has ended; a scan that stopped on Cancel is Cancelled.
    JobOutcome<document::ScannedDisc> run(const document::ScanJobSpec& spec);

    // The progress window while run() is running, for tests; else null.
    static toolkit::CStoreProgressDlg* runningWindow();

private:
    QWidget* m_over;
    ScanFolder m_scanFolder;
};

} // namespace qb::app
