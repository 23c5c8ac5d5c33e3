#pragma once

#include "app/help/HelpQuestions.h"

#include <QPointer>

class QWidget;

namespace qb::app {

class HelpWindow;

// The help, tips and language windows as the user sees them.
class WidgetHelpQuestions final : public HelpQuestions
{
public:
    explicit WidgetHelpQuestions(QWidget* parent = nullptr) : m_parent(parent) {}
    ~WidgetHelpQuestions() override;

    void showTips(const std::filesystem::path& tipsFile, const std::filesystem::path& settingsFile) override;
    bool showHelp(const QString& helpFile) override;
    std::optional<LanguageChoice> chooseLanguage() override;

private:
    QWidget* m_parent;
    QPointer<HelpWindow> m_helpWindow;
    QString m_helpFile;
};

} // namespace qb::app
