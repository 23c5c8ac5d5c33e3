#pragma once

#include "model/Debtor.h"

#include <QString>
#include <optional>

namespace qb::app {

class DebtorListSession;

// The debtor dialog opens empty from the debtor list's "Add", or prepared
// with a record (lending, "Modify").
enum class DebtorDialogMode
{
    Plain,
    Prefilled,
};

// Every window and question of lending, so that tests can script them.
class DebtorQuestions
{
public:
    virtual ~DebtorQuestions() = default;

    // The debtor dialog: the record as confirmed (its dates are not set
    // here), nothing on Cancel. The record's other fields are kept.
    virtual std::optional<model::DebtorRecord> editDebtor(const model::DebtorRecord& record,
                                                          DebtorDialogMode mode) = 0;
    // The debtor list over a working copy; true when it closed with OK.
    virtual bool editDebtorList(DebtorListSession& session) = 0;
    // "Delete \n" + name + " ?" with Yes and No.
    virtual bool confirmDebtorRemoval(const QString& name) = 0;
    // "Delete selected item(s) ?" with OK and Cancel.
    virtual bool confirmItemDeletion() = 0;
    // Hands "mailto:" + address to the desktop's mail program.
    virtual void sendEmail(const QString& address) = 0;
    // The reminder of overdue debtors, with an information icon.
    virtual void remindOverdue(const QString& text) = 0;
};

} // namespace qb::app
