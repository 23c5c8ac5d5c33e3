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
        <translation>
Папок: %1

Файлов: %2

Комментарии к диску:

%3</translation>
    </message>
    <message>
        <source>-- Statistics --
Folders : %1
Files : %2
---------------
CD Comments:

%3</source>
        <translation>-- Статистика --
Папок: %1
Файлов: %2
---------------
Комментарии к диску:

%3</translation>
    </message>
    <message>
        <source>
File comment: </source>
        <translation>
Комментарий к файлу: </translation>
    </message>
</context>
<context>
    <name>CategoryCommands</name>
    <message>
        <source>Name exists</source>
        <translation>Имя уже существует</translation>
    </message>
    <message>
        <source>Select another name</source>
        <translation>Выберите другое имя</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Enter a new category name</source>
        <translation>Введите новое имя категории</translation>
    </message>
    <message>
        <source>Are you sure to delete category &apos;%1&apos; ?

!!! Delete data from archive file may take few minutes.</source>
        <translation>Удалить категорию «%1»?

!!! Удаление данных из файла архива может занять несколько минут.</translation>
    </message>
</context>
<context>
    <name>DiscCommands</name>
    <message>
        <source>Delete &apos;%1&apos; ?</source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Enter a new name</source>
        <translation>Введите новое имя</translation>
    </message>
    <message>
        <source>Please insert CD and click OK when ready.</source>
        <translation>Вставьте диск и нажмите «OK», когда будете готовы.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Set new CD Name</source>
        <translation>Задайте новое имя диска</translation>
    </message>
    <message>
        <source>The disc could not be scanned:
%1</source>
        <translation>Не удалось сканировать диск:
%1</translation>
    </message>
    <message>
        <source>Show detail</source>
        <translation>Показать подробности</translation>
    </message>
    <message>
        <source>The file of descriptions could not be read:
%1</source>
        <translation>Не удалось прочитать файл описаний:
%1</translation>
    </message>
    <message>
        <source>Entry not exists !</source>
        <translation>Запись не существует!</translation>
    </message>
    <message>
        <source>No description for selected file available !</source>
        <translation>Для выбранного файла нет описания!</translation>
    </message>
    <message>
        <source>MP3 Info</source>
        <translation>Сведения MP3</translation>
    </message>
    <message>
        <source>The MP3 data could not be stored.</source>
        <translation>Не удалось сохранить данные MP3.</translation>
    </message>
    <message>
        <source>Filename :</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Bitrate :</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Freq :</source>
        <translation>Частота:</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Artist :</source>
        <translation>Исполнитель:</translation>
    </message>
    <message>
        <source>Album :</source>
        <translation>Альбом:</translation>
    </message>
    <message>
        <source>Year :</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Genre :</source>
        <translation>Жанр:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Move to </source>
        <translation>Переместить в </translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Update &quot;%1&quot; from the folder it was last scanned from?
%2</source>
        <translation>Обновить «%1» из папки, из которой он был просканирован в прошлый раз?
%2</translation>
    </message>
</context>
<context>
    <name>DoneNotice</name>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>DriveCommands</name>
    <message>
        <source>Error !</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>No CD-ROM drive was found.</source>
        <translation>Привод CD-ROM не найден.</translation>
    </message>
    <message>
        <source>Selected CD Drive  :   </source>
        <translation>Выбранный привод CD:   </translation>
    </message>
    <message>
        <source>Drive is not ready !</source>
        <translation>Привод не готов!</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation>Операция отменена.</translation>
    </message>
    <message>
        <source>The operation was given a value it cannot use.</source>
        <translation>Операции передано недопустимое значение.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Не удалось прочитать %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <source>%1: no permission.</source>
        <translation>%1: нет доступа.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>Файл %1 слишком велик.</translation>
    </message>
    <message>
        <source>%1 is not a catalog file.</source>
        <translation>%1 не является файлом каталога.</translation>
    </message>
    <message>
        <source>%1: the file ends early (damaged).</source>
        <translation>%1: файл обрывается раньше времени (повреждён).</translation>
    </message>
    <message>
        <source>%1 is incomplete: %2 was not found.</source>
        <translation>Файл %1 неполон: не найден %2.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>Файл %1 используется другой программой.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded.</source>
        <translation>Файл %1 был изменён другой программой после загрузки.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; exists already.</source>
        <translation>Имя «%1» уже существует.</translation>
    </message>
    <message>
        <source>The file of descriptions %1 could not be read.</source>
        <translation>Не удалось прочитать файл описаний %1.</translation>
    </message>
    <message>
        <source>The file of descriptions %1 could not be opened. It was kept as %2 and a new one was started.</source>
        <translation>Не удалось открыть файл описаний %1. Он сохранён как %2, и начат новый файл.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read.</source>
        <translation>Не удалось прочитать папку %1.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Подробности: %1</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>нет доступа</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>файл или папка не существует</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>открыто слишком много файлов</translation>
    </message>
    <message>
        <source>The file ends early (damaged).</source>
        <translation>Файл обрывается раньше времени (повреждён).</translation>
    </message>
    <message>
        <source>The file is damaged or not of this kind.</source>
        <translation>Файл повреждён или имеет другой формат.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>The disc could not be read.</source>
        <translation>Не удалось прочитать диск.</translation>
    </message>
    <message>
        <source>Not enough memory !</source>
        <translation>Недостаточно памяти!</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>Файл %1 повреждён.</translation>
    </message>
    <message>
        <source>The catalog file cannot hold %1 (%2).</source>
        <translation>Файл каталога не может вместить %1 (%2).</translation>
    </message>
    <message>
        <source>%1 was not saved: the data to be written did not read back.</source>
        <translation>Файл %1 не сохранён: записанные данные не удалось прочитать обратно.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>There is no disc %2 in collection %1.</source>
        <translation>В коллекции %1 нет диска %2.</translation>
    </message>
    <message>
        <source>There is no category %1.</source>
        <translation>Категория %1 не существует.</translation>
    </message>
    <message>
        <source>The file of descriptions %1 could not be written.</source>
        <translation>Не удалось записать файл описаний %1.</translation>
    </message>
    <message>
        <source>The list no longer exists.</source>
        <translation>Список больше не существует.</translation>
    </message>
    <message>
        <source>The entry no longer exists.</source>
        <translation>Запись больше не существует.</translation>
    </message>
    <message>
        <source>Please enter at least 3 characters.</source>
        <translation>Введите не менее 3 символов.</translation>
    </message>
    <message>
        <source>The debtor no longer exists.</source>
        <translation>Должник больше не существует.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1; changes of options and recent files will be lost when the program ends.</source>
        <translation>Не удаётся сохранить настройки в %1; изменения настроек и список последних файлов будут потеряны при завершении программы.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user or is open to others; the program will not use it.</source>
        <translation>Папка %1 принадлежит другому пользователю или открыта для других; программа не будет её использовать.</translation>
    </message>
    <message>
        <source>%1 is not an .xlsx, .ods, .xls or .csv file</source>
        <translation>%1 не является файлом .xlsx, .ods, .xls или .csv</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>файл повреждён</translation>
    </message>
    <message>
        <source>the file has no sheet &quot;data_table&quot;</source>
        <translation>в файле нет листа &quot;data_table&quot;</translation>
    </message>
    <message>
        <source>the sheet &quot;data_table&quot; has no column &quot;%2&quot;</source>
        <translation>на листе &quot;data_table&quot; нет столбца &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the file is too large to read</source>
        <translation>файл слишком велик для чтения</translation>
    </message>
    <message>
        <source>the text in row %2 is longer than a cell can hold</source>
        <translation>текст в строке %2 длиннее, чем может вместить ячейка</translation>
    </message>
    <message>
        <source>.xls workbooks are read but not written; export to %2 instead</source>
        <translation>файлы .xls только читаются, но не записываются; экспортируйте вместо этого в %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid regular expression.</source>
        <translation>«%1» — недопустимое регулярное выражение.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>... Save Catalog ...</source>
        <translation>... Сохранение каталога ...</translation>
    </message>
    <message>
        <source>Store the catalog. Please wait ...</source>
        <translation>Сохранение каталога. Пожалуйста, подождите...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>The catalog could not be saved:
