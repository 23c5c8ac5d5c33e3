/*
 * Picks the start language and installs its translations. Two translators, the program's own and
 * Qt's, live in one process-wide Translators block, and each switch removes the old ones before
 * installing the new so that they never stack. The legacy code page of non-UTF-8 texts follows the
 * "CodePage" setting or, failing that, the language.
 */
#include "app/settings/Language.h"

#include "app/ShareFolder.h"
#include "model/Text.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace qb::app {
namespace {

constexpr std::string_view CodePageKey = "CodePage";

// The installed translators; replaced on every switch.
struct Translators
{
    // Null when English is active or when no translation file loaded.
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    // The language last passed to installTranslation(), even when its file was missing.
    int language = English;
};

Translators& translators()
{
    // A function-local static, created on first use and shared by every switch in the process.
    static Translators installed;
    return installed;
}

QString localeOf(int language)
{
    // Only called for Russian or German; any other value gives "de".
    return language == Russian ? QStringLiteral("ru") : QStringLiteral("de");
}

// Our .qm files: beside an installed program, or where the build put them.
QStringList translationFolders()
{
    // The share folder is tried first, so an installed translation wins over the build's.
    QStringList folders{shareFolder(QStringLiteral("translations"))};
#ifdef QB_BUILD_TRANSLATIONS
    folders << QStringLiteral(QB_BUILD_TRANSLATIONS);
#endif
    return folders;
}

std::unique_ptr<QTranslator> loadOwn(int language)
{
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("quillerbrooke_") + localeOf(language);
    for (const QString& folder : translationFolders()) {
        // The first folder whose file loads is used; when none loads the result is null.
        if (translator->load(name, folder))
            return translator;
    }
    return nullptr;
}

void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next)
{
    // Removing before installing keeps at most one translator per slot; a null next simply leaves
    // the slot empty.
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

} // namespace

int startLanguage(int stored, const std::function<std::optional<int>()>& ask)
{
    // Stored values are zero-based: a stored 1 returns 2 (Russian), a stored 2 returns 3 (German).
    if (stored >= 0 && stored <= 2)
        return stored + 1;
    if (ask) {
        // An answer outside 1 to 3 is treated like no answer and falls through to English.
        if (const auto chosen = ask(); chosen && *chosen >= English && *chosen <= German)
            return *chosen;
    }
    return English;
}

bool installTranslation(int language)
{
    Translators& installed = translators();
    installed.language = language;
    // English clears both slots and counts as success, since the source texts are English.
    if (language != Russian && language != German) {
        replace(installed.own, nullptr);
        replace(installed.qt, nullptr);
        return true;
    }
    std::unique_ptr<QTranslator> own = loadOwn(language);
    // Only the program's own file decides the result; a missing Qt translation leaves Qt's texts
    // in English but still returns true.
    const bool found = own != nullptr;
    replace(installed.own, std::move(own));
    auto qt = std::make_unique<QTranslator>();
    // Qt's translations come from the Qt installation's folder, not the program's.
    if (!qt->load(QStringLiteral("qtbase_") + localeOf(language),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset();
    replace(installed.qt, std::move(qt));
    return found;
}

int installedLanguage()
{
    return translators().language;
}

std::string legacyCodePageFor(const settings::SettingsStore& settings, int language)
{
    const std::string stored = settings.getString(settings::keys::Main, CodePageKey);
    // A stored value wins; only an empty setting falls back to the language.
    if (!stored.empty())
        return stored;
    return language == Russian ? "CP1251" : "CP1252";
}

void applyLegacyCodePage(const settings::SettingsStore& settings, int language)
{
    model::text::setLegacyCodePage(legacyCodePageFor(settings, language));
}

} // namespace qb::app
