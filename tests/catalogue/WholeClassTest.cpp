// An import cut short anywhere, by a disk that fills up or by kill -9, leaves
// every class that the catalogue shows with all its members and none of
// another's, seen through the catalogue's own reads and through dbfread; the
// next import carries on after the last class committed, and once it has, no
// member record is left without its class.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/CatalogueTables.h"
#include "catalogue/ClassImport.h"
#include "scanner/ClassScanner.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/catalogue/ChildProcess.h"
#include "tests/platform/db/IndependentReader.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ForkedChild.h"

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

constexpr int kMostMembers = 19;
constexpr int kChildCannotPrepare = 3;

// Classes of 0 to 18 properties and methods each, in a mix that puts class
// ends at every place of a batch; part tells the names of one header from
// another's.
std::string MembersHeader(int classes, int part = 0)
{
    std::string header;
    for (int i = 0; i < classes; ++i) {
        header +=
            "class TLarge" + std::to_string(part) + "_" + std::to_string(i) + " : public TComponent\n{\n__published:\n";
        for (int k = 0; k < i % kMostMembers; ++k)
            header += "    __property int Size" + std::to_string(k) + " = {read=FSize" + std::to_string(k) + "};\n";
        header += "public:\n";
        for (int k = 0; k < i * 7 % kMostMembers; ++k)
            header += "    void __fastcall Paint" + std::to_string(k) + "(int Times);\n";
        header += "};\n";
    }
    return header;
}

using TMembers = std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>>;

// What the scanner gives each class: what the catalogue must hold of it.
TMembers MembersOfHeader(const std::string& path)
{
    TMembers members;
    for (const THeaderClass& read : ReadHeaderClasses(path.c_str()))
        members[read.Name] = {Texts(read.Properties), Texts(read.Methods)};
    return members;
}

std::vector<std::string> Joined(const std::vector<TRecord>& records)
{
    std::vector<std::string> lines;
    for (const auto& [first, second] : records)
        lines.push_back(first + "\t" + second);
    return lines;
}

std::map<std::string, std::vector<std::string>> TextsById(const std::vector<TRecord>& records)
{
    std::map<std::string, std::vector<std::string>> texts;
    for (const auto& [classId, text] : records)
        texts[classId].push_back(text);
    return texts;
}

// The wizard's way to a class: its last number by name, then its lists.
bool ShownWhole(const TCatalogue& catalogue, const std::string& className, const TMembers& expected)
{
    TStringList properties, methods;
    const std::string classId = FindClassId(catalogue, className);
    ListClassProperties(catalogue, classId, properties);
    ListClassMethods(catalogue, classId, methods);
    const auto wanted = expected.find(className);
    return wanted != expected.end() && Texts(properties) == wanted->second.first &&
           Texts(methods) == wanted->second.second;
}

// The faults of the catalogue in the current directory: a class numbered out
// of turn or shown with other members than its own, a table that dbfread reads
// otherwise than the engine, and once settled (after an import that went
// through) a member record under no class. Gives the number of classes too.
std::vector<std::string> CatalogueFaults(const TMembers& expected, bool settled, std::size_t& classes)
{
    std::vector<std::string> faults;
    const std::vector<TRecord> names = NamesRecords();
    const std::vector<TRecord> props = PropsRecords();
    const std::vector<TRecord> methods = MethodsRecords();
    classes = names.size();
    auto propsById = TextsById(props);
    auto methodsById = TextsById(methods);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& [className, classId] = names[i];
        if (classId != std::to_string(i + 1))
            faults.push_back(className + " numbered " + classId + " at " + std::to_string(i + 1));
        const auto wanted = expected.find(className);
        if (wanted == expected.end() || propsById[classId] != wanted->second.first ||
            methodsById[classId] != wanted->second.second)
            faults.push_back(className + " shown with " + std::to_string(propsById[classId].size()) +
                             " properties and " + std::to_string(methodsById[classId].size()) + " methods");
        propsById.erase(classId);
        methodsById.erase(classId);
    }
    if (settled && !(propsById.empty() && methodsById.empty()))
        faults.push_back("member records under no class");
    TViewerTables tables;
    tables.Open();
    TStringList listed;
    ListCatalogueClasses(tables.Catalogue, listed);
    if (listed.Count() != static_cast<int>(names.size()) ||
        (!names.empty() && !ShownWhole(tables.Catalogue, names.back().first, expected)))
        faults.push_back("the last class is shown with other members through the catalogue");
    const std::pair<const char*, std::vector<TRecord>> tablesRead[] = {
        {kNamesFile, names}, {kPropsFile, props}, {kMethodsFile, methods}};
    for (const auto& [fileName, records] : tablesRead)
        if (DbfreadRecords(fileName) != Joined(records))
            faults.push_back(std::string("dbfread reads ") + fileName + " otherwise");
    return faults;
}

