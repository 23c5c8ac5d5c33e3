#pragma once

#include "features/lending/DebtorClock.h"
#include "model/Debtor.h"

#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <vector>

namespace qb::app {

struct CommandContext;
class DebtorQuestions;
class WidgetDebtorQuestions;

// Lending: the debtor list, lending entries and discs, the reminder of
// overdue returns. Every change of the catalog's debtors goes through
// publish(), which also renews the lent marks of the entry lists.
class DebtorCommands final : public QObject
{
    Q_OBJECT

public:
    static constexpr int NewDebtor = -1;

    explicit DebtorCommands(CommandContext& context);
    ~DebtorCommands() override;

    // Tests script the dialogs and fix the day; nullptr gives back the
    // program's own.
    void setQuestions(DebtorQuestions* questions);
    void setClock(const features::DebtorClock* clock);
    DebtorQuestions& questions() const { return *m_questions; }
    const features::DebtorClock& clock() const { return *m_clock; }

    // "Check your debtors :" and per overdue debtor the name, the return
    // date and the lent items; empty when none is overdue.
    QString reminderText() const;
    // A return date in the locale's short format with a four-digit year.
    static QString returnDateText(std::chrono::year_month_day day);

public slots:
    // The "Debtors" tool button.
    void openDebtorList();
    // "Add to debtor" of an entry list: the entries at rows of entry list
    // list go to a new debtor (NewDebtor) or to the debtor at that position.
    void lendEntries(int list, const QList<int>& rows, int debtor);
    // The same for items the view has already taken from its rows.
    void lendItems(std::vector<model::LentItem> items, int debtor);
    // "Add to debtor" of the disc tab menu.
    void lendDisc(int collection, int disc, int debtor);
    // After a catalog was loaded.
    void remindOverdue();

signals:
    // The catalog's debtors changed, and with them the lent marks.
    void debtorsChanged();
    // Only the lent marks changed (the debtor list shows its working copy).
    void lentMarksChanged();

private:
    // Opens the prefilled dialog with prepared; stores the result as a new
    // debtor or in place of the debtor at position.
    void confirmPrepared(model::DebtorRecord prepared, int position);
    void publish(std::vector<model::DebtorRecord> debtors);
    void showMarksOf(const std::vector<model::DebtorRecord>& debtors);
    void refreshOtherView();

    CommandContext& m_context;
    std::unique_ptr<WidgetDebtorQuestions> m_ownQuestions;
    DebtorQuestions* m_questions;
    const features::DebtorClock* m_clock;
};

} // namespace qb::app
