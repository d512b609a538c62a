// Messages of the engine, the registry and the layers below in the user's
// language: every listed template has a Russian translation with the same
// parts; a message is translated with its parts, the C library's reason in
// the user's language, and whatever matches no template (the system's own
// texts, the conversion error's fixed English) is shown as it is.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "platform/db/Table.h"
#include "platform/forms/Application.h"
#include "platform/forms/QtText.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/MessageTemplates.h"
#include "platform/forms/MessageTranslation.h"
#include "platform/forms/ScriptedPresenter.h"
#include "platform/registry/Registry.h"
#include "platform/text/Exception.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/RussianLocale.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kNoRussian = 3;

const QLocale kRussian(QLocale::Russian, QLocale::Russia);

// The Russian translations installed for one scope, as on a Russian desktop.
class TRussianMessages {
public:
    TRussianMessages() : translator_(SuiteTranslator(kRussian))
    {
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

std::multiset<QString> PartsOf(const QString& text)
{
    std::multiset<QString> parts;
    static const QRegularExpression part(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch& match : part.globalMatch(text))
        parts.insert(match.captured());
    return parts;
}

QString WithoutParts(const char* source)
{
    return QString::fromUtf8(source).remove(QRegularExpression(QStringLiteral("%[1-9]")));
}

// What the general error report shows for the exception that act throws, in a
// child that speaks Russian; kNoRussian where the locale is missing.
std::pair<int, std::string> ReportedInRussian(const std::function<void()>& act)
{
    return RunInChild([&]() -> std::string {
        if (!SpeakRussian())
            _exit(kNoRussian);
        TRussianMessages russian;
        TScriptedPresenter script;
        try {
            act();
            return "no error";
        } catch (const std::exception& error) {
            Application->ShowException(error);
        }
        return script.Boxes().at(0).Text;
    });
}

}  // namespace

TEST(MessageTranslation, EveryTemplateHasARussianTranslationWithItsPartsThatWindows1251Holds)
{
    const std::unique_ptr<QTranslator> russian = SuiteTranslator(kRussian);
    ASSERT_NE(russian, nullptr) << "no Russian translations built in";
    std::set<std::string> seen;
    for (const char* source : MessageTemplates()) {
        SCOPED_TRACE(source);
        EXPECT_TRUE(seen.insert(source).second) << "listed twice";
        EXPECT_FALSE(WithoutParts(source).trimmed().isEmpty()) << "a template of parts alone matches any message";
        const QString translation = russian->translate(kMessageContext, source);
        EXPECT_FALSE(translation.isEmpty()) << "no translation";
        EXPECT_EQ(PartsOf(translation), PartsOf(QString::fromUtf8(source)));
        EXPECT_TRUE(IsCp1251(translation)) << translation.toStdString();
    }
}

TEST(MessageTranslation, AMessageIsTranslatedWithItsPartsAndTheRestStaysAsItIs)
{
    TRussianMessages russian;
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
    EXPECT_EQ(SuiteTranslator(QLocale(QLocale::German, QLocale::Germany)), nullptr);
    const std::string message = "Cannot open table ./Names.dbf: not a regular file";
    EXPECT_EQ(TranslatedMessage(message), message);
}

TEST(MessageTranslation, OnARussianDesktopTheReportShowsTheEnginesMessageInRussian)
{
    TempDir dir;
    ScopedCurrentDirectory inDir(dir.Root());
    const auto [code, shown] = ReportedInRussian([] {
        TTable names;
        names.DatabaseName = ".\\";
        names.TableName = "Names.dbf";
        names.Open();
    });
    if (code == kNoRussian)
        GTEST_SKIP() << "no Russian locale or C library messages here";
    ASSERT_EQ(code, 0) << shown;
    EXPECT_EQ(shown, "Не удаётся открыть таблицу ./Names.dbf: Нет такого файла или каталога.");
}

TEST(MessageTranslation, OnARussianDesktopTheReportShowsTheRegistrysMessageInRussian)
{
    TempDir dir;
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
    TRussianMessages russian;
    TScriptedPresenter script;
    MessageBox("Cannot post to table ./Names.dbf: no record is being appended", "Error");
    MessageBox("Мастер успешно сынсталлирован!", "Подтверждение");
    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_EQ(script.Boxes()[0].Text, "Нельзя сохранить запись в таблице ./Names.dbf: запись не добавляется");
    EXPECT_EQ(script.Boxes()[0].Caption, "Error");
    EXPECT_EQ(script.Boxes()[1].Text, "Мастер успешно сынсталлирован!");
}
