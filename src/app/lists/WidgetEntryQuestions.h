#pragma once

#include "app/lists/EntryQuestions.h"
#include "model/Catalog.h"

#include <QPointer>
#include <QWidget>
#include <filesystem>

namespace qb::app {

// The entry questions as message boxes, the name prompt and CEntryDlg.
class WidgetEntryQuestions final : public EntryQuestions
{
public:
    // language: the interface language as the settings count it (0 English,
    // 1 Russian, 2 German), for the genres the editor offers.
    WidgetEntryQuestions(QWidget* parent, const model::Catalog& catalog, std::filesystem::path settingsPath,
                         int language);

    std::optional<QString> askListName(const NamePrompt& prompt) override;
    bool confirm(const QString& text) override;
    bool askYesNo(const QString& text) override;
    std::optional<features::EntryTexts> editEntry(const EntryEditing& entry) override;

private:
    QPointer<QWidget> m_parent;
    const model::Catalog& m_catalog;
    std::filesystem::path m_settingsPath;
    int m_language;
};

} // namespace qb::app
