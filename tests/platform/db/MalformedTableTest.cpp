// One small damaged table per way in which a header cannot be trusted. Each
// must give an engine error that names the file and says what is wrong, and
// never read outside the file or hand back a half-open table.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "DbfBuilder.h"
#include "platform/db/Table.h"
#include "tests/support/TempDir.h"

namespace {

TForeignTable TwoRecords()
{
    TForeignTable table;
    table.Fields = {{"NAME", 'C', 10}, {"ID", 'C', 10}};
    table.Records = {table.Record({"A", "1"}), table.Record({"B", "2"})};
    return table;
}

std::string Patched(std::string bytes, std::size_t at, const std::string& with)
{
    return bytes.replace(at, with.size(), with);
}

struct Case {
    std::string name;
    std::function<std::string()> bytes;
    std::string expected;
};

const std::string kGood = TwoRecords().Bytes();
constexpr std::size_t kTerminator = 32 + 2 * 32;

const Case kCases[] = {
    {"empty file", [] { return std::string(); }, "shorter than a header"},
    {"cut inside the header", [] { return kGood.substr(0, 31); }, "shorter than a header"},
    {"unknown version 0x04", [] { return Patched(kGood, 0, "\x04"); }, "unknown version byte 0x04"},
    {"dBase II", [] { return Patched(kGood, 0, "\x02"); }, "unknown version byte 0x02"},
    {"dBase 7", [] { return Patched(kGood, 0, "\x8C"); }, "unknown version byte 0x8C"},
    {"header length beyond the file", [] { return Patched(kGood, 8, std::string("\xFF\x7F", 2)); },
     "exceeds the file size"},
    {"no terminator", [] { return Patched(kGood, kTerminator, " "); }, "no terminator"},
    {"header length cuts a descriptor", [] { return Patched(kGood, 8, std::string("\x30\0", 2)); }, "no terminator"},
    {"no fields", [] { return Patched(kGood, 32, "\x0D"); }, "has no fields"},
    {"a field without a name", [] { return Patched(kGood, 64, std::string(11, '\0')); }, "field 2 has no name"},
    {"record length too long", [] { return Patched(kGood, 10, std::string("\x1F\0", 2)); },
     "record length 31 does not match its fields (21)"},
    {"record length zero", [] { return Patched(kGood, 10, std::string("\0\0", 2)); }, "record length 0 does not match"},
    {"two more records counted than held", [] { return Patched(kGood, 4, std::string("\x04\0\0\0", 4)); },
     "counts 4 records but the file holds 2"},
    {"a huge record count", [] { return Patched(kGood, 4, "\xFF\xFF\xFF\xFF"); }, "but the file holds 2"},
    {"Visual FoxPro without its back-link", [] { return Patched(kGood, 0, "\x30"); }, "is too small for its 2 fields"},
    {"header length short of the terminator", [] { return Patched(kGood, 8, std::string("\x60\0", 2)); },
     "no terminator"},
};

std::ptrdiff_t OpenDescriptors()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

TEST(DbMalformedTables, GiveAClearErrorAndStayClosed)
{
    const std::ptrdiff_t openBefore = OpenDescriptors();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.Write("Bad.dbf", c.bytes());
        TTable table;
        table.TableName = path;
        try {
            table.Open();
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError& error) {
            EXPECT_NE(error.Message().find(path), std::string::npos) << error.Message();
            EXPECT_NE(error.Message().find(c.expected), std::string::npos) << error.Message();
        }
        EXPECT_FALSE(table.Active());
    }
    EXPECT_EQ(OpenDescriptors(), openBefore) << "a refused table kept its file open";
}

TEST(DbMalformedTables, ADirectoryIsNoTable)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path("Names.dbf"));
    TTable table;
    table.TableName = dir.Path("Names.dbf");
    EXPECT_THROW(table.Open(), EDatabaseError);
}

TEST(DbMalformedTables, ARecordsTruncatedAwayLaterEndTheViewAndAreNotWrittenOver)
{
    TempDir dir;
    std::string path = dir.Write("Names.dbf", kGood);
    TTable table;
    table.TableName = path;
    table.Open();
    std::filesystem::resize_file(path, TwoRecords().HeaderLength() + 5);
    table.First();
    EXPECT_TRUE(table.Eof());
    EXPECT_EQ(table.RecordCount(), 0);
    table.Append();
    table.FieldByName("Name")->SetAsString("C");
    try {
        table.Post();
        FAIL() << "appended after records that are not there";
    } catch (const EDatabaseError& error) {
        EXPECT_NE(error.Message().find("counts 2 records but the file holds 0"), std::string::npos) << error.Message();
    }
    EXPECT_EQ(std::filesystem::file_size(path), TwoRecords().HeaderLength() + 5);
}

}  // namespace