%1

The file on disk has not been changed.</source>
        <translation>Не удалось сохранить каталог:
%1

Файл на диске не изменён.</translation>
    </message>
    <message>
        <source>Catalog saved  .</source>
        <translation>Каталог сохранён.</translation>
    </message>
    <message>
        <source>Save file ?</source>
        <translation>Сохранить файл?</translation>
    </message>
    <message>
        <source>Load catalog - %1</source>
        <translation>Загрузка каталога - %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Loading . Please wait...</source>
        <translation>Загрузка. Пожалуйста, подождите...</translation>
    </message>
    <message>
        <source>Loading complete .</source>
        <translation>Загрузка завершена.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>I/O Error !</source>
        <translation>Ошибка ввода-вывода!</translation>
    </message>
    <message>
        <source>File not found !</source>
        <translation>Файл не найден!</translation>
    </message>
    <message>
        <source>Load catalog - %1 , CD - %2</source>
        <translation>Загрузка каталога - %1, диск - %2</translation>
    </message>
    <message>
        <source>Load comments ...</source>
        <translation>Загрузка комментариев...</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot; ?</source>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Cannot locate help file</source>
        <translation>Не удаётся найти файл справки</translation>
    </message>
</context>
<context>
    <name>NotesReport</name>
    <message>
        <source>The file of descriptions %1 was saved with another state of the catalog. Each disc shows the descriptions stored for its own tree; discs without descriptions there: %2. Saving the catalog puts the file right.</source>
        <translation>Файл описаний %1 был сохранён с другим состоянием каталога. Каждый диск показывает описания, сохранённые для его собственного дерева; дисков без описаний: %2. При сохранении каталога файл будет исправлен.</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read and are listed without their contents:</source>
        <translation>
            <numerusform>Не удалось прочитать %n папку; она показана без содержимого:</numerusform>
            <numerusform>Не удалось прочитать %n папки; они показаны без содержимого:</numerusform>
            <numerusform>Не удалось прочитать %n папок; они показаны без содержимого:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternKinds</name>
    <message>
        <source>Wildcards (* ?)</source>
        <translation>Шаблон (* ?)</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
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
        <translation>Значки Quillerbrooke</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Export Catalog - %1, CD - %2</source>
        <translation>Экспорт каталога - %1, диск - %2</translation>
    </message>
    <message>
        <source>Image files are not found !
Copy contents of &apos;images&apos; folder into
destination folder manually.</source>
        <translation>Файлы изображений не найдены!
Скопируйте содержимое папки «images»
в папку назначения вручную.</translation>
    </message>
    <message>
        <source>HTML Export</source>
        <translation>Экспорт в HTML</translation>
    </message>
    <message>
        <source>HTML Export successful !</source>
        <translation>Экспорт в HTML успешно завершён!</translation>
    </message>
    <message numerus="yes">
        <source>Could not write %n page(s): %1: %2</source>
        <translation>
            <numerusform>Не удалось записать %n страницу: %1: %2</numerusform>
            <numerusform>Не удалось записать %n страницы: %1: %2</numerusform>
            <numerusform>Не удалось записать %n страниц: %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages written to %1: %2</source>
        <translation>Страниц записано в %1: %2</translation>
    </message>
</context>
<context>
    <name>ScanCommands</name>
    <message>
        <source>Scan CD</source>
        <translation>Сканировать диск</translation>
    </message>
    <message>
        <source>Set new CD Name</source>
        <translation>Задайте новое имя диска</translation>
    </message>
    <message>
        <source>Select the folder to scan</source>
        <translation>Выберите папку для сканирования</translation>
    </message>
    <message>
        <source>Folder select</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Enter a new name</source>
        <translation>Введите новое имя</translation>
    </message>
    <message>
        <source>The disc could not be scanned:
%1</source>
        <translation>Не удалось сканировать диск:
