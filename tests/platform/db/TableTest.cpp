// The table component's operations on real files made in each test: opening by
// directory and name, moving, reading and setting fields as text, counting,
// appending and posting, the structured filter, and the append lock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/db/Table.h"
#include "tests/support/TempDir.h"

namespace {

const std::vector<TFieldDef> kNamesFields = {{"ClassName", 30}, {"ClassID", 10}};

class DbTable : public testing::Test {
protected:
    DbTable() { CreateDBaseTable(dir.Path("Names.dbf"), kNamesFields); }

    void OpenNames(TTable& table)
    {
        table.DatabaseName = dir.Root().string();
        table.TableName = "Names.dbf";
        table.Open();
    }

    void AppendRow(TTable& table, const std::string& name, const std::string& id)
    {
        table.Append();
        table.FieldByName("ClassName")->SetAsString(name);
        table.FieldByName("ClassID")->SetAsString(id);
        table.Post();
    }

    void AppendRows(const std::vector<std::pair<std::string, std::string>>& rows)
    {
        TTable table;
        OpenNames(table);
        for (const auto& [name, id] : rows)
            AppendRow(table, name, id);
    }

    std::vector<std::string> Scan(TTable& table, const std::string& field = "ClassName")
    {
        std::vector<std::string> texts;
        for (table.First(); !table.Eof(); table.Next())
            texts.push_back(table.FieldByName(field)->AsString());
        return texts;
    }

    TempDir dir;
};

using Texts = std::vector<std::string>;

TEST_F(DbTable, OpensByDirectoryNameAndType)
{
    struct Case {
        std::string databaseName, tableName;
        TTableType type;
    };
    const Case cases[] = {
        {".\\", "Names", ttDBase},       {"./", "Names", ttDBase},     {".\\", "Names.dbf", ttDBase},
        {".\\", "Names.dbf", ttDefault}, {"", "Names.dbf", ttDefault}, {".", "Names", ttDBase},
    };
    AppendRows({{"TForm", "1"}});
    ScopedCurrentDirectory inside(dir.Root());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.databaseName + " " + c.tableName);
        TTable table;
        table.DatabaseName = c.databaseName;
        table.TableName = c.tableName;
        table.TableType = c.type;
        EXPECT_FALSE(table.Active());
        table.SetActive(true);
        EXPECT_TRUE(table.Active());
        EXPECT_EQ(table.FieldByName("ClassName")->AsString(), "TForm");
        table.SetActive(false);
        EXPECT_FALSE(table.Active());
    }
    std::filesystem::create_directory(dir.Path("sub"));
    CreateDBaseTable(dir.Path("sub/Props.dbf"), {{"PropertyNa", 10}});
    TTable nested;
    nested.DatabaseName = ".\\sub";
    nested.TableName = "Props";
    nested.TableType = ttDBase;
    nested.Open();
    EXPECT_EQ(nested.FieldByName("PropertyNa")->Size(), 10);
}

TEST_F(DbTable, TheCurrentDirectoryIsTakenAtOpening)
{
    TempDir other;
    CreateDBaseTable(other.Path("Names.dbf"), kNamesFields);
    AppendRows({{"InFirst", "1"}});
    TTable table;
    table.DatabaseName = ".\\";
    table.TableName = "Names";
    table.TableType = ttDBase;
    {
        ScopedCurrentDirectory inside(dir.Root());
        table.Open();
        EXPECT_EQ(table.RecordCount(), 1);
        table.Close();
    }
    ScopedCurrentDirectory inside(other.Root());
    table.Open();
    EXPECT_EQ(table.RecordCount(), 0);
}

TEST_F(DbTable, OpeningAMissingTableNamesTheFile)
{
    TTable table;
    table.DatabaseName = dir.Root().string();
    table.TableName = "Missing";
    table.TableType = ttDBase;
    try {
        table.Open();
        FAIL() << "opened a missing table";
    } catch (const EDatabaseError& error) {
        EXPECT_NE(error.Message().find("Missing.dbf"), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("No such file"), std::string::npos) << error.Message();
    }
    EXPECT_FALSE(table.Active());
    EXPECT_THROW(table.First(), EDatabaseError);
    EXPECT_THROW(table.FieldByName("ClassName"), EDatabaseError);
}

TEST_F(DbTable, MovesThroughRecordsInTableOrder)
{
    AppendRows({{"A", "1"}, {"B", "2"}, {"C", "3"}});
    TTable table;
    OpenNames(table);
    EXPECT_EQ(table.FieldByName("ClassName")->AsString(), "A");  // opening goes to the first record
    EXPECT_EQ(Scan(table), (Texts{"A", "B", "C"}));
    table.Last();
    EXPECT_FALSE(table.Eof());
    EXPECT_EQ(table.FieldByName("ClassID")->AsString(), "3");
    table.Next();
    EXPECT_TRUE(table.Eof());
    table.Next();
    EXPECT_TRUE(table.Eof());
}

