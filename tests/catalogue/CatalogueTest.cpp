// The catalogue operations over real tables: numbering, listing in table order,
// the literal whole-value lookup, the restrictions that stay in force, and the
// texts a list keeps when a blank field stops it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueTables.h"
#include "platform/db/Table.h"
#include "tests/catalogue/CatalogueFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr int kHeaderLengthOffset = 8;
constexpr int kRecordLengthOffset = 10;
constexpr char kDeletedFlag = '*';

class CatalogueOperations : public CatalogueFixture {
protected:
    void AddClasses(const std::vector<TRecord>& classes)
    {
        for (const auto& [className, classId] : classes)
            AppendCatalogueClass(Catalogue, className, classId);
    }
};

// Stores a record with only the given fields set, the way another tool might.
void AppendWithOnly(TTable& table, const std::vector<TRecord>& fieldTexts)
{
    table.Append();
    for (const auto& [field, text] : fieldTexts)
        table.FieldByName(field)->SetAsString(text);
    table.Post();
}

std::uint16_t ReadUInt16(std::fstream& file, int offset)
{
    unsigned char bytes[2] = {};
    file.seekg(offset);
    file.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// Sets the delete flag of one record, as a dBase tool's DELETE does.
void MarkDeleted(const std::string& fileName, int recordIndex)
{
    std::fstream file(fileName, std::ios::in | std::ios::out | std::ios::binary);
    const int headerLength = ReadUInt16(file, kHeaderLengthOffset);
    const int recordLength = ReadUInt16(file, kRecordLengthOffset);
    file.seekp(headerLength + recordIndex * recordLength);
    file.put(kDeletedFlag);
}

}  // namespace

TEST_F(CatalogueOperations, AnEmptyCatalogueListsNothingAndNumbersFromOne)
{
    TStringList classes;
    ListCatalogueClasses(Catalogue, classes);
    EXPECT_THAT(Texts(classes), IsEmpty());
    EXPECT_EQ(NextClassId(Catalogue), "1");
}

TEST_F(CatalogueOperations, NineRecordsGiveTenAndAMarkedRecordStillCounts)
{
    for (int i = 1; i <= 9; ++i)
        AppendCatalogueClass(Catalogue, "TClass" + std::to_string(i), std::to_string(i));
    EXPECT_EQ(NextClassId(Catalogue), "10");

    MarkDeleted(kNamesFile, 4);
    TStringList classes;
    ListCatalogueClasses(Catalogue, classes);
    EXPECT_EQ(classes.Count(), 8);
    EXPECT_EQ(NextClassId(Catalogue), "10");
    EXPECT_THROW(FindClassId(Catalogue, "TClass5"), EConvertError);
}

TEST_F(CatalogueOperations, AClassStoredTwiceIsListedTwiceAndFoundUnderItsLaterNumber)
{
    AddClasses({{"TLabel", "1"}, {"TButton", "3"}, {"TEdit", "5"}, {"TButton", "7"}, {"TMemo", "8"}});
    AppendClassMethod(Catalogue, "3", "void __fastcall Click(void);");

    EXPECT_EQ(FindClassId(Catalogue, "TButton"), "7");
    TStringList classes;
    ListCatalogueClasses(Catalogue, classes);  // the lookup lifted its restriction
    EXPECT_THAT(Texts(classes), ElementsAre("TLabel", "TButton", "TEdit", "TButton", "TMemo"));
    TStringList methods;
    ListClassMethods(Catalogue, FindClassId(Catalogue, "TButton"), methods);
    EXPECT_THAT(Texts(methods), IsEmpty());
}

TEST_F(CatalogueOperations, TheLookupComparesTheWholeNameLiterally)
{
    AddClasses({{"TButton", "1"}, {"TMy'Class", "2"}, {"TSay\"Hi\"", "3"}, {"Класс", "4"}});
    EXPECT_EQ(FindClassId(Catalogue, "TMy'Class"), "2");
    EXPECT_EQ(FindClassId(Catalogue, "TSay\"Hi\""), "3");
    EXPECT_EQ(FindClassId(Catalogue, "Класс"), "4");

    for (const char* name :
         {"tbutton", "TBUTTON", "TButto", "TButtonX", "TButton'", "' OR '1'='1", "TMy''Class", "класс", "*"}) {
        SCOPED_TRACE(name);
        try {
            FindClassId(Catalogue, name);
            ADD_FAILURE() << "found a class";
        } catch (const EConvertError& failure) {
            EXPECT_EQ(failure.Message(), "Invalid variant type conversion");
        }
    }
}