%1</translation>
    </message>
    <message>
        <source>Select the disc image to scan</source>
        <translation>Выберите образ диска для сканирования</translation>
    </message>
    <message>
        <source>Scan image</source>
        <translation>Сканировать образ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; scanned: %2 folders, %3 files</source>
        <translation>«%1» просканирован: папок %2, файлов %3</translation>
    </message>
</context>
<context>
    <name>ScanJob</name>
    <message>
        <source>Reading info....</source>
        <translation>Чтение данных...</translation>
    </message>
</context>
<context>
    <name>SpreadsheetCommands</name>
    <message>
        <source>Database error: </source>
        <translation>Ошибка базы данных: </translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Rows written to %1: %2</source>
        <translation>Строк записано в %1: %2</translation>
    </message>
    <message>
        <source>Rows read from %1: %2</source>
        <translation>Строк прочитано из %1: %2</translation>
    </message>
</context>
<context>
    <name>TipTexts</name>
    <message>
        <source>To catalog a disc, put it in the drive and click &quot;Scan CD&quot; on the tool bar. The program reads every folder and file of the disc, so you can browse it later without the disc.</source>
        <translation>Чтобы внести диск в каталог, вставьте его в привод и нажмите «Сканировать диск» на панели инструментов. Программа прочитает все папки и файлы диска, и потом вы сможете просматривать его содержимое без самого диска.</translation>
    </message>
    <message>
        <source>Any folder can be cataloged as if it were a disc: click &quot;Folder select&quot; and choose the folder.</source>
        <translation>Любую папку можно внести в каталог как диск: нажмите «Выбрать папку» и укажите нужную папку.</translation>
    </message>
    <message>
        <source>&quot;Select CDRom&quot; chooses the drive that &quot;Scan CD&quot; reads from. The picture in the status bar shows whether that drive holds a readable disc.</source>
        <translation>Команда «Выбрать привод» задаёт привод, с которого читает команда «Сканировать диск». Значок в строке состояния показывает, есть ли в этом приводе читаемый диск.</translation>
    </message>
    <message>
        <source>Scanning a series of discs? Turn on &quot;Series naming&quot; and each new disc gets the next name of the series, such as CD1, CD2, CD3.</source>
        <translation>Сканируете серию дисков? Включите «Серийные имена», и каждый новый диск получит следующее имя серии, например CD1, CD2, CD3.</translation>
    </message>
    <message>
        <source>The category bar on the left holds your categories. Right-click it to add, rename or delete a category or to give it another picture.</source>
        <translation>Панель категорий слева содержит ваши категории. Щёлкните по ней правой кнопкой мыши, чтобы добавить, переименовать или удалить категорию либо сменить её значок.</translation>
    </message>
    <message>
        <source>A catalog can hold two kinds of categories: disc collections, filled by scanning, and &quot;Other&quot; lists for books, films, games or anything else you type in yourself.</source>
        <translation>Каталог может содержать категории двух видов: коллекции дисков, которые заполняются сканированием, и списки «Другое» для книг, фильмов, игр и всего остального, что вы вводите сами.</translation>
    </message>
    <message>
        <source>Double-click a disc in a collection to open its contents page with the folder tree and the file list.</source>
        <translation>Дважды щёлкните по диску в коллекции, чтобы открыть страницу его содержимого с деревом папок и списком файлов.</translation>
    </message>
    <message>
        <source>You can write a comment for every disc, folder and file. Comments are searched together with the names.</source>
        <translation>Для каждого диска, папки и файла можно написать комментарий. При поиске комментарии просматриваются вместе с именами.</translation>
    </message>
    <message>
        <source>When a disc holds description files such as file_id.diz or descript.ion, the scan takes their texts into the comments. Choose which files to read under &quot;Setup&quot;.</source>
        <translation>Если на диске есть файлы описания, например file_id.diz или descript.ion, при сканировании их текст переносится в комментарии. Какие файлы читать, выбирается в окне «Настройки».</translation>
    </message>
    <message>
        <source>The scan can list the contents of ZIP, RAR, ARJ and other archives, so you can find a file even when it is packed.</source>
        <translation>При сканировании программа может составить список содержимого архивов ZIP, RAR, ARJ и других, так что вы найдёте файл, даже если он упакован.</translation>
    </message>
    <message>
        <source>For MP3 files the scan keeps the title, artist, album, year and genre from the ID3 tag, together with the length and bit rate.</source>
        <translation>Для файлов MP3 при сканировании сохраняются название, исполнитель, альбом, год и жанр из тега ID3, а также длительность и битрейт.</translation>
    </message>
    <message>
        <source>Use &quot;Search&quot; to find files on all discs of the catalog by name, size, date, comment or MP3 tag, and jump from a result straight to the disc.</source>
        <translation>Команда «Поиск» находит файлы на всех дисках каталога по имени, размеру, дате, комментарию или тегу MP3, а из результата можно сразу перейти к нужному диску.</translation>
    </message>
    <message>
        <source>Names in a search may contain the wildcards * and ?. For example *.pdf finds every PDF document.</source>
        <translation>Имена при поиске могут содержать подстановочные знаки * и ?. Например, *.pdf найдёт все документы PDF.</translation>
    </message>
    <message>
        <source>Lent a disc to a friend? Mark it as lent and record the borrower under &quot;Debtors&quot;, and you will always know where your discs are.</source>
        <translation>Дали диск другу? Отметьте его как выданный и запишите, кому он выдан, в разделе «Должники» — и вы всегда будете знать, где ваши диски.</translation>
    </message>
    <message>
        <source>The &quot;Debtors&quot; button of the tool bar shows everybody who borrowed something, with the date the item went out.</source>
        <translation>Кнопка «Должники» на панели инструментов показывает всех, кто что-либо взял, и дату выдачи.</translation>
    </message>
    <message>
        <source>An &quot;Other&quot; list can be exported to a spreadsheet and read back again, so you can edit long lists in the office program you know.</source>
        <translation>Список «Другое» можно экспортировать в электронную таблицу и загрузить обратно, чтобы редактировать длинные списки в привычной офисной программе.</translation>
    </message>
    <message>
        <source>File | Export | HTML writes the catalog as web pages that any browser can show, for example to publish your collection.</source>
        <translation>Команда «Файл | Экспорт | HTML» записывает каталог в виде веб-страниц, которые откроет любой браузер, — например, чтобы опубликовать вашу коллекцию.</translation>
    </message>
    <message>
        <source>&quot;Compare&quot; in the Tools menu shows the differences between two catalogs in two colours, which you can change.</source>
        <translation>Команда «Сравнить» в меню «Сервис» показывает различия между двумя каталогами двумя цветами, которые можно изменить.</translation>
    </message>
    <message>
        <source>Every catalog is kept in two files: the catalog itself (.sav) and its companion container (_ext.zip) with comments and details. Copy or move both together.</source>
        <translation>Каждый каталог хранится в двух файлах: сам каталог (.sav) и сопутствующий контейнер (_ext.zip) с комментариями и подробностями. Копируйте и перемещайте их только вместе.</translation>
    </message>
    <message>
        <source>Under &quot;Setup&quot; the program can reopen the last catalog when it starts, so you carry on where you left off.</source>
        <translation>В окне «Настройки» можно включить открытие последнего каталога при запуске программы — и вы продолжите с того места, где остановились.</translation>
    </message>
    <message>
        <source>The &quot;Language&quot; menu switches the program between English, Russian and German without a restart.</source>
        <translation>Меню «Язык» переключает программу между английским, русским и немецким языками без перезапуска.</translation>
    </message>
    <message>
        <source>Press F1 at any time to open the help with its contents, index and full-text search.</source>
        <translation>Нажмите F1 в любой момент, чтобы открыть справку с содержанием, указателем и полнотекстовым поиском.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new catalog, Ctrl+O opens one and Ctrl+S saves the current catalog.</source>
        <translation>Ctrl+N создаёт новый каталог, Ctrl+O открывает каталог, а Ctrl+S сохраняет текущий каталог.</translation>
    </message>
    <message>
        <source>The names of the files you opened last are kept in the File menu: one click opens them again.</source>
        <translation>Имена последних открытых файлов хранятся в меню «Файл»: один щелчок — и файл снова открыт.</translation>
    </message>
    <message>
        <source>Do not want to see these tips when the program starts? Clear &quot;Show tips at startup&quot;. You can always read them again with &quot;Tip of the Day&quot; in the &quot;?&quot; menu.</source>
        <translation>Не хотите видеть эти советы при запуске программы? Снимите флажок «Показывать советы при запуске». Вы всегда можете прочитать их снова с помощью команды «Совет дня» в меню «Справка».</translation>
    </message>
