// Messages of the engine, the registry and the layers below in the user's
// language: every listed template has a Russian translation with the same
// parts; a message is translated with its parts, the C library's reason in
// the user's language, and whatever matches no template (the system's own
// texts, the conversion error's fixed English) is shown as it is; the real
// failures of the layers below are shown without English.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "catalogue/CatalogueFolder.h"
#include "platform/db/CreateTable.h"
#include "platform/db/Table.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/QtText.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/MessageTemplates.h"
#include "platform/forms/MessageTranslation.h"
#include "platform/forms/ScriptedPresenter.h"
#include "platform/forms/StringGrid.h"
#include "platform/registry/RegSyntax.h"
#include "platform/registry/Registry.h"
#include "platform/text/Exception.h"
#include "platform/text/FileName.h"
#include "platform/text/Strings.h"
#include "platform/text/SystemError.h"
#include "platform/text/TextFile.h"
#include "tests/platform/db/DbfBuilder.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/RussianLocale.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

// Exit code of the child when it cannot speak Russian. It must differ from 0, which the tests take
// as a finished report.
constexpr int kNoRussian = 3;

const QLocale kRussian(QLocale::Russian, QLocale::Russia);

// The Russian translations installed for one scope, as on a Russian desktop.
class TRussianMessages {
public:
    // SuiteTranslator gives null when it has nothing for the locale; the scope then changes
    // nothing, and Loaded tells the test so.
    TRussianMessages() : translator_(SuiteTranslator(kRussian))
    {
        // Qt keeps only the pointer and does not take ownership, so translator_ has to live as
        // long as it is installed.
        if (translator_)
            QCoreApplication::installTranslator(translator_.get());
    }
    ~TRussianMessages()
    {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
    }
    bool Loaded() const { return translator_ != nullptr; }

private:
    std::unique_ptr<QTranslator> translator_;
};

// A multiset, so that repeats count but order does not: "%1 in %2: %1" gives %1 twice and %2 once,
// and a translation may reorder them but not drop the second %1.
std::multiset<QString> PartsOf(const QString& text)
{
    std::multiset<QString> parts;
    // One digit only: "%10" would count as the part %1 followed by a 0.
    static const QRegularExpression part(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch& match : part.globalMatch(text))
        parts.insert(match.captured());
    return parts;
}

QString WithoutParts(const char* source)
{
    return QString::fromUtf8(source).remove(QRegularExpression(QStringLiteral("%[1-9]")));
}

