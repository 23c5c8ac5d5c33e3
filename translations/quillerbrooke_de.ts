<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CDiscTreePage</name>
    <message>
        <source>
Folders : %1

Files : %2

CD Comments:

%3</source>
        <translation>
Ordner: %1

Dateien: %2

CD-Kommentare:

%3</translation>
    </message>
    <message>
        <source>-- Statistics --
Folders : %1
Files : %2
---------------
CD Comments:

%3</source>
        <translation>-- Statistik --
Ordner: %1
Dateien: %2
---------------
CD-Kommentare:

%3</translation>
    </message>
    <message>
        <source>
File comment: </source>
        <translation>
Dateikommentar: </translation>
    </message>
</context>
<context>
    <name>CategoryCommands</name>
    <message>
        <source>Name exists</source>
        <translation>Name bereits vorhanden</translation>
    </message>
    <message>
        <source>Select another name</source>
        <translation>Wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Enter a new category name</source>
        <translation>Geben Sie einen neuen Kategorienamen ein</translation>
    </message>
    <message>
        <source>Are you sure to delete category &apos;%1&apos; ?

!!! Delete data from archive file may take few minutes.</source>
        <translation>Möchten Sie die Kategorie „%1“ wirklich löschen?

Achtung: Das Löschen der Daten aus der Archivdatei kann einige Minuten dauern.</translation>
    </message>
</context>
<context>
    <name>DiscCommands</name>
    <message>
        <source>Delete &apos;%1&apos; ?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Enter a new name</source>
        <translation>Geben Sie einen neuen Namen ein</translation>
    </message>
    <message>
        <source>Please insert CD and click OK when ready.</source>
        <translation>Bitte legen Sie die CD ein und klicken Sie auf OK, sobald sie bereit ist.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Set new CD Name</source>
        <translation>Neuen CD-Namen festlegen</translation>
    </message>
    <message>
        <source>The disc could not be scanned:
%1</source>
        <translation>Der Datenträger konnte nicht eingelesen werden:
%1</translation>
    </message>
    <message>
        <source>Show detail</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>The file of descriptions could not be read:
%1</source>
        <translation>Die Beschreibungsdatei konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>Entry not exists !</source>
        <translation>Der Eintrag ist nicht vorhanden!</translation>
    </message>
    <message>
        <source>No description for selected file available !</source>
        <translation>Für die ausgewählte Datei ist keine Beschreibung vorhanden!</translation>
    </message>
    <message>
        <source>MP3 Info</source>
        <translation>MP3-Info</translation>
    </message>
    <message>
        <source>The MP3 data could not be stored.</source>
        <translation>Die MP3-Daten konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Filename :</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Bitrate :</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Freq :</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Artist :</source>
        <translation>Interpret:</translation>
    </message>
    <message>
        <source>Album :</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Year :</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Genre :</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move to </source>
        <translation>Verschieben nach </translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Update &quot;%1&quot; from the folder it was last scanned from?
%2</source>
        <translation>&quot;%1&quot; aus dem Ordner aktualisieren, aus dem es zuletzt eingelesen wurde?
%2</translation>
    </message>
</context>
<context>
    <name>DoneNotice</name>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>DriveCommands</name>
    <message>
        <source>Error !</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>No CD-ROM drive was found.</source>
        <translation>Es wurde kein CD-ROM-Laufwerk gefunden.</translation>
    </message>
    <message>
        <source>Selected CD Drive  :   </source>
        <translation>Ausgewähltes CD-Laufwerk:   </translation>
    </message>
    <message>
        <source>Drive is not ready !</source>
        <translation>Das Laufwerk ist nicht bereit!</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The operation was given a value it cannot use.</source>
        <translation>Der Vorgang hat einen Wert erhalten, den er nicht verwenden kann.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1: no permission.</source>
        <translation>%1: keine Berechtigung.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 ist zu groß.</translation>
    </message>
    <message>
        <source>%1 is not a catalog file.</source>
        <translation>%1 ist keine Katalogdatei.</translation>
    </message>
    <message>
        <source>%1: the file ends early (damaged).</source>
        <translation>%1: Die Datei endet vorzeitig (beschädigt).</translation>
    </message>
    <message>
        <source>%1 is incomplete: %2 was not found.</source>
        <translation>%1 ist unvollständig: %2 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded.</source>
        <translation>%1 wurde seit dem Laden von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; exists already.</source>
        <translation>Der Name „%1“ ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The file of descriptions %1 could not be read.</source>
        <translation>Die Beschreibungsdatei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file of descriptions %1 could not be opened. It was kept as %2 and a new one was started.</source>
        <translation>Die Beschreibungsdatei %1 konnte nicht geöffnet werden. Sie wurde als %2 aufbewahrt, und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read.</source>
        <translation>Der Ordner %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Details: %1</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>die Datei oder der Ordner ist nicht vorhanden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>The file ends early (damaged).</source>
        <translation>Die Datei endet vorzeitig (beschädigt).</translation>
    </message>
    <message>
        <source>The file is damaged or not of this kind.</source>
        <translation>Die Datei ist beschädigt oder hat nicht das erwartete Format.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The disc could not be read.</source>
        <translation>Der Datenträger konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Not enough memory !</source>
        <translation>Nicht genügend Arbeitsspeicher!</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 ist beschädigt.</translation>
    </message>
    <message>
        <source>The catalog file cannot hold %1 (%2).</source>
        <translation>Die Katalogdatei kann %1 nicht aufnehmen (%2).</translation>
    </message>
    <message>
        <source>%1 was not saved: the data to be written did not read back.</source>
        <translation>%1 wurde nicht gespeichert: Die zu schreibenden Daten ließen sich nicht korrekt zurücklesen.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>There is no disc %2 in collection %1.</source>
        <translation>In der Sammlung %1 gibt es keinen Datenträger %2.</translation>
    </message>
    <message>
        <source>There is no category %1.</source>
        <translation>Die Kategorie %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The file of descriptions %1 could not be written.</source>
        <translation>Die Beschreibungsdatei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The list no longer exists.</source>
        <translation>Die Liste ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The entry no longer exists.</source>
        <translation>Der Eintrag ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Please enter at least 3 characters.</source>
        <translation>Bitte geben Sie mindestens 3 Zeichen ein.</translation>
    </message>
    <message>
        <source>The debtor no longer exists.</source>
        <translation>Der Entleiher ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1; changes of options and recent files will be lost when the program ends.</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden; geänderte Einstellungen und die Liste der zuletzt geöffneten Dateien gehen beim Beenden des Programms verloren.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user or is open to others; the program will not use it.</source>
        <translation>Der Ordner %1 gehört einem anderen Benutzer oder ist für andere zugänglich; das Programm verwendet ihn nicht.</translation>
    </message>
    <message>
        <source>%1 is not an .xlsx, .ods, .xls or .csv file</source>
        <translation>%1 ist keine .xlsx-, .ods-, .xls- oder .csv-Datei</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the file has no sheet &quot;data_table&quot;</source>
        <translation>die Datei enthält kein Tabellenblatt „data_table“</translation>
    </message>
    <message>
        <source>the sheet &quot;data_table&quot; has no column &quot;%2&quot;</source>
        <translation>das Tabellenblatt „data_table“ enthält keine Spalte „%2“</translation>
    </message>
    <message>
        <source>the file is too large to read</source>
        <translation>die Datei ist zu groß zum Lesen</translation>
    </message>
    <message>
        <source>the text in row %2 is longer than a cell can hold</source>
        <translation>der Text in Zeile %2 ist länger, als eine Zelle aufnehmen kann</translation>
    </message>
    <message>
        <source>.xls workbooks are read but not written; export to %2 instead</source>
        <translation>.xls-Arbeitsmappen werden gelesen, aber nicht geschrieben; exportieren Sie stattdessen nach %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid regular expression.</source>
        <translation>„%1“ ist kein gültiger regulärer Ausdruck.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>... Save Catalog ...</source>
        <translation>... Katalog speichern ...</translation>
    </message>
    <message>
        <source>Store the catalog. Please wait ...</source>
        <translation>Der Katalog wird gespeichert. Bitte warten...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The catalog could not be saved:
