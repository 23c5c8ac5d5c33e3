#pragma once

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
    static constexpr int MaxNameLength = 25;

    explicit ScanCommands(CMainDlg& window) : m_window(window) {}

    void scanDisc();
    void folderAsDisc();
    // "Scan image...": a disc image file read as a disc, named after its
    // volume label unless the user types another name.
    void imageAsDisc();
    // The series button was clicked; pressed tells its new state.
    void seriesToggled(bool pressed);

    // Scans folder on the background runner and adds it to the document as
    // the last disc of the view's collection, named name. A cancelled or
    // failed scan adds nothing. True when the disc was added.
    bool scanIntoNewDisc(views::CDiscTabView& view, const std::filesystem::path& folder, const QString& name);
    // The same for a disc image, which has no drive to eject.
    bool scanImageIntoNewDisc(views::CDiscTabView& view, const std::filesystem::path& image,
                              const QString& name);

private:
    bool scanInto(views::CDiscTabView& view, const std::filesystem::path& folder, const QString& name,
                  bool mayEject);
    views::CDiscTabView* shownDiscView() const;
    QPoint seriesDialogCorner() const;

    CMainDlg& m_window;
};

} // namespace qb::app
