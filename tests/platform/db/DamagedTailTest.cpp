// What a killed or failed append, or a power loss, leaves at a table's end, and
// what the engine makes of it: every reader, the engine and an independent one
// that scans to the end of the file, sees the counted records and nothing
// past them, and an append never writes over a gap.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <csignal>
#include <filesystem>

#include "DbfBuilder.h"
#include "IndependentReader.h"
#include "platform/db/Table.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/TempDir.h"

namespace {

using Texts = std::vector<std::string>;

constexpr int kChildCannotPrepare = 3;

TForeignTable Letters(const Texts& names) {
    TForeignTable table;
    table.Fields = {{"NAME", 'C', 10}, {"ID", 'C', 10}};
    for (const std::string& name : names)
        table.Records.push_back(table.Record({name, "1"}));
    return table;
}

Texts Scan(const std::string& path) {
    TTable table;
    table.TableName = path;
    table.Open();
    Texts texts;
    for (table.First(); !table.Eof(); table.Next())
        texts.push_back(table.FieldByName("Name")->AsString());
    return texts;
}

void AppendName(TTable& table, const std::string& name) {
    table.Append();
    table.FieldByName("Name")->SetAsString(name);
    table.Post();
}

// The file holds its counted records, then the end mark, and nothing else.
void ExpectCountedRecordsOnly(const std::string& path, const TForeignTable& layout, std::size_t records) {
    EXPECT_EQ(std::filesystem::file_size(path), layout.HeaderLength() + records * layout.RecordLength() + 1);
    EXPECT_EQ(ReadFileBytes(path).back(), '\x1A');
    EXPECT_EQ(DbfreadRecordCount(path), static_cast<int>(records));
}

// The message of the post that fails; empty when it went through.
std::string PostFailure(const std::string& path, const std::string& name) {
    TTable table;
    table.TableName = path;
    table.Open();
    try {
        AppendName(table, name);
    } catch (const EDatabaseError& failure) {
        return failure.Message();
    }
    return "";
}

TEST(DbDamagedTail, WhatAKilledAppendLeftIsCutOffByTheNextAppend) {
    const TForeignTable two = Letters({"A", "B"});
    const std::string record = two.Record({"X", "9"});
    const struct {
        const char* what;
        std::string leftover;
    } cases[] = {
        {"a record without its end mark", record},
        {"a record and its end mark", record + "\x1A"},
        {"a record and a half", record + record.substr(0, 7)},
        {"two records", record + record + "\x1A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        TForeignTable table = two;
        table.EndMarker = false;
        std::string path = dir.Write("Names.dbf", table.Bytes() + c.leftover);
        EXPECT_EQ(Scan(path), (Texts{"A", "B"}));
        TTable appender;
        appender.TableName = path;
        appender.Open();
        AppendName(appender, "C");
        EXPECT_EQ(Scan(path), (Texts{"A", "B", "C"}));
        ExpectCountedRecordsOnly(path, two, 3);
    }
}

TEST(DbDamagedTail, AnAppendThatTheDiskCannotTakeIsCutBackWithItsEndMark) {
    TempDir dir;
    const TForeignTable two = Letters({"A", "B"});
    const std::string path = dir.Write("Names.dbf", two.Bytes());
    auto [code, failure] = RunInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit must fail, not end the process
        const rlimit halfARecord{static_cast<rlim_t>(std::filesystem::file_size(path) + two.RecordLength() / 2),
                                 RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &halfARecord) != 0)
            _exit(kChildCannotPrepare);
        return PostFailure(path, "C");
    });
    ASSERT_EQ(code, 0) << failure;
    EXPECT_NE(failure.find("Cannot write a record of table " + path), std::string::npos) << failure;
    EXPECT_EQ(Scan(path), (Texts{"A", "B"}));
    ExpectCountedRecordsOnly(path, two, 2);

    TTable table;
    table.TableName = path;
    table.Open();
    AppendName(table, "D");
    EXPECT_EQ(Scan(path), (Texts{"A", "B", "D"}));
}

// A small tmpfs of the child's own, in a mount namespace that no one else sees.
bool MountSmallDisk(const std::filesystem::path& where) {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") == 0;
}

TEST(DbDamagedTail, AFullDiskIsNamedAndTheTableKeepsItsCountedRecords) {
    constexpr int kWide = 250;
    constexpr int kAtMost = 1000;  // far more than the disk holds
    TempDir dir;
    auto [code, report] = RunInChild([&] {
        if (!MountSmallDisk(dir.Root()))
            _exit(kChildCannotPrepare);
        const std::string path = dir.Path("Wide.dbf");
        CreateDBaseTable(path, {{"Name", kWide}});
        TTable table;
        table.TableName = path;
        table.Open();
        std::string failure;
        for (int i = 0; i < kAtMost && failure.empty(); ++i) {
            table.Append();
            table.FieldByName("Name")->SetAsString(std::string(kWide, static_cast<char>('a' + i % 26)));
            try {
                table.Post();
            } catch (const EDatabaseError& error) {
                failure = error.Message();
            }
        }
        table.Cancel();
        const std::int64_t count = table.RecordCount();
        const std::uint64_t expectedSize = 32 + 32 + 1 + static_cast<std::uint64_t>(count) * (kWide + 1) + 1;
        return failure + "\n" + (std::filesystem::file_size(path) == expectedSize ? "cut back" : "bytes past the count") +
               "\n" + (DbfreadRecordCount(path) == count ? "dbfread agrees" : "dbfread disagrees");
    });
    if (code == kChildCannotPrepare)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    ASSERT_EQ(code, 0) << report;
    EXPECT_NE(report.find("no space left on the device"), std::string::npos) << report;
    EXPECT_NE(report.find("Wide.dbf"), std::string::npos) << report;
    EXPECT_NE(report.find("\ncut back\ndbfread agrees"), std::string::npos) << report;
}

TEST(DbDamagedTail, ATableWhoseLastRecordWasCutOffReadsItsWholeRecordsAndAppendsAfterThem) {
    const TForeignTable three = Letters({"A", "B", "C"});
    for (std::size_t keptOfTheLast : {std::size_t{0}, std::size_t{1}, std::size_t{15}}) {
        SCOPED_TRACE(keptOfTheLast);
        TempDir dir;
        const std::string path = dir.Write(
            "Names.dbf", three.Bytes().substr(0, three.HeaderLength() + 2 * three.RecordLength() + keptOfTheLast));
        TTable table;
        table.TableName = path;
        table.Open();
        EXPECT_EQ(table.RecordCount(), 2);
        EXPECT_EQ(Scan(path), (Texts{"A", "B"}));
        AppendName(table, "D");
        EXPECT_EQ(Scan(path), (Texts{"A", "B", "D"}));
        EXPECT_EQ(table.RecordCount(), 3);
        EXPECT_EQ(ReadFileBytes(path).substr(4, 4), std::string("\x03\0\0\0", 4));
        ExpectCountedRecordsOnly(path, three, 3);
    }
}

}  // namespace