%1

The file on disk has not been changed.</source>
        <translation>Der Katalog konnte nicht gespeichert werden:
%1

Die Datei auf dem Datenträger wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Catalog saved  .</source>
        <translation>Katalog gespeichert.</translation>
    </message>
    <message>
        <source>Save file ?</source>
        <translation>Datei speichern?</translation>
    </message>
    <message>
        <source>Load catalog - %1</source>
        <translation>Katalog laden - %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Loading . Please wait...</source>
        <translation>Wird geladen. Bitte warten...</translation>
    </message>
    <message>
        <source>Loading complete .</source>
        <translation>Laden abgeschlossen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>I/O Error !</source>
        <translation>E/A-Fehler!</translation>
    </message>
    <message>
        <source>File not found !</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Load catalog - %1 , CD - %2</source>
        <translation>Katalog laden - %1, CD - %2</translation>
    </message>
    <message>
        <source>Load comments ...</source>
        <translation>Kommentare laden ...</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot; ?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cannot locate help file</source>
        <translation>Die Hilfedatei wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>NotesReport</name>
    <message>
        <source>The file of descriptions %1 was saved with another state of the catalog. Each disc shows the descriptions stored for its own tree; discs without descriptions there: %2. Saving the catalog puts the file right.</source>
        <translation>Die Beschreibungsdatei %1 wurde mit einem anderen Stand des Katalogs gespeichert. Jeder Datenträger zeigt die Beschreibungen, die für seinen eigenen Verzeichnisbaum gespeichert sind; Datenträger ohne Beschreibungen dort: %2. Beim Speichern des Katalogs wird die Datei berichtigt.</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read and are listed without their contents:</source>
        <translation>
            <numerusform>%n Ordner konnte nicht gelesen werden und wird ohne Inhalt angezeigt:</numerusform>
            <numerusform>%n Ordner konnten nicht gelesen werden und werden ohne Inhalt angezeigt:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternKinds</name>
    <message>
        <source>Wildcards (* ?)</source>
        <translation>Platzhalter (* ?)</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>ProductTitle</name>
    <message>
        <source>Quillerbrooke v1.121</source>
        <translation>Quillerbrooke v1.121</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Quillerbrooke icons</source>
        <translation>Quillerbrooke-Symbole</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Export Catalog - %1, CD - %2</source>
        <translation>Katalog exportieren - %1, CD - %2</translation>
    </message>
    <message>
        <source>Image files are not found !
Copy contents of &apos;images&apos; folder into
destination folder manually.</source>
        <translation>Die Bilddateien wurden nicht gefunden!
Kopieren Sie den Inhalt des Ordners „images“
manuell in den Zielordner.</translation>
    </message>
    <message>
        <source>HTML Export</source>
        <translation>HTML-Export</translation>
    </message>
    <message>
        <source>HTML Export successful !</source>
        <translation>HTML-Export erfolgreich abgeschlossen!</translation>
    </message>
    <message numerus="yes">
        <source>Could not write %n page(s): %1: %2</source>
        <translation>
            <numerusform>%n Seite konnte nicht geschrieben werden: %1: %2</numerusform>
            <numerusform>%n Seiten konnten nicht geschrieben werden: %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages written to %1: %2</source>
        <translation>In %1 geschriebene Seiten: %2</translation>
    </message>
</context>
<context>
    <name>ScanCommands</name>
    <message>
        <source>Scan CD</source>
        <translation>CD einlesen</translation>
    </message>
    <message>
        <source>Set new CD Name</source>
        <translation>Neuen CD-Namen festlegen</translation>
    </message>
    <message>
        <source>Select the folder to scan</source>
        <translation>Wählen Sie den Ordner, der eingelesen werden soll</translation>
    </message>
    <message>
        <source>Folder select</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Enter a new name</source>
        <translation>Geben Sie einen neuen Namen ein</translation>
    </message>
    <message>
        <source>The disc could not be scanned:
%1</source>
        <translation>Der Datenträger konnte nicht eingelesen werden:
