#pragma once

#include "platform/DriveInfo.h"

#include <QDialog>
#include <vector>

class QListWidget;

namespace qb::views {

// "Select CD-Rom": one row per optical drive, chosen by a double click.
// Picking a root (for scanning a disc again) also offers any folder.
class CSelectDriveDlg final : public QDialog
{
    Q_OBJECT

public:
    enum class Mode
    {
        ScanSelection,
        RootPicking
    };

    CSelectDriveDlg(const std::vector<platform::DriveInfo>& drives, Mode mode, QWidget* parent = nullptr);

    static QString rowText(const platform::DriveInfo& drive);

    // The row double-clicked, or -1.
    int chosenRow() const { return m_row; }
    // The folder picked instead of a drive; empty when a drive was chosen.
    QString chosenFolder() const { return m_folder; }
    QListWidget* list() const { return m_list; }

private:
    void pickFolder();

    QListWidget* m_list;
    int m_row = -1;
    QString m_folder;
};

} // namespace qb::views