// What the general error report shows for the exception that act throws.
std::string Reported(const std::function<void()>& act)
{
    // Must exist before ShowException is called, so that the box goes to the script instead of
    // waiting for a user.
    TScriptedPresenter script;
    try {
        act();
        // Reached only when act throws nothing. The English text then fails the comparison with a
        // Russian report, so a case that stops failing does not pass unnoticed.
        return "no error";
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
    // at() throws if no box was shown, where operator[] would be undefined.
    return script.Boxes().at(0).Text;
}

// The same in a child that speaks Russian; kNoRussian where the locale is missing.
std::pair<int, std::string> ReportedInRussian(const std::function<void()>& act)
{
    // The C library's locale belongs to the whole process, so the switch is made in a child and
    // the other tests keep theirs. The child starts with the current directory and environment of
    // the caller, which must therefore be set up before this call.
    return RunInChild([&]() -> std::string {
        // _exit ends the child at once, without running destructors or exit handlers inherited
        // from the parent. Its code comes back as the first of the pair.
        if (!SpeakRussian())
            _exit(kNoRussian);
        // Needs a name: an unnamed temporary would remove the translator again before act runs.
        TRussianMessages russian;
        return Reported(act);
    });
}

// The names that the real failures below carry in Latin letters: the table,
// its one field N and the folders under the test's own; the rest are Russian.
constexpr const char* kTable = "Names.dbf";
// A single letter, which LatinWords does not count as a word, so the field's name needs no place
// among the allowed names.
constexpr const char* kField = "N";
// The three bytes are U+6570, a character outside Windows-1251.
constexpr const char* kUnnamableFolder = "\xE6\x95\xB0";  // a CJK letter in UTF-8
constexpr const char* kDataFolder = "data";
// Has to agree with the XDG_CONFIG_HOME that the last test sets to "config" under its own folder;
// otherwise the registry would not find what WriteRegistry writes.
constexpr const char* kRegistryFile = "config/component-suite/HKEY_CURRENT_USER.reg";

std::filesystem::path CatalogueFolder(const std::filesystem::path& data)
{
    return data / "component-suite/catalogue";
}

// The table of the field N in the current directory, opened.
void OpenTable(TTable& table)
{
    // The Windows form of the current directory, which messages show as "./Names.dbf". The caller
    // must have made its temporary folder current.
    table.DatabaseName = ".\\";
    table.TableName = kTable;
    table.Open();
}

// Without the end mark, so that what a case adds follows the last record.
TForeignTable Records(int count)
{
    TForeignTable table;
    table.Fields = {{kField, 'C', 1}};
    for (int i = 0; i < count; ++i)
        table.Records.push_back(table.Record({"1"}));
    table.EndMarker = false;
    return table;
}

// A table that counts three records and holds whole ones and a part of the next.
void WriteThreeRecordsCut(const TempDir& dir, std::size_t whole, std::size_t ofTheNext)
{
    // The header goes on counting three records while the file is cut after the given number of
    // whole ones and some bytes. With a one-character field and dBase's deletion flag a record
    // takes two bytes, so (2, 1) leaves two records and half of the third, and (0, 1) only half of
    // the first.
    const TForeignTable three = Records(3);
    dir.Write(kTable, three.Bytes().substr(0, three.HeaderLength() + whole * three.RecordLength() + ofTheNext));
}

void PostOne()
{
    // Whichever step refuses first ends this by its exception: Open for a missing table, a later
    // step for a table that opens but cannot take a record. The cases need not know which.
    TTable table;
    OpenTable(table);
    table.Append();
    table.FieldByName(kField)->SetAsString("2");
    table.Post();
}

void WriteRegistry(const TempDir& dir, const std::string& text)
{
    // The file sits two folders below the test's own, and neither exists in a new temporary
    // folder.
    std::filesystem::create_directories((dir.Root() / kRegistryFile).parent_path());
    dir.Write(kRegistryFile, "REGEDIT4\r\n\r\n" + text);
}

// Puts a symbolic link where the catalogue's table belongs, then enters the catalogue. The target
// is relative to the link's own folder, so kTable makes the link point at itself, a loop, and a
// name that does not exist there makes it lead nowhere.
void EnterUserCatalogue(const TempDir& dir, const std::string& linkTarget)
{
    const std::filesystem::path folder = CatalogueFolder(dir.Root() / kDataFolder);
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(ToFileSystemName(linkTarget), folder / kTable);
    EnterStartFolder(TStartFolder::UserCatalogue);
}

// Splits at everything that is not an ASCII letter: "REGEDIT4" gives REGEDIT, "Names.dbf" gives
// Names and dbf, and "U+4E2D" gives nothing, as its letters stand alone.
std::vector<std::string> LatinWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    // The added space closes a word that ends the text; without it the last word would be lost.
    for (const char c : text + ' ') {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            word += c;
            continue;
        }
        // Single letters are dropped, so the field N or a hex digit is not taken for English.
        if (word.size() > 1)
            words.push_back(word);
        word.clear();
    }
    return words;
}