%1</translation>
    </message>
    <message>
        <source>Select the disc image to scan</source>
        <translation>Das zu scannende Abbild wählen</translation>
    </message>
    <message>
        <source>Scan image</source>
        <translation>Abbild scannen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; scanned: %2 folders, %3 files</source>
        <translation>„%1“ eingelesen: %2 Ordner, %3 Dateien</translation>
    </message>
</context>
<context>
    <name>ScanJob</name>
    <message>
        <source>Reading info....</source>
        <translation>Informationen werden gelesen...</translation>
    </message>
</context>
<context>
    <name>SpreadsheetCommands</name>
    <message>
        <source>Database error: </source>
        <translation>Datenbankfehler: </translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Rows written to %1: %2</source>
        <translation>In %1 geschriebene Zeilen: %2</translation>
    </message>
    <message>
        <source>Rows read from %1: %2</source>
        <translation>Aus %1 gelesene Zeilen: %2</translation>
    </message>
</context>
<context>
    <name>TipTexts</name>
    <message>
        <source>To catalog a disc, put it in the drive and click &quot;Scan CD&quot; on the tool bar. The program reads every folder and file of the disc, so you can browse it later without the disc.</source>
        <translation>Um einen Datenträger zu katalogisieren, legen Sie ihn ins Laufwerk ein und klicken Sie in der Werkzeugleiste auf „CD einlesen“. Das Programm liest alle Ordner und Dateien des Datenträgers ein, sodass Sie seinen Inhalt später auch ohne den Datenträger durchsehen können.</translation>
    </message>
    <message>
        <source>Any folder can be cataloged as if it were a disc: click &quot;Folder select&quot; and choose the folder.</source>
        <translation>Jeder beliebige Ordner lässt sich wie ein Datenträger katalogisieren: Klicken Sie auf „Ordner auswählen“ und wählen Sie den gewünschten Ordner aus.</translation>
    </message>
    <message>
        <source>&quot;Select CDRom&quot; chooses the drive that &quot;Scan CD&quot; reads from. The picture in the status bar shows whether that drive holds a readable disc.</source>
        <translation>„CD-ROM wählen“ legt das Laufwerk fest, von dem „CD einlesen“ liest. Das Bild in der Statusleiste zeigt an, ob sich in diesem Laufwerk ein lesbarer Datenträger befindet.</translation>
    </message>
    <message>
        <source>Scanning a series of discs? Turn on &quot;Series naming&quot; and each new disc gets the next name of the series, such as CD1, CD2, CD3.</source>
        <translation>Sie möchten eine ganze Reihe von Datenträgern einlesen? Schalten Sie „Serienbenennung“ ein, dann erhält jeder neue Datenträger den nächsten Namen der Serie, etwa CD1, CD2, CD3.</translation>
    </message>
    <message>
        <source>The category bar on the left holds your categories. Right-click it to add, rename or delete a category or to give it another picture.</source>
        <translation>Die Kategorieleiste auf der linken Seite enthält Ihre Kategorien. Klicken Sie mit der rechten Maustaste darauf, um eine Kategorie hinzuzufügen, umzubenennen oder zu löschen oder um ihr ein anderes Symbol zuzuweisen.</translation>
    </message>
    <message>
        <source>A catalog can hold two kinds of categories: disc collections, filled by scanning, and &quot;Other&quot; lists for books, films, games or anything else you type in yourself.</source>
        <translation>Ein Katalog kann zwei Arten von Kategorien enthalten: Datenträgersammlungen, die durch Einlesen gefüllt werden, und Listen vom Typ „Sonstiges“ für Bücher, Filme, Spiele oder alles andere, was Sie selbst eingeben.</translation>
    </message>
    <message>
        <source>Double-click a disc in a collection to open its contents page with the folder tree and the file list.</source>
        <translation>Doppelklicken Sie auf einen Datenträger in einer Sammlung, um seine Inhaltsseite mit Ordnerbaum und Dateiliste zu öffnen.</translation>
    </message>
    <message>
        <source>You can write a comment for every disc, folder and file. Comments are searched together with the names.</source>
        <translation>Sie können zu jedem Datenträger, jedem Ordner und jeder Datei einen Kommentar schreiben. Bei der Suche werden die Kommentare zusammen mit den Namen durchsucht.</translation>
    </message>
    <message>
        <source>When a disc holds description files such as file_id.diz or descript.ion, the scan takes their texts into the comments. Choose which files to read under &quot;Setup&quot;.</source>
        <translation>Enthält ein Datenträger Beschreibungsdateien wie file_id.diz oder descript.ion, übernimmt das Programm beim Einlesen deren Texte in die Kommentare. Welche Dateien gelesen werden, legen Sie unter „Einstellungen“ fest.</translation>
    </message>
    <message>
        <source>The scan can list the contents of ZIP, RAR, ARJ and other archives, so you can find a file even when it is packed.</source>
        <translation>Beim Einlesen kann auch der Inhalt von ZIP-, RAR-, ARJ- und anderen Archiven erfasst werden, sodass Sie eine Datei selbst dann finden, wenn sie gepackt ist.</translation>
    </message>
    <message>
        <source>For MP3 files the scan keeps the title, artist, album, year and genre from the ID3 tag, together with the length and bit rate.</source>
        <translation>Bei MP3-Dateien übernimmt das Programm beim Einlesen Titel, Interpret, Album, Jahr und Genre aus dem ID3-Tag, dazu die Spieldauer und die Bitrate.</translation>
    </message>
    <message>
        <source>Use &quot;Search&quot; to find files on all discs of the catalog by name, size, date, comment or MP3 tag, and jump from a result straight to the disc.</source>
        <translation>Mit „Suche“ finden Sie Dateien auf allen Datenträgern des Katalogs nach Name, Größe, Datum, Kommentar oder MP3-Tag und springen von einem Suchergebnis direkt zum Datenträger.</translation>
    </message>
    <message>
        <source>Names in a search may contain the wildcards * and ?. For example *.pdf finds every PDF document.</source>
        <translation>Namen in einer Suche dürfen die Platzhalter * und ? enthalten. So findet beispielsweise *.pdf jedes PDF-Dokument.</translation>
    </message>
    <message>
        <source>Lent a disc to a friend? Mark it as lent and record the borrower under &quot;Debtors&quot;, and you will always know where your discs are.</source>
        <translation>Sie haben einem Freund einen Datenträger geliehen? Markieren Sie ihn als verliehen und tragen Sie den Entleiher unter „Entleiher“ ein – so wissen Sie immer, wo sich Ihre Datenträger befinden.</translation>
    </message>
    <message>
        <source>The &quot;Debtors&quot; button of the tool bar shows everybody who borrowed something, with the date the item went out.</source>
        <translation>Die Schaltfläche „Entleiher“ in der Werkzeugleiste zeigt alle Personen an, die etwas ausgeliehen haben, zusammen mit dem Datum, an dem es verliehen wurde.</translation>
    </message>
    <message>
        <source>An &quot;Other&quot; list can be exported to a spreadsheet and read back again, so you can edit long lists in the office program you know.</source>
        <translation>Eine Liste vom Typ „Sonstiges“ lässt sich in eine Tabelle exportieren und wieder importieren – so können Sie lange Listen in Ihrem gewohnten Office-Programm bearbeiten.</translation>
    </message>
    <message>
        <source>File | Export | HTML writes the catalog as web pages that any browser can show, for example to publish your collection.</source>
        <translation>Datei | Export | HTML speichert den Katalog als Webseiten, die jeder Browser anzeigen kann – etwa um Ihre Sammlung zu veröffentlichen.</translation>
    </message>
    <message>
        <source>&quot;Compare&quot; in the Tools menu shows the differences between two catalogs in two colours, which you can change.</source>
        <translation>„Vergleichen“ im Menü „Extras“ zeigt die Unterschiede zwischen zwei Katalogen in zwei Farben an, die Sie selbst festlegen können.</translation>
    </message>
    <message>
        <source>Every catalog is kept in two files: the catalog itself (.sav) and its companion container (_ext.zip) with comments and details. Copy or move both together.</source>
        <translation>Jeder Katalog wird in zwei Dateien gespeichert: im eigentlichen Katalog (.sav) und im zugehörigen Container (_ext.zip) mit Kommentaren und Details. Kopieren oder verschieben Sie immer beide Dateien zusammen.</translation>
    </message>
    <message>
        <source>Under &quot;Setup&quot; the program can reopen the last catalog when it starts, so you carry on where you left off.</source>
        <translation>Unter „Einstellungen“ können Sie festlegen, dass das Programm beim Start den zuletzt gespeicherten Katalog wieder öffnet – so machen Sie genau dort weiter, wo Sie aufgehört haben.</translation>
    </message>
    <message>
        <source>The &quot;Language&quot; menu switches the program between English, Russian and German without a restart.</source>
        <translation>Über das Menü „Sprache“ schalten Sie das Programm ohne Neustart zwischen Englisch, Russisch und Deutsch um.</translation>
    </message>
    <message>
        <source>Press F1 at any time to open the help with its contents, index and full-text search.</source>
        <translation>Drücken Sie jederzeit F1, um die Hilfe mit Inhaltsverzeichnis, Index und Volltextsuche zu öffnen.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new catalog, Ctrl+O opens one and Ctrl+S saves the current catalog.</source>
        <translation>Strg+N legt einen neuen Katalog an, Strg+O öffnet einen Katalog und Strg+S speichert den aktuellen Katalog.</translation>
    </message>
    <message>
        <source>The names of the files you opened last are kept in the File menu: one click opens them again.</source>
        <translation>Die zuletzt geöffneten Dateien werden im Menü „Datei“ aufgeführt: Ein Klick genügt, um sie erneut zu öffnen.</translation>
    </message>
    <message>
        <source>Do not want to see these tips when the program starts? Clear &quot;Show tips at startup&quot;. You can always read them again with &quot;Tip of the Day&quot; in the &quot;?&quot; menu.</source>
        <translation>Sie möchten diese Tipps beim Programmstart nicht sehen? Deaktivieren Sie „Tipps beim Start anzeigen“. Sie können sie jederzeit über „Tipp des Tages“ im Menü „?“ wieder aufrufen.</translation>
    </message>
