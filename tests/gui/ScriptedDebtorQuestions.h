#pragma once

#include "app/lending/DebtorListSession.h"
#include "app/lending/DebtorQuestions.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qb::guitest {

// Answers the lending questions from queues the test fills beforehand and
// keeps what was asked. A question with nothing queued is noted as
// unexpected and answered with Cancel.
class ScriptedDebtorQuestions final : public app::DebtorQuestions
{
public:
    // The debtor dialog: gets the record it opened with, gives back the
    // confirmed one or nothing for Cancel.
    using Edit = std::function<std::optional<model::DebtorRecord>(model::DebtorRecord)>;
    std::deque<Edit> edits;
    // The debtor list: does what the user would with the session; true for OK.
    std::deque<std::function<bool(app::DebtorListSession&)>> lists;
    std::deque<bool> removals;
    std::deque<bool> itemDeletions;

    std::vector<std::pair<model::DebtorRecord, app::DebtorDialogMode>> opened;
    QStringList removalNames;
    QStringList mails;
    QStringList reminders;
    QStringList unexpected;

    // An edit that names the debtor and confirms.
    static Edit named(const char* name)
    {
        return [name](model::DebtorRecord record) -> std::optional<model::DebtorRecord> {
            record.name = name;
            return record;
        };
    }

    std::optional<model::DebtorRecord> editDebtor(const model::DebtorRecord& record,
                                                  app::DebtorDialogMode mode) override
    {
        opened.emplace_back(record, mode);
        if (edits.empty()) {
            unexpected << QStringLiteral("debtor dialog");
            return std::nullopt;
        }
        Edit edit = std::move(edits.front());
        edits.pop_front();
        return edit(record);
    }
    bool editDebtorList(app::DebtorListSession& session) override
    {
        if (lists.empty()) {
            unexpected << QStringLiteral("debtor list");
            return false;
        }
        auto script = std::move(lists.front());
        lists.pop_front();
        return script(session);
    }
    bool confirmDebtorRemoval(const QString& name) override
    {
        removalNames << name;
        return next(removals, QStringLiteral("remove debtor"));
    }
    bool confirmItemDeletion() override { return next(itemDeletions, QStringLiteral("delete items")); }
    void sendEmail(const QString& address) override { mails << address; }
    void remindOverdue(const QString& text) override { reminders << text; }

private:
    bool next(std::deque<bool>& queue, const QString& question)
    {
        if (queue.empty()) {
            unexpected << question;
            return false;
        }
        const bool answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

} // namespace qb::guitest
