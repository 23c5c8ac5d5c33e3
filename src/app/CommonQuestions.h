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
    // A question with OK and Cancel; true for OK.
    virtual bool confirm(const QString& text) = 0;
    virtual void warn(const QString& title, const QString& text) = 0;
    virtual void inform(const QString& title, const QString& text) = 0;
    virtual void fail(const QString& title, const QString& text) = 0;

    // The name prompt; nothing when cancelled.
    virtual std::optional<QString> askName(const NamePrompt& prompt) = 0;
};

} // namespace qb::app