</context>
<context>
    <name>WidgetDebtorQuestions</name>
    <message>
        <source>Delete 
</source>
        <translation>Löschen 
</translation>
    </message>
    <message>
        <source>Delete selected item(s) ?</source>
        <translation>Ausgewählte Objekte löschen?</translation>
    </message>
</context>
<context>
    <name>WidgetPasswordQuestions</name>
    <message>
        <source>Remove the selected account ?</source>
        <translation>Das ausgewählte Konto entfernen?</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Passwortmanager</translation>
    </message>
    <message numerus="yes">
        <source>Remove the %n selected accounts ?</source>
        <translation>
            <numerusform>%n ausgewähltes Konto entfernen?</numerusform>
            <numerusform>%n ausgewählte Konten entfernen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WidgetQuestions</name>
    <message>
        <source>Quillerbrooke catalog (*.sav)</source>
        <translation>Quillerbrooke-Katalog (*.sav)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save under another name</source>
        <translation>Unter anderem Namen speichern</translation>
    </message>
    <message>
        <source>Disc images (*.iso);;All files (*)</source>
        <translation>Abbilder (*.iso);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>WidgetReportQuestions</name>
    <message>
        <source>Quillerbrooke</source>
        <translation>Quillerbrooke</translation>
    </message>
    <message>
        <source>Quillerbrooke Catalog (*.sav)</source>
        <translation>Quillerbrooke-Katalog (*.sav)</translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The report %1 cannot be read.</source>
        <translation>Der Bericht %1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>WidgetSpreadsheetQuestions</name>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet (*.ods)</source>
        <translation>OpenDocument-Tabelle (*.ods)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Export data to Excel</source>
        <translation>Daten nach Excel exportieren</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx *.ods *.xls *.csv)</source>
        <translation>Tabellen (*.xlsx *.ods *.xls *.csv)</translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook (*.xls)</source>
        <translation>Excel-97-2003-Arbeitsmappe (*.xls)</translation>
    </message>
    <message>
        <source>Import data from Excel</source>
        <translation>Daten aus Excel importieren</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1: .xls workbooks are read but not written.
Export to %2 instead?</source>
        <translation>%1: .xls-Arbeitsmappen werden gelesen, aber nicht geschrieben.
