#pragma once

#include "features/reports/ColourModel.h"

#include <QString>
#include <optional>

namespace qb::app {

// What the HTML export dialog collects.
struct HtmlExportSettings
{
    QString folder;
    features::Rgb background{255, 255, 255};
    features::Rgb text{0, 0, 0};
    bool rootLevelOnly = false;
};

// How the colour dialog is opened: the colour shown as "Current color",
// the pair it edits, which of the two first, and whether only one colour
// (the background) is offered.
struct ColourRequest
{
    features::Rgb start;
    features::Rgb background{255, 255, 255};
    features::Rgb text{0, 0, 0};
    int mode = 0; // 0 background, 1 text
    bool singleColour = false;
};

struct ColourPair
{
    features::Rgb background;
    features::Rgb text;
};

// The dialogs and messages of the HTML export and the catalog comparison,
// so that tests script them.
class ReportQuestions
{
public:
    virtual ~ReportQuestions() = default;

    // The export dialog; nothing when cancelled.
    virtual std::optional<HtmlExportSettings> askHtmlExport(const HtmlExportSettings& initial) = 0;
    // The colour dialog; both colours on OK, nothing otherwise.
    virtual std::optional<ColourPair> askColours(const ColourRequest& request) = 0;
    // A folder browser; nothing when cancelled.
    virtual std::optional<QString> askFolder(const QString& title) = 0;
    // The open dialog of a catalog file and the save dialog of the report.
    virtual std::optional<QString> openCatalogName() = 0;
    virtual std::optional<QString> saveReportName(const QString& proposal) = 0;

    // Message boxes: exclamation, information and error.
    virtual void warn(const QString& text) = 0;
    virtual void inform(const QString& text) = 0;
    // Work that wrote into folder is done: text says what was written.
    virtual void informDone(const QString& text, const QString& folder) = 0;
    virtual void fail(const QString& text) = 0;

    // The report in the desktop's text editor.
    virtual void openReport(const QString& path) = 0;
};

} // namespace qb::app