</context>
<context>
    <name>WidgetDebtorQuestions</name>
    <message>
        <source>Delete 
</source>
        <translation>Удалить 
</translation>
    </message>
    <message>
        <source>Delete selected item(s) ?</source>
        <translation>Удалить выбранные позиции?</translation>
    </message>
</context>
<context>
    <name>WidgetPasswordQuestions</name>
    <message>
        <source>Remove the selected account ?</source>
        <translation>Удалить выбранную учётную запись?</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Менеджер паролей</translation>
    </message>
    <message numerus="yes">
        <source>Remove the %n selected accounts ?</source>
        <translation>
            <numerusform>Удалить %n выбранную учётную запись?</numerusform>
            <numerusform>Удалить %n выбранные учётные записи?</numerusform>
            <numerusform>Удалить %n выбранных учётных записей?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WidgetQuestions</name>
    <message>
        <source>Quillerbrooke catalog (*.sav)</source>
        <translation>Каталог Quillerbrooke (*.sav)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Save under another name</source>
        <translation>Сохранить под другим именем</translation>
    </message>
    <message>
        <source>Disc images (*.iso);;All files (*)</source>
        <translation>Образы дисков (*.iso);;Все файлы (*)</translation>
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
        <translation>Каталог Quillerbrooke (*.sav)</translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation>Текстовый файл (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The report %1 cannot be read.</source>
        <translation>Не удаётся прочитать отчёт %1.</translation>
    </message>
</context>
<context>
    <name>WidgetSpreadsheetQuestions</name>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Книга Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet (*.ods)</source>
        <translation>Электронная таблица OpenDocument (*.ods)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Значения, разделённые запятыми (*.csv)</translation>
    </message>
    <message>
        <source>Export data to Excel</source>
        <translation>Экспорт данных в Excel</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx *.ods *.xls *.csv)</source>
        <translation>Электронные таблицы (*.xlsx *.ods *.xls *.csv)</translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook (*.xls)</source>
        <translation>Книга Excel 97-2003 (*.xls)</translation>
    </message>
    <message>
        <source>Import data from Excel</source>
        <translation>Импорт данных из Excel</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>%1: .xls workbooks are read but not written.
Export to %2 instead?</source>
        <translation>%1: файлы .xls только читаются, но не записываются.
Экспортировать вместо этого в %2?</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Disc catalogue</source>
        <translation>Каталог дисков</translation>
    </message>
    <message>
        <source>Catalog file to open</source>
        <translation>Файл каталога для открытия</translation>
    </message>
    <message>
        <source>Save a picture of the window and end.</source>
        <translation>Сохранить снимок окна и завершить работу.</translation>
    </message>
    <message>
        <source>Check that the help, the translations and the pictures are in place, and end.</source>
        <translation>Проверить, на месте ли справка, переводы и рисунки, и завершить работу.</translation>
    </message>
</context>
<context>
    <name>qb::app::AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>FREEWARE</source>
        <translation>БЕСПЛАТНАЯ ПРОГРАММА</translation>
    </message>
    <message>
        <source>A catalogue of your discs and folders.</source>
        <translation>Каталог ваших дисков и папок.</translation>
    </message>
