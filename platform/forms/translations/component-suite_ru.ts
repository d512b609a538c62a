<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Message</name>
    <message>
        <source>Table %1 is not a valid dBase file: %2</source>
        <translation>Таблица %1 не является файлом dBase: %2</translation>
    </message>
    <message>
        <source>its field _NullFlags is too narrow for its nullable fields</source>
        <translation>её поле _NullFlags слишком узко для полей, допускающих пустое значение</translation>
    </message>
    <message>
        <source>the field descriptors have no terminator within the header</source>
        <translation>описания полей не завершаются в пределах заголовка</translation>
    </message>
    <message>
        <source>field %1 has no name</source>
        <translation>у поля %1 нет имени</translation>
    </message>
    <message>
        <source>it has no fields</source>
        <translation>в ней нет полей</translation>
    </message>
    <message>
        <source>the file is shorter than a header</source>
        <translation>файл короче заголовка</translation>
    </message>
    <message>
        <source>unknown version byte %1</source>
        <translation>неизвестный байт версии %1</translation>
    </message>
    <message>
        <source>the header length %1 exceeds the file size %2</source>
        <translation>длина заголовка %1 больше размера файла %2</translation>
    </message>
    <message>
        <source>the header length %1 is too small for its %2 fields (%3 needed)</source>
        <translation>длина заголовка %1 мала для её полей (их %2, нужно %3)</translation>
    </message>
    <message>
        <source>the record length %1 does not match its fields (%2)</source>
        <translation>длина записи %1 не согласуется с её полями (%2)</translation>
    </message>
    <message>
        <source>the header counts %1 records but the file holds %2</source>
        <translation>по заголовку записей %1, а в файле %2</translation>
    </message>
    <message>
        <source>Cannot tell which file is table %1: %2 and %3 differ only in letter case</source>
        <translation>Неясно, какой файл является таблицей %1: %2 и %3 различаются только регистром букв</translation>
    </message>
    <message>
        <source>Cannot set field %1 of table %2: it is not a character field</source>
        <translation>Нельзя задать поле %1 таблицы %2: это не символьное поле</translation>
    </message>
    <message>
        <source>Cannot set field %1 of table %2: the text has %3 characters and the field holds %4</source>
        <translation>Нельзя задать поле %1 таблицы %2: символов в тексте %3, а поле вмещает %4</translation>
    </message>
    <message>
        <source>Cannot open a table in %1: no table name given</source>
        <translation>Нельзя открыть таблицу в %1: не задано имя таблицы</translation>
    </message>
    <message>
        <source>Cannot use table %1: it is not open</source>
        <translation>Нельзя работать с таблицей %1: она не открыта</translation>
    </message>
    <message>
        <source>Field %1 not found in table %2</source>
        <translation>Поле %1 не найдено в таблице %2</translation>
    </message>
    <message>
        <source>Cannot set a field of table %1: no record is being appended</source>
        <translation>Нельзя задать поле таблицы %1: запись не добавляется</translation>
    </message>
    <message>
        <source>Cannot post to table %1: no record is being appended</source>
        <translation>Нельзя сохранить запись в таблице %1: запись не добавляется</translation>
    </message>
    <message>
        <source>Cannot create table %1: %2</source>
        <translation>Не удаётся создать таблицу %1: %2</translation>
    </message>
    <message>
        <source>no fields given</source>
        <translation>не задано ни одного поля</translation>
    </message>
    <message>
        <source>the field name &quot;%1&quot; is not 1-10 letters, digits or &apos;_&apos;</source>
        <translation>имя поля &quot;%1&quot; не состоит из 1-10 букв, цифр или &apos;_&apos;</translation>
    </message>
    <message>
        <source>the width %1 of field %2 is not 1-%3</source>
        <translation>ширина %1 поля %2 не в пределах 1-%3</translation>
    </message>
    <message>
        <source>the field %1 is given twice</source>
        <translation>поле %1 задано дважды</translation>
    </message>
    <message>
        <source>too many fields</source>
        <translation>слишком много полей</translation>
    </message>
    <message>
        <source>the file exists</source>
        <translation>файл уже существует</translation>
    </message>
    <message>
        <source>the table exists as %1</source>
        <translation>таблица уже существует как %1</translation>
    </message>
    <message>
        <source>Cannot lock table %1 for appending: %2</source>
        <translation>Не удаётся заблокировать таблицу %1 для добавления: %2</translation>
    </message>
    <message>
        <source>Table %1 is locked by another program (waited %2 seconds)</source>
        <translation>Таблица %1 заблокирована другой программой (ожидание, с: %2)</translation>
    </message>
    <message>
        <source>Cannot open table %1: %2</source>
        <translation>Не удаётся открыть таблицу %1: %2</translation>
    </message>
    <message>
        <source>Cannot read table %1: %2</source>
        <translation>Не удаётся прочитать таблицу %1: %2</translation>
    </message>
    <message>
        <source>Table %1 was replaced or removed by another program since it was opened: open it again</source>
        <translation>Таблица %1 заменена или удалена другой программой после открытия: откройте её снова</translation>
    </message>
    <message>
        <source>Cannot read %1 of table %2: %3</source>
        <translation>Не удаётся прочитать %1 таблицы %2: %3</translation>
    </message>
    <message>
        <source>Table %1 ends before %2</source>
        <translation>Таблица %1 кончается раньше, чем %2</translation>
    </message>
    <message>
        <source>Cannot write %1 of table %2: %3</source>
        <translation>Не удаётся записать %1 таблицы %2: %3</translation>
    </message>
    <message>
        <source>its header</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>байт %1</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>запись %1</translation>
    </message>
    <message>
        <source>a record</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>the end mark</source>
        <translation>метку конца файла</translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation>на устройстве не осталось места</translation>
    </message>
    <message>
        <source>the file-size limit is reached</source>
        <translation>достигнут предел размера файла</translation>
    </message>
    <message>
        <source>Table %1 was changed by another program; open it again</source>
        <translation>Таблица %1 изменена другой программой; откройте её снова</translation>
    </message>
    <message>
        <source>Cannot append to table %1: the file is read-only</source>
        <translation>Нельзя добавить запись в таблицу %1: файл доступен только для чтения</translation>
    </message>
    <message>
        <source>Cannot append to table %1: it holds the most records a dBase file can</source>
        <translation>Нельзя добавить запись в таблицу %1: в ней уже столько записей, сколько вмещает файл dBase</translation>
    </message>
    <message>
        <source>Cannot append to table %1: its header counts %2 records but the file holds %3 whole records and %4 bytes of the next; the file is damaged</source>
        <translation>Нельзя добавить запись в таблицу %1: по заголовку записей %2, а в файле целых записей %3 и байтов следующей %4; файл повреждён</translation>
    </message>
    <message>
        <source>Cannot append to table %1: its header counts %2 records but the file holds %3 more records and %4 bytes after them; another program wrote them, or the file is damaged</source>
        <translation>Нельзя добавить запись в таблицу %1: по заголовку записей %2, а в файле за ними ещё записей %3 и байтов %4; их записала другая программа, или файл повреждён</translation>
    </message>
    <message>
        <source>Cannot cut table %1 back to its %2 records: %3</source>
        <translation>Не удаётся обрезать таблицу %1 до её записей (%2): %3</translation>
    </message>
    <message>
        <source>Cannot write table %1 to the disk: %2</source>
        <translation>Не удаётся записать таблицу %1 на диск: %2</translation>
    </message>
    <message>
        <source>Table %1 is not locked for appending</source>
        <translation>Таблица %1 не заблокирована для добавления</translation>
    </message>
    <message>
        <source>Registry file %1 %2: %3</source>
        <translation>Файл реестра %1 %2: %3</translation>
    </message>
    <message>
        <source>cannot be opened as a lock</source>
        <translation>не открывается как блокировка</translation>
    </message>
    <message>
        <source>cannot be locked</source>
        <translation>не удаётся заблокировать</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не удаётся прочитать</translation>
    </message>
    <message>
        <source>cannot be parsed</source>
        <translation>не удаётся разобрать</translation>
    </message>
    <message>
        <source>is write-protected</source>
        <translation>защищён от записи</translation>
    </message>
    <message>
        <source>cannot be created</source>
        <translation>не удаётся создать</translation>
    </message>
    <message>
        <source>cannot take the permissions of the old file</source>
        <translation>не может получить права доступа прежнего файла</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>не удаётся записать</translation>
    </message>
    <message>
        <source>cannot be flushed</source>
        <translation>не удаётся сбросить на диск</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>не удаётся заменить</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than a registry file may (%2)</source>
        <translation>в нём байтов %1, больше, чем допустимо для файла реестра (%2)</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>The registry has no home folder: HOME is not set and the user has no home directory</source>
        <translation>У реестра нет домашней папки: HOME не задан, и у пользователя нет домашнего каталога</translation>
    </message>
    <message>
        <source>Registry folder %1 cannot be created: %2</source>
        <translation>Папку реестра %1 не удаётся создать: %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>%1 is given a second time (first at line %2)</source>
        <translation>повтор: %1 (впервые в строке %2)</translation>
    </message>
    <message>
        <source>the default value @</source>
        <translation>значение по умолчанию @</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot;</source>
        <translation>значение &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the key %1</source>
        <translation>ключ %1</translation>
    </message>
    <message>
        <source>%1 of its key</source>
        <translation>%1 своего ключа</translation>
    </message>
    <message>
        <source>the file does not start with %1</source>
        <translation>файл не начинается с %1</translation>
    </message>
    <message>
        <source>a value stands before any key</source>
        <translation>значение стоит раньше любого ключа</translation>
    </message>
    <message>
        <source>neither a key, a value nor a comment</source>
        <translation>не ключ, не значение и не комментарий</translation>
    </message>
    <message>
        <source>a key has no closing bracket</source>
        <translation>у ключа нет закрывающей скобки</translation>
    </message>
    <message>
        <source>a key deletion has no place in a kept registry</source>
        <translation>удалению ключа не место в хранимом реестре</translation>
    </message>
    <message>
        <source>a key lies outside %1</source>
        <translation>ключ лежит вне %1</translation>
    </message>
    <message>
        <source>a key name of %1 bytes, longer than a name may be (%2)</source>
        <translation>имя ключа длиннее допустимого: байтов %1 (не более %2)</translation>
    </message>
    <message>
        <source>a value name of %1 bytes, longer than a name may be (%2)</source>
        <translation>имя значения длиннее допустимого: байтов %1 (не более %2)</translation>
    </message>
    <message>
        <source>%1 at column %2</source>
        <translation>%1 в столбце %2</translation>
    </message>
    <message>
        <source>expected %1</source>
        <translation>ожидается %1</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>лишний текст после значения</translation>
    </message>
    <message>
        <source>a quoted text</source>
        <translation>текст в кавычках</translation>
    </message>
    <message>
        <source>a quoted text has no closing quote</source>
        <translation>у текста в кавычках нет закрывающей кавычки</translation>
    </message>
    <message>
        <source>expected a hex number</source>
        <translation>ожидается шестнадцатеричное число</translation>
    </message>
    <message>
        <source>a comma between hex bytes</source>
        <translation>запятая между шестнадцатеричными байтами</translation>
    </message>
    <message>
        <source>unknown escape in a quoted text</source>
        <translation>неизвестная escape-последовательность в тексте в кавычках</translation>
    </message>
    <message>
        <source>a closing parenthesis</source>
        <translation>закрывающая скобка</translation>
    </message>
    <message>
        <source>a colon after hex</source>
        <translation>двоеточие после hex</translation>
    </message>
    <message>
        <source>expected a quoted text, dword: or hex data</source>
        <translation>ожидается текст в кавычках, dword: или данные hex</translation>
    </message>
    <message>
        <source>= after the value name</source>
        <translation>= после имени значения</translation>
    </message>
    <message>
        <source>Root key %1 is not kept on this machine</source>
        <translation>Корневой ключ %1 на этой машине не хранится</translation>
    </message>
    <message>
        <source>Invalid registry key name &quot;%1&quot;</source>
        <translation>Недопустимое имя ключа реестра &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных для &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The value &apos;%1&apos; holds %2 bytes, more than the registry takes (%3)</source>
        <translation>В значении &apos;%1&apos; байтов %2, больше, чем вмещает реестр (%3)</translation>
    </message>
    <message>
        <source>The value name &apos;%1&apos; holds %2 bytes, more than the registry takes (%3)</source>
        <translation>В имени значения &apos;%1&apos; байтов %2, больше, чем вмещает реестр (%3)</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Индекс списка вне границ (%1)</translation>
    </message>
    <message>
        <source>Grid index out of range (column %1, row %2)</source>
        <translation>Индекс таблицы вне диапазона (столбец %1, строка %2)</translation>
    </message>
    <message>
        <source>Windows-1251 cannot hold the character %1</source>
        <translation>Windows-1251 не может содержать символ %1</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not UTF-8</source>
        <translation>байт 0x%1 не является UTF-8</translation>
    </message>
    <message>
        <source>Cannot use the file name %1: %2</source>
        <translation>Нельзя использовать имя файла %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Не удаётся создать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Не удаётся записать файл %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>системная ошибка %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>%1. Choose another file.</source>
        <translation>%1. Выберите другой файл.</translation>
    </message>
    <message>
        <source>The class catalogue in %1 cannot be opened (%2): run MakeCatalogue %1 to make one there</source>
        <translation>Каталог классов в %1 не удаётся открыть (%2): создайте его там командой MakeCatalogue %1</translation>
    </message>
    <message>
        <source>The catalogue has no home folder: HOME is not set and the user has no home directory</source>
        <translation>У каталога нет домашней папки: HOME не задан, и у пользователя нет домашнего каталога</translation>
    </message>
    <message>
        <source>Cannot create directory %1: %2</source>
        <translation>Не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>Not a directory: %1</source>
        <translation>Не папка: %1</translation>
    </message>
    <message>
        <source>Cannot use the catalogue folder %1: %2</source>
        <translation>Нельзя использовать папку каталога %1: %2</translation>
    </message>
    <message>
        <source>Cannot enter directory %1: %2</source>
        <translation>Не удаётся перейти в папку %1: %2</translation>
    </message>
    <message>
        <source>Table %1 is a loop of symbolic links</source>
        <translation>Таблица %1 является замкнутой цепочкой символических ссылок</translation>
    </message>
    <message>
        <source>Table %1 is a symbolic link to a missing file: %2</source>
        <translation>Таблица %1 является символической ссылкой на несуществующий файл: %2</translation>
    </message>
</context>
</TS>
