#pragma once

#include "model/Catalog.h"
#include "model/Icon.h"
#include "platform/DriveInfo.h"
#include "storage/StoredDetails.h"

#include <QPoint>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace qb::app {

enum class Answer
{
    Yes,
    No,
    Cancel
};

struct NamePrompt
{
    QString title;
    QString label;
    QString text; // preset
    int maxLength = 25;
};

// What the new-category wizard hands back.
struct NewCategory
{
    QString name;
    model::CategoryType type = model::CategoryType::DiscCollection;
    model::Icon icon = model::Icon::blank();
};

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

// Every question the program puts to the user goes through here, so that the
// commands run headless in tests with scripted answers.
class UserQuestions
{
public:
    virtual ~UserQuestions() = default;

    // "Save file ?" and the like, with Yes, No and Cancel.
    virtual Answer askYesNoCancel(const QString& text) = 0;
    // A question with OK and Cancel; true for OK.
    virtual bool confirm(const QString& text) = 0;
    virtual void warn(const QString& title, const QString& text) = 0;
    virtual void inform(const QString& title, const QString& text) = 0;
    virtual void fail(const QString& title, const QString& text) = 0;

    // Catalog file dialogs; nothing when cancelled.
    virtual std::optional<QString> saveCatalogName(const QString& startFolder) = 0;
    virtual std::optional<QString> openCatalogName(const QString& startFolder) = 0;

    // The name prompt; nothing when cancelled.
    virtual std::optional<QString> askName(const NamePrompt& prompt) = 0;
    // The two-step new-category wizard; otherAllowed enables the "Other" type.
    virtual std::optional<NewCategory> askNewCategory(bool otherAllowed) = 0;
    // The icon picker of "Change icon".
    virtual std::optional<model::Icon> askIcon() = 0;

    // A folder of the file system; nothing when cancelled.
    virtual std::optional<QString> askFolder(const QString& title) = 0;
    // "Select CD-Rom" over the drive list; nothing when closed without a choice.
    virtual std::optional<DriveChoice> chooseDrive(const std::vector<platform::DriveInfo>& drives,
                                                   DrivePick mode) = 0;
    // The series dialog, opened with its corner at the screen point.
    virtual std::optional<SeriesStart> askSeriesStart(const SeriesStart& proposal, QPoint at) = 0;
    // The comments dialog with the current text; nothing on Cancel.
    virtual std::optional<QString> askComment(const QString& text) = 0;

    // The windows of a file's stored details.
    virtual void showTextRecord(const QString& title, const std::vector<std::string>& lines) = 0;
    virtual void showArchiveListing(const QString& title, const std::vector<std::string>& lines) = 0;
    // The MP3 window; the corrected fields after "Update info", nothing on Cancel.
    virtual std::optional<storage::Mp3Fields> askMp3Correction(const QString& title,
                                                               const storage::Mp3Fields& fields) = 0;
};

} // namespace qb::app
