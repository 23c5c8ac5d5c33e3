/*
 * Declares the widget-based lending questions, which keep a parent window and a clock pointer.
 * setClock swaps the clock. The parent is held in a QPointer, so it reads as null once that window
 * is destroyed, and dialogs then get no parent unless a modal window is active.
 */
#pragma once

#include "app/lending/DebtorQuestions.h"
#include "features/lending/DebtorClock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace qb::app {

// The lending questions as the program's dialogs and message boxes.
class WidgetDebtorQuestions final : public DebtorQuestions
{
    Q_DECLARE_TR_FUNCTIONS(WidgetDebtorQuestions)

public:
    explicit WidgetDebtorQuestions(QWidget* parent, const features::DebtorClock& clock)
        : m_parent(parent), m_clock(&clock)
    {
    }
    void setClock(const features::DebtorClock& clock) { m_clock = &clock; }

    std::optional<model::DebtorRecord> editDebtor(const model::DebtorRecord& record,
                                                  DebtorDialogMode mode) override;
    bool editDebtorList(DebtorListSession& session) override;
    bool confirmDebtorRemoval(const QString& name) override;
    bool confirmItemDeletion() override;
    void sendEmail(const QString& address) override;
    void remindOverdue(const QString& text) override;

private:
    // Dialogs opened from the debtor list sit over it.
    QWidget* parentWidget() const;

    QPointer<QWidget> m_parent;
    // Never null: both the constructor and setClock set it from a reference.
    const features::DebtorClock* m_clock;
};

} // namespace qb::app
