/*
 * Supplies the tip-of-the-day texts as one translated list of 25 entries. Each text goes through
 * tr when all() is called, so the list comes out in the language installed at that moment.
 * HelpCommands writes the list to the tips file just before the tip window opens. The order of the
 * list is the order of the tips in that file.
 */
#include "app/help/TipTexts.h"

namespace qb::app {

// A new list is built on every call and nothing is cached, so a language switch takes effect at
// the next call.
QStringList TipTexts::all()
{
    // Some texts are split into adjacent string literals, sometimes in mid-phrase; the compiler
    // joins them, so the translation key is the whole joined text. Any change to wording, spacing
    // or punctuation changes that key and leaves the tip untranslated until the translations
    // follow. The command names quoted in the tips are plain text, not read from the actions, so
    // they do not change when a command is renamed.
    return {
        tr("To catalog a disc, put it in the drive and click \"Scan CD\" on the tool bar. The program reads "
           "every folder and file of the disc, so you can browse it later without the disc."),
        tr("Any folder can be cataloged as if it were a disc: click \"Folder select\" and choose the "
           "folder."),
        tr("\"Select CDRom\" chooses the drive that \"Scan CD\" reads from. The picture in the status bar "
           "shows whether that drive holds a readable disc."),
        tr("Scanning a series of discs? Turn on \"Series naming\" and each new disc gets the next name of "
           "the "
           "series, such as CD1, CD2, CD3."),
        tr("The category bar on the left holds your categories. Right-click it to add, rename or delete a "
           "category or to give it another picture."),
        tr("A catalog can hold two kinds of categories: disc collections, filled by scanning, and \"Other\" "
           "lists for books, films, games or anything else you type in yourself."),
        tr("Double-click a disc in a collection to open its contents page with the folder tree and the file "
           "list."),
        tr("You can write a comment for every disc, folder and file. Comments are searched together with the "
           "names."),
        tr("When a disc holds description files such as file_id.diz or descript.ion, the scan takes their "
           "texts into the comments. Choose which files to read under \"Setup\"."),
        tr("The scan can list the contents of ZIP, RAR, ARJ and other archives, so you can find a file even "
           "when it is packed."),
        tr("For MP3 files the scan keeps the title, artist, album, year and genre from the ID3 tag, together "
           "with the length and bit rate."),
        tr("Use \"Search\" to find files on all discs of the catalog by name, size, date, comment or MP3 "
           "tag, and jump from a result straight to the disc."),
        tr("Names in a search may contain the wildcards * and ?. For example *.pdf finds every PDF "
           "document."),
        tr("Lent a disc to a friend? Mark it as lent and record the borrower under \"Debtors\", and you will "
           "always know where your discs are."),
        tr("The \"Debtors\" button of the tool bar shows everybody who borrowed something, with the date the "
           "item went out."),
        tr("An \"Other\" list can be exported to a spreadsheet and read back again, so you can edit long "
           "lists "
           "in the office program you know."),
        tr("File | Export | HTML writes the catalog as web pages that any browser can show, for example to "
           "publish your collection."),
        tr("\"Compare\" in the Tools menu shows the differences between two catalogs in two colours, which "
           "you can change."),
        tr("Every catalog is kept in two files: the catalog itself (.sav) and its companion container "
           "(_ext.zip) with comments and details. Copy or move both together."),
        tr("Under \"Setup\" the program can reopen the last catalog when it starts, so you carry on where "
           "you "
           "left off."),
        tr("The \"Language\" menu switches the program between English, Russian and German without a "
           "restart."),
        tr("Press F1 at any time to open the help with its contents, index and full-text search."),
        tr("Ctrl+N starts a new catalog, Ctrl+O opens one and Ctrl+S saves the current catalog."),
        tr("The names of the files you opened last are kept in the File menu: one click opens them again."),
        tr("Do not want to see these tips when the program starts? Clear \"Show tips at startup\". You can "
           "always read them again with \"Tip of the Day\" in the \"?\" menu."),
    };
}

} // namespace qb::app