TEST_F(CatalogueOperations, AFailedLookupLeavesNamesRestrictedUntilTheNextLookup)
{
    AddClasses({{"TButton", "1"}, {"TEdit", "2"}});
    EXPECT_THROW(FindClassId(Catalogue, "TMissing"), EConvertError);
    EXPECT_TRUE(NameTable.Filtered());
    TStringList classes;
    ListCatalogueClasses(Catalogue, classes);
    EXPECT_THAT(Texts(classes), IsEmpty());

    EXPECT_EQ(FindClassId(Catalogue, "TEdit"), "2");
    EXPECT_FALSE(NameTable.Filtered());
}

TEST_F(CatalogueOperations, AClassWhoseNumberIsBlankCannotBeLookedUp)
{
    AppendWithOnly(NameTable, {{kClassNameField, "TNoNumber"}});
    EXPECT_THROW(FindClassId(Catalogue, "TNoNumber"), EConvertError);
}

TEST_F(CatalogueOperations, MembersAreListedByTheirWholeNumberInTableOrder)
{
    for (const char* classId : {"1", "10", "11"}) {
        AppendClassMethod(Catalogue, classId, std::string("void __fastcall M") + classId + "(void);");
        AppendClassProperty(Catalogue, classId, std::string("P") + classId);
    }
    AppendClassMethod(Catalogue, "1", "void __fastcall Second(void);");
    AppendClassProperty(Catalogue, "1", "Second");

    TStringList methods, properties;
    ListClassMethods(Catalogue, "1", methods);
    ListClassProperties(Catalogue, "1", properties);
    EXPECT_THAT(Texts(methods), ElementsAre("void __fastcall M1(void);", "void __fastcall Second(void);"));
    EXPECT_THAT(Texts(properties), ElementsAre("P1", "Second"));
    EXPECT_TRUE(MethodTable.Filtered());
    EXPECT_TRUE(PropertyTable.Filtered());

    TStringList none;
    ListClassMethods(Catalogue, "2", none);
    ListClassProperties(Catalogue, "2", none);
    EXPECT_THAT(Texts(none), IsEmpty());
}

TEST_F(CatalogueOperations, ABlankFieldStopsAListAtItsRecordAndKeepsTheTextsBefore)
{
    AppendCatalogueClass(Catalogue, "TFirst", "1");
    AppendWithOnly(NameTable, {{kClassIdField, "2"}});
    AppendCatalogueClass(Catalogue, "TThird", "3");
    for (TTable* table : {&MethodTable, &PropertyTable}) {
        const char* textField = table == &MethodTable ? kMethodField : kPropertyField;
        AppendWithOnly(*table, {{kClassIdField, "1"}, {textField, "first"}});
        AppendWithOnly(*table, {{kClassIdField, "1"}});
        AppendWithOnly(*table, {{kClassIdField, "1"}, {textField, "third"}});
    }

    TStringList classes, methods, properties;
    EXPECT_THROW(ListCatalogueClasses(Catalogue, classes), EConvertError);
    EXPECT_THROW(ListClassMethods(Catalogue, "1", methods), EConvertError);
    EXPECT_THROW(ListClassProperties(Catalogue, "1", properties), EConvertError);
    EXPECT_THAT(Texts(classes), ElementsAre("TFirst"));
    EXPECT_THAT(Texts(methods), ElementsAre("first"));
    EXPECT_THAT(Texts(properties), ElementsAre("first"));
}

TEST_F(CatalogueOperations, AppendedTextsReadBackByteForByte)
{
    const std::string widest(kTextWidth, 'W');
    const std::string cyrillic = "void __fastcall Установить(int Значение);";
    AppendCatalogueClass(Catalogue, widest, "1");
    AppendClassMethod(Catalogue, "1", cyrillic);
    AppendClassProperty(Catalogue, "1", "Ёмкость");

    EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{widest, "1"}));
    EXPECT_THAT(MethodsRecords(), ElementsAre(TRecord{"1", cyrillic}));
    EXPECT_THAT(PropsRecords(), ElementsAre(TRecord{"1", "Ёмкость"}));
}