Stattdessen nach %2 exportieren?</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Disc catalogue</source>
        <translation>Datenträgerkatalog</translation>
    </message>
    <message>
        <source>Catalog file to open</source>
        <translation>Zu öffnende Katalogdatei</translation>
    </message>
    <message>
        <source>Save a picture of the window and end.</source>
        <translation>Ein Bild des Fensters speichern und beenden.</translation>
    </message>
    <message>
        <source>Check that the help, the translations and the pictures are in place, and end.</source>
        <translation>Prüfen, ob die Hilfe, die Übersetzungen und die Bilder vorhanden sind, und beenden.</translation>
    </message>
</context>
<context>
    <name>qb::app::AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>FREEWARE</source>
        <translation>FREEWARE</translation>
    </message>
    <message>
        <source>A catalogue of your discs and folders.</source>
        <translation>Ein Katalog Ihrer Datenträger und Ordner.</translation>
    </message>
</context>
<context>
    <name>qb::app::CAccountInfoDlg</name>
    <message>
        <source>Account Info</source>
        <translation>Kontodaten</translation>
    </message>
    <message>
        <source>Password generator</source>
        <translation>Passwortgenerator</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Login :</source>
        <translation>Anmeldename:</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>qb::app::CAddDebtorDlg</name>
    <message>
        <source>Send eMail</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Return date</source>
        <translation>Rückgabedatum</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>Add debtor</source>
        <translation>Entleiher hinzufügen</translation>
    </message>
    <message>
        <source>Modify debtor</source>
        <translation>Entleiher ändern</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tel.Nr. :</source>
        <translation>Tel.-Nr.:</translation>
    </message>
    <message>
        <source>eMail :</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Current items : </source>
        <translation>Verliehene Objekte: </translation>
    </message>
    <message>
        <source>The stored return date %1 is not a valid date.</source>
        <translation>Das gespeicherte Rückgabedatum %1 ist kein gültiges Datum.</translation>
    </message>
    <message>
        <source>Delete item(s) ?</source>
        <translation>Objekt(e) löschen?</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles zeigen</translation>
    </message>
    <message>
        <source>The info holds %1 characters: only the first %2 are shown, and it is kept as it is. &quot;Show all&quot; loads the whole text for editing, which may take a while.</source>
        <translation>Die Info umfasst %1 Zeichen: Nur die ersten %2 werden angezeigt, und sie bleibt unverändert. „Alles zeigen“ lädt den ganzen Text zum Bearbeiten, was eine Weile dauern kann.</translation>
    </message>
</context>
<context>
    <name>qb::app::CAddIconSheet</name>
    <message>
        <source>Change Icon</source>
        <translation>Symbol ändern</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Please select an icon</source>
        <translation>Bitte wählen Sie ein Symbol aus</translation>
    </message>
</context>
<context>
    <name>qb::app::CColorSelectDlg</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Color select</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>New color</source>
        <translation>Neue Farbe</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Aktuelle Farbe</translation>
    </message>
</context>
<context>
    <name>qb::app::CCompareCatalogsPage1</name>
    <message>
        <source>Step 1 of 3</source>
        <translation>Schritt 1 von 3</translation>
    </message>
    <message>
        <source>This Comparison Wizard allows you to compare only the entries of type &quot;Other&quot; ( books, videos, games etc.)</source>
        <translation>Mit diesem Vergleichsassistenten können Sie nur Einträge vom Typ „Sonstiges“ (Bücher, Videos, Spiele usw.) vergleichen.</translation>
    </message>
    <message>
        <source>Catalog1 :</source>
        <translation>Katalog 1:</translation>
    </message>
    <message>
        <source>Catalog2 :</source>
        <translation>Katalog 2:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter the valid name </source>
        <translation>Geben Sie einen gültigen Namen ein </translation>
    </message>
    <message>
        <source>Cannot compare one file !</source>
        <translation>Eine Datei kann nicht mit sich selbst verglichen werden!</translation>
    </message>
    <message>
        <source>Compare cannot be done!

Probably one of these files comes from the older version.
In such case you must first open this file with program
and then save it. Afterwards you can compare your catalogs.</source>
        <translation>Der Vergleich kann nicht durchgeführt werden!

Vermutlich stammt eine der Dateien aus einer älteren Version.
Öffnen Sie diese Datei in diesem Fall zuerst mit dem Programm
und speichern Sie sie. Danach können Sie Ihre Kataloge vergleichen.</translation>
    </message>
</context>
<context>
    <name>qb::app::CCompareCatalogsPage2</name>
    <message>
        <source>Catalog1</source>
        <translation>Katalog 1</translation>
    </message>
    <message>
        <source>Catalog2</source>
        <translation>Katalog 2</translation>
    </message>
    <message>
        <source>Step 2 of 3</source>
        <translation>Schritt 2 von 3</translation>
    </message>
    <message>
        <source>- absent in Catalog2</source>
        <translation>- fehlt in Katalog 2</translation>
    </message>
    <message>
        <source>- absent in Catalog1</source>
        <translation>- fehlt in Katalog 1</translation>
    </message>
    <message>
        <source>Compare ...</source>
        <translation>Vergleich läuft...</translation>
    </message>
    <message>
        <source>I/O Error !</source>
        <translation>E/A-Fehler!</translation>
    </message>
</context>
<context>
    <name>qb::app::CCompareCatalogsPage3</name>
    <message>
        <source>Create report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show report</source>
        <translation>Bericht anzeigen</translation>
    </message>
    <message>
        <source>Step 3 of 3</source>
        <translation>Schritt 3 von 3</translation>
    </message>
    <message>
        <source>Enter correct Name !</source>
        <translation>Geben Sie einen gültigen Namen ein!</translation>
    </message>
    <message>
        <source>The report would replace one of the compared catalogs. Choose another name.</source>
        <translation>Der Bericht würde einen der verglichenen Kataloge ersetzen. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The report would replace a catalog file. Choose another name.</source>
        <translation>Der Bericht würde eine Katalogdatei ersetzen. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>qb::app::CCompareCatalogsSheet</name>
    <message>
        <source>Compare catalogs</source>
        <translation>Kataloge vergleichen</translation>
    </message>
