/*
 * Answers the "Other" list questions with widgets. Name prompts go to WidgetQuestions, and
 * confirmations go to Qt question boxes titled with the product title. Entries are edited in a
 * modal CEntryDlg over the catalog. The parent is held as a QPointer, so a deleted parent leaves
 * the dialogs without one.
 */
#include "app/lists/WidgetEntryQuestions.h"

#include "app/ProductTitle.h"
#include "app/WidgetQuestions.h"
#include "views/CEntryDlg.h"

#include <QMessageBox>

namespace qb::app {

WidgetEntryQuestions::WidgetEntryQuestions(QWidget* parent, const model::Catalog& catalog,
                                           std::filesystem::path settingsPath, int language)
    : m_parent(parent), m_catalog(catalog), m_settingsPath(std::move(settingsPath)), m_language(language)
{
}

std::optional<QString> WidgetEntryQuestions::askListName(const NamePrompt& prompt)
{
    return WidgetQuestions(m_parent.data()).askName(prompt);
}

bool WidgetEntryQuestions::confirm(const QString& text)
{
    return QMessageBox::question(m_parent, productTitle(), text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

bool WidgetEntryQuestions::askYesNo(const QString& text)
{
    return QMessageBox::question(m_parent, productTitle(), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<features::EntryTexts> WidgetEntryQuestions::editEntry(const EntryEditing& entry)
{
    // The genre list is built on each call from a new SettingsStore at the stored path and the
    // language given at construction.
    views::CEntryDlg dialog(
        m_catalog, features::EntryGenres(settings::SettingsStore(m_settingsPath), m_language), m_parent);
    dialog.setModifyMode(entry.modify);
    if (entry.entry)
        dialog.setOwnEntry(*entry.entry);
    dialog.setTexts(entry.texts);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.texts();
}

} // namespace qb::app