std::string Report(const std::vector<std::string>& faults)
{
    std::string report;
    for (const std::string& fault : faults)
        report += fault + "\n";
    return report;
}

constexpr const char* kOutputFile = "output.txt";

}  // namespace

// The classes imported counted in the tool's report, header by header.
std::size_t ClassesTold(const std::string& told)
{
    std::size_t classes = 0;
    for (std::size_t at = told.find(" classes imported"); at != std::string::npos;
         at = told.find(" classes imported", at + 1)) {
        const std::size_t line = told.rfind(": ", at);
        classes += std::stoul(told.substr(line + 2, at - line - 2));  // "N of M" or "M": N
    }
    return classes;
}

// A disk that fills up at some header: the tool says which class it did not
// store, the headers before it are whole, and once the disk has room again
// the next import stores every header after them.
TEST(WholeClass, AnImportIntoAFillingDiskStoresWholeClassesOnly)
{
    constexpr int kHeaders = 6;
    constexpr int kClassesEach = 100;
    for (const char* size : {"700k", "1300k", "1900k", "2500k"}) {
        SCOPED_TRACE(size);
        TempDir dir;
        std::vector<std::string> arguments = {"."};
        TMembers expected;
        for (int i = 0; i < kHeaders; ++i) {
            arguments.push_back(dir.Write("Large" + std::to_string(i) + ".h", MembersHeader(kClassesEach, i)));
            const TMembers members = MembersOfHeader(arguments.back());
            expected.insert(members.begin(), members.end());
        }
        const std::filesystem::path disk = dir.Path("disk");
        std::filesystem::create_directory(disk);
        auto [code, report] = RunInChild([&] {
            if (!MountSmallDisk(disk, size))
                _exit(kChildCannotPrepare);
            const ScopedCurrentDirectory inDisk(disk);
            const std::string output = dir.Path(kOutputFile);
            const int full = WaitForProgram(StartProgram(MAKE_CATALOGUE_PATH, arguments, output));
            std::size_t stored = 0;
            std::string report = Report(CatalogueFaults(expected, false, stored));
            const std::string told = ReadFileBytes(output);
            report += "first run " + std::to_string(full) + ", " + std::to_string(stored) + " stored\n" + told;
            if (ClassesTold(told) != stored)
                report += "the count told is not the classes stored\n";
            if (!ResizeSmallDisk(disk, "64m"))
                return report + "cannot resize the disk\n";
            const int roomy = WaitForProgram(StartProgram(MAKE_CATALOGUE_PATH, arguments));
            std::size_t classes = 0;
            report += Report(CatalogueFaults(expected, true, classes));
            if (roomy != 0 || classes != stored + kHeaders * kClassesEach)
                report += "second run " + std::to_string(roomy) + ", " + std::to_string(classes) + " classes\n";
            return report;
        });
        if (code == kChildCannotPrepare)
            GTEST_SKIP() << "cannot mount a small tmpfs here";
        ASSERT_EQ(code, 0) << report;
        EXPECT_THAT(report, HasSubstr("no space left on the device")) << report;
        EXPECT_THAT(report, HasSubstr(" not imported: ")) << report;
        EXPECT_THAT(report, Not(HasSubstr("first run 0,"))) << report;
        EXPECT_THAT(report, Not(HasSubstr(", 0 stored"))) << report;
        EXPECT_THAT(report, Not(HasSubstr("shown with"))) << report;
        EXPECT_THAT(report, Not(HasSubstr("numbered"))) << report;
        EXPECT_THAT(report, Not(HasSubstr("dbfread"))) << report;
        EXPECT_THAT(report, Not(HasSubstr("no class"))) << report;
        EXPECT_THAT(report, Not(HasSubstr("second run"))) << report;
        EXPECT_THAT(report, Not(HasSubstr("count told"))) << report;
    }
}