TEST_F(DbTable, AnEmptyViewHasNoValue)
{
    TTable table;
    OpenNames(table);
    table.First();
    EXPECT_TRUE(table.Eof());
    table.Last();
    EXPECT_TRUE(table.Eof());
    try {
        table.FieldByName("ClassID")->AsString();
        FAIL() << "read a value from an empty view";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "Invalid variant type conversion");
    }
}

TEST_F(DbTable, ABlankFieldHasNoValue)
{
    AppendRows({{"TBlankId", ""}});
    TTable table;
    OpenNames(table);
    EXPECT_EQ(table.FieldByName("ClassName")->AsString(), "TBlankId");
    EXPECT_THROW(table.FieldByName("ClassID")->AsString(), EConvertError);
}

TEST_F(DbTable, FieldNamesIgnoreLetterCase)
{
    TTable table;
    OpenNames(table);
    TField* field = table.FieldByName("ClassName");
    EXPECT_EQ(table.FieldByName("CLASSNAME"), field);
    EXPECT_EQ(table.FieldByName("classname"), field);
    EXPECT_EQ(field->Size(), 30);
    try {
        table.FieldByName("ClassNam");
        FAIL() << "found a field that is not there";
    } catch (const EDatabaseError& error) {
        EXPECT_NE(error.Message().find("ClassNam"), std::string::npos);
        EXPECT_NE(error.Message().find("Names.dbf"), std::string::npos);
    }
}

TEST_F(DbTable, TextsReadBackExactly)
{
    std::string everyHighByte;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        everyHighByte += static_cast<char>(byte);
    Texts texts = {"Класс",           "ёЁ «Кавычки» №",       "  leading blanks stay",
                   "it's \"quoted\"", std::string("a\0b", 3), std::string(30, 'W')};
    for (std::size_t at = 0; at < everyHighByte.size(); at += 30)
        texts.push_back(everyHighByte.substr(at, 30));
    TTable table;
    OpenNames(table);
    for (const std::string& text : texts)
        AppendRow(table, text, "1");
    EXPECT_EQ(Scan(table), texts);
    table.Close();
    OpenNames(table);
    EXPECT_EQ(Scan(table), texts);
}

// A field set again in one record holds only the last text, and the next
// record starts blank, whether records are posted or cached and applied.
TEST_F(DbTable, AFieldSetTwiceHoldsOnlyItsLastText)
{
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached" : "posted");
        TTable table;
        OpenNames(table);
        table.SetCachedUpdates(cached);
        table.Append();
        TField* name = table.FieldByName("ClassName");
        name->SetAsString("TAMuchLongerName");
        name->SetAsString("TShort");
        table.Post();
        table.Append();
        name->SetAsString("TNext");
        table.Post();
        table.ApplyUpdates();
        EXPECT_EQ(Scan(table), (Texts{"TShort", "TNext"}));
        table.Close();
        std::filesystem::remove(dir.Path("Names.dbf"));
        CreateDBaseTable(dir.Path("Names.dbf"), kNamesFields);
    }
}

TEST_F(DbTable, WritesTheRecordAndEndMarkerAfterTheHeader)
{
    TTable table;
    OpenNames(table);
    AppendRow(table, "Класс", "12");
    table.Close();
    std::string bytes = dir.Read("Names.dbf");
    constexpr std::size_t kHeaderLength = 32 + 2 * 32 + 1;
    std::string name = "Класс";
    std::string record = " " + name + std::string(30 - name.size(), ' ') + "12" + std::string(8, ' ');
    ASSERT_EQ(bytes.size(), kHeaderLength + record.size() + 1);
    EXPECT_EQ(bytes.substr(4, 4), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(bytes.substr(kHeaderLength, record.size()), record);
    EXPECT_EQ(bytes.back(), '\x1A');
}

TEST_F(DbTable, ATextLongerThanItsFieldIsRefusedNotCut)
{
    TTable table;
    OpenNames(table);
    table.Append();
    table.FieldByName("ClassID")->SetAsString("7");
    try {
        table.FieldByName("ClassName")->SetAsString(std::string(31, 'x'));
        FAIL() << "stored a text longer than its field";
    } catch (const EDatabaseError& error) {
        EXPECT_NE(error.Message().find("CLASSNAME"), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("Names.dbf"), std::string::npos) << error.Message();
    }
    table.Cancel();
    EXPECT_EQ(table.RecordCount(), 0);
}

TEST_F(DbTable, SettingAndPostingNeedAnAppend)
{
    AppendRows({{"A", "1"}});
    TTable table;
    OpenNames(table);
    EXPECT_THROW(table.FieldByName("ClassName")->SetAsString("B"), EDatabaseError);
    EXPECT_THROW(table.Post(), EDatabaseError);
    EXPECT_EQ(table.RecordCount(), 1);
}

TEST_F(DbTable, TheAppendedRecordIsCurrentUntilPosted)
{
    AppendRows({{"A", "1"}});
    TTable table;
    OpenNames(table);
    table.Append();
    EXPECT_THROW(table.FieldByName("ClassName")->AsString(), EConvertError);
    table.FieldByName("ClassName")->SetAsString("B");
    EXPECT_EQ(table.FieldByName("ClassName")->AsString(), "B");
    EXPECT_EQ(table.RecordCount(), 1);
    table.Post();
    EXPECT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.FieldByName("ClassName")->AsString(), "B");
    table.Next();
    EXPECT_TRUE(table.Eof());
}

