// The set-up tool: the three empty tables with the layout both programs rely
// on, existing tables kept, two runs at once, and the import of the classes
// that headers declare.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/CatalogueTables.h"
#include "platform/db/CreateTable.h"
#include "scanner/ClassScanner.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/catalogue/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Utf8.h"
#include "tests/support/Watchdog.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

constexpr int kConcurrentRounds = 5;
constexpr const char* kOutputFile = "output.txt";
constexpr std::uintmax_t kRecordSize = 265;  // of every catalogue table: the deletion flag and two fields
constexpr std::uintmax_t kLessThanARecord = 200;
constexpr std::size_t kOverlongName = 300;  // wider than the ClassName field

int RunMakeCatalogue(const std::vector<std::string>& arguments)
{
    return WaitForProgram(StartProgram(MAKE_CATALOGUE_PATH, arguments));
}

struct TToolRun {
    int ExitCode;
    std::string Output;  // standard output and error together
};

TToolRun RunWithOutput(const std::vector<std::string>& arguments)
{
    const int exitCode = WaitForProgram(StartProgram(MAKE_CATALOGUE_PATH, arguments, kOutputFile));
    return {exitCode, ReadFileBytes(kOutputFile)};
}

std::vector<std::pair<std::string, int>> FieldsOf(const char* fileName)
{
    TTable table;
    table.TableName = fileName;
    table.Open();
    std::vector<std::pair<std::string, int>> fields;
    for (const char* name : {kClassNameField, kClassIdField, kMethodField, kPropertyField}) {
        try {
            fields.emplace_back(table.FieldByName(name)->FieldName(), table.FieldByName(name)->Size());
        } catch (const EDatabaseError&) {
        }
    }
    return fields;
}

std::vector<TRecord> UnderNumberOne(const TStrings& texts)
{
    std::vector<TRecord> records;
    for (const std::string& text : Texts(texts))
        records.emplace_back("1", text);
    return records;
}

const char* const kHeader =
    "class TGauge : public TGraphicControl\n"
    "{\n"
    "__published:\n"
    "    __property int Progress = {read=FProgress, write=SetProgress};\n"
    "    __property TColor ForeColor = {read=FForeColor};\n"
    "public:\n"
    "    __fastcall TGauge(TComponent* AOwner);\n"
    "};\n"
    "class TDial : public TGauge\n"
    "{\n"
    "};\n";

}  // namespace

TEST(MakeCatalogue, CreatesTheThreeEmptyTablesWithTheirLayout)
{
    TInTempDir inDir;
    ASSERT_EQ(RunMakeCatalogue({}), 0);

    using TFields = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(FieldsOf(kNamesFile), (TFields{{"CLASSNAME", 254}, {"CLASSID", 10}}));
    EXPECT_EQ(FieldsOf(kMethodsFile), (TFields{{"CLASSID", 10}, {"METHOD", 254}}));
    EXPECT_EQ(FieldsOf(kPropsFile), (TFields{{"CLASSID", 10}, {"PROPERTYNA", 254}}));
    EXPECT_THAT(NamesRecords(), IsEmpty());
}

TEST(MakeCatalogue, KeepsTablesThatExist)
{
    TInTempDir inDir;
    CreateCatalogueTables(".");
    {
        TViewerTables viewer;
        viewer.Open();
        AppendCatalogueClass(viewer.Catalogue, "TKept", "1");
    }
    EXPECT_EQ(RunMakeCatalogue({"."}), 0);
    EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{"TKept", "1"}));
}

// As tables copied from a case-blind file system are named.
TEST(MakeCatalogue, UsesTablesInAnotherLetterCaseAndMakesNoSecondSet)
{
    TInTempDir inDir;
    CreateDBaseTable("NAMES.DBF", {{"CLASSNAME", kTextWidth}, {"CLASSID", kClassIdWidth}});
    CreateDBaseTable("props.dbf", {{"CLASSID", kClassIdWidth}, {"PROPERTYNA", kTextWidth}});
    const std::string header = inDir.Dir.Write("Gauges.h", kHeader);
    TStringList properties, methods;
    ReadClassMembers(header.c_str(), "TGauge", properties, methods);

    ASSERT_EQ(RunMakeCatalogue({".", "Gauges.h"}), 0);
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(inDir.Dir.Root()))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"Gauges.h", "Methods.dbf", "NAMES.DBF", "props.dbf"}));
    EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{"TGauge", "1"}, TRecord{"TDial", "2"}));
    EXPECT_EQ(PropsRecords(), UnderNumberOne(properties));
}

