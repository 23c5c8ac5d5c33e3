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
    // The series button was clicked; pressed tells its new state.
    void seriesToggled(bool pressed);

    // Adds a tab named name, scans folder into it and stores its records in
    // the container. A cancelled or failed scan takes the tab away again.
    // True when the disc was added.
    bool scanIntoNewDisc(views::CDiscTabView& view, const std::filesystem::path& folder, const QString& name);

private:
    views::CDiscTabView* shownDiscView() const;
    QPoint seriesDialogCorner() const;

    CMainDlg& m_window;
};

} // namespace qb::app
