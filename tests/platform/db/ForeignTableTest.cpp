// Tables that other dBase tools made, built here byte by byte: every version
// byte the engine takes, fields of other types, records marked deleted, no end
// marker, either year convention and language byte. Each is read and then
// appended to, and the append leaves the rest of the header as it was.
#include <gtest/gtest.h>

#include "DbfBuilder.h"
#include "platform/db/Table.h"
#include "tests/support/TempDir.h"

namespace {

using Texts = std::vector<std::string>;

struct Variant {
    unsigned char version;
    unsigned char year;
    unsigned char language;
    bool endMarker;
    int headerPadding;
};

std::string Describe(const Variant& v)
{
    return "version " + std::to_string(v.version) + " year " + std::to_string(v.year) + " language " +
           std::to_string(v.language) + (v.endMarker ? "" : " no end marker");
}

TForeignTable ForeignNames(const Variant& v)
{
    TForeignTable table;
    table.Version = v.version;
    table.Year = v.year;
    table.LanguageDriver = v.language;
    table.EndMarker = v.endMarker;
    table.HeaderPadding = v.headerPadding;
    table.Fields = {{"CLASSNAME", 'C', 20}, {"COUNT", 'N', 6},  {"BORN", 'D', 8},
                    {"OK", 'L', 1},         {"NOTES", 'M', 10}, {"CLASSID", 'C', 5}};
    table.Records = {
        table.Record({"TForm", "42.50", "20261222", "T", "         7", "1"}),
        table.Record({"TGone", "1", "19991231", "F", "", "2"}, true),
        table.Record({"Класс", "-3", "", "?", "", "3"}),
    };
    return table;
}

const Variant kVariants[] = {
    {0x03, 126, 0xC9, true, 0},  {0x03, 26, 0x00, false, 0},  {0x03, 126, 0x57, true, 1},
    {0x83, 126, 0xC9, false, 0}, {0x8B, 99, 0x00, true, 0},   {0xF5, 126, 0xC9, false, 0},
    {0x30, 126, 0xC9, true, 0},  {0x31, 126, 0x00, false, 0}, {0x32, 26, 0xC9, true, 0},
};

// One record appended whose only field set is Name, as the catalogue's Names table takes one.
void AppendName(const std::string& path, const std::string& name)
{
    TTable table;
    table.TableName = path;
    table.Open();
    table.Append();
    table.FieldByName("Name")->SetAsString(name);
    table.Post();
}

Texts Scan(TTable& table, const std::string& field)
{
    Texts texts;
    for (table.First(); !table.Eof(); table.Next())
        texts.push_back(table.FieldByName(field)->AsString());
    return texts;
}

TEST(DbForeignTables, AreReadWithoutTheirDeletedRecords)
{
    for (const Variant& variant : kVariants) {
        SCOPED_TRACE(Describe(variant));
        TempDir dir;
        dir.Write("Names.dbf", ForeignNames(variant).Bytes());
        TTable table;
        table.DatabaseName = dir.Root().string();
        table.TableName = "Names";
        table.TableType = ttDBase;
        table.Open();
        EXPECT_EQ(table.RecordCount(), 3);
        EXPECT_EQ(Scan(table, "ClassName"), (Texts{"TForm", "Класс"}));
        EXPECT_EQ(Scan(table, "ClassID"), (Texts{"1", "3"}));
        EXPECT_EQ(Scan(table, "Count"), (Texts{"42.50", "-3"}));
        EXPECT_EQ(Scan(table, "Ok"), (Texts{"T", "?"}));
        table.First();
        EXPECT_EQ(table.FieldByName("Born")->AsString(), "20261222");
        EXPECT_EQ(table.FieldByName("Notes")->AsString(), "7");
        table.Next();
        EXPECT_THROW(table.FieldByName("Born")->AsString(), EConvertError);
        table.SetFilter("ClassName", "TGone");
        table.SetFiltered(true);
        EXPECT_TRUE(table.Eof());
    }
}

TEST(DbForeignTables, TakeAppendsThatLeaveTheirOtherFieldsBlank)
{
    for (const Variant& variant : kVariants) {
        SCOPED_TRACE(Describe(variant));
        TempDir dir;
        TForeignTable foreign = ForeignNames(variant);
        std::string before = dir.Write("Names.dbf", foreign.Bytes());
        {
            TTable table;
            table.TableName = before;
            table.Open();
            table.Append();
            table.FieldByName("ClassName")->SetAsString("TNew");
            table.FieldByName("ClassID")->SetAsString("4");
            EXPECT_THROW(table.FieldByName("Count")->SetAsString("5"), EDatabaseError);
            table.Post();
        }
        std::string original = foreign.Bytes();
        std::string after = dir.Read("Names.dbf");
        std::size_t recordsEnd = foreign.HeaderLength() + 3 * foreign.RecordLength();
        ASSERT_EQ(after.size(), recordsEnd + foreign.RecordLength() + 1);
        EXPECT_EQ(after[0], original[0]);
        EXPECT_EQ(after.substr(4, 4), std::string("\x04\0\0\0", 4));
        EXPECT_EQ(after.substr(8, recordsEnd - 8), original.substr(8, recordsEnd - 8));
        EXPECT_EQ(after.substr(recordsEnd), foreign.Record({"TNew", "", "", "", "", "4"}) + "\x1A");
    }
}

// A Visual FoxPro table with binary fields and null flags, as its own tools
// and GDAL make them: a field the append does not set is empty in its own
// type's way (an integer reads as 0, not as four blanks), a nullable one is
// null, and the one it sets holds its value.
TEST(DbForeignTables, LeaveEveryFieldTheyDoNotSetEmptyInItsOwnType)
{
    constexpr unsigned char kNullable = 0x02;
    constexpr unsigned char kSystemBinary = 0x05;
    TForeignTable foreign;
    foreign.Version = 0x30;
    foreign.Fields = {{"NAME", 'C', 10, kNullable},
                      {"COUNT", 'I', 4},
                      {"PRICE", 'Y', 8},
                      {"WHEN", 'T', 8},
                      {"RATIO", 'B', 8},
                      {"NOTES", 'M', 4},
                      {"CODE", 'C', 5, kNullable},
                      {"SIZE", 'N', 5},
                      {"BORN", 'D', 8, kNullable},
                      {"_NullFlags", '0', 1, kSystemBinary}};
    TempDir dir;
    const std::string path = dir.Write("Names.dbf", foreign.Bytes());
    AppendName(path, "TNew");
    const std::string nullFlags(1, 0x02 | 0x04);  // CODE and BORN null, NAME set
    const std::string expected =
        " TNew      " + std::string(4 + 8 + 8 + 8 + 4, '\0') + std::string(5 + 5 + 8, ' ') + nullFlags + "\x1A";
    EXPECT_EQ(dir.Read("Names.dbf").substr(foreign.HeaderLength()), expected);
}

// In _NullFlags a variable-length field (V, Q) has its length bit before its
// null bit, which moves the bits of the nullable fields after it up by one.
TEST(DbForeignTables, PlaceTheNullBitOfAVariableLengthFieldAfterItsLengthBit)
{
    constexpr unsigned char kNullable = 0x02;
    constexpr unsigned char kSystemBinary = 0x05;
    TForeignTable foreign;
    foreign.Version = 0x32;
    foreign.Fields = {{"NAME", 'C', 10, kNullable},
                      {"NOTE", 'V', 10, kNullable},
                      {"CODE", 'C', 5, kNullable},
                      {"_NullFlags", '0', 1, kSystemBinary}};
    TempDir dir;
    const std::string path = dir.Write("Names.dbf", foreign.Bytes());
    AppendName(path, "TNew");
    // bit 0 NAME's null bit, cleared; bit 1 NOTE's length bit; bit 2 its null
    // bit; bit 3 CODE's.
    const std::string nullFlags(1, 0x04 | 0x08);
    const std::string expected = " TNew      " + std::string(10 + 5, ' ') + nullFlags + "\x1A";
    EXPECT_EQ(dir.Read("Names.dbf").substr(foreign.HeaderLength()), expected);
}

TEST(DbForeignTables, ReadAndTakeCharacterFieldsWiderThan255)
{
    constexpr int kWide = 300;
    TForeignTable foreign;
    foreign.Fields = {{"NAME", 'C', kWide}, {"ID", 'C', 5}};
    const std::string stored = std::string(kWide - 1, 'w') + "!";
    foreign.Records = {foreign.Record({stored, "1"})};
    TempDir dir;
    TTable table;
    table.TableName = dir.Write("Names.dbf", foreign.Bytes());
    table.Open();
    EXPECT_EQ(table.FieldByName("Name")->Size(), kWide);
    EXPECT_EQ(table.FieldByName("Name")->AsString(), stored);
    EXPECT_EQ(table.FieldByName("Id")->AsString(), "1");
    const std::string appended = std::string(kWide, 'a');
    table.Append();
    table.FieldByName("Name")->SetAsString(appended);
    table.FieldByName("Id")->SetAsString("2");
    table.Post();
    EXPECT_THROW(table.FieldByName("Name")->SetAsString(appended + "a"), EDatabaseError);
    EXPECT_EQ(Scan(table, "Name"), (Texts{stored, appended}));
    EXPECT_EQ(Scan(table, "Id"), (Texts{"1", "2"}));
}

// Blanks and NULs mixed, as other tools pad and as a text may hold them inside.
std::string BlanksAndNuls(std::size_t count)
{
    std::string bytes;
    for (std::size_t at = 0; at < count; ++at)
        bytes += at % 3 ? ' ' : '\0';
    return bytes;
}

// All the blanks and NULs that end a text go, wherever in a wide field it ends;
// a run of them inside it stays, however long.
TEST(DbForeignTables, DropTheTrailingBlanksAndNulsOfAWideCharacterField)
{
    constexpr std::size_t kWide = 100;
    TForeignTable foreign;
    foreign.Fields = {{"NAME", 'C', kWide}};
    Texts texts;
    for (std::size_t inside = 0; inside + 2 <= kWide; ++inside) {
        const std::string text = "a" + BlanksAndNuls(inside) + "z";
        foreign.Records.push_back(foreign.Record({text + BlanksAndNuls(kWide - text.size())}));
        texts.push_back(text);
    }
    TempDir dir;
    TTable table;
    table.TableName = dir.Write("Names.dbf", foreign.Bytes());
    table.Open();
    EXPECT_EQ(Scan(table, "Name"), texts);
}

}  // namespace
