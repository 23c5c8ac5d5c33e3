/*
 * Declares the widget-backed ReportQuestions, which shows every question over the one parent
 * widget given at construction.
 */
#pragma once

#include "app/ReportQuestions.h"

#include <QCoreApplication>

class QWidget;

namespace qb::app {

// The report questions answered by the real dialogs and message boxes.
class WidgetReportQuestions final : public ReportQuestions
{
    // Gives the class a tr() with the WidgetReportQuestions context, which the captions and file
    // filters use.
    Q_DECLARE_TR_FUNCTIONS(WidgetReportQuestions)

public:
    explicit WidgetReportQuestions(QWidget* parent) : m_parent(parent) {}

    std::optional<HtmlExportSettings> askHtmlExport(const HtmlExportSettings& initial) override;
    std::optional<ColourPair> askColours(const ColourRequest& request) override;
    std::optional<QString> askFolder(const QString& title) override;
    std::optional<QString> openCatalogName() override;
    std::optional<QString> saveReportName(const QString& proposal) override;
    void warn(const QString& text) override;
    void inform(const QString& text) override;
    void fail(const QString& text) override;
    void openReport(const QString& path) override;

private:
    // This is a plain pointer, not a guarded one, so the parent widget has to outlive this object.
    QWidget* m_parent;
};

} // namespace qb::app