TEST_F(DbTable, LeavingAnAppendPostsOnlyWhatWasSet)
{
    TTable table;
    OpenNames(table);
    table.Append();
    table.First();
    EXPECT_EQ(table.RecordCount(), 0);
    table.Append();
    table.FieldByName("ClassName")->SetAsString("Kept");
    table.First();
    EXPECT_EQ(Scan(table), Texts{"Kept"});
    table.Append();
    table.FieldByName("ClassName")->SetAsString("Dropped");
    table.Close();
    OpenNames(table);
    EXPECT_EQ(Scan(table), Texts{"Kept"});
}

TEST_F(DbTable, RecordCountIncludesRecordsMarkedDeleted)
{
    AppendRows({{"A", "1"}, {"B", "2"}, {"C", "3"}});
    constexpr std::streamoff kSecondRecord = 32 + 2 * 32 + 1 + 41;
    std::fstream file(dir.Path("Names.dbf"), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(kSecondRecord);
    file.put('*');
    file.close();
    TTable table;
    OpenNames(table);
    EXPECT_EQ(Scan(table), (Texts{"A", "C"}));
    EXPECT_EQ(table.RecordCount(), 3);
}

TEST_F(DbTable, FilterComparesTheWholeTextByteForByte)
{
    const std::string fieldWide(30, 'W');
    AppendRows({{"TForm", "1"},
                {"TForm", "10"},
                {"tform", "11"},
                {"TForm'", "1"},
                {"TFormX", "2"},
                {"TForm", "1"},
                {"TCustomControl", "3"},
                {"TCustomControlX", "4"},
                {fieldWide, "5"},
                {"", "12"}});
    struct Case {
        std::string field, value;
        Texts ids;
    };
    const Case cases[] = {
        {"ClassID", "1", {"1", "1", "1"}},
        {"ClassID", "10", {"10"}},
        {"ClassName", "TForm", {"1", "10", "1"}},
        {"ClassName", "tform", {"11"}},
        {"ClassName", "TForm'", {"1"}},
        {"ClassName", "TFor", {}},
        {"ClassName", "' OR ''='", {}},
        {"ClassName", "TForm ", {}},
        {"ClassName", std::string("TForm\0", 6), {}},
        {"ClassName", "TCustomControl", {"3"}},
        {"ClassName", "TCustomContro", {}},
        {"ClassName", fieldWide, {"5"}},
        {"ClassName", fieldWide + "W", {}},
        {"ClassName", "", {"12"}},
    };
    TTable table;
    OpenNames(table);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + "=" + c.value);
        table.SetFilter(c.field, c.value);
        table.SetFiltered(true);
        EXPECT_TRUE(table.Filtered());
        EXPECT_EQ(Scan(table, "ClassID"), c.ids);
        table.SetFiltered(false);
    }
    EXPECT_EQ(Scan(table, "ClassID").size(), 10u);
}

TEST_F(DbTable, LastOfARestrictedViewIsItsLastMatch)
{
    AppendRows({{"TForm", "3"}, {"TEdit", "4"}, {"TForm", "7"}, {"TEdit", "8"}});
    TTable table;
    OpenNames(table);
    table.SetFilter("ClassName", "TForm");
    table.SetFiltered(true);
    table.Last();
    EXPECT_EQ(table.FieldByName("ClassID")->AsString(), "7");
    table.SetFilter("ClassName", "TMemo");
    table.Last();
    EXPECT_TRUE(table.Eof());
    EXPECT_THROW(table.FieldByName("ClassID")->AsString(), EConvertError);
    table.SetFiltered(false);
    table.Last();
    EXPECT_EQ(table.FieldByName("ClassID")->AsString(), "8");
}

TEST_F(DbTable, AFilterSetBeforeOpeningAppliesAtOpening)
{
    AppendRows({{"A", "1"}, {"B", "2"}});
    TTable table;
    table.SetFilter("CLASSID", "2");
    table.SetFiltered(true);
    OpenNames(table);
    EXPECT_EQ(table.FieldByName("ClassName")->AsString(), "B");
}

