// What a killed or failed append, or a power loss, leaves at a table's end, and
// what the engine makes of it: every reader, the engine and an independent one
// that scans to the end of the file, sees the counted records and nothing
// past them, and an append never writes over a gap.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "DbfBuilder.h"
#include "IndependentReader.h"
#include "platform/db/Table.h"
#include "platform/text/FileSizeLimit.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/TempDir.h"

namespace {

using Texts = std::vector<std::string>;

constexpr int kChildCannotPrepare = 3;

TForeignTable Letters(const Texts& names)
{
    TForeignTable table;
    table.Fields = {{"NAME", 'C', 10}, {"ID", 'C', 10}};
    for (const std::string& name : names)
        table.Records.push_back(table.Record({name, "1"}));
    return table;
}

Texts Scan(const std::string& path)
{
    TTable table;
    table.TableName = path;
    table.Open();
    Texts texts;
    for (table.First(); !table.Eof(); table.Next())
        texts.push_back(table.FieldByName("Name")->AsString());
    return texts;
}

void AppendName(TTable& table, const std::string& name)
{
    table.Append();
    table.FieldByName("Name")->SetAsString(name);
    table.Post();
}

// The file holds its counted records, then the end mark, and nothing else.
void ExpectCountedRecordsOnly(const std::string& path, const TForeignTable& layout, std::size_t records)
{
    EXPECT_EQ(std::filesystem::file_size(path), layout.HeaderLength() + records * layout.RecordLength() + 1);
    EXPECT_EQ(ReadFileBytes(path).back(), '\x1A');
    EXPECT_EQ(DbfreadRecordCount(path), static_cast<int>(records));
}

// The message of the post that fails; empty when it went through.
std::string PostFailure(const std::string& path, const std::string& name)
{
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

constexpr std::size_t kTransactionByte = 14;

// Two records A and B, counted, then what a tail holds: bytes past the count,
// and records counted after B.
struct TTail {
    const char* what;
    std::string past;
    std::vector<std::string> countedAfter = {};
    bool transactionByteSet = true;
};

std::string TableWithTail(const TForeignTable& two, const TTail& tail)
{
    TForeignTable table = two;
    table.Records.insert(table.Records.end(), tail.countedAfter.begin(), tail.countedAfter.end());
    table.EndMarker = false;
    std::string bytes = table.Bytes() + tail.past;
    if (tail.transactionByteSet)
        bytes[kTransactionByte] = '\x01';
    return bytes;
}

// A killed append of ours leaves its records marked deleted, past the count or
// counted at the end, with the transaction byte set: readers see none of them,
// and the next append drops them.
TEST(DbDamagedTail, WhatAKilledAppendOfOursLeftIsDroppedByTheNextAppend)
{
    const TForeignTable two = Letters({"A", "B"});
    const std::string hidden = two.Record({"X", "9"}, true);
    const TTail tails[] = {
        {"the transaction byte alone", ""},
        {"part of a record", hidden.substr(0, 7)},
        {"a record without its end mark", hidden},
        {"a record and its end mark", hidden + "\x1A"},
        {"records of one write and part of another", hidden + hidden + hidden.substr(0, 3)},
        {"a record counted but not yet shown", "\x1A", {hidden}},
        {"records counted but not yet shown", "\x1A", {hidden, hidden}},
    };
    for (const TTail& tail : tails) {
        SCOPED_TRACE(tail.what);
        TempDir dir;
        const std::string path = dir.Write("Names.dbf", TableWithTail(two, tail));
        EXPECT_EQ(Scan(path), (Texts{"A", "B"}));
        EXPECT_EQ(DbfreadRecordCount(path), 2);
        TTable appender;
        appender.TableName = path;
        appender.Open();
        AppendName(appender, "C");
        EXPECT_EQ(Scan(path), (Texts{"A", "B", "C"}));
        ExpectCountedRecordsOnly(path, two, 3);
        EXPECT_EQ(ReadFileBytes(path)[kTransactionByte], '\0');
    }
}

// A reader that counted the hidden records a killed append left, and read the
// first block of the table, meets a shorter file once the next appender has
// cut them: it ends its view there.
TEST(DbDamagedTail, AReaderWhoseCountedRecordsWereCutSinceEndsItsViewThere)
{
    constexpr int kWide = 250;
    constexpr int kShown = 1200;  // more than one read block
    constexpr int kHidden = 300;
    TForeignTable table;
    table.Fields = {{"NAME", 'C', kWide}};
    for (int i = 0; i < kShown + kHidden; ++i)
        table.Records.push_back(table.Record({"N" + std::to_string(i)}, i >= kShown));
    std::string bytes = table.Bytes();
    bytes[kTransactionByte] = '\x01';
    TempDir dir;
    const std::string path = dir.Write("Names.dbf", bytes);

    TTable reader;
    reader.TableName = path;
    reader.Open();
    EXPECT_EQ(reader.RecordCount(), kShown + kHidden);
    reader.First();
    {
        TTable appender;
        appender.TableName = path;
        appender.Open();
        const TTable::TAppendLock lock = appender.LockAppends();
        EXPECT_EQ(appender.RecordCount(), kShown);
    }
    int seen = 0;
    for (; !reader.Eof(); reader.Next())
        ++seen;
    EXPECT_EQ(seen, kShown);
    EXPECT_EQ(reader.RecordCount(), kShown);
}

// The next appender recovers a killed turn's many hidden records at any moment
// of another program's opening and reading of the table: the reader never
// takes the shorter file for damage, and sees the records shown.
TEST(DbDamagedTail, ARecoveryAtAnyMomentOfAnOpeningIsNoDamageToTheReader)
{
    constexpr int kHidden = 40;
    TForeignTable table = Letters({"A", "B"});
    for (int i = 0; i < kHidden; ++i)
        table.Records.push_back(table.Record({"X", "9"}, true));
    std::string bytes = table.Bytes();
    bytes[kTransactionByte] = '\x01';
    for (int recoverAt = 1;; ++recoverAt) {
        SCOPED_TRACE("recovered at stop " + std::to_string(recoverAt));
        TempDir dir;
        const std::string path = dir.Write("Names.dbf", bytes);
        int stops = 0;
        auto [code, report] = RunStoppingAtEachSystemCall([] {},
                                                          [&] {
                                                              try {
                                                                  const Texts seen = Scan(path);
                                                                  return "read " + std::to_string(seen.size());
                                                              } catch (const EDatabaseError& error) {
                                                                  return error.Message();
                                                              }
                                                          },
                                                          [&] {
                                                              if (++stops != recoverAt)
                                                                  return;
                                                              TTable appender;
                                                              appender.TableName = path;
                                                              appender.Open();
                                                              const TTable::TAppendLock lock = appender.LockAppends();
                                                          });
        ASSERT_EQ(code, 0) << report;
        if (stops < recoverAt)
            break;  // the reading ended before this stop: every moment was tried
        EXPECT_EQ(report, "read 2");
    }
}

// Records past the count that no append of ours left are another program's,
// or damage: the append is refused, saying what the file holds, and nothing is
// cut.
TEST(DbDamagedTail, RecordsPastTheCountThatAreNotOursAreKeptAndTheAppendRefused)
{
    const TForeignTable two = Letters({"A", "B"});
    const std::string live = two.Record({"X", "9"});
    const std::string hidden = two.Record({"X", "9"}, true);
    const TTail tails[] = {
        {"a record", live + "\x1A", {}, false},
        {"a record and a half", live + live.substr(0, 7), {}, false},
        {"two records", live + live + "\x1A", {}, false},
        {"a record marked deleted", hidden + "\x1A", {}, false},
        {"a record shown, with the transaction byte set", live + "\x1A"},
        {"records hidden and shown, with the transaction byte set", hidden + live + "\x1A"},
    };
    for (const TTail& tail : tails) {
        SCOPED_TRACE(tail.what);
        TempDir dir;
        const std::string bytes = TableWithTail(two, tail);
        const std::string path = dir.Write("Names.dbf", bytes);
        EXPECT_EQ(Scan(path), (Texts{"A", "B"}));
        const std::string failure = PostFailure(path, "C");
        EXPECT_NE(failure.find("table " + path + ": its header counts 2 records but the file holds " +
                               std::to_string(tail.past.size() / two.RecordLength()) + " more records"),
                  std::string::npos)
            << failure;
        EXPECT_EQ(ReadFileBytes(path), bytes);
    }
}

TEST(DbDamagedTail, AnAppendThatTheDiskCannotTakeIsCutBackWithItsEndMark)
{
    TempDir dir;
    const TForeignTable two = Letters({"A", "B"});
    const std::string path = dir.Write("Names.dbf", two.Bytes());
    auto [code, failure] = RunInChild([&] {
        const TFileSizeLimit halfARecord(std::filesystem::file_size(path) + two.RecordLength() / 2, SIG_DFL);
        IgnoreFileSizeSignal();  // as every program of the suite starts
        return PostFailure(path, "C");
    });
    ASSERT_EQ(code, 0) << failure;
    EXPECT_NE(failure.find("Cannot write a record of table " + path + ": the file-size limit is reached"),
              std::string::npos)
        << failure;
    EXPECT_EQ(Scan(path), (Texts{"A", "B"}));
    ExpectCountedRecordsOnly(path, two, 2);

    TTable table;
    table.TableName = path;
    table.Open();
    AppendName(table, "D");
    EXPECT_EQ(Scan(path), (Texts{"A", "B", "D"}));
}

// Records applied in one write that the disk takes only part of: none of them
// is stored, whatever the room.
TEST(DbDamagedTail, ABatchThatTheDiskTakesOnlyPartOfStoresNoneOfIt)
{
    const TForeignTable two = Letters({"A", "B"});
    const Texts batch = {"C", "D", "E", "F", "G"};
    for (std::size_t room : {std::size_t{0}, std::size_t{2}, std::size_t{4}}) {
        SCOPED_TRACE(std::to_string(room) + " records of room");
        TempDir dir;
        const std::string path = dir.Write("Names.dbf", two.Bytes());
        auto [code, failure] = RunInChild([&] {
            TTable table;
            table.TableName = path;
            table.Open();
            table.SetCachedUpdates(true);
            for (const std::string& name : batch)
                AppendName(table, name);
            const TFileSizeLimit limit(std::filesystem::file_size(path) + room * two.RecordLength() + 7);
            try {
                table.ApplyUpdates();
            } catch (const EDatabaseError& error) {
                return error.Message();
            }
            return std::string();
        });
        ASSERT_EQ(code, 0) << failure;
        EXPECT_NE(failure.find("Cannot write a record of table " + path + ": the file-size limit is reached"),
                  std::string::npos)
            << failure;
        EXPECT_EQ(Scan(path), (Texts{"A", "B"}));
        ExpectCountedRecordsOnly(path, two, 2);
        EXPECT_EQ(ReadFileBytes(path)[kTransactionByte], '\0');
    }
}

TEST(DbDamagedTail, AFullDiskIsNamedAndTheTableKeepsItsCountedRecords)
{
    constexpr int kWide = 250;
    constexpr int kAtMost = 1000;  // far more than the disk holds
    TempDir dir;
    auto [code, report] = RunInChild([&] {
        if (!MountSmallDisk(dir.Root(), "64k"))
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
        return failure + "\n" +
               (std::filesystem::file_size(path) == expectedSize ? "cut back" : "bytes past the count") + "\n" +
               (DbfreadRecordCount(path) == count ? "dbfread agrees" : "dbfread disagrees");
    });
    if (code == kChildCannotPrepare)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    ASSERT_EQ(code, 0) << report;
    EXPECT_NE(report.find("no space left on the device"), std::string::npos) << report;
    EXPECT_NE(report.find("Wide.dbf"), std::string::npos) << report;
    EXPECT_NE(report.find("\ncut back\ndbfread agrees"), std::string::npos) << report;
}

// The engine never counts a record before it is whole, so a count above the
// whole records is damage: the records held whole are read, and an append is
// refused, naming the table and what it holds, with the file left as it is.
TEST(DbDamagedTail, ATableWhoseLastRecordWasCutOffReadsItsWholeRecordsAndRefusesAppends)
{
    const TForeignTable three = Letters({"A", "B", "C"});
    for (std::size_t keptOfTheLast : {std::size_t{0}, std::size_t{1}, std::size_t{15}}) {
        for (bool transactionByteSet : {false, true}) {
            SCOPED_TRACE(std::to_string(keptOfTheLast) + (transactionByteSet ? " byte set" : " byte clear"));
            TempDir dir;
            std::string bytes =
                three.Bytes().substr(0, three.HeaderLength() + 2 * three.RecordLength() + keptOfTheLast);
            if (transactionByteSet)
                bytes[kTransactionByte] = '\x01';
            const std::string path = dir.Write("Names.dbf", bytes);
            TTable table;
            table.TableName = path;
            table.Open();
            EXPECT_EQ(table.RecordCount(), 2);
            EXPECT_EQ(Scan(path), (Texts{"A", "B"}));
            const std::string failure = PostFailure(path, "D");
            EXPECT_NE(
                failure.find("table " + path + ": its header counts 3 records but the file holds 2 whole records and " +
                             std::to_string(keptOfTheLast) + " bytes of the next"),
                std::string::npos)
                << failure;
            EXPECT_EQ(ReadFileBytes(path), bytes);
        }
    }
}

}  // namespace
