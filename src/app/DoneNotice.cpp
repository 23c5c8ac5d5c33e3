/*
 * Shows a modal information box with an extra "Open folder" button. OK is the default button, and
 * only a click on the extra button opens folder as a local file URL with the desktop.
 */
#include "app/DoneNotice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace qb::app {

void showDoneNotice(QWidget* parent, const QString& title, const QString& text, const QString& folder)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    QPushButton* open =
        box.addButton(QCoreApplication::translate("DoneNotice", "Open folder"), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == open)
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace qb::app
