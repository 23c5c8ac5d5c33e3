#pragma once

#include "features/naming/NameLimits.h"

#include <QString>
#include <optional>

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
    int maxLength = features::DefaultNameLength;
};

// The message boxes and the name prompt that every feature uses.
class CommonQuestions
{
public:
    virtual ~CommonQuestions() = default;

    // "Save file ?" and the like, with Yes, No and Cancel.
    virtual Answer askYesNoCancel(const QString& text) = 0;
    // "Save changes ?" before quitting, with Save, Don't save and Cancel
    // (Yes, No, Cancel).
    virtual Answer askSaveChanges(const QString& text) { return askYesNoCancel(text); }
    // A notice of work done that wrote into folder, with a button that
    // opens the folder.
    virtual void informWithFolder(const QString& title, const QString& text, const QString& folder)
    {
        (void)folder;
        inform(title, text);
    }
    // A question with OK and Cancel; true for OK.
    virtual bool confirm(const QString& text) = 0;
    virtual void warn(const QString& title, const QString& text) = 0;
    virtual void inform(const QString& title, const QString& text) = 0;
    virtual void fail(const QString& title, const QString& text) = 0;

    // The name prompt; nothing when cancelled.
    virtual std::optional<QString> askName(const NamePrompt& prompt) = 0;
};

} // namespace qb::app
