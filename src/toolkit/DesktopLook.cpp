/*
 * Decides whether the session's desktop uses dark colours and, if so, makes the program draw dark.
 * currentDesktopColours gathers the clues: Qt's palette and colour scheme hint, $GTK_THEME, and
 * the GTK 3 settings file. desktopPrefersDark weighs them in a fixed order. followDesktopLook then
 * changes nothing, keeps an already dark platform palette, or switches to Fusion with
 * darkPalette().
 */
#include "toolkit/DesktopLook.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QStyleHints>

namespace qb::toolkit {

bool isDarkPalette(const QPalette& palette)
{
    // Compares HSL lightness; for darkPalette() the window (45,45,48) gives 46 against the text's
    // 230, so it counts as dark.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool desktopPrefersDark(const DesktopColours& desktop)
{
    // A known Qt hint settles the question; the other clues are consulted only when it is 0.
    if (desktop.qtColourScheme != 0)
        return desktop.qtColourScheme == 2;
    if (isDarkPalette(desktop.platform))
        return true;
    // Theme names ending in ":dark" or "-dark" count, in any letter case.
    if (desktop.gtkTheme.endsWith(QStringLiteral(":dark"), Qt::CaseInsensitive) ||
        desktop.gtkTheme.endsWith(QStringLiteral("-dark"), Qt::CaseInsensitive))
        return true;
    // Multiline mode makes ^ and $ match each line of the ini text, so
    // "gtk-application-prefer-dark-theme = 1" counts while "= 0" does not. Being static, the
    // expressions are built once.
    static const QRegularExpression preferDark(
        QStringLiteral(R"(^\s*gtk-application-prefer-dark-theme\s*=\s*(1|true)\s*$)"),
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    // A theme name ending in -dark, e.g. gtk-theme-name=Adwaita-dark, also counts; a name
    // containing spaces cannot match \S*.
    static const QRegularExpression darkTheme(QStringLiteral(R"(^\s*gtk-theme-name\s*=\s*\S*-dark\s*$)"),
                                              QRegularExpression::MultilineOption |
                                                  QRegularExpression::CaseInsensitiveOption);
    return preferDark.match(desktop.gtkSettings).hasMatch() ||
           darkTheme.match(desktop.gtkSettings).hasMatch();
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 32);
    const QColor text(230, 230, 230);
    const QColor disabled(128, 128, 128);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(255, 80, 80));
    p.setColor(QPalette::Light, QColor(70, 70, 74));
    p.setColor(QPalette::Midlight, QColor(60, 60, 64));
    p.setColor(QPalette::Mid, QColor(35, 35, 38));
    p.setColor(QPalette::Dark, QColor(20, 20, 22));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(110, 170, 255));
    p.setColor(QPalette::LinkVisited, QColor(180, 140, 255));
    // Text in disabled widgets takes the same grey as placeholders, so it reads as greyed on the
    // dark base.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

DesktopColours currentDesktopColours()
{
    DesktopColours desktop;
    desktop.platform = QGuiApplication::palette();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Only Light and Dark set the hint; an unknown scheme, and any Qt before 6.5, leave it at 0.
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Light:
        desktop.qtColourScheme = 1;
        break;
    case Qt::ColorScheme::Dark:
        desktop.qtColourScheme = 2;
        break;
    default:
        break;
    }
#endif
    desktop.gtkTheme = qEnvironmentVariable("GTK_THEME");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // A missing file reports size 0 and fails to open, so gtkSettings stays empty.
    QFile settings(QDir(config).filePath(QStringLiteral("gtk-3.0/settings.ini")));
    // A settings file is a few lines; a larger one is not read.
    if (settings.size() < 65536 && settings.open(QIODevice::ReadOnly))
        desktop.gtkSettings = QString::fromUtf8(settings.readAll());
    return desktop;
}

bool followDesktopLook(const DesktopColours& desktop)
{
    if (!desktopPrefersDark(desktop))
        return false;
    if (isDarkPalette(desktop.platform))
        return true; // the platform's theme draws dark already
    // If Fusion cannot be created, the current style stays and only the palette changes.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(darkPalette());
    return true;
}

} // namespace qb::toolkit
