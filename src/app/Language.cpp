/*
 * Chooses the interface language at start and installs its translation file from the share folder.
 */
#include "app/Language.h"

#include "app/ShareFolder.h"

#include <QCoreApplication>
#include <QTranslator>

namespace qb::app {

int startLanguage(int stored, const std::function<std::optional<int>()>& ask)
{
    // The stored index counts from 0 while the enum counts from 1: a stored 1 gives Russian (2).
    if (stored >= 0 && stored <= 2)
        return stored + 1;
    if (ask) {
        // An answer outside English through German is ignored, and English is used.
        if (const auto chosen = ask(); chosen && *chosen >= English && *chosen <= German)
            return *chosen;
    }
    return English;
}

bool installTranslation(QCoreApplication& app, int language)
{
    if (language != Russian && language != German)
        return true;
    const QString name =
        language == Russian ? QStringLiteral("quillerbrooke_ru") : QStringLiteral("quillerbrooke_de");
    // The translator is parented to the application, so it stays installed for the program's life
    // and is deleted on failure.
    auto* translator = new QTranslator(&app);
    if (!translator->load(name, shareFolder(QStringLiteral("translations")))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace qb::app
