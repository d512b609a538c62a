// Several programs importing into one catalogue at once, each a separate
// process running the import worker: numbers are never handed out twice,
// members stay with their class, a reader never sees a torn record, and a
// worker killed mid-append leaves tables that open with every class stored whole;
// an import run lets the importers beside it have their turns.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/CatalogueTables.h"
#include "catalogue/ClassImport.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/catalogue/ChildProcess.h"
#include "tests/catalogue/ImportLoad.h"

using ::testing::IsEmpty;

namespace {

constexpr int kWorkers = 8;
constexpr int kClassesPerWorker = 50;
constexpr int kKilledWorkers = 2;
constexpr int kClassesBeforeKill = 40;
// Far more than a worker stores before it is killed, and still an end: a test
// that stops before its kill leaves no worker filling the disk.
constexpr int kClassesAtMostBeforeKill = 20000;
constexpr auto kPollPause = std::chrono::milliseconds(5);
constexpr auto kProgressLimit = std::chrono::seconds(120);  // a bound against a hang, not a timing

// What one pass over the three tables saw; a record that was not whole is a fault.
struct TCatalogueScan {
    std::map<std::string, std::string> ClassById;
    std::map<std::string, std::vector<std::string>> MembersById;  // properties, then methods
    std::vector<std::string> Faults;
};

void ScanMembers(TTable& table, const char* textField, TCatalogueScan& scan)
{
    for (table.First(); !table.Eof(); table.Next()) {
        const std::string classId = table.FieldByName(kClassIdField)->AsString();
        const std::string text = table.FieldByName(textField)->AsString();
        const std::string owner = LoadMemberOwner(text);
        if (owner.empty())
            scan.Faults.push_back("torn member under " + classId);
        // A member posted after Names was read may belong to a class this pass has not seen.
        else if (scan.ClassById.count(classId) != 0 && scan.ClassById[classId] != owner)
            scan.Faults.push_back("member of another class under " + classId);
        scan.MembersById[classId].push_back(text);
    }
}

TCatalogueScan ScanCatalogue(TViewerTables& tables)
{
    TCatalogueScan scan;
    try {
        TStringList classes;
        ListCatalogueClasses(tables.Catalogue, classes);
        TTable& names = tables.NameTable;
        for (names.First(); !names.Eof(); names.Next()) {
            const std::string className = names.FieldByName(kClassNameField)->AsString();
            const std::string classId = names.FieldByName(kClassIdField)->AsString();
            if (!IsLoadClassName(className))
                scan.Faults.push_back("torn class " + classId);
            if (!scan.ClassById.emplace(classId, className).second)
                scan.Faults.push_back("number " + classId + " handed out twice");
        }
        ScanMembers(tables.PropertyTable, kPropertyField, scan);
        ScanMembers(tables.MethodTable, kMethodField, scan);
    } catch (const Exception& failure) {
        scan.Faults.push_back(failure.Message());
    }
    return scan;
}

std::vector<std::string> ExpectedMembers(const std::string& className)
{
    std::vector<std::string> members = LoadProperties(className);
    for (const std::string& method : LoadMethods(className))
        members.push_back(method);
    return members;
}

void ExpectNumberedOneToCount(const TCatalogueScan& scan)
{
    for (int id = 1; id <= static_cast<int>(scan.ClassById.size()); ++id)
        EXPECT_EQ(scan.ClassById.count(std::to_string(id)), 1u) << "no class numbered " << id;
}

// The number of classes that worker stored: they are its first ones, in order.
int ClassesOfWorker(const TCatalogueScan& scan, int worker)
{
    std::set<std::string> names;
    for (const auto& entry : scan.ClassById)
        names.insert(entry.second);
    int count = 0;
    while (names.count(LoadClassName(worker, count)) != 0)
        ++count;
    return count;
}

std::vector<std::string> MembersOf(const TCatalogueScan& scan, const std::string& className)
{
    for (const auto& [classId, name] : scan.ClassById)
        if (name == className) {
            const auto members = scan.MembersById.find(classId);
            return members == scan.MembersById.end() ? std::vector<std::string>{} : members->second;
        }
    return {};
}

std::vector<pid_t> StartWorkers(int workers, int classesEach)
{
    std::vector<pid_t> children;
    for (int worker = 0; worker < workers; ++worker)
        children.push_back(StartProgram(IMPORT_WORKER_PATH, {std::to_string(worker), std::to_string(classesEach)}));
    return children;
}

class ConcurrentImport : public CatalogueFixture {};

}  // namespace

TEST_F(ConcurrentImport, EightImportersGiveFourHundredClassesWithTheirOwnNumbersAndMembers)
{
    std::vector<pid_t> running = StartWorkers(kWorkers, kClassesPerWorker);
    int scans = 0;
    while (!running.empty()) {
        const TCatalogueScan scan = ScanCatalogue(*this);
        ++scans;
        ASSERT_THAT(scan.Faults, IsEmpty()) << "during scan " << scans;
        for (auto child = running.begin(); child != running.end();) {
            int result = 0;
            if (ProgramEnded(*child, result)) {
                EXPECT_EQ(result, 0) << "a worker failed";
                child = running.erase(child);
            } else {
                ++child;
            }
        }
    }

    const TCatalogueScan scan = ScanCatalogue(*this);
    ASSERT_THAT(scan.Faults, IsEmpty());
    EXPECT_EQ(scan.ClassById.size(), static_cast<std::size_t>(kWorkers * kClassesPerWorker));
    ExpectNumberedOneToCount(scan);
    for (int worker = 0; worker < kWorkers; ++worker) {
        EXPECT_EQ(ClassesOfWorker(scan, worker), kClassesPerWorker);
        for (int index = 0; index < kClassesPerWorker; ++index) {
            const std::string className = LoadClassName(worker, index);
            EXPECT_EQ(MembersOf(scan, className), ExpectedMembers(className)) << worker << "/" << index;
        }
    }
}

