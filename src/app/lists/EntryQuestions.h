#pragma once

#include "app/UserQuestions.h"
#include "features/lists/DuplicateFinder.h"
#include "features/lists/EntryListOperations.h"

#include <QString>
#include <optional>

namespace qb::app {

// An entry for the editor: the texts to show and whether it is a change,
// and of which entry.
struct EntryEditing
{
    features::EntryTexts texts;
    bool modify = false;
    std::optional<features::DuplicateHit> entry;
};

// The questions of the "Other" lists, so that their commands run headless
// in tests with scripted answers.
class EntryQuestions
{
public:
    virtual ~EntryQuestions() = default;

    // The name prompt; nothing when cancelled.
    virtual std::optional<QString> askListName(const NamePrompt& prompt) = 0;
    // OK and Cancel with a question icon; true for OK.
    virtual bool confirm(const QString& text) = 0;
    // Yes and No with a question icon; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // The entry editor; the texts after "&Add" or "&Modify", nothing on Cancel.
    virtual std::optional<features::EntryTexts> editEntry(const EntryEditing& entry) = 0;
};

} // namespace qb::app
