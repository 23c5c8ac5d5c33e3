/*
 * Carries out the lending commands on the catalog held by the command context. Each command builds
 * a new debtor vector from a copy of the catalog's debtors, asks through the current questions
 * object, stamps dates from the current clock and hands the vector to publish. The questions and
 * clock pointers can be swapped at run time. The object owns a widget-based questions instance as
 * the fallback and keeps that instance's clock in step. While the debtor list is open, only
 * showMarksOf touches the document, showing the marks of the list's working copy.
 */
#include "app/lending/DebtorCommands.h"

#include "app/CommandContext.h"
#include "app/Navigator.h"
#include "app/lending/DebtorListSession.h"
#include "app/lending/WidgetDebtorQuestions.h"
#include "features/lending/DebtorDates.h"
#include "features/lending/DebtorDocument.h"
#include "features/lending/DebtorOperations.h"
#include "features/lending/LentMarks.h"
#include "toolkit/StoredText.h"
#include "views/COtherCategoryView.h"

#include <QDate>
#include <QLocale>

namespace qb::app {

// m_ownQuestions is declared before m_questions, so it is built first and m_questions can read its
// pointer here.
DebtorCommands::DebtorCommands(CommandContext& context)
    : m_context(context), m_ownQuestions(std::make_unique<WidgetDebtorQuestions>(
                              &context.window, features::DebtorClock::system())),
      m_questions(m_ownQuestions.get()), m_clock(&features::DebtorClock::system())
{
}

// Defined here because the header only forward-declares WidgetDebtorQuestions, and unique_ptr
// needs the complete type where it destroys it.
DebtorCommands::~DebtorCommands() = default;

void DebtorCommands::setQuestions(DebtorQuestions* questions)
{
    m_questions = questions != nullptr ? questions : m_ownQuestions.get();
}

void DebtorCommands::setClock(const features::DebtorClock* clock)
{
    m_clock = clock != nullptr ? clock : &features::DebtorClock::system();
    // The owned questions get the clock even while m_questions points elsewhere, so
    // setQuestions(nullptr) later finds the same day.
    m_ownQuestions->setClock(*m_clock);
}

void DebtorCommands::openDebtorList()
{
    auto& catalog = m_context.catalog();
    // The session constructor takes the vector by value, so the catalog's debtors are copied. The
    // callback shows the marks of the edited copy while the list is open.
    DebtorListSession session(catalog.debtors, *m_questions, *m_clock,
                              [this](const auto& debtors) { showMarksOf(debtors); });
    if (m_questions->editDebtorList(session)) {
        // The copy is moved out of the session and stored.
        publish(session.takeDebtors());
        return;
    }
    // Dropped: the marks of the list while it was open go back to the
    // debtors that are kept.
    if (session.debtors() != catalog.debtors)
        showMarksOf(catalog.debtors);
}

void DebtorCommands::lendEntries(int list, const QList<int>& rows, int debtor)
{
    // Negative rows are dropped; for example rows {2, -1, 5} become positions {2, 5}. A negative
    // list lends nothing.
    std::vector<std::size_t> positions;
    for (const int row : rows)
        if (row >= 0)
            positions.push_back(static_cast<std::size_t>(row));
    auto items = features::lentItemsFromRows(m_context.catalog(), static_cast<std::size_t>(std::max(list, 0)),
                                             positions);
    if (list >= 0)
        lendItems(std::move(items), debtor);
}

void DebtorCommands::lendItems(std::vector<model::LentItem> items, int debtor)
{
    if (items.empty())
        return;
    // A new debtor is built from the items, dated by the clock's today.
    if (debtor == NewDebtor) {
        confirmPrepared(features::newDebtorForEntries(std::move(items), m_clock->today()), NewDebtor);
        return;
    }
    const auto& debtors = m_context.catalog().debtors;
    // Anything other than NewDebtor must be a valid index; otherwise the command silently does
    // nothing.
    if (debtor < 0 || debtor >= static_cast<int>(debtors.size()))
        return;
    confirmPrepared(features::debtorWithEntries(debtors[static_cast<std::size_t>(debtor)], items), debtor);
}

void DebtorCommands::lendDisc(int collection, int disc, int debtor)
{
    const auto& catalog = m_context.catalog();
    if (collection < 0 || collection >= static_cast<int>(catalog.collectionCount()))
        return;
    const auto& discs = catalog.collection(static_cast<std::size_t>(collection)).discs;
    if (disc < 0 || disc >= static_cast<int>(discs.size()))
        return;
    const std::string& name = discs[static_cast<std::size_t>(disc)].name;
    // The lent disc carries its collection's name as its category.
    const std::string category = features::collectionName(catalog, static_cast<std::size_t>(collection));
    if (debtor == NewDebtor) {
        confirmPrepared(features::newDebtorForDisc(name, m_clock->today(), category), NewDebtor);
        return;
    }
    if (debtor < 0 || debtor >= static_cast<int>(catalog.debtors.size()))
        return;
    confirmPrepared(
        features::debtorWithDisc(catalog.debtors[static_cast<std::size_t>(debtor)], name, category), debtor);
}

void DebtorCommands::confirmPrepared(model::DebtorRecord prepared, int position)
{
    auto confirmed = m_questions->editDebtor(prepared, DebtorDialogMode::Prefilled);
    // Cancel or an empty name stores nothing.
    if (!confirmed || confirmed->name.empty())
        return;
    // The edit goes into a copy, so the catalog's debtors change only through publish. Both
    // callers have already checked that position is in range.
    std::vector<model::DebtorRecord> debtors = m_context.catalog().debtors;
    if (position == NewDebtor) {
        features::stampNewDebtor(*confirmed, features::DebtorOrigin::Lending, m_clock->today());
        features::addDebtor(debtors, std::move(*confirmed));
    } else {
        features::stampModifiedDebtor(*confirmed, m_clock->today());
        features::replaceDebtor(debtors, static_cast<std::size_t>(position), std::move(*confirmed));
    }
    publish(std::move(debtors));
}

// Each overdue debtor with the return date and what they hold.
QString DebtorCommands::reminderText() const
{
    const auto& debtors = m_context.catalog().debtors;
    QString names;
    // For one overdue debtor A holding two items, this gives "- A (return date: …)", then each
    // title on its own line indented six spaces, then a blank line.
    for (const std::size_t i : features::overdueDebtors(debtors, m_clock->today())) {
        const model::DebtorRecord& debtor = debtors[i];
        names += QStringLiteral("- ") + toolkit::fromStored(debtor.name);
        if (const auto due = features::returnDate(debtor))
            names +=
                QStringLiteral(" (") + tr("return date: %1").arg(returnDateText(*due)) + QLatin1Char(')');
        names += QLatin1Char('\n');
        for (const model::LentItem& item : debtor.items)
            names += QStringLiteral("      ") + toolkit::fromStored(item.title) + QLatin1Char('\n');
        names += QLatin1Char('\n');
    }
    if (names.isEmpty())
        return {};
    return tr("Check your debtors :") + QStringLiteral("\n\n") + names;
}

QString DebtorCommands::returnDateText(std::chrono::year_month_day day)
{
    const QDate date(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                     static_cast<int>(static_cast<unsigned>(day.day())));
    // Example: "M/d/yy" becomes "M/d/yyyy". A format that already has "yyyy" is left alone.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The short formats of many locales have two-digit years.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return QLocale().toString(date, format);
}

void DebtorCommands::remindOverdue()
{
    const QString text = reminderText();
    // With no overdue debtor the text is empty and no box is shown.
    if (!text.isEmpty())
        m_questions->remindOverdue(text);
}

// The one place where the catalog's debtors change; the document's change
// reports refresh the views.
void DebtorCommands::publish(std::vector<model::DebtorRecord> debtors)
{
    // The document is replaced before the view reloads, so the reloaded view reads the new marks.
    // The signal comes last.
    features::replaceDebtors(m_context.document, std::move(debtors));
    refreshOtherView();
    emit debtorsChanged();
}

void DebtorCommands::showMarksOf(const std::vector<model::DebtorRecord>& debtors)
{
    // Only the marks in the document change; the catalog's debtors stay as they are.
    features::showLentMarks(m_context.document, debtors);
    refreshOtherView();
    emit lentMarksChanged();
}

} // namespace qb::app

namespace qb::app {

// The entry lists show the marks as they are now. (Until the views follow
// the catalog's change reports by themselves.)
void DebtorCommands::refreshOtherView()
{
    // Nothing happens when no such view exists. The tab that was current before the reload is
    // shown again.
    if (views::COtherCategoryView* view = m_context.navigator.otherView()) {
        const int tab = view->currentTab();
        view->reload();
        view->showEntry(tab, -1);
    }
}

} // namespace qb::app
