/*
 * Declares the widget-backed answers to the spreadsheet questions, which keep only the window the
 * dialogs are shown over.
 */
#pragma once

#include "app/spreadsheets/SpreadsheetQuestions.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace qb::app {

// The spreadsheet dialogs as file dialogs and message boxes over a window.
class WidgetSpreadsheetQuestions final : public SpreadsheetQuestions
{
    Q_DECLARE_TR_FUNCTIONS(WidgetSpreadsheetQuestions)

public:
    explicit WidgetSpreadsheetQuestions(QWidget* parent = nullptr) : m_parent(parent) {}

    std::optional<QString> exportFileName(const QString& startFolder) override;
    std::optional<QString> importFileName(const QString& startFolder) override;
    bool offerXlsxInstead(const QString& xlsPath, const QString& xlsxPath) override;
    bool confirmOverwrite(const QString& path) override;
    void showError(const QString& text) override;
    void informDone(const QString& text, const QString& folder) override;

private:
    // A QPointer turns null once the window is destroyed, so later dialogs open as top-level
    // windows rather than over a destroyed parent.
    QPointer<QWidget> m_parent;
};

} // namespace qb::app
