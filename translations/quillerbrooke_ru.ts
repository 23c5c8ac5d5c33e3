<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CAboutDlg</name>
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
    <name>CAddIconSheet</name>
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
    <name>CArchiveListDlg</name>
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
    <name>CCommentsDlg</name>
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
    <name>CDiscNameDlg</name>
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
    <name>CDiscTabView</name>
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
    <name>CDiscTreePage</name>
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
    <name>CMainDlg</name>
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
    <name>CMp3InfoDlg</name>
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
    <name>COtherCategoryView</name>
    <message>
        <source>No lists in this category yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COutlookBar</name>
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
    <name>CRenameItemDlg</name>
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
    <name>CSelectDriveDlg</name>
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
    <name>CStoreProgressDlg</name>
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
    <name>CTextViewDlg</name>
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
    <name>CWizCatPage1</name>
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
    <name>CWizCatPage2</name>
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
    <name>CWizardCategory</name>
    <message>
        <source>Insert category</source>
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
    <message>
        <source>Please wait ...</source>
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
        <source>The file of descriptions could not be opened:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc could not be scanned:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The descriptions could not be stored:
%1

The disc has not been changed.</source>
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
        <source>Update info ...</source>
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
        <source>The catalog was saved, but the file of its descriptions could not be put beside it:
%1</source>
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
    <name>IconPicker</name>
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
    <name>QObject</name>
    <message>
        <source>Quillerbrooke icons</source>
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
    <name>main</name>
    <message>
        <source>Disc catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog file to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a picture of the window and end.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::app</name>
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
</TS>
