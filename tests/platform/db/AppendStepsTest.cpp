// An append caught between every two of its system calls, as a kill or another
// program could catch it: the header never counts a record that is not whole
// on disk, a reader by the count and a reader by the end mark see the same
// records, the next append drops what a kill there leaves and keeps what
// readers saw, and a rename over the table before the count is written fails
// the post. So for one record posted, for records applied in one write, and
// for batches applied under the lock and committed, shown partly from memory
// and partly read back from the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "DbfBuilder.h"
#include "IndependentReader.h"
#include "platform/db/DbfFormat.h"
#include "platform/db/Table.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/TempDir.h"

namespace {

using Texts = std::vector<std::string>;

constexpr std::size_t kNameWidth = 10;

TForeignTable Letters(const Texts& names)
{
    TForeignTable table;
    table.Fields = {{"NAME", 'C', static_cast<int>(kNameWidth)}};
    for (const std::string& name : names)
        table.Records.push_back(table.Record({name}));
    return table;
}

void OpenTable(TTable& table, const std::string& path)
{
    table.TableName = path;
    table.Open();
}

Texts Scan(const std::string& path)
{
    TTable table;
    OpenTable(table, path);
    Texts texts;
    for (table.First(); !table.Eof(); table.Next())
        texts.push_back(table.FieldByName("Name")->AsString());
    return texts;
}

void StageName(TTable& table, const std::string& name)
{
    table.Append();
    table.FieldByName("Name")->SetAsString(name);
    table.Post();
}

std::string Trimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The file as two kinds of reader see it, read here byte by byte.
struct TReadings {
    std::uint32_t Counted = 0;
    std::uint64_t Whole = 0;  // records whole on disk
    Texts ByCount;  // the engine, GDAL: records up to the header's count
    Texts ByEndMark;  // dbfread: records up to the end mark or the file's end
};

TReadings Read(const std::string& bytes)
{
    TReadings readings;
    const std::uint32_t headerLength = dbf::ReadUInt16(bytes, dbf::kHeaderLengthOffset);
    const std::uint32_t recordLength = dbf::ReadUInt16(bytes, dbf::kRecordLengthOffset);
    readings.Counted = dbf::ReadUInt32(bytes, dbf::kRecordCountOffset);
    readings.Whole = (bytes.size() - headerLength) / recordLength;
    bool markMet = false;
    for (std::size_t at = headerLength; at < bytes.size(); at += recordLength) {
        const std::size_t index = (at - headerLength) / recordLength;
        const unsigned char flag = static_cast<unsigned char>(bytes[at]);
        markMet = markMet || flag == dbf::kEndOfFile;
        if (flag == dbf::kRecordDeleted)
            continue;
        const std::string name = Trimmed(bytes.substr(at + 1, kNameWidth));
        if (index < readings.Counted && index < readings.Whole)
            readings.ByCount.push_back(name);
        if (!markMet)
            readings.ByEndMark.push_back(name);
    }
    return readings;
}

// What the readers saw at each stop of the child's append, for the moments
// where the file differs from the one before.
struct TMoment {
    std::string bytes;
    TReadings readings;
};

// How the names reach the table: posted one at a time, or applied batch by
// batch with updates cached, at once or under the lock until the commit.
enum class THow { Posted, Applied, Committed };

void AppendBatches(TTable& table, const std::vector<Texts>& batches, THow how)
{
    table.SetCachedUpdates(how != THow::Posted);
    std::optional<TTable::TAppendLock> lock;
    if (how == THow::Committed)
        lock.emplace(table.LockAppends());
    for (const Texts& batch : batches) {
        for (const std::string& name : batch)
            StageName(table, name);
        table.ApplyUpdates();
    }
    table.FlushBuffers();
    table.CommitUpdates();
}

std::vector<TMoment> WatchAppend(const std::string& path, const std::vector<Texts>& batches, THow how)
{
    std::vector<TMoment> moments;
    TTable table;
    auto [code, report] = RunStoppingAtEachSystemCall([&] { OpenTable(table, path); },
                                                      [&] {
                                                          AppendBatches(table, batches, how);
                                                          return std::string("posted");
                                                      },
                                                      [&] {
                                                          std::string bytes = ReadFileBytes(path);
                                                          if (moments.empty() || moments.back().bytes != bytes)
                                                              moments.push_back({bytes, Read(bytes)});
                                                      });
    EXPECT_EQ(code, 0) << report;
    EXPECT_EQ(report, "posted");
    return moments;
}

// Names enough to fill a batch past what a table keeps of its applied records.
Texts Numbered(std::size_t count)
{
    Texts names;
    for (std::size_t i = 0; i < count; ++i)
        names.push_back("N" + std::to_string(i));
    return names;
}

TEST(DbAppendSteps, AtEveryMomentBothReadersAgreeAndTheNextAppendKeepsWhatTheySaw)
{
    const std::size_t pastKept = TTable::kKeptAppliedBytes / (1 + kNameWidth) + 1;
    const struct {
        const char* what;
        std::vector<Texts> batches;
        THow how;
    } appends[] = {
        {"one record posted", {{"X"}}, THow::Posted},
        {"three records applied in one write", {{"X", "Y", "W"}}, THow::Applied},
        {"batches under the lock, kept", {{"X", "Y"}, {"W"}}, THow::Committed},
        {"batches under the lock, kept and then read back", {{"X", "Y"}, Numbered(pastKept), {"W"}}, THow::Committed},
    };
    for (const auto& append : appends) {
        SCOPED_TRACE(append.what);
        TempDir dir;
        const std::string path = dir.Write("Names.dbf", Letters({"A", "B"}).Bytes());
        const std::vector<TMoment> moments = WatchAppend(path, append.batches, append.how);
        ASSERT_GT(moments.size(), 3u);
        for (std::size_t i = 0; i < moments.size(); ++i) {
            SCOPED_TRACE("moment " + std::to_string(i));
            const TReadings& seen = moments[i].readings;
            EXPECT_LE(seen.Counted, seen.Whole) << "counted before written";
            EXPECT_EQ(seen.ByCount, seen.ByEndMark);

            // Killed here: the next append drops the rest and keeps what was seen.
            TempDir after;
            const std::string left = after.Write("Names.dbf", moments[i].bytes);
            TTable appender;
            OpenTable(appender, left);
            const TTable::TAppendLock lock = appender.LockAppends();
            EXPECT_EQ(appender.RecordCount(), static_cast<std::int64_t>(seen.ByCount.size()));
            StageName(appender, "Z");
            Texts expected = seen.ByCount;
            expected.push_back("Z");
            EXPECT_EQ(Scan(left), expected);
            const TReadings next = Read(ReadFileBytes(left));
            EXPECT_EQ(next.ByEndMark, expected);
            EXPECT_EQ(next.Counted, next.Whole);
        }
        Texts all = {"A", "B"};
        for (const Texts& batch : append.batches)
            all.insert(all.end(), batch.begin(), batch.end());
        EXPECT_EQ(moments.back().readings.ByEndMark, all);
        EXPECT_EQ(DbfreadRecordCount(path), static_cast<int>(all.size()));
    }
}

// Another table renamed over the table's name at each moment of a post: a post
// that says it stored its record stored it in the table before the rename
// replaced it, never in a file that the name no longer led to.
TEST(DbAppendSteps, ARenameOverTheTableBeforeTheCountIsWrittenFailsThePost)
{
    for (int renameAt = 1;; ++renameAt) {
        SCOPED_TRACE("renamed at stop " + std::to_string(renameAt));
        TempDir dir;
        const std::string path = dir.Write("Names.dbf", Letters({"A", "B"}).Bytes());
        const std::string other = dir.Write("Other.dbf", Letters({"O"}).Bytes());
        const std::string old = dir.Path("Old.dbf");
        TTable table;
        int stops = 0;
        std::uint32_t countAtRename = 0;
        auto [code, report] = RunStoppingAtEachSystemCall([&] { OpenTable(table, path); },
                                                          [&] {
                                                              try {
                                                                  StageName(table, "X");
                                                              } catch (const EDatabaseError& error) {
                                                                  return error.Message();
                                                              }
                                                              return std::string("posted");
                                                          },
                                                          [&] {
                                                              if (++stops != renameAt)
                                                                  return;
                                                              countAtRename = Read(ReadFileBytes(path)).Counted;
                                                              std::filesystem::create_hard_link(path, old);
                                                              std::filesystem::rename(other, path);
                                                          });
        ASSERT_EQ(code, 0) << report;
        if (stops < renameAt)
            break;  // the post ended before this stop: every moment was tried
        if (report == "posted") {
            EXPECT_EQ(countAtRename, 3u) << "stored in a file the name no longer led to";
        } else {
            EXPECT_NE(report.find(path), std::string::npos) << report;
            EXPECT_EQ(Read(ReadFileBytes(old)).ByEndMark, (Texts{"A", "B"})) << report;
        }
        EXPECT_EQ(Scan(path), (Texts{"O"}));
    }
}

}  // namespace
