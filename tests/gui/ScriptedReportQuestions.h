/*
 * Stands in for app::ReportQuestions in GUI tests. Each cancellable question pops the front of its
 * own queue through next, which gives nothing when that queue is empty and otherwise lets
 * takeAnswer take the element. The settings, folder presets and suggested names the program passes
 * are ignored, but colour requests are kept. Messages land in messages with a kind prefix, and
 * openReport only records the path, so no viewer starts.
 */
#pragma once

#include "ScriptedAnswers.h"
#include "app/reports/ReportQuestions.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace qb::guitest {

// Answers the report questions from queues the test fills beforehand and
// keeps every question and message; an unscripted question gets nothing.
class ScriptedReportQuestions final : public app::ReportQuestions
{
public:
    std::deque<std::optional<app::HtmlExportSettings>> exports;
    std::deque<std::optional<app::ColourPair>> colours;
    std::deque<std::optional<QString>> folders;
    std::deque<std::optional<QString>> catalogNames;
    std::deque<std::optional<QString>> reportNames;

    std::vector<app::ColourRequest> colourRequests;
    QStringList messages; // "warn: text", "inform: text", "fail: text"
    QStringList openedReports;

    std::optional<app::HtmlExportSettings> askHtmlExport(const app::HtmlExportSettings&) override
    {
        return next(exports);
    }
    std::optional<app::ColourPair> askColours(const app::ColourRequest& request) override
    {
        // Kept before the answer is taken, so a test can check each request even when none was
        // answered.
        colourRequests.push_back(request);
        return next(colours);
    }
    std::optional<QString> askFolder(const QString&) override { return next(folders); }
    std::optional<QString> openCatalogName() override { return next(catalogNames); }
    std::optional<QString> saveReportName(const QString&) override { return next(reportNames); }
    void warn(const QString& text) override { messages << QStringLiteral("warn: ") + text; }
    void inform(const QString& text) override { messages << QStringLiteral("inform: ") + text; }
    void informDone(const QString& text, const QString& folder) override
    {
        // Text and folder are joined by '|', as in "done: text|folder".
        messages << QStringLiteral("done: ") + text + QLatin1Char('|') + folder;
    }
    void fail(const QString& text) override { messages << QStringLiteral("fail: ") + text; }
    void openReport(const QString& path) override { openedReports << path; }

private:
    // Static, as it only touches the queue it is given; the empty check must come first because
    // takeAnswer reads front().
    template <typename T> static std::optional<T> next(std::deque<std::optional<T>>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        return takeAnswer(queue);
    }
};

} // namespace qb::guitest
