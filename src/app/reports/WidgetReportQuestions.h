#pragma once

#include "app/reports/ReportQuestions.h"

#include <QCoreApplication>
#include <functional>

class QUrl;

class QWidget;

namespace qb::app {

// The report questions answered by the real dialogs and message boxes.
class WidgetReportQuestions final : public ReportQuestions
{
    Q_DECLARE_TR_FUNCTIONS(WidgetReportQuestions)

public:
    // How a file is handed to the desktop; false when no program took it.
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit WidgetReportQuestions(QWidget* parent);
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }

    std::optional<HtmlExportSettings> askHtmlExport(const HtmlExportSettings& initial) override;
    std::optional<ColourPair> askColours(const ColourRequest& request) override;
    std::optional<QString> askFolder(const QString& title) override;
    std::optional<QString> openCatalogName() override;
    std::optional<QString> saveReportName(const QString& proposal) override;
    void warn(const QString& text) override;
    void inform(const QString& text) override;
    void informDone(const QString& text, const QString& folder) override;
    void fail(const QString& text) override;
    // The desktop's program for text files, else the program's own viewer.
    void openReport(const QString& path) override;

private:
    QWidget* m_parent;
    UrlOpener m_openUrl;
};

} // namespace qb::app
