#pragma once

#include "features/naming/NameLimits.h"
#include "features/naming/SeriesNaming.h"

#include <QCoreApplication>
#include <QString>
#include <filesystem>

namespace qb::views {
class CDiscTabView;
}

namespace qb::app {

class CMainDlg;

// "Scan CD", the series toggle and "Folder select": a new disc named,
// scanned and stored at the end of the disc collection shown.
class ScanCommands final
{
    Q_DECLARE_TR_FUNCTIONS(ScanCommands)

public:
    static constexpr int MaxNameLength = features::maxNameLength(features::NamedThing::Disc);

    explicit ScanCommands(CMainDlg& window) : m_window(window) {}

    void scanDisc();
    void folderAsDisc();
    // The series button was clicked; pressed tells its new state.
    void seriesToggled(bool pressed) { m_series.setEnabled(pressed); }
    const features::SeriesNaming& series() const { return m_series; }

    // Scans folder on the background runner and adds it to the document as
    // the last disc of the view's collection, named name. A cancelled or
    // failed scan adds nothing. True when the disc was added.
    bool scanIntoNewDisc(views::CDiscTabView& view, const std::filesystem::path& folder, const QString& name);

private:
    views::CDiscTabView* shownDiscView() const;
    QPoint seriesDialogCorner() const;

    CMainDlg& m_window;
    features::SeriesNaming m_series;
};

} // namespace qb::app