namespace {

// The tool's whole run on this header, from its start to its end, so that the
// kills can be drawn within it however fast the machine or the tool is.
std::chrono::microseconds WholeRun(const std::string& header)
{
    TInTempDir inDir;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForProgram(StartProgram(MAKE_CATALOGUE_PATH, {".", header})), 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

}  // namespace

// Killed at a moment drawn at random in each round within the time a whole
// run takes, most of them while it writes: whatever it left shows whole
// classes, and the next run recovers it.
TEST(WholeClass, AnImportKilledAtRandomMomentsStoresWholeClassesOnly)
{
    constexpr int kClasses = 1500;
    constexpr int kRounds = 12;
    TempDir headers;
    const std::string header = headers.Write("Large.h", MembersHeader(kClasses));
    const TMembers expected = MembersOfHeader(header);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int64_t> killAtUs(1, WholeRun(header).count());
    for (int round = 0; round < kRounds; ++round) {
        const std::int64_t afterUs = killAtUs(random);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) + ", killed after " +
                     std::to_string(afterUs) + " us");
        TInTempDir inDir;
        const pid_t tool = StartProgram(MAKE_CATALOGUE_PATH, {".", header});
        std::this_thread::sleep_for(std::chrono::microseconds(afterUs));
        kill(tool, SIGKILL);
        WaitForProgram(tool);
        if (!std::filesystem::exists(kMethodsFile))
            continue;  // killed before it made the tables
        std::size_t stored = 0;
        EXPECT_THAT(CatalogueFaults(expected, false, stored), IsEmpty());

        ASSERT_EQ(WaitForProgram(StartProgram(MAKE_CATALOGUE_PATH, {".", header})), 0);
        std::size_t classes = 0;
        EXPECT_THAT(CatalogueFaults(expected, true, classes), IsEmpty());
        EXPECT_EQ(classes, stored + kClasses);
    }
}

namespace {

const TMembers kStepClasses = {
    {"TBefore", {{"Caption"}, {"void __fastcall Paint(void);"}}},
    {"TFirst", {{"Align", "Color"}, {"void __fastcall Click(void);", "void __fastcall Resize(void);"}}},
    {"TSecond", {{"Font"}, {}}},
    {"TAfter", {{"Hint"}, {"void __fastcall Show(void);"}}},
};

void ImportStepClass(const std::function<void(const TStrings&, const TStrings&, const TStrings&)>& import,
                     const std::string& className)
{
    const auto& [properties, methods] = kStepClasses.at(className);
    import(ListOf({className}), ListOf(properties), ListOf(methods));
}

using TSnapshot = std::vector<std::string>;  // Names.dbf, Props.dbf, Methods.dbf

TSnapshot TakeSnapshot()
{
    return {ReadFileBytes(kNamesFile), ReadFileBytes(kPropsFile), ReadFileBytes(kMethodsFile)};
}

}  // namespace