// The tables made before the failure are still reported.
TEST(MakeCatalogue, ATableNameThatHoldsNoTableFailsSayingWhatItHolds)
{
    struct TCase {
        const char* What;
        std::function<void(const TempDir&)> Make;
        std::string Says;  // the whole log, or its start where the engine gives the reason
    };
    const TCase cases[] = {
        {"link to nothing", [](const TempDir&) { std::filesystem::create_symlink("nowhere", kMethodsFile); },
         "Names.dbf created\nMakeCatalogue: Table ./Methods.dbf is a symbolic link to a missing file: nowhere\n"},
        {"loop of links", [](const TempDir&) { std::filesystem::create_symlink(kMethodsFile, kMethodsFile); },
         "Names.dbf created\nMakeCatalogue: Table ./Methods.dbf is a loop of symbolic links\n"},
        {"directory", [](const TempDir&) { std::filesystem::create_directory(kNamesFile); },
         "Methods.dbf created\nProps.dbf created\nMakeCatalogue: Cannot open table ./Names.dbf: not a regular file\n"},
        {"FIFO", [](const TempDir&) { ASSERT_EQ(::mkfifo(kPropsFile, 0666), 0); },
         "Names.dbf created\nMethods.dbf created\nMakeCatalogue: Cannot open table ./Props.dbf: not a regular file\n"},
        {"no dBase file", [](const TempDir& dir) { dir.Write(kPropsFile, "junk"); },
         "Names.dbf created\nMethods.dbf created\nMakeCatalogue: Table ./Props.dbf is not a valid dBase file"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TInTempDir inDir;
        c.Make(inDir.Dir);
        const Watchdog watchdog;
        const TToolRun run = RunWithOutput({"."});
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_THAT(run.Output, ::testing::StartsWith(c.Says));
    }
}

TEST(MakeCatalogue, TwoRunsAtOnceBothSucceed)
{
    for (int round = 0; round < kConcurrentRounds; ++round) {
        TInTempDir inDir;
        const pid_t first = StartProgram(MAKE_CATALOGUE_PATH, {});
        const pid_t second = StartProgram(MAKE_CATALOGUE_PATH, {});
        EXPECT_EQ(WaitForProgram(first), 0);
        EXPECT_EQ(WaitForProgram(second), 0);
        EXPECT_THAT(NamesRecords(), IsEmpty());
    }
}

TEST(MakeCatalogue, ImportsEveryClassOfTheHeadersAsTheViewerWould)
{
    TInTempDir inDir;
    const std::string header = inDir.Dir.Write("Gauges.h", kHeader);
    TStringList properties, methods;
    ReadClassMembers(header.c_str(), "TGauge", properties, methods);
    ASSERT_GT(properties.Count(), 0);
    ASSERT_GT(methods.Count(), 0);

    ASSERT_EQ(RunMakeCatalogue({".", "Gauges.h"}), 0);
    EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{"TGauge", "1"}, TRecord{"TDial", "2"}));
    EXPECT_EQ(PropsRecords(), UnderNumberOne(properties));
    EXPECT_EQ(MethodsRecords(), UnderNumberOne(methods));
}

