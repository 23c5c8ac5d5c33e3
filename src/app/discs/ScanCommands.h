#pragma once

#include "document/ScanSettings.h"
#include "features/naming/NameLimits.h"
#include "features/naming/SeriesNaming.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <filesystem>
#include <functional>

namespace qb::views {
class CDiscTabView;
}
namespace qb::scan {
struct ScanCounts;
}

namespace qb::app {

struct CommandContext;
class DriveCommands;

// "Scan CD", the series toggle and "Folder select": a new disc named,
// scanned and stored at the end of the disc collection shown.
class ScanCommands final
{
    Q_DECLARE_TR_FUNCTIONS(ScanCommands)

public:
    static constexpr int MaxNameLength = features::maxNameLength(features::NamedThing::Disc);

    // options: those the next scans take; seriesDialogCorner: where the
    // series dialog opens (below the tool button of "Scan CD").
    ScanCommands(CommandContext& context, DriveCommands& drives, const document::ScanOptions& options,
                 std::function<QPoint()> seriesDialogCorner);

    void scanDisc();
    void folderAsDisc();
    // "Scan image...": a disc image file read as a disc, named after its
    // volume label unless the user types another name.
    void imageAsDisc();
    // The series button was clicked; pressed tells its new state.
    void seriesToggled(bool pressed) { m_series.setEnabled(pressed); }
    const features::SeriesNaming& series() const { return m_series; }

    // Scans folder on the background runner and adds it to the document as
    // the last disc of the view's collection, named name. A cancelled or
    // failed scan adds nothing. True when the disc was added.
    bool scanIntoNewDisc(views::CDiscTabView& view, const std::filesystem::path& folder, const QString& name);
    // The same for a disc image, which has no drive to eject.
    bool scanImageIntoNewDisc(views::CDiscTabView& view, const std::filesystem::path& image,
                              const QString& name);

    // "NAME" scanned: N folders, M files.
    static QString countsText(const QString& name, const scan::ScanCounts& counts);

private:
    bool scanInto(views::CDiscTabView& view, const std::filesystem::path& folder, const QString& name,
                  bool mayEject);
    views::CDiscTabView* shownDiscView() const;

    CommandContext& m_context;
    DriveCommands& m_drives;
    const document::ScanOptions& m_scanOptions;
    std::function<QPoint()> m_seriesDialogCorner;
    features::SeriesNaming m_series;
};

} // namespace qb::app