</context>
<context>
    <name>qb::app::CDebtorsDlg</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Debtors</source>
        <translation>Entleiher</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Last changed</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Return date</source>
        <translation>Rückgabedatum</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
</context>
<context>
    <name>qb::app::CFarbePropPage</name>
    <message>
        <source>Colors:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>&amp;Blue:</source>
        <translation>&amp;Blau:</translation>
    </message>
    <message>
        <source>H&amp;ue:</source>
        <translation>&amp;Farbton:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Helligkeit:</translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and 255.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen 0 und 255 ein.</translation>
    </message>
</context>
<context>
    <name>qb::app::CHtmlExportDlg</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Export only root level of each CD</source>
        <translation>Nur die oberste Ebene jeder CD exportieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>HTML Export</source>
        <translation>HTML-Export</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Background :</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Text :</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select the destination folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
</context>
<context>
    <name>qb::app::CLanguageDlg</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Do not show this Dialog at next Start-up</source>
        <translation>Diesen Dialog beim nächsten Start nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Select the Language :</source>
        <translation>Wählen Sie die Sprache:</translation>
    </message>
</context>
<context>
    <name>qb::app::CMainDlg</name>
    <message>
        <source>	- CD Drive is not selected -</source>
        <translation>	- Kein CD-Laufwerk ausgewählt -</translation>
    </message>
    <message>
        <source>%1 (not yet available)</source>
        <translation>%1 (noch nicht verfügbar)</translation>
    </message>
    <message>
        <source>New Catalog</source>
        <translation>Neuer Katalog</translation>
    </message>
    <message>
        <source>Create new catalog</source>
        <translation>Neuen Katalog anlegen</translation>
    </message>
    <message>
        <source>Open Catalog</source>
        <translation>Katalog öffnen</translation>
    </message>
    <message>
        <source>Open catalog</source>
        <translation>Katalog öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save current catalog</source>
        <translation>Aktuellen Katalog speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source> HTML</source>
        <translation> HTML</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> Einstellungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source> Compare ...</source>
        <translation> Vergleichen...</translation>
    </message>
    <message>
        <source>Gradient menu</source>
        <translation>Menü mit Farbverlauf</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source> Info ...</source>
        <translation> Info...</translation>
    </message>
    <message>
        <source>Scan CD</source>
        <translation>CD einlesen</translation>
    </message>
    <message>
        <source>Series naming</source>
        <translation>Serienbenennung</translation>
    </message>
    <message>
        <source>Name scanned discs in a series</source>
        <translation>Eingelesene Datenträger als Serie benennen</translation>
    </message>
    <message>
        <source>Select CDRom</source>
        <translation>CD-ROM wählen</translation>
    </message>
    <message>
        <source>Folder select</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Debtors</source>
        <translation>Entleiher</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Password Manager...</source>
        <translation>Passwortmanager...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Entries in category :</source>
        <translation>Einträge in Kategorie:</translation>
    </message>
    <message>
        <source>No drive selected</source>
        <translation>Kein Laufwerk ausgewählt</translation>
    </message>
    <message>
        <source>The disc in the drive can be read</source>
        <translation>Der Datenträger im Laufwerk ist lesbar</translation>
    </message>
    <message>
        <source>Drive is not ready</source>
        <translation>Laufwerk ist nicht bereit</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The options could not be stored:
%1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Scan image...</source>
        <translation>Abbild scannen...</translation>
    </message>
    <message>
        <source>Scan a disc image file as a new disc</source>
        <translation>Eine Abbilddatei als neue CD scannen</translation>
    </message>
    <message>
        <source>Delete disc</source>
        <translation>Disc löschen</translation>
    </message>
    <message>
        <source>Move disc</source>
        <translation>Disc verschieben</translation>
    </message>
    <message>
        <source>Update disc</source>
        <translation>Disc aktualisieren</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Kategorie löschen</translation>
    </message>
    <message>
        <source>Delete entries</source>
        <translation>Einträge löschen</translation>
    </message>
    <message>
        <source>Delete list</source>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>Move entries</source>
        <translation>Einträge verschieben</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>Delete the disc shown or the selected entries</source>
        <translation>Die gezeigte Disc oder die gewählten Einträge löschen</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Rename the disc or list shown</source>
        <translation>Die gezeigte Disc oder Liste umbenennen</translation>
    </message>
    <message>
        <source>Up&amp;date disc...</source>
        <translation>Disc a&amp;ktualisieren...</translation>
    </message>
    <message>
        <source>Scan the disc shown again</source>
        <translation>Die gezeigte Disc neu einlesen</translation>
    </message>
    <message>
        <source>&amp;Previous disc</source>
        <translation>&amp;Vorherige Disc</translation>
    </message>
    <message>
        <source>&amp;Next disc</source>
        <translation>&amp;Nächste Disc</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
</context>
<context>
    <name>qb::app::COptionsSheet</name>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>Scan all folders</source>
        <translation>Alle Ordner einlesen</translation>
    </message>
    <message>
        <source>Level folders</source>
        <translation>Ordnerebenen</translation>
    </message>
    <message>
        <source>Scan all files</source>
        <translation>Alle Dateien einlesen</translation>
    </message>
    <message>
        <source>Files in directory</source>
        <translation>Dateien pro Ordner</translation>
    </message>
    <message>
        <source>Use CD label as name</source>
        <translation>CD-Bezeichnung als Namen verwenden</translation>
    </message>
    <message>
        <source>Eject CD after each scan</source>
        <translation>CD nach jedem Einlesen auswerfen</translation>
    </message>
    <message>
        <source>Open last saved catalog at next start</source>
        <translation>Zuletzt gespeicherten Katalog beim nächsten Start öffnen</translation>
    </message>
    <message>
        <source>Max. size of file</source>
        <translation>Max. Dateigröße</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Allow any size</source>
        <translation>Beliebige Größe zulassen</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Ask before quitting with unsaved changes</source>
        <translation>Vor dem Beenden mit ungespeicherten Änderungen fragen</translation>
    </message>
    <message>
        <source>Keep the catalog open when the language changes</source>
        <translation>Katalog beim Wechsel der Sprache geöffnet lassen</translation>
    </message>
