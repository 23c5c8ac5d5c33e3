/*
 * Finds a read-only data folder by trying, in order, the installed data folder, the program's
 * folder and, in builds that define QB_SOURCE_RESOURCES, the source resources.
 */
#include "app/ShareFolder.h"

#include "platform/InstalledFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace qb::app {

QString shareFolder(const QString& name)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const auto data = platform::installedDataFolder(programDir.path().toStdString());
    const QString installed = QString::fromStdString((data / name.toStdString()).string());
    QStringList candidates{installed, programDir.absoluteFilePath(name)};
#ifdef QB_SOURCE_RESOURCES
    candidates << QDir(QStringLiteral(QB_SOURCE_RESOURCES)).absoluteFilePath(name);
#endif
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    // When no candidate is a folder, the installed path is still returned, cleaned, so callers get
    // one predictable place.
    return QDir::cleanPath(installed);
}

} // namespace qb::app