// A file-size limit fails a write as a full disk would: the class record's
// post, or (Props.dbf made larger than Names.dbf) its first property's. Either
// way the class is not stored, its record no more than its members.
TEST(MakeCatalogue, StopsAHeaderAtAClassNotStoredAndSaysWhatWasStored)
{
    struct TCase {
        const char* What;
        int EarlierProperties;  // stored before, under no class of the header
        int RoomInNames;  // records that Names.dbf can still take
        std::vector<TRecord> Names;
        const char* Says;
        const char* Imported;
    };
    const TCase cases[] = {
        {"class post", 0, 0, {}, "Gauges.h: class TGauge not imported: ", "Gauges.h: 0 of 2 classes imported"},
        {"member append", 2, 1, {}, "Gauges.h: class TGauge not imported: ", "Gauges.h: 0 of 2 classes imported"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TInTempDir inDir;
        inDir.Dir.Write("Gauges.h", kHeader);
        CreateCatalogueTables(".");
        {
            TViewerTables viewer;
            viewer.Open();
            for (int i = 0; i < c.EarlierProperties; ++i)
                AppendClassProperty(viewer.Catalogue, "0", "Earlier");
        }
        TToolRun run{};
        {
            const TFileSizeLimit limit(std::filesystem::file_size(kNamesFile) + c.RoomInNames * kRecordSize +
                                       kLessThanARecord);
            const pid_t child = StartProgram(MAKE_CATALOGUE_PATH, {".", "Gauges.h"}, kOutputFile);
            run.ExitCode = WaitForProgram(child);
        }
        run.Output = ReadFileBytes(kOutputFile);
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_THAT(run.Output, HasSubstr(c.Says));
        EXPECT_THAT(run.Output, HasSubstr(c.Imported));
        EXPECT_THAT(run.Output, Not(HasSubstr("TDial")));
        EXPECT_EQ(NamesRecords(), c.Names);
        EXPECT_EQ(PropsRecords(), std::vector<TRecord>(c.EarlierProperties, TRecord{"0", "Earlier"}));
    }
}

TEST(MakeCatalogue, AClassRefusedEndsItsHeaderAndTheExitCodeSaysSo)
{
    const std::string overlong = "T" + std::string(kOverlongName, 'L');
    struct TCase {
        std::string Refused;  // the head of the class refused
        std::string Named;  // how the report names it
    };
    const TCase cases[] = {
        {"class " + overlong, "class " + overlong + " not imported: "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Named);
        TInTempDir inDir;
        inDir.Dir.Write("Refused.h", "class TFirst {\n};\n" + c.Refused + " {\n};\nclass TLast {\n};\n");
        inDir.Dir.Write("Gauges.h", kHeader);

        const TToolRun run = RunWithOutput({".", "Refused.h", "Gauges.h"});
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_THAT(run.Output, HasSubstr("Refused.h: 1 of 3 classes imported"));
        EXPECT_THAT(run.Output, HasSubstr(c.Named));
        EXPECT_THAT(run.Output, HasSubstr("Gauges.h: 2 classes imported"));
        EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{"TFirst", "1"}, TRecord{"TGauge", "2"}, TRecord{"TDial", "3"}));
    }
}

TEST(MakeCatalogue, ADirectoryThatIsAFileFails)
{
    TInTempDir inDir;
    inDir.Dir.Write("Gauges.h", kHeader);
    EXPECT_NE(RunMakeCatalogue({"Gauges.h"}), 0);
}

TEST(MakeCatalogue, MakesAMissingDirectoryAndTakesABackslashAsPartOfItsName)
{
    TInTempDir inDir;
    inDir.Dir.Write("Gauges.h", kHeader);
    const std::string withBackslash = "new\\catalogue";
    std::filesystem::create_directories("new/catalogue");  // the directory a DOS reading would take
    ASSERT_EQ(RunMakeCatalogue({withBackslash, "Gauges.h"}), 0);
    EXPECT_TRUE(std::filesystem::is_empty("new/catalogue"));
    {
        const ScopedCurrentDirectory inCatalogue(withBackslash);
        EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{"TGauge", "1"}, TRecord{"TDial", "2"}));
    }

    ASSERT_EQ(RunMakeCatalogue({"deeper/new/catalogue"}), 0);
    for (const char* file : {kNamesFile, kMethodsFile, kPropsFile})
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path("deeper/new/catalogue") / file)) << file;
}

namespace {

constexpr const char* kStrace = "/usr/bin/strace";

// strace can tamper with this process's children here (it may lack the right to trace).
bool CanTamper()
{
    return ::access(kStrace, X_OK) == 0 && WaitForProgram(StartProgram(kStrace, {"-o", "/dev/null", "/bin/true"})) == 0;
}

// MakeCatalogue with the given tampering of the system calls that use the
// paths, as a failing disk or file system would answer them; none when empty.
TToolRun RunTampered(const std::vector<std::string>& arguments, const std::string& tampering,
                     const std::vector<std::string>& paths)
{
    if (tampering.empty())
        return RunWithOutput(arguments);
    // LeakSanitizer cannot stop a traced process to look for leaks, and would fail every run.
    // -f: the tool reads a header on a thread of its own.
    std::vector<std::string> traced{"-f", "-o", "/dev/null", "-E", "ASAN_OPTIONS=detect_leaks=0"};
    for (const std::string& path : paths)
        traced.insert(traced.end(), {"-P", std::filesystem::absolute(path).string()});
    traced.insert(traced.end(), {"-e", tampering, MAKE_CATALOGUE_PATH});
    traced.insert(traced.end(), arguments.begin(), arguments.end());
    const int exitCode = WaitForProgram(StartProgram(kStrace, traced, kOutputFile));
    return {exitCode, ReadFileBytes(kOutputFile)};
}

}  // namespace

