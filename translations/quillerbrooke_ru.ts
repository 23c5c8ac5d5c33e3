<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CDiscTreePage</name>
    <message>
        <source>
Folders : %1

Files : %2

CD Comments:

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-- Statistics --
Folders : %1
Files : %2
---------------
CD Comments:

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
File comment: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryCommands</name>
    <message>
        <source>Name exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new category name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete category &apos;%1&apos; ?

!!! Delete data from archive file may take few minutes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiscCommands</name>
    <message>
        <source>Delete &apos;%1&apos; ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert CD and klick OK when ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set new CD Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc could not be scanned:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of descriptions could not be read:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry not exists !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No description for selected file available !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MP3 data could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DriveCommands</name>
    <message>
        <source>Error !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No CD-ROM drive was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected CD Drive  :   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive is not ready !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation was given a value it cannot use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a catalog file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file ends early (damaged).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is incomplete: %2 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of descriptions %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of descriptions %1 could not be opened. It was kept as %2 and a new one was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends early (damaged).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged or not of this kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog file cannot hold %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not saved: the data to be written did not read back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no disc %2 in collection %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no category %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of descriptions %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter at least 3 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The debtor no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a spreadsheet this program reads (.xlsx, .ods, .xls or .csv).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no sheet named &quot;data_table&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no column &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than this program reads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a text in row %2 is longer than the format holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1; changes of options and recent files will be lost when the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user or is open to others; the program will not use it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>... Save Catalog ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the catalog. Please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog could not be saved:
%1