// A batch of two classes caught between every two of its system calls, as a
// kill could catch it: a reader sees each class whole or not at all, never a
// class before its members, and the next import cuts off what the batch left
// and numbers its class after the last one committed.
TEST(WholeClass, ABatchStoppedAtAnySystemCallShowsWholeClassesAndTheNextImportRecovers)
{
    TInTempDir inDir;
    CreateCatalogueTables(".");
    TRefusals refused;
    {
        TViewerTables before;
        before.Open();
        ImportStepClass(
            [&](const TStrings& classes, const TStrings& properties, const TStrings& methods) {
                ImportClass(before.Catalogue, classes, 0, properties, methods, refused.Record());
            },
            "TBefore");
    }
    std::vector<TSnapshot> snapshots;
    TViewerTables tables;
    auto [code, report] = RunStoppingAtEachSystemCall(
        [&] { tables.Open(); },
        [&] {
            TImportRun run(tables.Catalogue);
            const auto import = [&](const TStrings& classes, const TStrings& properties, const TStrings& methods) {
                run.ImportClass(classes, 0, properties, methods, refused.Record());
            };
            ImportStepClass(import, "TFirst");
            ImportStepClass(import, "TSecond");
            run.Finish(refused.Record());
            return "stored " + std::to_string(run.Stored());
        },
        [&] {
            TSnapshot snapshot = TakeSnapshot();
            if (snapshots.empty() || snapshots.back() != snapshot)
                snapshots.push_back(std::move(snapshot));
        });
    ASSERT_EQ(code, 0) << report;
    EXPECT_EQ(report, "stored 2");
    ASSERT_GT(snapshots.size(), 6u);

    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        SCOPED_TRACE("moment " + std::to_string(i));
        TInTempDir killedHere;
        killedHere.Dir.Write(kNamesFile, snapshots[i][0]);
        killedHere.Dir.Write(kPropsFile, snapshots[i][1]);
        killedHere.Dir.Write(kMethodsFile, snapshots[i][2]);
        std::size_t seen = 0;
        EXPECT_THAT(CatalogueFaults(kStepClasses, false, seen), IsEmpty());
        TViewerTables after;
        after.Open();
        TRefusals refusedAfter;
        ImportStepClass(
            [&](const TStrings& classes, const TStrings& properties, const TStrings& methods) {
                ImportClass(after.Catalogue, classes, 0, properties, methods, refusedAfter.Record());
            },
            "TAfter");
        EXPECT_THAT(refusedAfter.Reasons(), IsEmpty());
        std::size_t classes = 0;
        EXPECT_THAT(CatalogueFaults(kStepClasses, true, classes), IsEmpty());
        EXPECT_EQ(classes, seen + 1);
    }
}

// A turn of a run that fails part-way, after some of its batches were written:
// exactly the classes of the turn committed before it stay, whole, and the
// run says which class it did not store first.
TEST(WholeClass, ATurnThatFailsPartWayKeepsExactlyTheClassesOfTheTurnsBefore)
{
    constexpr int kFirstTurn = 10;
    constexpr int kAtMost = 20000;
    constexpr int kMethods = 20;
    TInTempDir inDir;
    CreateCatalogueTables(".");
    TMembers expected;
    std::vector<std::string> methods;
    for (int k = 0; k < kMethods; ++k)
        methods.push_back("void __fastcall Paint" + std::to_string(k) + "(" + std::string(200, 'x') + ");");
    for (int i = 0; i < kAtMost; ++i)
        expected["TTurn" + std::to_string(i)] = {{"Caption"}, methods};
    auto [code, report] = RunInChild([&] {
        TViewerTables tables;
        tables.Open();
        TImportRun run(tables.Catalogue);
        TRefusals refused;
        const auto import = [&](int i) {
            run.ImportClass(ListOf({"TTurn" + std::to_string(i)}), 0, ListOf({"Caption"}), ListOf(methods),
                            refused.Record());
        };
        for (int i = 0; i < kFirstTurn; ++i)
            import(i);
        std::this_thread::sleep_for(TImportRun::kTurn);
        import(kFirstTurn);  // ends the first turn, begins the second
        const TFileSizeLimit limit(std::filesystem::file_size(kMethodsFile) + 3 * TImportRun::kBatchBytes);
        for (int i = kFirstTurn + 1; i < kAtMost && refused.Reasons().empty(); ++i)
            import(i);
        run.Finish(refused.Record());
        return "stored " + std::to_string(run.Stored()) + ", first not stored " + run.FirstNotStored() + ": " +
               Report(refused.Reasons());
    });
    ASSERT_EQ(code, 0) << report;
    EXPECT_THAT(report, HasSubstr("stored " + std::to_string(kFirstTurn) + ", first not stored TTurn" +
                                  std::to_string(kFirstTurn) + ": "));
    EXPECT_THAT(report, HasSubstr("the file-size limit is reached"));
    std::size_t classes = 0;
    EXPECT_THAT(CatalogueFaults(expected, true, classes), IsEmpty());
    EXPECT_EQ(classes, static_cast<std::size_t>(kFirstTurn));

    // Nothing of the failed turn is counted either: the next class follows.
    TViewerTables tables;
    tables.Open();
    TRefusals refused;
    ImportClass(tables.Catalogue, ListOf({"TTurn0"}), 0, ListOf({"Caption"}), ListOf(methods), refused.Record());
    EXPECT_THAT(refused.Reasons(), IsEmpty());
    EXPECT_THAT(CatalogueFaults(expected, true, classes), IsEmpty());
    EXPECT_EQ(classes, static_cast<std::size_t>(kFirstTurn + 1));
}