</context>
<context>
    <name>qb::app::CAccountInfoDlg</name>
    <message>
        <source>Account Info</source>
        <translation>Сведения об учётной записи</translation>
    </message>
    <message>
        <source>Password generator</source>
        <translation>Генератор паролей</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показывать пароль</translation>
    </message>
    <message>
        <source>Login :</source>
        <translation>Логин:</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>qb::app::CAddDebtorDlg</name>
    <message>
        <source>Send eMail</source>
        <translation>Отправить письмо</translation>
    </message>
    <message>
        <source>Return date</source>
        <translation>Дата возврата</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>Add debtor</source>
        <translation>Добавить должника</translation>
    </message>
    <message>
        <source>Modify debtor</source>
        <translation>Изменить должника</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Tel.Nr. :</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>eMail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Current items : </source>
        <translation>Текущие позиции: </translation>
    </message>
    <message>
        <source>The stored return date %1 is not a valid date.</source>
        <translation>Сохранённая дата возврата %1 не является допустимой датой.</translation>
    </message>
    <message>
        <source>Delete item(s) ?</source>
        <translation>Удалить позиции?</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать всё</translation>
    </message>
    <message>
        <source>The info holds %1 characters: only the first %2 are shown, and it is kept as it is. &quot;Show all&quot; loads the whole text for editing, which may take a while.</source>
        <translation>Информация содержит %1 символов: показаны только первые %2, и она сохраняется без изменений. «Показать всё» загружает весь текст для правки, это может занять некоторое время.</translation>
    </message>
</context>
<context>
    <name>qb::app::CAddIconSheet</name>
    <message>
        <source>Change Icon</source>
        <translation>Сменить значок</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Please select an icon</source>
        <translation>Выберите значок</translation>
    </message>
</context>
<context>
    <name>qb::app::CColorSelectDlg</name>
    <message>
        <source>Preview</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Color select</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>New color</source>
        <translation>Новый цвет</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Текущий цвет</translation>
    </message>
</context>
<context>
    <name>qb::app::CCompareCatalogsPage1</name>
    <message>
        <source>Step 1 of 3</source>
        <translation>Шаг 1 из 3</translation>
    </message>
    <message>
        <source>This Comparison Wizard allows you to compare only the entries of type &quot;Other&quot; ( books, videos, games etc.)</source>
        <translation>Этот мастер сравнения позволяет сравнивать только записи типа «Другое» (книги, видео, игры и т. п.)</translation>
    </message>
    <message>
        <source>Catalog1 :</source>
        <translation>Каталог 1:</translation>
    </message>
    <message>
        <source>Catalog2 :</source>
        <translation>Каталог 2:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter the valid name </source>
        <translation>Введите допустимое имя </translation>
    </message>
    <message>
        <source>Cannot compare one file !</source>
        <translation>Нельзя сравнить файл с самим собой!</translation>
    </message>
    <message>
        <source>Compare cannot be done!

Probably one of these files comes from the older version.
In such case you must first open this file with program
and then save it. Afterwards you can compare your catalogs.</source>
        <translation>Сравнение невозможно!

Вероятно, один из файлов создан более старой версией программы.
В этом случае сначала откройте этот файл в программе
и сохраните его. После этого можно будет сравнить каталоги.</translation>
    </message>
</context>
<context>
    <name>qb::app::CCompareCatalogsPage2</name>
    <message>
        <source>Catalog1</source>
        <translation>Каталог 1</translation>
    </message>
    <message>
        <source>Catalog2</source>
        <translation>Каталог 2</translation>
    </message>
    <message>
        <source>Step 2 of 3</source>
        <translation>Шаг 2 из 3</translation>
    </message>
    <message>
        <source>- absent in Catalog2</source>
        <translation>- отсутствует в каталоге 2</translation>
    </message>
    <message>
        <source>- absent in Catalog1</source>
        <translation>- отсутствует в каталоге 1</translation>
    </message>
    <message>
        <source>Compare ...</source>
        <translation>Сравнение ...</translation>
    </message>
    <message>
        <source>I/O Error !</source>
        <translation>Ошибка ввода-вывода!</translation>
    </message>
</context>
<context>
    <name>qb::app::CCompareCatalogsPage3</name>
    <message>
        <source>Create report</source>
        <translation>Создать отчёт</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show report</source>
        <translation>Показать отчёт</translation>
    </message>
    <message>
        <source>Step 3 of 3</source>
        <translation>Шаг 3 из 3</translation>
    </message>
    <message>
        <source>Enter correct Name !</source>
        <translation>Введите правильное имя!</translation>
    </message>
    <message>
        <source>The report would replace one of the compared catalogs. Choose another name.</source>
        <translation>Отчёт заменил бы один из сравниваемых каталогов. Выберите другое имя.</translation>
    </message>
    <message>
        <source>The report would replace a catalog file. Choose another name.</source>
        <translation>Отчёт заменил бы файл каталога. Выберите другое имя.</translation>
    </message>
</context>
<context>
    <name>qb::app::CCompareCatalogsSheet</name>
    <message>
        <source>Compare catalogs</source>
        <translation>Сравнение каталогов</translation>
    </message>
</context>
<context>
    <name>qb::app::CDebtorsDlg</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Debtors</source>
        <translation>Должники</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлен</translation>
    </message>
    <message>
        <source>Last changed</source>
        <translation>Последнее изменение</translation>
    </message>
    <message>
        <source>Return date</source>
        <translation>Дата возврата</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Просрочено</translation>
    </message>
</context>
<context>
    <name>qb::app::CFarbePropPage</name>
    <message>
        <source>Colors:</source>
        <translation>Цвета:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Красный:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Зелёный:</translation>
    </message>
    <message>
        <source>&amp;Blue:</source>
        <translation>&amp;Синий:</translation>
    </message>
    <message>
        <source>H&amp;ue:</source>
        <translation>&amp;Оттенок:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Насыщ.:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Яркость:</translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and 255.</source>
        <translation>Введите целое число от 0 до 255.</translation>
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
        <translation>Экспортировать только корневой уровень каждого диска</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>HTML Export</source>
        <translation>Экспорт в HTML</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Background :</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>Text :</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select the destination folder</source>
        <translation>Выберите папку назначения</translation>
    </message>
