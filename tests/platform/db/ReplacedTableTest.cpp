// A table that another program replaces or removes while it is open, as tools
// do that write aside and rename or delete and recreate: the engine never
// stores into the old file, says so naming the table, and a reopening finds
// the new file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "platform/db/Table.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/TempDir.h"

namespace {

using Texts = std::vector<std::string>;

const std::vector<TFieldDef> kFields = {{"Name", 20}};

void AppendName(TTable& table, const std::string& name)
{
    table.Append();
    table.FieldByName("Name")->SetAsString(name);
    table.Post();
}

Texts Scan(TTable& table)
{
    Texts texts;
    for (table.First(); !table.Eof(); table.Next())
        texts.push_back(table.FieldByName("Name")->AsString());
    return texts;
}

// A new table with one record, made aside.
std::string MakeOther(const TempDir& dir, const std::string& name)
{
    std::string path = dir.Path(name);
    CreateDBaseTable(path, kFields);
    TTable table;
    table.TableName = path;
    table.Open();
    AppendName(table, "New");
    return path;
}

struct Replacement {
    const char* what;
    std::function<void(const TempDir&, const std::string&)> replace;
    bool newFile;
};

const Replacement kReplacements[] = {
    {"written aside and renamed over it",
     [](const TempDir& dir, const std::string& path) { std::filesystem::rename(MakeOther(dir, "Aside.dbf"), path); },
     true},
    {"removed and made anew",
     [](const TempDir& dir, const std::string& path) {
         std::filesystem::remove(path);
         MakeOther(dir, "Names.dbf");
     },
     true},
    {"removed", [](const TempDir&, const std::string& path) { std::filesystem::remove(path); }, false},
};

void ExpectReplacedError(const std::function<void()>& operation, const std::string& path)
{
    try {
        operation();
        ADD_FAILURE() << "went on with a file that is no longer the table";
    } catch (const EDatabaseError& error) {
        EXPECT_NE(error.Message().find(path), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("replaced or removed"), std::string::npos) << error.Message();
    }
}

TEST(DbReplacedTable, IsRefusedByEveryReadAndAppendUntilReopened)
{
    for (const Replacement& r : kReplacements) {
        SCOPED_TRACE(r.what);
        TempDir dir;
        const std::string path = dir.Path("Names.dbf");
        CreateDBaseTable(path, kFields);
        TTable table;
        table.TableName = path;
        table.Open();
        AppendName(table, "Old");
        TTable locked;
        locked.TableName = path;
        locked.Open();
        TTable::TAppendLock lock = locked.LockAppends();

        r.replace(dir, path);
        table.Append();
        table.FieldByName("Name")->SetAsString("Lost");
        ExpectReplacedError([&] { table.Post(); }, path);
        ExpectReplacedError([&] { table.First(); }, path);
        ExpectReplacedError([&] { table.RecordCount(); }, path);
        ExpectReplacedError([&] { AppendName(locked, "Lost"); }, path);
        ExpectReplacedError([&] { locked.RecordCount(); }, path);

        if (!r.newFile)
            continue;
        table.Close();
        table.Open();
        EXPECT_EQ(Scan(table), Texts{"New"});
        AppendName(table, "Kept");
        EXPECT_EQ(Scan(table), (Texts{"New", "Kept"}));
    }
}

// As cp writes over a file: the same file, truncated and written again.
void CopyOver(const std::string& from, const std::string& to)
{
    const std::string bytes = ReadFileBytes(from);
    std::ofstream(to, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(DbReplacedTable, ATableRewrittenInPlaceWithOtherFieldsIsRefusedUntilReopened)
{
    const struct {
        const char* what;
        std::vector<TFieldDef> fields;
    } layouts[] = {
        {"a field before the name", {{"ClassID", 10}, {"Name", 20}}},
        {"the name wider", {{"Name", 30}}},
        {"the name renamed", {{"Title", 20}}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.what);
        TempDir dir;
        const std::string path = dir.Path("Names.dbf");
        CreateDBaseTable(path, kFields);
        TTable table;
        table.TableName = path;
        table.Open();
        AppendName(table, "Old");
        const std::string other = dir.Path("Other.dbf");
        CreateDBaseTable(other, layout.fields);
        CopyOver(other, path);

        for (const auto& operation : std::vector<std::function<void()>>{
                 [&] { table.First(); }, [&] { table.RecordCount(); }, [&] { AppendName(table, "Lost"); }}) {
            try {
                operation();
                ADD_FAILURE() << "went on with the layout of another table";
            } catch (const EDatabaseError& error) {
                EXPECT_NE(error.Message().find("Table " + path + " was changed by another program; open it again"),
                          std::string::npos)
                    << error.Message();
            }
        }
        table.Cancel();
        EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(other));
        table.Close();
        table.Open();
        EXPECT_EQ(table.RecordCount(), 0);
    }
}

TEST(DbReplacedTable, ATableRewrittenInPlaceWithItsOwnFieldsGoesOn)
{
    TempDir dir;
    const std::string path = dir.Path("Names.dbf");
    const std::string other = MakeOther(dir, "Other.dbf");
    CreateDBaseTable(path, kFields);
    TTable table;
    table.TableName = path;
    table.Open();
    CopyOver(other, path);
    AppendName(table, "Kept");
    EXPECT_EQ(Scan(table), (Texts{"New", "Kept"}));
}

TEST(DbReplacedTable, NeitherAnotherNameForTheFileNorAnotherCurrentDirectoryIsAReplacement)
{
    TempDir dir;
    TempDir elsewhere;
    CreateDBaseTable(dir.Path("Names.dbf"), kFields);
    CreateDBaseTable(elsewhere.Path("Names.dbf"), kFields);
    TTable table;
    table.TableName = "Names.dbf";
    {
        ScopedCurrentDirectory inside(dir.Root());
        table.Open();
    }
    std::filesystem::create_hard_link(dir.Path("Names.dbf"), dir.Path("Copy.dbf"));
    ScopedCurrentDirectory inOther(elsewhere.Root());
    AppendName(table, "Kept");
    EXPECT_EQ(Scan(table), Texts{"Kept"});
}

}  // namespace

namespace {

// The table's name made to lead to a FIFO, at stop swapAt of the opening.
struct TSwapIntoFifo {
    int SwapAt;
    int Stops = 0;
    bool Swapped = false;
};

}  // namespace

// A table swapped for a FIFO between any two steps of its opening, the look at
// the name and the open among them: the opening takes the table, or says that
// the name is not a regular file or no longer the table, and never reads from
// the FIFO.
TEST(DbReplacedTable, ATableSwappedForAFifoWhileItOpensIsNoRegularFile)
{
    for (int swapAt = 1;; ++swapAt) {
        SCOPED_TRACE("swapped at stop " + std::to_string(swapAt));
        TempDir dir;
        const std::string path = dir.Path("Names.dbf");
        CreateDBaseTable(path, kFields);
        TSwapIntoFifo swap{swapAt};
        auto [code, report] = RunStoppingAtEachSystemCall([] {},
                                                          [&] {
                                                              TTable table;
                                                              table.TableName = path;
                                                              try {
                                                                  table.Open();
                                                              } catch (const EDatabaseError& error) {
                                                                  return error.Message();
                                                              }
                                                              return std::string("opened");
                                                          },
                                                          [&] {
                                                              if (++swap.Stops != swap.SwapAt)
                                                                  return;
                                                              std::filesystem::remove(path);
                                                              swap.Swapped = ::mkfifo(path.c_str(), 0600) == 0;
                                                          });
        ASSERT_EQ(code, 0) << report;
        if (swap.Stops < swapAt)
            break;  // the opening ended before this stop: every moment was tried
        ASSERT_TRUE(swap.Swapped);
        const bool refusedAsItIs = report.find("not a regular file") != std::string::npos ||
                                   report.find("replaced or removed") != std::string::npos;
        EXPECT_TRUE(report == "opened" || refusedAsItIs) << report;
    }
}
