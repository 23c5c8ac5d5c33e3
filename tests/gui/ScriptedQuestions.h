#pragma once

#include "app/UserQuestions.h"

#include <QStringList>
#include <deque>

namespace qb::guitest {

// Answers the program's questions from queues the test fills beforehand, and
// keeps every question it was asked. A question with no answer queued is
// noted as unexpected and answered with Cancel or nothing.
class ScriptedQuestions final : public app::UserQuestions
{
public:
    std::deque<app::Answer> answers;              // askYesNoCancel
    std::deque<bool> confirmations;               // confirm
    std::deque<std::optional<QString>> fileNames; // save and open dialogs
    std::deque<std::optional<QString>> names;     // name prompts
    std::deque<std::optional<app::NewCategory>> newCategories;
    std::deque<std::optional<model::Icon>> icons;

    QStringList asked;      // every question, as "kind: text"
    QStringList unexpected; // questions nobody scripted
    std::deque<app::NamePrompt> prompts;

    app::Answer askYesNoCancel(const QString& text) override
    {
        return next(answers, QStringLiteral("ask: ") + text, app::Answer::Cancel);
    }
    bool confirm(const QString& text) override
    {
        return next(confirmations, QStringLiteral("confirm: ") + text, false);
    }
    void warn(const QString& title, const QString& text) override
    {
        note(QStringLiteral("warn: ") + title + QLatin1Char('|') + text);
    }
    void inform(const QString& title, const QString& text) override
    {
        note(QStringLiteral("inform: ") + title + QLatin1Char('|') + text);
    }
    void fail(const QString& title, const QString& text) override
    {
        note(QStringLiteral("fail: ") + title + QLatin1Char('|') + text);
    }
    std::optional<QString> saveCatalogName(const QString&) override
    {
        return next(fileNames, QStringLiteral("save dialog"), std::optional<QString>());
    }
    std::optional<QString> openCatalogName(const QString&) override
    {
        return next(fileNames, QStringLiteral("open dialog"), std::optional<QString>());
    }
    std::optional<QString> askName(const app::NamePrompt& prompt) override
    {
        prompts.push_back(prompt);
        return next(names, QStringLiteral("name: ") + prompt.title, std::optional<QString>());
    }
    std::optional<app::NewCategory> askNewCategory(bool otherAllowed) override
    {
        return next(newCategories, QStringLiteral("wizard: other %1").arg(otherAllowed ? 1 : 0),
                    std::optional<app::NewCategory>());
    }
    std::optional<model::Icon> askIcon() override
    {
        return next(icons, QStringLiteral("icon picker"), std::optional<model::Icon>());
    }

    // Questions of one kind asked so far.
    QStringList askedStartingWith(const QString& prefix) const { return asked.filter(prefix); }

private:
    void note(const QString& question) { asked << question; }

    template <typename T> T next(std::deque<T>& queue, const QString& question, T fallback)
    {
        note(question);
        if (queue.empty()) {
            unexpected << question;
            return fallback;
        }
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

} // namespace qb::guitest