</context>
<context>
    <name>qb::app::CLanguageDlg</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Do not show this Dialog at next Start-up</source>
        <translation>Больше не показывать это окно при запуске</translation>
    </message>
    <message>
        <source>Select the Language :</source>
        <translation>Выберите язык:</translation>
    </message>
</context>
<context>
    <name>qb::app::CMainDlg</name>
    <message>
        <source>	- CD Drive is not selected -</source>
        <translation>	- Привод CD не выбран -</translation>
    </message>
    <message>
        <source>%1 (not yet available)</source>
        <translation>%1 (пока недоступно)</translation>
    </message>
    <message>
        <source>New Catalog</source>
        <translation>Новый каталог</translation>
    </message>
    <message>
        <source>Create new catalog</source>
        <translation>Создать новый каталог</translation>
    </message>
    <message>
        <source>Open Catalog</source>
        <translation>Открыть каталог</translation>
    </message>
    <message>
        <source>Open catalog</source>
        <translation>Открыть каталог</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save current catalog</source>
        <translation>Сохранить текущий каталог</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source> HTML</source>
        <translation> HTML</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> Настройки</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source> Compare ...</source>
        <translation> Сравнить ...</translation>
    </message>
    <message>
        <source>Gradient menu</source>
        <translation>Градиентное меню</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Разделы справки</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Совет дня</translation>
    </message>
    <message>
        <source> Info ...</source>
        <translation> О программе ...</translation>
    </message>
    <message>
        <source>Scan CD</source>
        <translation>Сканировать диск</translation>
    </message>
    <message>
        <source>Series naming</source>
        <translation>Серийные имена</translation>
    </message>
    <message>
        <source>Name scanned discs in a series</source>
        <translation>Давать сканируемым дискам имена по серии</translation>
    </message>
    <message>
        <source>Select CDRom</source>
        <translation>Выбрать привод</translation>
    </message>
    <message>
        <source>Folder select</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Debtors</source>
        <translation>Должники</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Добавить категорию</translation>
    </message>
    <message>
        <source>Password Manager...</source>
        <translation>Менеджер паролей...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Экспорт ...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Сервис</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Последние файлы</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Entries in category :</source>
        <translation>Записей в категории:</translation>
    </message>
    <message>
        <source>No drive selected</source>
        <translation>Привод не выбран</translation>
    </message>
    <message>
        <source>The disc in the drive can be read</source>
        <translation>Диск в приводе доступен для чтения</translation>
    </message>
    <message>
        <source>Drive is not ready</source>
        <translation>Привод не готов</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The options could not be stored:
%1</source>
        <translation>Не удалось сохранить настройки:
%1</translation>
    </message>
    <message>
        <source>Scan image...</source>
        <translation>Сканировать образ...</translation>
    </message>
    <message>
        <source>Scan a disc image file as a new disc</source>
        <translation>Сканировать файл образа как новый диск</translation>
    </message>
    <message>
        <source>Delete disc</source>
        <translation>Удаление диска</translation>
    </message>
    <message>
        <source>Move disc</source>
        <translation>Перемещение диска</translation>
    </message>
    <message>
        <source>Update disc</source>
        <translation>Обновление диска</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Удаление категории</translation>
    </message>
    <message>
        <source>Delete entries</source>
        <translation>Удаление записей</translation>
    </message>
    <message>
        <source>Delete list</source>
        <translation>Удаление списка</translation>
    </message>
    <message>
        <source>Move entries</source>
        <translation>Перемещение записей</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <source>Delete the disc shown or the selected entries</source>
        <translation>Удалить показанный диск или выбранные записи</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Переименовать...</translation>
    </message>
    <message>
        <source>Rename the disc or list shown</source>
        <translation>Переименовать показанный диск или список</translation>
    </message>
    <message>
        <source>Up&amp;date disc...</source>
        <translation>Об&amp;новить диск...</translation>
    </message>
    <message>
        <source>Scan the disc shown again</source>
        <translation>Пересканировать показанный диск</translation>
    </message>
    <message>
        <source>&amp;Previous disc</source>
        <translation>П&amp;редыдущий диск</translation>
    </message>
    <message>
        <source>&amp;Next disc</source>
        <translation>&amp;Следующий диск</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
</context>
<context>
    <name>qb::app::COptionsSheet</name>
    <message>
        <source>Setup</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Типы файлов</translation>
    </message>
    <message>
        <source>Scan all folders</source>
        <translation>Сканировать все папки</translation>
    </message>
    <message>
        <source>Level folders</source>
        <translation>Уровней папок</translation>
    </message>
    <message>
        <source>Scan all files</source>
        <translation>Сканировать все файлы</translation>
    </message>
    <message>
        <source>Files in directory</source>
        <translation>Файлов в папке</translation>
    </message>
    <message>
        <source>Use CD label as name</source>
        <translation>Использовать метку диска как имя</translation>
    </message>
    <message>
        <source>Eject CD after each scan</source>
        <translation>Извлекать диск после каждого сканирования</translation>
    </message>
    <message>
        <source>Open last saved catalog at next start</source>
        <translation>Открывать последний сохранённый каталог при следующем запуске</translation>
    </message>
    <message>
        <source>Max. size of file</source>
        <translation>Макс. размер файла</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>Allow any size</source>
        <translation>Любой размер</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Текстовые файлы</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Ask before quitting with unsaved changes</source>
        <translation>Спрашивать перед выходом о несохранённых изменениях</translation>
    </message>
    <message>
        <source>Keep the catalog open when the language changes</source>
        <translation>Не закрывать каталог при смене языка</translation>
    </message>