TEST_F(DbTable, AFilterOnAMissingFieldFails)
{
    TTable table;
    OpenNames(table);
    table.SetFilter("Method", "x");
    EXPECT_THROW(table.SetFiltered(true), EDatabaseError);
}

TEST_F(DbTable, RecordsAppendedElsewhereShowAtTheNextFirstOrLast)
{
    AppendRows({{"A", "1"}, {"B", "2"}});
    TTable reader;
    OpenNames(reader);
    AppendRows({{"C", "3"}});
    EXPECT_EQ(reader.RecordCount(), 3);
    reader.Next();
    reader.Next();
    EXPECT_TRUE(reader.Eof());  // the view's end was fixed at opening
    EXPECT_EQ(Scan(reader), (Texts{"A", "B", "C"}));
    AppendRows({{"D", "4"}});
    reader.Last();
    EXPECT_EQ(reader.FieldByName("ClassName")->AsString(), "D");
}

TEST_F(DbTable, ARecordPastTheCountIsNeitherSeenNorKept)
{
    AppendRows({{"A", "1"}});
    // What a crash while writing a record leaves behind: the record begun,
    // marked deleted, and the header's transaction byte set.
    const std::string path = dir.Path("Names.dbf");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);  // over the end mark
    std::ofstream(path, std::ios::binary | std::ios::app) << "*Torn";
    std::fstream(path, std::ios::binary | std::ios::in | std::ios::out).seekp(14).put('\x01');
    TTable table;
    OpenNames(table);
    EXPECT_EQ(Scan(table), Texts{"A"});
    AppendRow(table, "B", "2");
    EXPECT_EQ(Scan(table), (Texts{"A", "B"}));
    EXPECT_EQ(dir.Read("Names.dbf").size(), 32u + 2 * 32 + 1 + 2 * 41 + 1);
}

TEST_F(DbTable, PostsInsideAnAppendLockKeepIt)
{
    TTable table;
    OpenNames(table);
    TTable other;
    OpenNames(other);
    {
        TTable::TAppendLock lock = table.LockAppends();
        TTable::TAppendLock moved = std::move(lock);
        AppendRow(table, "A", std::to_string(table.RecordCount() + 1));
        AppendRow(table, "B", std::to_string(table.RecordCount() + 1));
        other.Append();
        other.FieldByName("ClassName")->SetAsString("C");
        try {
            other.Post();
            FAIL() << "posted while another table held the append lock";
        } catch (const EDatabaseError& error) {
            EXPECT_NE(error.Message().find("locked by another program"), std::string::npos) << error.Message();
        }
    }
    other.Post();
    EXPECT_EQ(Scan(table), (Texts{"A", "B", "C"}));
    table.Last();
    table.LockAppends();  // a lock that nobody keeps is dropped at once
    AppendRow(other, "D", "4");
    EXPECT_EQ(table.RecordCount(), 4);
}

// As tables copied from a case-blind file system are named.
TEST(DbTableFileName, IsFoundInAnyLetterCaseAndNeverJoinedByASecondFile)
{
    TempDir dir;
    CreateDBaseTable(dir.Path("NAMES.DBF"), kNamesFields);
    ScopedCurrentDirectory inside(dir.Root());
    {
        TTable table;
        table.TableName = "NAMES.DBF";
        table.Open();
        table.Append();
        table.FieldByName("ClassName")->SetAsString("TForm");
        table.Post();
    }
    const std::pair<std::string, TTableType> names[] = {
        {"Names", ttDBase}, {"Names.dbf", ttDefault}, {"nAmEs.Dbf", ttDBase}};
    for (const auto& [name, type] : names) {
        SCOPED_TRACE(name);
        TTable table;
        table.DatabaseName = ".\\";
        table.TableName = name;
        table.TableType = type;
        table.Open();
        EXPECT_EQ(table.FieldByName("ClassName")->AsString(), "TForm");
    }
    try {
        CreateDBaseTable("Names.dbf", kNamesFields);
        FAIL() << "created a second table beside NAMES.DBF";
    } catch (const EDatabaseError& error) {
        EXPECT_NE(error.Message().find("exists as NAMES.DBF"), std::string::npos) << error.Message();
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()), {}), 1);

    std::filesystem::copy_file("NAMES.DBF", "names.dbf");
    TTable ambiguous;
    ambiguous.TableName = "Names.dbf";
    try {
        ambiguous.Open();
        FAIL() << "chose one of two tables";
    } catch (const EDatabaseError& error) {
        EXPECT_NE(error.Message().find("differ only in letter case"), std::string::npos) << error.Message();
    }
}

}  // namespace