// The Latin words of the shown text that are neither a name, a system reason
// nor one that a translation keeps (dBase, HOME, MakeCatalogue, ...).
std::set<std::string> UntranslatedWords(std::string shown, const TempDir& dir, const QTranslator& russian)
{
    // These are taken out as whole texts and not as words, so "config" in a path is allowed but a
    // stray "config" elsewhere in the message is not.
    std::vector<std::string> allowed = {
        (dir.Root() / kRegistryFile).string(),
        CatalogueFolder(dir.Root() / kDataFolder).string(),
        FileSystemNameForMessage(CatalogueFolder(dir.Root() / kUnnamableFolder).string()),
        dir.Root().string(),
        kTable,
    };
    // The test that calls this installs the translator but does not switch the C library's locale,
    // so the system's reasons may well be in English. EHWPOISON is the highest error number of
    // Linux.
    for (int error = 1; error <= EHWPOISON; ++error)
        allowed.push_back(SystemErrorText(error));
    // Longest first, because one name can contain another. If the test's root were erased first,
    // the registry file's path would no longer match and would leave config, component and suite
    // behind as untranslated words.
    std::ranges::sort(allowed, [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& name : allowed) {
        // Takes out every occurrence, as a message may name a path twice. A name must not be
        // empty: find would then succeed for ever and erase nothing.
        for (std::size_t at; (at = shown.find(name)) != std::string::npos;)
            shown.erase(at, name.size());
    }
    std::set<std::string> translationWords;
    // A word kept in any translation is allowed in every message, not only in its own. An English
    // word that some translation keeps would therefore go unseen here.
    for (const char* source : MessageTemplates())
        for (const std::string& word : LatinWords(ToCp1251(russian.translate(kMessageContext, source))))
            translationWords.insert(word);
    std::set<std::string> left;
    for (const std::string& word : LatinWords(shown))
        if (!translationWords.contains(word))
            left.insert(word);
    return left;
}

}  // namespace

TEST(MessageTranslation, EveryTemplateHasARussianTranslationWithItsPartsThatWindows1251Holds)
{
    const std::unique_ptr<QTranslator> russian = SuiteTranslator(kRussian);
    ASSERT_NE(russian, nullptr) << "no Russian translations built in";
    std::set<std::string> seen;
    for (const char* source : MessageTemplates()) {
        SCOPED_TRACE(source);
        // insert reports false for a template already in the set.
        EXPECT_TRUE(seen.insert(source).second) << "listed twice";
        // "%1 %2" leaves only a blank and fails; "%1: %2" leaves a colon and passes.
        EXPECT_FALSE(WithoutParts(source).trimmed().isEmpty()) << "a template of parts alone matches any message";
        // Qt returns an empty text for a source it has no entry for, so a missing translation is
        // told from one that equals its source.
        const QString translation = russian->translate(kMessageContext, source);
        EXPECT_FALSE(translation.isEmpty()) << "no translation";
        // A part lost in translation would drop a file name or a reason from the message without
        // any other sign.
        EXPECT_EQ(PartsOf(translation), PartsOf(QString::fromUtf8(source)));
        // Translated messages are handed on as Windows-1251 text, and ToCp1251 throws on a
        // character outside it, so such a translation would fail at the moment an error is being
        // shown.
        EXPECT_TRUE(IsCp1251(translation)) << translation.toStdString();
    }
}

