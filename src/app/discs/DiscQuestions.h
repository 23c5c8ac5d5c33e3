#pragma once

#include "document/DroppedComment.h"
#include "document/FileDetails.h"
#include "platform/DriveInfo.h"

#include <QPoint>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace qb::app {

// The start of a series of disc names.
struct SeriesStart
{
    QString prefix;
    int number = 0;
};

// "Select CD-Rom" chooses the drive that scans read from; picking a root
// chooses where a disc is scanned again, which may also be any folder.
enum class DrivePick
{
    ScanSelection,
    RootPicking
};

struct DriveChoice
{
    int row = -1;   // the drive's row in the list handed over
    QString folder; // a folder chosen instead of a drive
};

// The dialogs of scanning and of the disc views.
class DiscQuestions
{
public:
    virtual ~DiscQuestions() = default;

    // A folder to scan, starting in startFolder; nothing when cancelled.
    virtual std::optional<QString> askFolder(const QString& title, const QString& startFolder) = 0;
    // A disc image file to scan, starting in startFolder; nothing when cancelled.
    virtual std::optional<QString> askImageFile(const QString& title, const QString& startFolder) = 0;
    // "Select CD-Rom" over the drive list; nothing when closed without a choice.
    virtual std::optional<DriveChoice> chooseDrive(const std::vector<platform::DriveInfo>& drives,
                                                   DrivePick mode) = 0;
    // The series dialog, opened with its corner at the screen point.
    virtual std::optional<SeriesStart> askSeriesStart(const SeriesStart& proposal, QPoint at) = 0;
    // The comments dialog with the current text; nothing on Cancel.
    virtual std::optional<QString> askComment(const QString& text) = 0;
    // Tells which file comments a re-scan could not keep.
    virtual void reportDroppedComments(const std::vector<document::DroppedComment>& dropped) = 0;

    // The windows of a file's stored details.
    virtual void showTextRecord(const QString& title, const std::vector<std::string>& lines) = 0;
    virtual void showArchiveListing(const QString& title, const std::vector<std::string>& lines) = 0;
    // The MP3 window; the corrected fields after "Update info", nothing on Cancel.
    virtual std::optional<document::Mp3Fields> askMp3Correction(const QString& title,
                                                                const document::Mp3Fields& fields) = 0;
};

} // namespace qb::app