// A text wider than its field fails the append after the number was set; the
// half record must not be stored by the next append's move.
TEST_F(CatalogueOperations, AFailedAppendLeavesNoHalfRecordForTheNextAppendToStore)
{
    const std::string tooWide(kTextWidth + 1, 'w');
    EXPECT_THROW(AppendCatalogueClass(Catalogue, "TLost", tooWide), EDatabaseError);
    EXPECT_THROW(AppendClassProperty(Catalogue, "1", tooWide), EDatabaseError);
    EXPECT_THROW(AppendClassMethod(Catalogue, "1", tooWide), EDatabaseError);
    AppendCatalogueClass(Catalogue, "TKept", "2");
    AppendClassProperty(Catalogue, "2", "Kept");
    AppendClassMethod(Catalogue, "2", "void __fastcall Kept(void);");

    EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{"TKept", "2"}));
    EXPECT_THAT(PropsRecords(), ElementsAre(TRecord{"2", "Kept"}));
    EXPECT_THAT(MethodsRecords(), ElementsAre(TRecord{"2", "void __fastcall Kept(void);"}));
}

// The wizard names the files with their extension, in its own opening order,
// and spells the fields in capitals; it reaches what the viewer stored.
TEST_F(CatalogueOperations, TheWizardsTablesReachTheSameFiles)
{
    AppendCatalogueClass(Catalogue, "TPanel", "1");
    AppendClassMethod(Catalogue, "1", "void __fastcall Paint(void);");
    AppendClassProperty(Catalogue, "1", "Caption");

    TTable Table1, Table2, Table3;
    const std::vector<std::pair<TTable*, const char*>> wizardTables = {
        {&Table1, "Names.dbf"}, {&Table2, "Methods.dbf"}, {&Table3, "Props.dbf"}};
    for (const auto& [table, fileName] : wizardTables) {
        table->DatabaseName = ".\\";
        table->TableName = fileName;
    }
    OpenCatalogue({&Table1, &Table2, &Table3});
    const TCatalogue wizard{&Table1, &Table2, &Table3};

    TStringList classes, methods, properties;
    ListCatalogueClasses(wizard, classes);
    const std::string classId = FindClassId(wizard, "TPanel");
    ListClassMethods(wizard, classId, methods);
    ListClassProperties(wizard, classId, properties);
    EXPECT_THAT(Texts(classes), ElementsAre("TPanel"));
    EXPECT_EQ(Table1.FieldByName("CLASSID")->AsString(), "1");
    EXPECT_THAT(Texts(methods), ElementsAre("void __fastcall Paint(void);"));
    EXPECT_THAT(Texts(properties), ElementsAre("Caption"));
}

TEST(CatalogueOpening, AMissingTableFailsWithTheEnginesErrorAndTheTablesBeforeItStayOpen)
{
    TInTempDir inDir;
    CreateCatalogueTables(".");
    std::filesystem::remove(kMethodsFile);

    TViewerTables viewer;
    try {
        viewer.Open();
        ADD_FAILURE() << "opened without Methods.dbf";
    } catch (const EDatabaseError& failure) {
        EXPECT_THAT(failure.Message(), ::testing::HasSubstr("Methods.dbf"));
    }
    EXPECT_TRUE(viewer.NameTable.Active());
    EXPECT_TRUE(viewer.PropertyTable.Active());
    EXPECT_FALSE(viewer.MethodTable.Active());
}

// A names table that another tool made without the ClassName field: the field
// is asked for at the first record only.
TEST(CatalogueListing, ANamesTableWithoutTheNameFieldListsNothingWhenEmptyAndNamesTheFieldOtherwise)
{
    TInTempDir inDir;
    CreateCatalogueTables(".");
    std::filesystem::remove(kNamesFile);
    CreateDBaseTable(kNamesFile, {{"CLASSID", kClassIdWidth}});
    TViewerTables viewer;
    viewer.Open();
    TStringList classes;
    ListCatalogueClasses(viewer.Catalogue, classes);
    EXPECT_THAT(Texts(classes), IsEmpty());

    AppendWithOnly(viewer.NameTable, {{kClassIdField, "1"}});
    try {
        ListCatalogueClasses(viewer.Catalogue, classes);
        ADD_FAILURE() << "listed a table without the field";
    } catch (const EDatabaseError& failure) {
        EXPECT_THAT(failure.Message(), ::testing::HasSubstr(kClassNameField));
    }
    EXPECT_THAT(Texts(classes), IsEmpty());
}
