/*
 * Answers the lending questions with real windows. Each dialog or message box runs modally and
 * sits over the active modal window if there is one, otherwise over the stored parent. The debtor
 * dialog opens with its date picker at the clock's today.
 */
#include "app/lending/WidgetDebtorQuestions.h"

#include "app/lending/CAddDebtorDlg.h"
#include "app/lending/CDebtorsDlg.h"
#include "app/lending/DebtorListSession.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace qb::app {
namespace {

// The title of the message boxes: the program's name.
QString messageTitle()
{
    // A fixed string, not translated.
    return QStringLiteral("Quillerbrooke");
}

QDate toQDate(std::chrono::year_month_day day)
{
    // Month and day go through unsigned, the conversion std::chrono provides for them.
    return QDate(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                 static_cast<int>(static_cast<unsigned>(day.day())));
}

} // namespace

QWidget* WidgetDebtorQuestions::parentWidget() const
{
    // Boxes opened from within a dialog stack over that dialog instead of the main window.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return m_parent;
}

std::optional<model::DebtorRecord> WidgetDebtorQuestions::editDebtor(const model::DebtorRecord& record,
                                                                     DebtorDialogMode mode)
{
    CAddDebtorDlg dialog(record, mode, toQDate(m_clock->today()), *this, parentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // A record is returned only when the dialog was accepted.
    return dialog.record();
}

bool WidgetDebtorQuestions::editDebtorList(DebtorListSession& session)
{
    CDebtorsDlg dialog(session, parentWidget());
    // The dialog changes the session directly; the result only tells the caller whether to keep
    // those changes.
    return dialog.exec() == QDialog::Accepted;
}

bool WidgetDebtorQuestions::confirmDebtorRemoval(const QString& name)
{
    // No is the default button, so pressing Enter does not delete.
    return QMessageBox::question(parentWidget(), messageTitle(),
                                 tr("Delete \n") + name + QStringLiteral(" ?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool WidgetDebtorQuestions::confirmItemDeletion()
{
    return QMessageBox::question(parentWidget(), messageTitle(), tr("Delete selected item(s) ?"),
                                 QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Ok;
}

void WidgetDebtorQuestions::sendEmail(const QString& address)
{
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    // Surrounding spaces are trimmed from the address before it becomes the mailto path.
    mail.setPath(address.trimmed());
    QDesktopServices::openUrl(mail);
}

void WidgetDebtorQuestions::remindOverdue(const QString& text)
{
    QMessageBox::information(parentWidget(), messageTitle(), text);
}

} // namespace qb::app