</context>
<context>
    <name>qb::app::CPasswordManagerDlg</name>
    <message>
        <source>Password Manager</source>
        <translation>Passwortmanager</translation>
    </message>
    <message>
        <source>New account entry</source>
        <translation>Neues Konto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>qb::app::CPasswordOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Include :</source>
        <translation>Verwenden:</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Template ( A - upper, a - lower, N - number, O - other symbols ) :</source>
        <translation>Vorlage (A - Großbuchstabe, a - Kleinbuchstabe, N - Ziffer, O - Sonderzeichen):</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>qb::app::CSearchDlg</name>
    <message>
        <source>Search in all categories</source>
        <translation>In allen Kategorien suchen</translation>
    </message>
    <message>
        <source>Search in mp3-Tags</source>
        <translation>In MP3-Tags suchen</translation>
    </message>
    <message>
        <source>Search in comments</source>
        <translation>In Kommentaren suchen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Search ...</source>
        <translation>Suche...</translation>
    </message>
    <message>
        <source>Key :</source>
        <translation>Suchbegriff:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Additional options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The key must be at least 3 characters long</source>
        <translation>Der Suchbegriff muss mindestens 3 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Search in archives and descriptions</source>
        <translation>In Archiven und Beschreibungen suchen</translation>
    </message>
    <message>
        <source>Match :</source>
        <translation>Vergleich:</translation>
    </message>
</context>
<context>
    <name>qb::app::CSearchResultDlg</name>
    <message>
        <source>Search Result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>qb::app::CSearchResultSheet</name>
    <message>
        <source>Search Result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Type : &quot;Software, music ...&quot;</source>
        <translation>Typ: „Software, Musik ...“</translation>
    </message>
    <message>
        <source>Type : &quot;Other ( films, books ...)&quot;</source>
        <translation>Typ: „Sonstiges (Filme, Bücher ...)“</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>qb::app::CWizCatPage1</name>
    <message>
        <source>CD Collection ( Software, mp3&apos;s... )</source>
        <translation>CD-Sammlung (Software, MP3s ...)</translation>
    </message>
    <message>
        <source>Other ( Books, Videos, Games etc.)</source>
        <translation>Sonstiges (Bücher, Videos, Spiele usw.)</translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation>Schritt 1 von 2</translation>
    </message>
    <message>
        <source>category of type &quot;Other&quot; can be present in your catalog only once</source>
        <translation>Eine Kategorie vom Typ „Sonstiges“ kann in Ihrem Katalog nur einmal vorkommen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Enter the valid name </source>
        <translation>Geben Sie einen gültigen Namen ein </translation>
    </message>
</context>
<context>
    <name>qb::app::CWizCatPage2</name>
    <message>
        <source>Step 2 of 2</source>
        <translation>Schritt 2 von 2</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Please select an icon</source>
        <translation>Bitte wählen Sie ein Symbol aus</translation>
    </message>
</context>
<context>
    <name>qb::app::CWizardCategory</name>
    <message>
        <source>Insert category</source>
        <translation>Kategorie einfügen</translation>
    </message>
</context>
<context>
    <name>qb::app::DebtorCommands</name>
    <message>
        <source>Check your debtors :</source>
        <translation>Bitte prüfen Sie Ihre Entleiher:</translation>
    </message>
    <message>
        <source>return date: %1</source>
        <translation>Rückgabedatum: %1</translation>
    </message>
</context>
<context>
    <name>qb::app::EntryCommands</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Enter a new name</source>
        <translation>Geben Sie einen neuen Namen ein</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>Name bereits vorhanden</translation>
    </message>
    <message>
        <source>Select another name</source>
        <translation>Wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; ?</source>
        <translation>„%1“ entfernen?</translation>
    </message>
    <message>
        <source>Delete 
</source>
        <translation>Löschen 
</translation>
    </message>
    <message>
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Delete all ?</source>
        <translation>Alle löschen?</translation>
    </message>
</context>
<context>
    <name>qb::app::HelpWindow</name>
    <message>
        <source>Quillerbrooke Help</source>
        <translation>Quillerbrooke-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
</context>
<context>
    <name>qb::app::QuickSearch</name>
    <message>
        <source>Search names and comments</source>
        <translation>Namen und Kommentare durchsuchen</translation>
    </message>
    <message>
        <source>Hits appear from the third character (Ctrl+F)</source>
        <translation>Treffer erscheinen ab dem dritten Zeichen (Strg+F)</translation>
    </message>
    <message>
        <source>Search hits</source>
        <translation>Suchtreffer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Next hit</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Previous hit</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hits so far ...</source>
        <translation>
            <numerusform>%Ln Treffer bisher ...</numerusform>
            <numerusform>%Ln Treffer bisher ...</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hit in %1 s</source>
        <translation>1 Treffer in %1 s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hits in %1 s</source>
        <translation>
            <numerusform>%Ln Treffer in %1 s</numerusform>
            <numerusform>%Ln Treffer in %1 s</numerusform>
        </translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Alle Kategorien</translation>
    </message>
</context>
<context>
    <name>qb::app::QuickSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
</context>
<context>
    <name>qb::app::SearchCommands</name>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>This hit is no longer where the search found it: the catalog was changed or the list sorted since. Search again to find it.</source>
        <translation>Dieser Treffer ist nicht mehr dort, wo die Suche ihn gefunden hat: Der Katalog wurde seitdem geändert oder die Liste sortiert. Suchen Sie erneut, um ihn zu finden.</translation>
    </message>
    <message>
        <source>Searching ...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Archives and descriptions are still being indexed: their hits are not complete yet</source>
        <translation>Archive und Beschreibungen werden noch indiziert: ihre Treffer sind noch nicht vollständig</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
</context>
<context>
    <name>qb::app::SearchResultModel</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>File ( folder ) </source>
        <translation>Datei (Ordner) </translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>CD </source>
        <translation>CD </translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1, member %2</source>
        <translation>%1, Eintrag %2</translation>
    </message>