The file on disk has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog saved  .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load catalog - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading . Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading complete .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O Error !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot locate help file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Quillerbrooke icons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Export Catalog - %1, CD - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files are not found !
Copy contents of &apos;images&apos; folder into
destination folder manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Could not write %n pages: %1: %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>HTML Export sucessfull !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportJob</name>
    <message>
        <source>The work stopped on an unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanCommands</name>
    <message>
        <source>Scan CD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set new CD Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the folder to scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc could not be scanned:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanJob</name>
    <message>
        <source>Reading info....</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchJob</name>
    <message>
        <source>Searching ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search stopped on an unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpreadsheetCommands</name>
    <message>
        <source>%1 is not an .xlsx, .ods, .xls or .csv file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has no sheet &quot;data_table&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sheet &quot;data_table&quot; has no column &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large to read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text in row %1 is longer than a cell can hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipTexts</name>
    <message>
        <source>To catalog a disc, put it in the drive and click &quot;Scan CD&quot; on the tool bar. The program reads every folder and file of the disc, so you can browse it later without the disc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any folder can be cataloged as if it were a disc: click &quot;Folder select&quot; and choose the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Select CDRom&quot; chooses the drive that &quot;Scan CD&quot; reads from. The picture in the status bar shows whether that drive holds a readable disc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning a series of discs? Turn on &quot;Series naming&quot; and each new disc gets the next name of the series, such as CD1, CD2, CD3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category bar on the left holds your categories. Right-click it to add, rename or delete a category or to give it another picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A catalog can hold two kinds of categories: disc collections, filled by scanning, and &quot;Other&quot; lists for books, films, games or anything else you type in yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a disc in a collection to open its contents page with the folder tree and the file list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can write a comment for every disc, folder and file. Comments are searched together with the names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a disc holds description files such as file_id.diz or descript.ion, the scan takes their texts into the comments. Choose which files to read under &quot;Setup&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan can list the contents of ZIP, RAR, ARJ and other archives, so you can find a file even when it is packed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For MP3 files the scan keeps the title, artist, album, year and genre from the ID3 tag, together with the length and bit rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;Search&quot; to find files on all discs of the catalog by name, size, date, comment or MP3 tag, and jump from a result straight to the disc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names in a search may contain the wildcards * and ?. For example *.pdf finds every PDF document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lent a disc to a friend? Mark it as lent and record the borrower under &quot;Debtors&quot;, and you will always know where your discs are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Debtors&quot; button of the tool bar shows everybody who borrowed something, with the date the item went out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An &quot;Other&quot; list can be exported to a spreadsheet and read back again, so you can edit long lists in the office program you know.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File | Export | HTML writes the catalog as web pages that any browser can show, for example to publish your collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Compare&quot; in the Tools menu shows the differences between two catalogs in two colours, which you can change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every catalog is kept in two files: the catalog itself (.sav) and its companion container (_ext.zip) with comments and details. Copy or move both together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under &quot;Setup&quot; the program can reopen the last catalog when it starts, so you carry on where you left off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Language&quot; menu switches the program between English, Russian and German without a restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press F1 at any time to open the help with its contents, index and full-text search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N starts a new catalog, Ctrl+O opens one and Ctrl+S saves the current catalog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names of the files you opened last are kept in the File menu: one click opens them again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not want to see these tips when the program starts? Clear &quot;Show tips at startup&quot;. You can always read them again with &quot;Tip of the Day&quot; in the &quot;?&quot; menu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetDebtorQuestions</name>
    <message>
        <source>Delete 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected item(s) ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetPasswordQuestions</name>
    <message>
        <source>Remove the selected account ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the %1 selected accounts ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetQuestions</name>
    <message>
        <source>Quillerbrooke catalog (*.sav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save under another name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetReportQuestions</name>
    <message>
        <source>Quillerbrooke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillerbrooke Catalog (*.sav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetSpreadsheetQuestions</name>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet (*.ods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export data to Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx *.ods *.xls *.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook (*.xls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import data from Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CAboutDlg</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FREEWARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A catalogue of your discs and folders.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CAccountInfoDlg</name>
    <message>
        <source>Account Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CAddDebtorDlg</name>
    <message>
        <source>Send eMail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add debtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify debtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.Nr. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eMail :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current items : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored return date %1 is not a valid date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete item(s) ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CAddIconSheet</name>
    <message>
        <source>Change Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CColorSelectDlg</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CCompareCatalogsPage1</name>
    <message>
        <source>Step 1of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Comparison Wizard allow you compare only the entries of typ &quot;Other&quot;  ( books, videos, games etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog1 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog2 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the valid name </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot compare one file !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare cannot be done!

Probably one of these files comes from the older version.
In such case you must first open this file with program
and then save it. Afterwards you can compare your catalogs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CCompareCatalogsPage2</name>
    <message>
        <source>Catalog1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2 of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- absent in Catalog2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- absent in Catalog1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O Error !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CCompareCatalogsPage3</name>
    <message>
        <source>Create report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3 of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter correct Name !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CCompareCatalogsSheet</name>
    <message>
        <source>Compare catalogs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CDebtorsDlg</name>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CFarbePropPage</name>
    <message>
        <source>Colors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;ue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and 255.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CHtmlExportDlg</name>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export only root level of each CD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the destination folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CLanguageDlg</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this Dialog at next Start-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the Language :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CMainDlg</name>
    <message>
        <source>Quillerbrooke v1.121</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	- CD Drive is not selected -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not yet available)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Compare ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Info ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan CD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series naming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name scanned discs in a series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select CDRom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Manager...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries in category :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No drive selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc in the drive can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive is not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The options could not be stored:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::COptionsSheet</name>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan all folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan all files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files in directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use CD label as name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eject CD after each scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open last saved catalog at next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. size of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow any size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CPasswordManagerDlg</name>
    <message>
        <source>Password Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New account entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CPasswordOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template ( A - upper, a - lower, N - number, O - other symbols ) :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CSearchDlg</name>
    <message>
        <source>Search in all categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in mp3-Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of key must be more than 3 symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CSearchResultDlg</name>
    <message>
        <source>Search Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CSearchResultSheet</name>
    <message>
        <source>Search Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ : &quot;Software, musik ...&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ : &quot;Other ( films, books ...)&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CWizCatPage1</name>
    <message>
        <source>CD Collection ( Software, mp3&apos;s... )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other ( Books, Videos, Games etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>category of typ &quot;Other&quot; can present in your catalog only one time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the valid name </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CWizCatPage2</name>
    <message>
        <source>Step 2 of 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::CWizardCategory</name>
    <message>
        <source>Insert category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::DebtorCommands</name>
    <message>
        <source>Check your debtors :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::EntryCommands</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::SearchCommands</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app::SearchResultModel</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File ( folder ) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::toolkit::COutlookBar</name>
    <message>
        <source>Typ : &quot;Other ( films, books ...)&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ : &quot;Software, musik ...&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::toolkit::CRenameItemDlg</name>
    <message>
        <source>Enter a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::toolkit::CStoreProgressDlg</name>
    <message>
        <source>Store the catalog. Please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::toolkit::IconPicker</name>
    <message>
        <source>Take the icons from a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no icons available for the file specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon files (*.ico *.png *.svg *.xpm);;Icons (*.ico);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::views::CArchiveListDlg</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::views::CCommentsDlg</name>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::views::CDiscNameDlg</name>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Index :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::views::CDiscTabView</name>
    <message>
        <source>No discs in this category yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to debtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New debtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick jump</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::views::CDiscTreePage</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show detail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::views::CEntryDlg</name>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for possible duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible duplicates :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible duplicates founded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::views::CMp3InfoDlg</name>
    <message>
        <source>MP3 Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The symbol ~ is not acceptable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::views::COtherCategoryView</name>
    <message>
        <source>No lists in this category yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::views::COtherListPage</name>
    <message>
        <source>New category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import data from Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export data to Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to debtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New debtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title : %1
Language : %2
Genre : %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments :
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::views::CSelectDriveDlg</name>
    <message>
        <source>Select CD-Rom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other folder ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::views::CTextViewDlg</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::views::CTipOfTheDay</name>
    <message>
        <source>Error reading the tips file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show tips at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::views::DuplicatesModel</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