</context>
<context>
    <name>qb::app::CPasswordManagerDlg</name>
    <message>
        <source>Password Manager</source>
        <translation>Менеджер паролей</translation>
    </message>
    <message>
        <source>New account entry</source>
        <translation>Новая учётная запись</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>qb::app::CPasswordOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Сгенерировать</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Прописные буквы</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Строчные буквы</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другие символы</translation>
    </message>
    <message>
        <source>Include :</source>
        <translation>Включать:</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>Template ( A - upper, a - lower, N - number, O - other symbols ) :</source>
        <translation>Шаблон (A — прописная буква, a — строчная, N — цифра, O — другие символы):</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>qb::app::CSearchDlg</name>
    <message>
        <source>Search in all categories</source>
        <translation>Искать во всех категориях</translation>
    </message>
    <message>
        <source>Search in mp3-Tags</source>
        <translation>Искать в тегах MP3</translation>
    </message>
    <message>
        <source>Search in comments</source>
        <translation>Искать в комментариях</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Search ...</source>
        <translation>Поиск ...</translation>
    </message>
    <message>
        <source>Key :</source>
        <translation>Искать:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Категория:</translation>
    </message>
    <message>
        <source>Additional options</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>The key must be at least 3 characters long</source>
        <translation>Строка поиска должна содержать не менее 3 символов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Search in archives and descriptions</source>
        <translation>Искать в архивах и описаниях</translation>
    </message>
    <message>
        <source>Match :</source>
        <translation>Сравнение:</translation>
    </message>
</context>
<context>
    <name>qb::app::CSearchResultDlg</name>
    <message>
        <source>Search Result</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Закрыть окно</translation>
    </message>
</context>
<context>
    <name>qb::app::CSearchResultSheet</name>
    <message>
        <source>Search Result</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Type : &quot;Software, music ...&quot;</source>
        <translation>Тип: «Программы, музыка ...»</translation>
    </message>
    <message>
        <source>Type : &quot;Other ( films, books ...)&quot;</source>
        <translation>Тип: «Другое (фильмы, книги ...)»</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Закрыть окно</translation>
    </message>
</context>
<context>
    <name>qb::app::CWizCatPage1</name>
    <message>
        <source>CD Collection ( Software, mp3&apos;s... )</source>
        <translation>Коллекция дисков (программы, MP3...)</translation>
    </message>
    <message>
        <source>Other ( Books, Videos, Games etc.)</source>
        <translation>Другое (книги, видео, игры и т. п.)</translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation>Шаг 1 из 2</translation>
    </message>
    <message>
        <source>category of type &quot;Other&quot; can be present in your catalog only once</source>
        <translation>Категория типа «Другое» может быть в каталоге только одна</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Enter the valid name </source>
        <translation>Введите допустимое имя </translation>
    </message>
</context>
<context>
    <name>qb::app::CWizCatPage2</name>
    <message>
        <source>Step 2 of 2</source>
        <translation>Шаг 2 из 2</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Please select an icon</source>
        <translation>Выберите значок</translation>
    </message>
</context>
<context>
    <name>qb::app::CWizardCategory</name>
    <message>
        <source>Insert category</source>
        <translation>Добавить категорию</translation>
    </message>
</context>
<context>
    <name>qb::app::DebtorCommands</name>
    <message>
        <source>Check your debtors :</source>
        <translation>Проверьте своих должников:</translation>
    </message>
    <message>
        <source>return date: %1</source>
        <translation>дата возврата: %1</translation>
    </message>
</context>
<context>
    <name>qb::app::EntryCommands</name>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Enter a new name</source>
        <translation>Введите новое имя</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>Имя уже существует</translation>
    </message>
    <message>
        <source>Select another name</source>
        <translation>Выберите другое имя</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; ?</source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>Delete 
</source>
        <translation>Удалить 
</translation>
    </message>
    <message>
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Delete all ?</source>
        <translation>Удалить все?</translation>
    </message>