TEST(MessageTranslation, AMessageIsTranslatedWithItsPartsAndTheRestStaysAsItIs)
{
    TRussianMessages russian;
    // Stops here if nothing was loaded; otherwise each case would fail on its English text and
    // hide the cause.
    ASSERT_TRUE(russian.Loaded());
    const struct {
        const char* name;
        std::string message;
        std::string shown;
    } cases[] = {
        {"parts translated in turn",
         "Registry file \"/home/u/.config/r.reg\" cannot be parsed: line 3: expected a quoted text at column 5",
         "Файл реестра \"/home/u/.config/r.reg\" не удаётся разобрать: строка 3: ожидается текст в кавычках в "
         "столбце 5"},
        {"the template with the most literal text wins", "expected a hex number", "ожидается шестнадцатеричное число"},
        {"a refusal of four parts",
         "Cannot append to table T.dbf: its header counts 5 records but the file holds 2 more records and 3 bytes "
         "after them; another program wrote them, or the file is damaged",
         "Нельзя добавить запись в таблицу T.dbf: по заголовку записей 5, а в файле за ними ещё записей 2 и байтов 3; "
         "их записала другая программа, или файл повреждён"},
        {"a part kept byte for byte, its %2 included", "Cannot open table Док%2\xFF/Names.dbf: not a regular file",
         "Не удаётся открыть таблицу Док%2\xFF/Names.dbf: не обычный файл"},
        {"a part given twice", "The class catalogue in /c cannot be opened (x): run MakeCatalogue /c to make one there",
         "Каталог классов в /c не удаётся открыть (x): создайте его там командой MakeCatalogue /c"},
        {"a part given twice that differs",
         "The class catalogue in /c cannot be opened (x): run MakeCatalogue /d to make one there",
         "The class catalogue in /c cannot be opened (x): run MakeCatalogue /d to make one there"},
        {"the file dialog's refusal", "Windows-1251 cannot hold the character U+4E2D. Choose another file.",
         "Windows-1251 не может содержать символ U+4E2D. Выберите другой файл."},
        {"the conversion error's fixed text", "Invalid variant type conversion", "Invalid variant type conversion"},
        {"a system text", "Инсталляция невозможна!", "Инсталляция невозможна!"},
        {"no template", "Something else: its header", "Something else: its header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TranslatedMessage(c.message), c.shown);
    }
}

TEST(MessageTranslation, WithoutTranslationsForTheLocaleMessagesStayInEnglish)
{
    // Nothing is installed in this test: the other tests remove their translator when their scope
    // ends, so the message below meets none.
    EXPECT_EQ(SuiteTranslator(QLocale(QLocale::German, QLocale::Germany)), nullptr);
    const std::string message = "Cannot open table ./Names.dbf: not a regular file";
    EXPECT_EQ(TranslatedMessage(message), message);
}

TEST(MessageTranslation, OnARussianDesktopTheReportShowsTheEnginesMessageInRussian)
{
    TempDir dir;
    // Set before the child is started, which inherits it. The folder is empty, so opening the
    // table fails for want of the file.
    ScopedCurrentDirectory inDir(dir.Root());
    const auto [code, shown] = ReportedInRussian([] {
        TTable names;
        names.DatabaseName = ".\\";
        names.TableName = "Names.dbf";
        names.Open();
    });
    // The skip is made here because the child can only report by its exit code, and it must come
    // before the check for 0, which would turn a missing locale into a failure.
    if (code == kNoRussian)
        GTEST_SKIP() << "no Russian locale or C library messages here";
    ASSERT_EQ(code, 0) << shown;
    // The reason after the colon comes from the C library, hence the need for a real Russian
    // locale. The closing full stop belongs to the error report; the same kind of message in a
    // plain MessageBox is expected without it.
    EXPECT_EQ(shown, "Не удаётся открыть таблицу ./Names.dbf: Нет такого файла или каталога.");
}

TEST(MessageTranslation, OnARussianDesktopTheReportShowsTheRegistrysMessageInRussian)
{
    TempDir dir;
    // Here the configuration folder is the test's root itself, so the registry file lies directly
    // in component-suite, without the "config" of kRegistryFile.
    ScopedEnvironment config("XDG_CONFIG_HOME", dir.Root().c_str());
    std::filesystem::create_directories(dir.Root() / "component-suite");
    dir.Write("component-suite/HKEY_CURRENT_USER.reg", "not a registry\r\n");
    const auto [code, shown] = ReportedInRussian([] {
        TRegistry registry;
        registry.OpenKey("Software", false);
    });
    if (code == kNoRussian)
        GTEST_SKIP() << "no Russian locale or C library messages here";
    ASSERT_EQ(code, 0) << shown;
    EXPECT_EQ(shown, "Файл реестра \"" + (dir.Root() / "component-suite/HKEY_CURRENT_USER.reg").string() +
                         "\" не удаётся разобрать: строка 1: файл не начинается с REGEDIT4.");
}

TEST(MessageTranslation, TheSystemsMessageBoxShowsAnEngineMessageAmongItsTextsInRussian)
{
    // No child is needed: the message holds no reason from the C library, so the translator alone
    // is enough.
    TRussianMessages russian;
    TScriptedPresenter script;
    MessageBox("Cannot post to table ./Names.dbf: no record is being appended", "Error");
    MessageBox("Мастер успешно сынсталлирован!", "Подтверждение");
    // Fatal, because the lines below index both boxes.
    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_EQ(script.Boxes()[0].Text, "Нельзя сохранить запись в таблице ./Names.dbf: запись не добавляется");
    // The caption is expected as it was given; only the message is in Russian.
    EXPECT_EQ(script.Boxes()[0].Caption, "Error");
    EXPECT_EQ(script.Boxes()[1].Text, "Мастер успешно сынсталлирован!");
}

// A real failure of each layer below, as the report shows it on a Russian
// desktop: nothing in English is left but names and the system's reasons, so
// that a message added without its template, or changed from it, shows here.
TEST(MessageTranslation, TheRealFailuresOfTheLayersBelowAreReportedWithoutEnglish)
{
    // One character over the limit, and a Cyrillic one, so that a message quoting the text adds no
    // Latin word. The lambdas that use it capture it by reference, which holds because it outlives
    // the loop.
    const std::string tooLong(kMaxRegistryText + 1, 'я');
    const struct {
        const char* name;
        std::function<void(const TempDir&)> provoke;
    } cases[] = {
        {"a missing table", [](const TempDir&) { PostOne(); }},
        {"a header counting records the file lacks",
         [](const TempDir& dir) {
             WriteThreeRecordsCut(dir, 0, 1);
             PostOne();
         }},
        {"an append to a table whose last record was cut off",
         [](const TempDir& dir) {
             WriteThreeRecordsCut(dir, 2, 1);
             PostOne();
         }},
        {"an append to a table with bytes past its count",
         [](const TempDir& dir) {
             // The appended record is only built, not added to Records, so the header still counts
             // one while the file goes on with a second record and three stray bytes.
             TForeignTable table = Records(1);
             const std::string past = table.Record({"9"}) + "xyz";
             dir.Write(kTable, table.Bytes() + past);
             PostOne();
         }},
        {"a text longer than its field",
         [](const TempDir&) {
             CreateDBaseTable(kTable, {{kField, 1}});
             TTable table;
             OpenTable(table);
             table.Append();
             // Two characters for a field of width 1. This is the last step, so the refusal has to
             // come from the assignment and not from Post.
             table.FieldByName(kField)->SetAsString("12");
         }},
        {"a field that the table lacks",
         [](const TempDir&) {
             CreateDBaseTable(kTable, {{kField, 1}});
             TTable table;
             OpenTable(table);
             table.FieldByName("Нет");
         }},
        {"a post with no record appended",
         [](const TempDir&) {
             CreateDBaseTable(kTable, {{kField, 1}});
             TTable table;
             OpenTable(table);
             table.Post();
         }},
        {"the append lock asked after but not held",
         [](const TempDir&) {
             CreateDBaseTable(kTable, {{kField, 1}});
             TTable table;
             OpenTable(table);
             // No Append came before, so the lock that this question depends on is not held.
             table.AppendWasInterrupted();
         }},
        {"a new table with a field without a name",
         [](const TempDir&) {
             CreateDBaseTable(kTable, {{"", 1}});
         }},
        {"a key name with an empty part", [](const TempDir&) { TRegistry().OpenKey("Ключ\\\\Путь", false); }},
        {"a value too long",
         [&](const TempDir&) {
             TRegistry registry;
             // true, as the registry of a new folder has no such key yet and the value needs one
             // to go into.
             registry.OpenKey("Ключ", true);
             registry.WriteString("Путь", tooLong);
         }},
        {"a value name too long", [&](const TempDir&) { TRegistry().WriteString(tooLong, "Путь"); }},
        {"a value of another type read as a text",
         [](const TempDir& dir) {
             // A well-formed file: the fault lies only in reading the number as a text, so opening
             // the key must succeed first.
             WriteRegistry(dir, "[HKEY_CURRENT_USER\\Ключ]\r\n\"Путь\"=dword:00000001\r\n");
             TRegistry registry;
             registry.OpenKey("Ключ", false);
             registry.ReadString("Путь");
         }},
        {"a key name too long in the registry file",
         [&](const TempDir& dir) {
             // The key asked for is another one; the whole file is parsed on opening, so a fault
             // anywhere in it is reported.
             WriteRegistry(dir, "[HKEY_CURRENT_USER\\" + tooLong + "]\r\n");
             TRegistry().OpenKey("Ключ", false);
         }},
        {"a value name too long in the registry file",
         [&](const TempDir& dir) {
             WriteRegistry(dir, "[HKEY_CURRENT_USER\\Ключ]\r\n\"" + tooLong + "\"=\"\"\r\n");
             TRegistry().OpenKey("Ключ", false);
         }},
        {"a list index out of bounds", [](const TempDir&) { TStringList().Strings(3); }},
        {"a grid cell out of range",
         [](const TempDir&) {
             // Named so that it outlives the grid's call; the grid is created with this form as
             // its owner.
             TForm form(nullptr, "Form1");
             (new TStringGrid(&form, "StringGrid1"))->Cells(99, 99);
         }},
        {"a character that Windows-1251 cannot hold", [](const TempDir&) { ToCp1251(QString(QChar(0x4E2D))); }},
        {"a file name that is not UTF-8", [](const TempDir&) { FromFileSystemName("\x81"); }},
        {"a file that cannot be created", [](const TempDir&) { TextModeWriter("Нет/Файл"); }},
        {"a catalogue folder that cannot be made",
         [](const TempDir& dir) {
             // An ordinary file under the name of the data folder, so that no folder can be
             // created below it.
             dir.Write(kDataFolder, "");
             EnterStartFolder(TStartFolder::UserCatalogue);
         }},
        {"a catalogue folder that Windows-1251 cannot name",
         [](const TempDir& dir) {
             // Replaces the loop's XDG_DATA_HOME for this case alone and gives it back at the end
             // of the lambda, also when the exception leaves it.
             ScopedEnvironment data("XDG_DATA_HOME", (dir.Root() / kUnnamableFolder).c_str());
             EnterStartFolder(TStartFolder::UserCatalogue);
         }},
        {"a catalogue table that is a loop of links", [](const TempDir& dir) { EnterUserCatalogue(dir, kTable); }},
        {"a catalogue table that links to nothing", [](const TempDir& dir) { EnterUserCatalogue(dir, "Нет"); }},
        {"a catalogue that cannot be opened",
         [](const TempDir&) {
             // The table is missing, so Open throws, and the handler passes on the message that
             // the catalogue makes of that error. The inner message becomes a part of the outer
             // one, so both have to be translated for the case to pass.
             try {
                 TTable table;
                 OpenTable(table);
             } catch (const EDatabaseError& error) {
                 throw Exception(CatalogueNotOpened(error));
             }
         }},
    };
    // A second translator, not installed, used to list the words that translations keep. Its null
    // check also stands for the one installed below, which comes from the same call.
    const std::unique_ptr<QTranslator> translations = SuiteTranslator(kRussian);
    ASSERT_NE(translations, nullptr);
    TRussianMessages russian;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order counts: the scopes end in reverse, so the environment is restored and the
        // directory left before the folder goes away.
        TempDir dir;
        ScopedCurrentDirectory inDir(dir.Root());
        ScopedEnvironment config("XDG_CONFIG_HOME", (dir.Root() / "config").c_str());
        ScopedEnvironment data("XDG_DATA_HOME", (dir.Root() / kDataFolder).c_str());
        const std::string shown = Reported([&] { c.provoke(dir); });
        // Compared with an empty set instead of tested for emptiness, so that a failure lists the
        // words left over.
        EXPECT_EQ(UntranslatedWords(shown, dir, *translations), std::set<std::string>()) << shown;
    }
}