</context>
<context>
    <name>qb::toolkit::COutlookBar</name>
    <message>
        <source>Type : &quot;Other ( films, books ...)&quot;</source>
        <translation>Typ: „Sonstiges (Filme, Bücher ...)“</translation>
    </message>
    <message>
        <source>Type : &quot;Software, music ...&quot;</source>
        <translation>Typ: „Software, Musik ...“</translation>
    </message>
    <message>
        <source>Insert category</source>
        <translation>Kategorie einfügen</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Kategorie löschen</translation>
    </message>
    <message>
        <source>Rename category</source>
        <translation>Kategorie umbenennen</translation>
    </message>
    <message>
        <source>Change icon</source>
        <translation>Symbol ändern</translation>
    </message>
</context>
<context>
    <name>qb::toolkit::CRenameItemDlg</name>
    <message>
        <source>Enter a new name</source>
        <translation>Geben Sie einen neuen Namen ein</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>qb::toolkit::CStoreProgressDlg</name>
    <message>
        <source>Store the catalog. Please wait ...</source>
        <translation>Der Katalog wird gespeichert. Bitte warten...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>qb::toolkit::IconPicker</name>
    <message>
        <source>Take the icons from a file</source>
        <translation>Symbole aus einer Datei übernehmen</translation>
    </message>
    <message>
        <source>Icons from:</source>
        <translation>Symbole aus:</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>There are no icons available for the file specified.</source>
        <translation>Für die angegebene Datei sind keine Symbole verfügbar.</translation>
    </message>
    <message>
        <source>Icon files (*.ico *.png *.svg *.xpm);;Icons (*.ico);;All files (*)</source>
        <translation>Symboldateien (*.ico *.png *.svg *.xpm);;Symbole (*.ico);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>qb::views::CArchiveListDlg</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>qb::views::CCommentsDlg</name>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>&amp;Apply changes</source>
        <translation>&amp;Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>qb::views::CDiscChooserDlg</name>
    <message>
        <source>Type part of a disc name</source>
        <translation>Teil eines Datenträgernamens eingeben</translation>
    </message>
</context>
<context>
    <name>qb::views::CDiscNameDlg</name>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>CD Name :</source>
        <translation>CD-Name:</translation>
    </message>
    <message>
        <source>Start Index :</source>
        <translation>Startnummer:</translation>
    </message>
</context>
<context>
    <name>qb::views::CDiscTabView</name>
    <message>
        <source>No discs in this category yet.</source>
        <translation>In dieser Kategorie gibt es noch keine Datenträger.</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Add to debtor</source>
        <translation>Verleihen an</translation>
    </message>
    <message>
        <source>New debtor</source>
        <translation>Neuer Entleiher</translation>
    </message>
    <message>
        <source>Move to </source>
        <translation>Verschieben nach </translation>
    </message>
    <message>
        <source>Quick jump</source>
        <translation>Schnellauswahl</translation>
    </message>
    <message>
        <source>Lent to %1</source>
        <translation>Verliehen an %1</translation>
    </message>
</context>
<context>
    <name>qb::views::CDiscTreePage</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Show detail</source>
        <translation>Details anzeigen</translation>
    </message>
</context>
<context>
    <name>qb::views::CEntryDlg</name>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Check for possible duplicates</source>
        <translation>Auf mögliche Duplikate prüfen</translation>
    </message>
    <message>
        <source>Verify :</source>
        <translation>Prüfung:</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Genre :</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Possible duplicates :</source>
        <translation>Mögliche Duplikate:</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>Possible duplicates found</source>
        <translation>Mögliche Duplikate gefunden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>qb::views::CMp3InfoDlg</name>
    <message>
        <source>MP3 Info</source>
        <translation>MP3-Info</translation>
    </message>
    <message>
        <source>Filename :</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Bitrate :</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Freq. :</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Artist :</source>
        <translation>Interpret:</translation>
    </message>
    <message>
        <source>Album :</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Year :</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Genre :</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>kbps</source>
        <translation>kbit/s</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Update info</source>
        <translation>Info aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The symbol ~ is not acceptable</source>
        <translation>Das Zeichen ~ ist nicht zulässig</translation>
    </message>
</context>
<context>
    <name>qb::views::COtherCategoryView</name>
    <message>
        <source>No lists in this category yet.</source>
        <translation>In dieser Kategorie gibt es noch keine Listen.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Kategorie löschen</translation>
    </message>
    <message>
        <source>Rename category</source>
        <translation>Kategorie umbenennen</translation>
    </message>
</context>
<context>
    <name>qb::views::COtherListPage</name>
    <message>
        <source>New category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Import data from Excel</source>
        <translation>Daten aus Excel importieren</translation>
    </message>
    <message>
        <source>Export data to Excel</source>
        <translation>Daten nach Excel exportieren</translation>
    </message>
    <message>
        <source>Move to ...</source>
        <translation>Verschieben nach...</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Kopieren nach...</translation>
    </message>
    <message>
        <source>Add to debtor</source>
        <translation>Verleihen an</translation>
    </message>
    <message>
        <source>New debtor</source>
        <translation>Neuer Entleiher</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>Show all columns</source>
        <translation>Alle Spalten anzeigen</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Title : %1
Language : %2
Genre : %3</source>
        <translation>Titel: %1
Sprache: %2
Genre: %3</translation>
    </message>
    <message>
        <source>Comments :
%1</source>
        <translation>Kommentare:
%1</translation>
    </message>
</context>
<context>
    <name>qb::views::CSelectDriveDlg</name>
    <message>
        <source>Select CD-Rom</source>
        <translation>CD-ROM-Laufwerk auswählen</translation>
    </message>
    <message>
        <source>Other folder ...</source>
        <translation>Anderer Ordner...</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>qb::views::CTextViewDlg</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Font :</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Encoding :</source>
        <translation>Kodierung:</translation>
    </message>
</context>
<context>
    <name>qb::views::CTipOfTheDay</name>
    <message>
        <source>Error reading the tips file</source>
        <translation>Fehler beim Lesen der Tipp-Datei</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Wussten Sie schon...</translation>
    </message>
    <message>
        <source>&amp;Show tips at startup</source>
        <translation>&amp;Tipps beim Start anzeigen</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Tips file does not exist</source>
        <translation>Die Tipp-Datei ist nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>qb::views::DuplicatesModel</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
</context>
</TS>