</context>
<context>
    <name>qb::app::HelpWindow</name>
    <message>
        <source>Quillerbrooke Help</source>
        <translation>Справка Quillerbrooke</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>qb::app::QuickSearch</name>
    <message>
        <source>Search names and comments</source>
        <translation>Поиск по именам и комментариям</translation>
    </message>
    <message>
        <source>Hits appear from the third character (Ctrl+F)</source>
        <translation>Результаты появляются с третьего символа (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search hits</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Next hit</source>
        <translation>Следующий результат</translation>
    </message>
    <message>
        <source>Previous hit</source>
        <translation>Предыдущий результат</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hits so far ...</source>
        <translation>
            <numerusform>Пока найдено: %Ln ...</numerusform>
            <numerusform>Пока найдено: %Ln ...</numerusform>
            <numerusform>Пока найдено: %Ln ...</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hit in %1 s</source>
        <translation>1 совпадение за %1 с</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hits in %1 s</source>
        <translation>
            <numerusform>%Ln совпадение за %1 с</numerusform>
            <numerusform>%Ln совпадения за %1 с</numerusform>
            <numerusform>%Ln совпадений за %1 с</numerusform>
        </translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Все категории</translation>
    </message>
</context>
<context>
    <name>qb::app::QuickSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
</context>
<context>
    <name>qb::app::SearchCommands</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>This hit is no longer where the search found it: the catalog was changed or the list sorted since. Search again to find it.</source>
        <translation>Этот результат больше не находится там, где его нашёл поиск: с тех пор каталог изменён или список отсортирован. Повторите поиск, чтобы найти его.</translation>
    </message>
    <message>
        <source>Searching ...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Archives and descriptions are still being indexed: their hits are not complete yet</source>
        <translation>Архивы и описания ещё индексируются: найденное в них пока неполно</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Ничего не найдено</translation>
    </message>
</context>
<context>
    <name>qb::app::SearchResultModel</name>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>File ( folder ) </source>
        <translation>Файл (папка) </translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>CD </source>
        <translation>Диск </translation>
    </message>
    <message>
        <source>CD</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>%1, member %2</source>
        <translation>%1, элемент %2</translation>
    </message>
</context>
<context>
    <name>qb::toolkit::COutlookBar</name>
    <message>
        <source>Type : &quot;Other ( films, books ...)&quot;</source>
        <translation>Тип: «Другое (фильмы, книги ...)»</translation>
    </message>
    <message>
        <source>Type : &quot;Software, music ...&quot;</source>
        <translation>Тип: «Программы, музыка ...»</translation>
    </message>
    <message>
        <source>Insert category</source>
        <translation>Добавить категорию</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Удалить категорию</translation>
    </message>
    <message>
        <source>Rename category</source>
        <translation>Переименовать категорию</translation>
    </message>
    <message>
        <source>Change icon</source>
        <translation>Сменить значок</translation>
    </message>
</context>
<context>
    <name>qb::toolkit::CRenameItemDlg</name>
    <message>
        <source>Enter a new name</source>
        <translation>Введите новое имя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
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
        <translation>Сохранение каталога. Пожалуйста, подождите...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>qb::toolkit::IconPicker</name>
    <message>
        <source>Take the icons from a file</source>
        <translation>Взять значки из файла</translation>
    </message>
    <message>
        <source>Icons from:</source>
        <translation>Значки из:</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Файл «%1» не существует.</translation>
    </message>
    <message>
        <source>There are no icons available for the file specified.</source>
        <translation>В указанном файле нет значков.</translation>
    </message>
    <message>
        <source>Icon files (*.ico *.png *.svg *.xpm);;Icons (*.ico);;All files (*)</source>
        <translation>Файлы значков (*.ico *.png *.svg *.xpm);;Значки (*.ico);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
</context>
<context>
    <name>qb::views::CArchiveListDlg</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>qb::views::CCommentsDlg</name>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>&amp;Apply changes</source>
        <translation>&amp;Применить изменения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>qb::views::CDiscChooserDlg</name>
    <message>
        <source>Type part of a disc name</source>
        <translation>Введите часть имени диска</translation>
    </message>
</context>
<context>
    <name>qb::views::CDiscNameDlg</name>
    <message>
        <source>Series</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>CD Name :</source>
        <translation>Имя диска:</translation>
    </message>
    <message>
        <source>Start Index :</source>
        <translation>Начальный номер:</translation>
    </message>
</context>
<context>
    <name>qb::views::CDiscTabView</name>
    <message>
        <source>No discs in this category yet.</source>
        <translation>В этой категории пока нет дисков.</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Add to debtor</source>
        <translation>Выдать должнику</translation>
    </message>
    <message>
        <source>New debtor</source>
        <translation>Новый должник</translation>
    </message>
    <message>
        <source>Move to </source>
        <translation>Переместить в </translation>
    </message>
    <message>
        <source>Quick jump</source>
        <translation>Быстрый переход</translation>
    </message>
    <message>
        <source>Lent to %1</source>
        <translation>Выдан: %1</translation>
    </message>
</context>
<context>
    <name>qb::views::CDiscTreePage</name>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Show detail</source>
        <translation>Показать подробности</translation>
    </message>
</context>
<context>
    <name>qb::views::CEntryDlg</name>
    <message>
        <source>Entry</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Check for possible duplicates</source>
        <translation>Проверять на возможные дубликаты</translation>
    </message>
    <message>
        <source>Verify :</source>
        <translation>Проверка:</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Genre :</source>
        <translation>Жанр:</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Комментарии:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Possible duplicates :</source>
        <translation>Возможные дубликаты:</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>Possible duplicates found</source>
        <translation>Найдены возможные дубликаты</translation>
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
        <translation>Сведения MP3</translation>
    </message>
    <message>
        <source>Filename :</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Bitrate :</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Freq. :</source>
        <translation>Частота:</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Artist :</source>
        <translation>Исполнитель:</translation>
    </message>
    <message>
        <source>Album :</source>
        <translation>Альбом:</translation>
    </message>
    <message>
        <source>Year :</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Genre :</source>
        <translation>Жанр:</translation>
    </message>
    <message>
        <source>kbps</source>
        <translation>кбит/с</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>Update info</source>
        <translation>Обновить сведения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The symbol ~ is not acceptable</source>
        <translation>Символ ~ недопустим</translation>
    </message>
</context>
<context>
    <name>qb::views::COtherCategoryView</name>
    <message>
        <source>No lists in this category yet.</source>
        <translation>В этой категории пока нет списков.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Уда&amp;лить</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Удалить категорию</translation>
    </message>
    <message>
        <source>Rename category</source>
        <translation>Переименовать категорию</translation>
    </message>
</context>
<context>
    <name>qb::views::COtherListPage</name>
    <message>
        <source>New category</source>
        <translation>Новая категория</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Import data from Excel</source>
        <translation>Импорт данных из Excel</translation>
    </message>
    <message>
        <source>Export data to Excel</source>
        <translation>Экспорт данных в Excel</translation>
    </message>
    <message>
        <source>Move to ...</source>
        <translation>Переместить в ...</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Копировать в ...</translation>
    </message>
    <message>
        <source>Add to debtor</source>
        <translation>Выдать должнику</translation>
    </message>
    <message>
        <source>New debtor</source>
        <translation>Новый должник</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Изменить название</translation>
    </message>
    <message>
        <source>Show all columns</source>
        <translation>Показать все столбцы</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Title : %1
Language : %2
Genre : %3</source>
        <translation>Название: %1
Язык: %2
Жанр: %3</translation>
    </message>
    <message>
        <source>Comments :
%1</source>
        <translation>Комментарии:
%1</translation>
    </message>
</context>
<context>
    <name>qb::views::CSelectDriveDlg</name>
    <message>
        <source>Select CD-Rom</source>
        <translation>Выбор привода CD-ROM</translation>
    </message>
    <message>
        <source>Other folder ...</source>
        <translation>Другая папка ...</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Выберите папку</translation>
    </message>
</context>
<context>
    <name>qb::views::CTextViewDlg</name>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Font :</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Encoding :</source>
        <translation>Кодировка:</translation>
    </message>
</context>
<context>
    <name>qb::views::CTipOfTheDay</name>
    <message>
        <source>Error reading the tips file</source>
        <translation>Ошибка чтения файла советов</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Совет дня</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>А вы знаете...</translation>
    </message>
    <message>
        <source>&amp;Show tips at startup</source>
        <translation>&amp;Показывать советы при запуске</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Следующий совет</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Tips file does not exist</source>
        <translation>Файл советов не существует</translation>
    </message>
</context>
<context>
    <name>qb::views::DuplicatesModel</name>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
</context>
</TS>
