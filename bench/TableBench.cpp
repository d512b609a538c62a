// Speed of the table engine: appends per second (each taking the append lock,
// and many under one held lock), and scans of a 100 000-record table, whole
// and restricted, in records and megabytes per second. Each row's floor is
// the file work its result needs at the least: one write() of a record for an
// append, one read() pass over the file for a scan, one pread() of the last
// records for Last.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/LoopFloor.h"
#include "bench/ReadFloor.h"
#include "platform/db/Table.h"
#include "platform/text/FileDescriptor.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kScanRecords = 100000;
constexpr int kClassesInScan = 1000;
constexpr int kClassIdWidth = 10;
constexpr int kMethodWidth = 254;
constexpr int kRecordLength = 1 + kClassIdWidth + kMethodWidth;
constexpr int kFloorAppends = 1000;
const std::string kMethod = "void __fastcall Button1Click(TObject *Sender);";

const TempDir& Folder()
{
    static const TempDir folder;
    return folder;
}

// One folder for the whole run; each benchmark makes its table afresh in it.
std::string NewTable(const std::string& name)
{
    std::string path = Folder().Path(name);
    std::filesystem::remove(path);
    CreateDBaseTable(path, {{"ClassID", kClassIdWidth}, {"Method", kMethodWidth}});
    return path;
}

void OpenAt(TTable& table, const std::string& path)
{
    table.TableName = path;
    table.Open();
}

void AppendMethod(TTable& table, int classId)
{
    table.Append();
    table.FieldByName("ClassID")->SetAsString(std::to_string(classId));
    table.FieldByName("Method")->SetAsString(kMethod);
    table.Post();
}

// The class numbers run through 1..kClassesInScan again and again, so that a
// restriction to one number meets every thousandth record.
const std::string& ScanTable()
{
    static const std::string path = [] {
        std::string made = NewTable("Scan.dbf");
        TTable table;
        OpenAt(table, made);
        TTable::TAppendLock lock = table.LockAppends();
        for (int i = 0; i < kScanRecords; ++i)
            AppendMethod(table, i % kClassesInScan + 1);
        return made;
    }();
    return path;
}

// One record's bytes written at the end of a file of their own, a record at a time.
double AppendFloor()
{
    const std::string path = Folder().Path("AppendFloor.bin");
    const TFileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    const std::string record(kRecordLength, ' ');
    return FloorPerIteration(kFloorAppends, [&] {
        if (WriteAll(file.Get(), record) != 0)
            throw std::runtime_error("cannot write " + path);
    });
}

void BM_AppendEachLocking(benchmark::State& state)
{
    TTable table;
    OpenAt(table, NewTable("Append.dbf"));
    RunLoopBesideFloor(
        state, [&] { AppendMethod(table, 1); }, AppendFloor());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendEachLocking);

void BM_AppendUnderOneLock(benchmark::State& state)
{
    TTable table;
    OpenAt(table, NewTable("AppendLocked.dbf"));
    TTable::TAppendLock lock = table.LockAppends();
    RunLoopBesideFloor(
        state, [&] { AppendMethod(table, 1); }, AppendFloor());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendUnderOneLock);

// Reads every record of the view; the rates count every record of the file,
// since a restricted scan still reads them all.
void ScanView(benchmark::State& state, TTable& table)
{
    TField* method = table.FieldByName("Method");
    const double floor = FloorPerIteration(1, [] { ReadOnce(ScanTable()); });
    RunLoopBesideFloor(
        state,
        [&] {
            for (table.First(); !table.Eof(); table.Next())
                benchmark::DoNotOptimize(method->AsString());
        },
        floor);
    state.SetItemsProcessed(state.iterations() * kScanRecords);
    state.SetBytesProcessed(state.iterations() * kScanRecords * int64_t{kRecordLength});
}

void BM_ScanReadingEveryRecord(benchmark::State& state)
{
    TTable table;
    OpenAt(table, ScanTable());
    ScanView(state, table);
}
BENCHMARK(BM_ScanReadingEveryRecord)->Unit(benchmark::kMillisecond);

void BM_ScanRestrictedToOneClass(benchmark::State& state)
{
    TTable table;
    OpenAt(table, ScanTable());
    table.SetFilter("ClassID", std::to_string(kClassesInScan - 1));
    table.SetFiltered(true);
    ScanView(state, table);
}
BENCHMARK(BM_ScanRestrictedToOneClass)->Unit(benchmark::kMillisecond);

// The records from the last with ClassID 1 to the file's end: one pread().
double LastRecordsFloor()
{
    const TFileDescriptor file(::open(ScanTable().c_str(), O_RDONLY | O_CLOEXEC));
    const off_t size = ::lseek(file.Get(), 0, SEEK_END);
    std::string tail(std::size_t{kClassesInScan} * kRecordLength, '\0');
    return FloorPerIteration(kClassesInScan, [&] {
        if (::pread(file.Get(), tail.data(), tail.size(), size - static_cast<off_t>(tail.size())) < 0)
            throw std::runtime_error("cannot read " + ScanTable());
    });
}

void BM_LastOfARestrictedView(benchmark::State& state)
{
    TTable table;
    OpenAt(table, ScanTable());
    table.SetFilter("ClassID", "1");
    table.SetFiltered(true);
    RunLoopBesideFloor(
        state,
        [&] {
            table.Last();
            benchmark::DoNotOptimize(table.FieldByName("ClassID")->AsString());
        },
        LastRecordsFloor());
}
BENCHMARK(BM_LastOfARestrictedView)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithLoad(argc, argv);
}