TEST_F(ConcurrentImport, AnImporterKilledMidAppendLeavesEveryEarlierRecordWhole)
{
    std::vector<pid_t> workers = StartWorkers(kKilledWorkers, kClassesAtMostBeforeKill);
    const auto limit = std::chrono::steady_clock::now() + kProgressLimit;
    while (NameTable.RecordCount() < kClassesBeforeKill && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(kPollPause);
    for (pid_t worker : workers) {
        kill(worker, SIGKILL);
        EXPECT_EQ(WaitForProgram(worker), -SIGKILL);
    }
    ASSERT_GE(NameTable.RecordCount(), kClassesBeforeKill) << "the workers made no progress";

    TViewerTables reopened;
    reopened.Open();
    const TCatalogueScan scan = ScanCatalogue(reopened);
    ASSERT_THAT(scan.Faults, IsEmpty());
    ExpectNumberedOneToCount(scan);
    for (int worker = 0; worker < kKilledWorkers; ++worker) {
        const int stored = ClassesOfWorker(scan, worker);
        for (int index = 0; index < stored; ++index) {  // a class is stored whole or not at all
            const std::string className = LoadClassName(worker, index);
            EXPECT_EQ(MembersOf(scan, className), ExpectedMembers(className)) << worker << "/" << index;
        }
    }

    // No lock outlived its holder: the next import goes through at once.
    TRefusals refused;
    const std::string next = std::to_string(scan.ClassById.size() + 1);
    ImportClass(reopened.Catalogue, ListOf({"TAfterKill"}), 0, ListOf({}), ListOf({}), refused.Record());
    EXPECT_THAT(refused.Reasons(), ::testing::IsEmpty());
    EXPECT_EQ(FindClassId(reopened.Catalogue, "TAfterKill"), next);
}

// An import run holds the locks for a turn of many classes: the importers
// beside it get their turns between two of its turns, well within their wait,
// and its classes and theirs keep their own numbers and members.
TEST_F(ConcurrentImport, ImportersBesideAnImportRunEachGetTheirTurn)
{
    constexpr int kRunWorker = 0;
    constexpr int kClassesBesideTheRun = 3;
    const pid_t run = StartProgram(IMPORT_WORKER_PATH,
                                   {std::to_string(kRunWorker), std::to_string(kClassesAtMostBeforeKill), "run", "1"});
    const auto limit = std::chrono::steady_clock::now() + kProgressLimit;
    while (NameTable.RecordCount() < kClassesBeforeKill && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(kPollPause);
    ASSERT_GE(NameTable.RecordCount(), kClassesBeforeKill) << "the run made no progress";

    std::vector<pid_t> beside;
    for (int worker = 1; worker <= 2; ++worker)
        beside.push_back(
            StartProgram(IMPORT_WORKER_PATH, {std::to_string(worker), std::to_string(kClassesBesideTheRun)}));
    for (pid_t worker : beside)
        EXPECT_EQ(WaitForProgram(worker), 0) << "an importer beside the run was refused";
    int result = 0;
    ASSERT_FALSE(ProgramEnded(run, result)) << "the run ended before the importers beside it did";
    kill(run, SIGKILL);
    EXPECT_EQ(WaitForProgram(run), -SIGKILL);

    TViewerTables reopened;
    reopened.Open();
    const TCatalogueScan scan = ScanCatalogue(reopened);
    ASSERT_THAT(scan.Faults, IsEmpty());
    ExpectNumberedOneToCount(scan);
    for (int worker = 1; worker <= 2; ++worker)
        for (int index = 0; index < kClassesBesideTheRun; ++index) {
            const std::string className = LoadClassName(worker, index);
            EXPECT_EQ(MembersOf(scan, className), ExpectedMembers(className)) << worker << "/" << index;
        }
    const int stored = ClassesOfWorker(scan, kRunWorker);
    for (int index = 0; index < stored; ++index) {  // a class is stored whole or not at all
        const std::string className = LoadClassName(kRunWorker, index);
        EXPECT_EQ(MembersOf(scan, className), ExpectedMembers(className)) << kRunWorker << "/" << index;
    }
}

// A run's turn ends, committing its classes and letting the locks go for the
// importers waiting, well before a waiting importer's limit has passed.
TEST_F(ConcurrentImport, AnImportRunEndsItsTurnWithinHalfAWaitingImportersLimit)
{
    TImportRun run(Catalogue);
    TRefusals refused;
    run.ImportClass(ListOf({"TFirstTurn"}), 0, ListOf({"Caption"}), ListOf({}), refused.Record());
    std::this_thread::sleep_for(TTable::kAppendLockWait / 2);
    run.ImportClass(ListOf({"TNextTurn"}), 0, ListOf({"Caption"}), ListOf({}), refused.Record());
    EXPECT_THAT(refused.Reasons(), IsEmpty());
    EXPECT_EQ(run.Stored(), 1u);
    TViewerTables reader;
    reader.Open();
    EXPECT_EQ(FindClassId(reader.Catalogue, "TFirstTurn"), "1");
    run.Finish(refused.Record());
    EXPECT_EQ(FindClassId(reader.Catalogue, "TNextTurn"), "2");
}
