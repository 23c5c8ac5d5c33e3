/*
 * Stands in for app::EntryQuestions in GUI tests, so the "Other" list dialogs never block. Each
 * override hands its queue to next, which logs the question as "kind: text" in asked and pops the
 * front answer. The test must queue answers in the order the program asks. When a queue is empty
 * the question also goes to unexpected and the caller's fallback comes back. prompts and
 * editorCalls keep the full arguments for later checks.
 */
#pragma once

#include "app/lists/EntryQuestions.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace qb::guitest {

// Answers the questions of the "Other" lists from queues the test fills
// beforehand; a question with no answer queued is noted as unexpected and
// answered with Cancel or nothing.
class ScriptedEntryQuestions final : public app::EntryQuestions
{
public:
    // One element per expected call, taken front first; an element that is an empty optional plays
    // a cancelled prompt.
    std::deque<std::optional<QString>> names;
    std::deque<bool> confirmations;
    std::deque<bool> yesNo;
    std::deque<std::optional<features::EntryTexts>> entries;

    std::vector<app::NamePrompt> prompts;
    std::vector<app::EntryEditing> editorCalls;
    QStringList asked;
    QStringList unexpected;

    std::optional<QString> askListName(const app::NamePrompt& prompt) override
    {
        prompts.push_back(prompt);
        return next(names, QStringLiteral("name: ") + prompt.title, std::optional<QString>());
    }
    bool confirm(const QString& text) override
    {
        return next(confirmations, QStringLiteral("confirm: ") + text, false);
    }
    bool askYesNo(const QString& text) override
    {
        return next(yesNo, QStringLiteral("yes/no: ") + text, false);
    }
    std::optional<features::EntryTexts> editEntry(const app::EntryEditing& entry) override
    {
        editorCalls.push_back(entry);
        return next(entries, QStringLiteral("editor"), std::optional<features::EntryTexts>());
    }

private:
    // Logs the question before the empty check, so asked lists scripted and unscripted questions
    // alike.
    template <typename T> T next(std::deque<T>& queue, const QString& question, T fallback)
    {
        asked << question;
        if (queue.empty()) {
            unexpected << question;
            return fallback;
        }
        // Copied from the front before the pop, since front() is invalid once the element is gone.
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

} // namespace qb::guitest
