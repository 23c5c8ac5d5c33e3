/*
 * Keeps dialog sizes per dialog class through an event filter on the whole application. On Show, a
 * stored size is applied (never below the minimum size hint), the window is widened to fit its
 * title, and the result is recorded in m_opened. On Hide, the entry is dropped, and the size is
 * written to the settings file as "W,H" only when it differs from the recorded one.
 */
#include "app/DialogSizes.h"

#include "settings/SettingsStore.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStringList>
#include <algorithm>

namespace qb::app {

DialogSizes::DialogSizes(std::filesystem::path settingsFile, QObject* parent)
    : QObject(parent), m_settingsFile(std::move(settingsFile))
{
    // A filter on qApp sees the events of every object, so dialogs need no registration; the
    // destructor removes it again.
    qApp->installEventFilter(this);
}

DialogSizes::~DialogSizes()
{
    qApp->removeEventFilter(this);
}

QString DialogSizes::kindOf(const QDialog& dialog)
{
    // Only the part after the last "::" is kept: a class qb::views::FindDialog is stored as
    // FindDialog.
    return QString::fromLatin1(dialog.metaObject()->className()).section(QStringLiteral("::"), -1);
}

QSize DialogSizes::storedSize(const QString& kind) const
{
    const std::string text = settings::SettingsStore(m_settingsFile).getString(Section, kind.toStdString());
    // Text such as "640,480" splits into two parts; any other count gives an invalid QSize, which
    // means no stored size.
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char(','));
    if (parts.size() != 2)
        return {};
    bool wide = false;
    bool high = false;
    const QSize size(parts[0].toInt(&wide), parts[1].toInt(&high));
    // A size from a damaged file is not taken.
    if (!wide || !high || size.width() <= 0 || size.height() <= 0 || size.width() > 10000 ||
        size.height() > 10000)
        return {};
    return size;
}

bool DialogSizes::eventFilter(QObject* watched, QEvent* event)
{
    // Every path returns false, so the dialog still receives each event; the filter only watches.
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    // Message boxes and progress windows size themselves each time.
    if (dialog == nullptr || !dialog->isWindow() || qobject_cast<QMessageBox*>(dialog) != nullptr ||
        qobject_cast<QProgressDialog*>(dialog) != nullptr || dialog->minimumSize() == dialog->maximumSize())
        return false;
    if (event->type() == QEvent::Show)
        shown(*dialog);
    else
        hidden(*dialog);
    return false;
}

int DialogSizes::titleRoom(const QWidget& window)
{
    const QFontMetrics metrics = window.fontMetrics();
    // The title bar's icon and buttons take about six lines' height.
    return metrics.horizontalAdvance(window.windowTitle()) + 6 * metrics.height();
}

void DialogSizes::shown(QDialog& dialog)
{
    const QSize stored = storedSize(kindOf(dialog));
    if (stored.isValid())
        dialog.resize(stored.expandedTo(dialog.minimumSizeHint()));
    // A narrow dialog would cut its own title short.
    if (dialog.width() < titleRoom(dialog) && dialog.maximumWidth() >= titleRoom(dialog))
        dialog.resize(titleRoom(dialog), dialog.height());
    // The size is recorded after both adjustments, so only a later drag counts as the user's
    // change.
    m_opened[&dialog] = dialog.size();
}

void DialogSizes::hidden(QDialog& dialog)
{
    const auto opened = m_opened.find(&dialog);
    if (opened == m_opened.end())
        return;
    const QSize given = dialog.size();
    // A dialog hidden at the size it was shown with writes nothing.
    const bool changed = given != opened->second;
    m_opened.erase(opened);
    if (!changed)
        return;
    settings::SettingsStore(m_settingsFile)
        .writeString(Section, kindOf(dialog).toStdString(),
                     QStringLiteral("%1,%2").arg(given.width()).arg(given.height()).toStdString());
}

} // namespace qb::app
