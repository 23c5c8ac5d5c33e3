/*
 * Checks the program's read-only files and prints one report line for each file, then exits with 0
 * or 1. Report writes each line to standard output and keeps a single complete flag that any
 * missing file clears. Help files are tried for English, Russian and German through a real
 * HelpWindow, translations for Russian and German from the share folder, and the HTML pictures
 * through the export's own lookup.
 */
#include "app/InstallationCheck.h"

#include "app/ShareFolder.h"
#include "app/help/HelpCommands.h"
#include "app/settings/Language.h"
#include "features/reports/HtmlExport.h"
#include "help/HelpWindow.h"
#include "platform/InstalledFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <QTranslator>

namespace qb::app {
namespace {

QString codeOf(int language)
{
    // Any value other than Russian or German gives "en".
    return language == Russian  ? QStringLiteral("ru")
           : language == German ? QStringLiteral("de")
                                : QStringLiteral("en");
}

class Report
{
public:
    // Prints "what: where", or "what: missing (where)". The sample is quoted only for a found
    // file, and one missing line makes the report incomplete for good.
    void line(const QString& what, const QString& where, bool found, const QString& sample = {})
    {
        m_out << what << ": " << (found ? where : QStringLiteral("missing (%1)").arg(where));
        if (found && !sample.isEmpty())
            m_out << " \"" << sample << '"';
        m_out << Qt::endl;
        m_complete = m_complete && found;
    }
    bool complete() const { return m_complete; }

private:
    QTextStream m_out{stdout};
    bool m_complete = true;
};

} // namespace

int checkInstallation()
{
    Report report;
    for (const int language : {English, Russian, German}) {
        const QString file = HelpCommands::helpFile(language);
        HelpWindow window;
        // The help counts as found only when the help window actually opens the file.
        report.line(QStringLiteral("help ") + codeOf(language), file, window.openHelpFile(file));
    }
    // Each translation on its own, from the one folder the program reads first.
    const QDir translations(shareFolder(QStringLiteral("translations")));
    for (const int language : {Russian, German}) {
        const QString name = QStringLiteral("quillerbrooke_") + codeOf(language);
        QTranslator translator;
        // A file that loads but holds no translations counts as missing.
        const bool loaded = translator.load(name, translations.path()) && !translator.isEmpty();
        report.line(QStringLiteral("translation ") + codeOf(language),
                    translations.filePath(name + QStringLiteral(".qm")), loaded,
                    translator.translate("main", "Disc catalogue"));
    }
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    const auto pictures = features::htmlImagesFolder(programFolder);
    const auto expected =
        pictures.empty() ? platform::installedDataFolder(programFolder) / "images" : pictures;
    report.line(QStringLiteral("HTML pictures"), QString::fromStdString(expected.string()),
                !pictures.empty());
    return report.complete() ? 0 : 1;
}

} // namespace qb::app