// Each header is opened once and read from that opening: the first reading
// counts the heads, the second imports.
TEST(MakeCatalogue, AHeaderThatCannotBeReadToItsEndIsRefusedWithTheReasonAndTheOthersAreImported)
{
    struct TCase {
        const char* What;
        std::string Header;  // as given on the command line
        std::string Tampering;  // of the header's system calls, by strace
        std::string Says;
    };
    const TCase cases[] = {
        {"missing", "Missing.h", "", "MakeCatalogue: Cannot read header Missing.h: No such file or directory\n"},
        {"empty name", "", "", "MakeCatalogue: Cannot read header : No such file or directory\n"},
        {"FIFO", "Pipe.h", "", "MakeCatalogue: Cannot read header Pipe.h: not a regular file\n"},
        {"directory", "Folder.h", "", "MakeCatalogue: Cannot read header Folder.h: not a regular file\n"},
        {"opening", "Broken.h", "inject=newfstatat:error=EIO:when=2",
         "MakeCatalogue: Cannot read header Broken.h: Input/output error\n"},
        {"first reading", "Broken.h", "inject=read:error=EIO",
         "MakeCatalogue: Cannot read header Broken.h: Input/output error\n"},
        {"second reading", "Broken.h", "inject=read:error=EIO:when=2+",
         "MakeCatalogue: Cannot read header Broken.h: Input/output error\n"},
        {"rewinding", "Broken.h", "inject=lseek:error=ESPIPE",
         "MakeCatalogue: Cannot read header Broken.h: Illegal seek\n"},
    };
    const bool canTamper = CanTamper();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        if (!c.Tampering.empty() && !canTamper)
            continue;
        TInTempDir inDir;
        inDir.Dir.Write("Gauges.h", kHeader);
        inDir.Dir.Write("Broken.h", "class TBroken {\n};\n");
        ASSERT_EQ(::mkfifo("Pipe.h", 0666), 0);
        std::filesystem::create_directory("Folder.h");
        const Watchdog watchdog;

        const TToolRun run = RunTampered({".", c.Header, "Gauges.h"}, c.Tampering, {c.Header});
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_THAT(run.Output, HasSubstr(c.Says));
        EXPECT_THAT(run.Output, Not(HasSubstr(c.Header + ": 0 classes imported")));
        EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{"TGauge", "1"}, TRecord{"TDial", "2"}));
    }
    if (!canTamper)
        GTEST_SKIP() << "strace cannot trace here: the cases of a failing disk were left out";
}

// The counted records that a reader skips: what a failed append left behind.
std::int64_t CountedButUnseen(const char* fileName)
{
    TTable table;
    table.TableName = fileName;
    table.Open();
    std::int64_t seen = 0;
    for (table.First(); !table.Eof(); table.Next())
        ++seen;
    return table.RecordCount() - seen;
}

// Each write of the tables fails in turn, as a failing disk fails it: the
// next import finds what the failed one left, drops it, and numbers its class
// after the classes stored.
TEST(MakeCatalogue, AWriteThatFailsAnywhereLeavesTablesThatTheNextImportCarriesOn)
{
    if (!CanTamper())
        GTEST_SKIP() << "strace cannot trace here";
    const char* const after =
        "class TAfter\n{\n__published:\n    __property int Size = {read=FSize};\n"
        "public:\n    __fastcall TAfter(TComponent* AOwner);\n};\n";
    constexpr int kMostWrites = 100;  // far more than two classes take: a bound, not a count
    int failing = 1;
    for (; failing <= kMostWrites; ++failing) {
        SCOPED_TRACE("write " + std::to_string(failing) + " failing");
        TInTempDir inDir;
        inDir.Dir.Write("Gauges.h", kHeader);
        inDir.Dir.Write("After.h", after);
        ASSERT_EQ(RunMakeCatalogue({"."}), 0);
        const TToolRun failed =
            RunTampered({".", "Gauges.h"}, "inject=pwrite64:error=EIO:when=" + std::to_string(failing),
                        {kNamesFile, kMethodsFile, kPropsFile});
        if (failed.ExitCode == 0)
            break;  // past the last write: every one was tried
        EXPECT_THAT(failed.Output, HasSubstr("Input/output error"));

        EXPECT_EQ(RunMakeCatalogue({".", "After.h"}), 0);
        const std::vector<TRecord> names = NamesRecords();
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back(), (TRecord{"TAfter", std::to_string(names.size())}));
        for (const char* table : {kNamesFile, kMethodsFile, kPropsFile})
            EXPECT_EQ(CountedButUnseen(table), 0) << table;
    }
    EXPECT_LE(failing, kMostWrites) << "the import failed with no write failing";
    EXPECT_GT(failing, 9) << "fewer writes than the import of two classes makes";
}

TEST(MakeCatalogue, ItsReportAndItsErrorsKeepTheirOrderInOneLog)
{
    TInTempDir inDir;
    const TToolRun run = RunWithOutput({".", "Missing.h"});
    EXPECT_EQ(run.Output,
              "Names.dbf created\nMethods.dbf created\nProps.dbf created\n"
              "MakeCatalogue: Cannot read header Missing.h: No such file or directory\n");
}

TEST(MakeCatalogue, TakesNoOptionForADirectoryOrAHeader)
{
    struct TCase {
        std::vector<std::string> Arguments;
        bool Succeeds;
        const char* Says;
    };
    const TCase cases[] = {
        {{"--help"}, true, "usage: MakeCatalogue [DIR [HEADER...]]"},
        {{"-h"}, true, "usage: MakeCatalogue [DIR [HEADER...]]"},
        {{"-x", "Gauges.h"}, false, "MakeCatalogue: unknown option -x\nusage: MakeCatalogue [DIR [HEADER...]]"},
        {{".", "--quiet"}, false, "MakeCatalogue: unknown option --quiet\n"},
    };
    for (const TCase& c : cases) {
        TInTempDir inDir;
        inDir.Dir.Write("Gauges.h", kHeader);
        const TToolRun run = RunWithOutput(c.Arguments);
        EXPECT_EQ(run.ExitCode == 0, c.Succeeds) << c.Arguments[0] << ": " << run.ExitCode;
        EXPECT_THAT(run.Output, HasSubstr(c.Says)) << c.Arguments[0];
        std::set<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(inDir.Dir.Root()))
            left.insert(entry.path().filename().string());
        EXPECT_EQ(left, (std::set<std::string>{"Gauges.h", kOutputFile})) << c.Arguments[0];
    }
}

namespace {

// While it lives, the programs it starts run in the locale given.
class TChildLocale {
public:
    explicit TChildLocale(const char* locale)
    {
        if (const char* previous = std::getenv("LC_ALL"))
            previous_ = previous;
        ::setenv("LC_ALL", locale, 1);
    }
    ~TChildLocale()
    {
        if (previous_)
            ::setenv("LC_ALL", previous_->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }
    TChildLocale(const TChildLocale&) = delete;
    TChildLocale& operator=(const TChildLocale&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace

TEST(MakeCatalogue, TakesCyrillicNamesFromTheCommandLineAndPrintsThemInTheTerminalsEncoding)
{
    TInTempDir inDir;
    inDir.Dir.Write(Utf8(u8"Классы.h"), kHeader);
    const TChildLocale utf8("C.UTF-8");

    const TToolRun run = RunWithOutput({Utf8(u8"Новый каталог"), Utf8(u8"Классы.h")});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr(Utf8(u8"Классы.h: 2 classes imported")));
    const ScopedCurrentDirectory inCatalogue(Utf8(u8"Новый каталог"));
    EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{"TGauge", "1"}, TRecord{"TDial", "2"}));
}

TEST(MakeCatalogue, PrintsARussianRefusalInTheTerminalsEncoding)
{
    TInTempDir inDir;
    inDir.Dir.Write("Long.h", "class T" + std::string(kOverlongName, 'x') + "\n{\n};\n");
    {
        const TChildLocale utf8("C.UTF-8");
        const TToolRun run = RunWithOutput({".", "Long.h"});
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_THAT(run.Output, HasSubstr(Utf8(u8"не помещается в поле ClassName таблицы Names.dbf")));
    }
    // The C locale shows no Cyrillic (glibc spells it in Latin letters or '?'), and no stray bytes.
    const TChildLocale ascii("C");
    const TToolRun run = RunWithOutput({".", "Long.h"});
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_THAT(run.Output, HasSubstr(" ClassName "));
    EXPECT_TRUE(std::all_of(run.Output.begin(), run.Output.end(), [](char c) { return (c & 0x80) == 0; }))
        << run.Output;
}
