// The class import over real tables: what one import stores and in which
// order, what it refuses before storing anything, and the failed post of the
// class record, brought about by a file-size limit as a full disk would. The
// refusals are handed to the caller, which the viewer answers with its box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueTables.h"
#include "catalogue/ClassImport.h"
#include "platform/db/CreateTable.h"
#include "platform/db/Table.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/platform/db/DbfBuilder.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ForkedChild.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

constexpr int kNoSelection = -1;

class ClassImport : public CatalogueFixture {
protected:
    void Import(const std::vector<std::string>& classes, int selectedIndex, const std::vector<std::string>& properties,
                const std::vector<std::string>& methods)
    {
        ImportClass(Catalogue, ListOf(classes), selectedIndex, ListOf(properties), ListOf(methods), Refused.Record());
    }

    void ExpectNothingStored()
    {
        EXPECT_THAT(NamesRecords(), IsEmpty());
        EXPECT_THAT(PropsRecords(), IsEmpty());
        EXPECT_THAT(MethodsRecords(), IsEmpty());
    }

    TRefusals Refused;
};

}  // namespace

TEST_F(ClassImport, StoresTheSelectedClassAndItsMembersInListOrderUnderOneNumber)
{
    Import({"TLabel", "TPanel", "TEdit"}, 1, {"Caption", "Align", "Color"},
           {"__fastcall TPanel(TComponent* AOwner);", "void __fastcall Paint(void);"});

    EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{"TPanel", "1"}));
    EXPECT_THAT(PropsRecords(), ElementsAre(TRecord{"1", "Caption"}, TRecord{"1", "Align"}, TRecord{"1", "Color"}));
    EXPECT_THAT(MethodsRecords(), ElementsAre(TRecord{"1", "__fastcall TPanel(TComponent* AOwner);"},
                                              TRecord{"1", "void __fastcall Paint(void);"}));
    EXPECT_THAT(Refused.Reasons(), IsEmpty());
}

TEST_F(ClassImport, AClassWithoutMembersStoresOneRecord)
{
    Import({"TEmpty"}, 0, {}, {});
    EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{"TEmpty", "1"}));
    EXPECT_THAT(PropsRecords(), IsEmpty());
    EXPECT_THAT(MethodsRecords(), IsEmpty());
}

TEST_F(ClassImport, TheSameClassTwiceIsStoredTwiceUnderConsecutiveNumbers)
{
    Import({"TTimer"}, 0, {"Interval"}, {"void __fastcall Tick(void);"});
    Import({"TTimer"}, 0, {"Interval"}, {"void __fastcall Tick(void);"});

    EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{"TTimer", "1"}, TRecord{"TTimer", "2"}));
    EXPECT_THAT(PropsRecords(), ElementsAre(TRecord{"1", "Interval"}, TRecord{"2", "Interval"}));
    EXPECT_EQ(FindClassId(Catalogue, "TTimer"), "2");
}

TEST_F(ClassImport, NoSelectionStoresNothingAndRefusesNothing)
{
    Import({"TPanel"}, kNoSelection, {"Caption"}, {"void __fastcall Paint(void);"});
    Import({}, 0, {"Caption"}, {"void __fastcall Paint(void);"});  // the class list was emptied
    ExpectNothingStored();
    EXPECT_THAT(Refused.Reasons(), IsEmpty());
}

TEST_F(ClassImport, ATextTooWideOrEmptyForItsFieldStoresNothingAndNamesTextAndField)
{
    const std::string fits(kTextWidth, 'f');
    const std::string tooWide = "T" + std::string(kTextWidth, 'w');
    struct TCase {
        const char* What;
        std::vector<std::string> Properties;
        std::vector<std::string> Methods;
        std::string ClassName;
        const char* Field;
        std::string Named;  // what the message quotes
    };
    const std::vector<TCase> cases = {
        {"class name", {fits}, {fits}, tooWide, kClassNameField, "\"" + tooWide + "\""},
        {"last property", {"Caption", fits, tooWide}, {fits}, "TPanel", kPropertyField, "\"" + tooWide + "\""},
        {"first method", {"Caption"}, {tooWide, fits}, "TPanel", kMethodField, "\"" + tooWide + "\""},
        {"empty class name", {"Caption"}, {fits}, "", kClassNameField, "Пустой текст"},
        {"empty property", {"Caption", ""}, {fits}, "TPanel", kPropertyField, "Пустой текст"},
        {"property of blanks", {"Caption", "   "}, {fits}, "TPanel", kPropertyField, "Пустой текст"},
        {"class name of one blank", {"Caption"}, {fits}, " ", kClassNameField, "Пустой текст"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        try {
            Import({c.ClassName}, 0, c.Properties, c.Methods);
            ADD_FAILURE() << "imported";
        } catch (const Exception& failure) {
            EXPECT_THAT(failure.Message(), HasSubstr(c.Named));
            EXPECT_THAT(failure.Message(), HasSubstr(c.Field));
        }
        ExpectNothingStored();
    }

    Import({fits}, 0, {fits}, {fits});
    EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{fits, "1"}));
}

// A catalogue that another tool made with a one-digit class number: the tenth
// class cannot be numbered, and nothing of it is stored.
TEST(ClassImportNumbering, ANumberWiderThanItsFieldStoresNothing)
{
    TInTempDir inDir;
    CreateDBaseTable(kNamesFile, {{"CLASSNAME", kTextWidth}, {"CLASSID", 1}});
    CreateCatalogueTables(".");
    TViewerTables viewer;
    viewer.Open();
    const TCatalogue& catalogue = viewer.Catalogue;
    TRefusals refused;
    for (int i = 0; i < 9; ++i)
        ImportClass(catalogue, ListOf({"TNine"}), 0, ListOf({}), ListOf({}), refused.Record());

    try {
        ImportClass(catalogue, ListOf({"TTenth"}), 0, ListOf({"Caption"}), ListOf({}), refused.Record());
        ADD_FAILURE() << "imported";
    } catch (const Exception& failure) {
        EXPECT_THAT(failure.Message(), HasSubstr("\"10\""));
        EXPECT_THAT(failure.Message(), HasSubstr(kClassIdField));
    }
    EXPECT_EQ(NamesRecords().size(), 9u);
    EXPECT_THAT(PropsRecords(), IsEmpty());
    EXPECT_THAT(refused.Reasons(), IsEmpty());
}

TEST(ClassImportLayout, AClassTableWithoutItsNumberFieldFailsBeforeAnythingIsStored)
{
    TInTempDir inDir;
    CreateDBaseTable(kNamesFile, {{"CLASSNAME", kTextWidth}});
    CreateCatalogueTables(".");
    TViewerTables viewer;
    viewer.Open();
    TRefusals refused;

    EXPECT_THROW(
        ImportClass(viewer.Catalogue, ListOf({"TPanel"}), 0, ListOf({"Caption"}), ListOf({}), refused.Record()),
        EDatabaseError);
    EXPECT_EQ(viewer.NameTable.RecordCount(), 0);
    EXPECT_EQ(viewer.PropertyTable.RecordCount(), 0);
    EXPECT_THAT(refused.Reasons(), IsEmpty());
}

namespace {

std::string RefusalsReport(const TRefusals& refused)
{
    std::string report;
    for (const std::string& reason : refused.Reasons())
        report += reason + "\n";
    return report;
}

// Records each refusal and whether another program could import while it is
// handed on: a user reading the viewer's box must not keep every other
// importer waiting.
TClassRefused ProbingAppendLock(TRefusals& refused)
{
    return [&refused](const std::string& reason) {
        TTable names;
        names.TableName = kNamesFile;
        names.Open();
        try {
            names.LockAppends();
            refused.Record()(reason);
        } catch (const EDatabaseError&) {
            refused.Record()(reason + " (Names.dbf locked meanwhile)");
        }
    };
}

// Imports one class while Names.dbf may not grow, then another once it may;
// gives the refusals.
std::string ImportAgainstAFullDisk(const TCatalogue& catalogue)
{
    TRefusals refused;
    {
        const TFileSizeLimit full(std::filesystem::file_size(kNamesFile));
        ImportClass(catalogue, ListOf({"TFailed"}), 0, ListOf({"Lost"}), ListOf({"void __fastcall Lost(void);"}),
                    ProbingAppendLock(refused));
    }
    ImportClass(catalogue, ListOf({"TAfter"}), 0, ListOf({"Kept"}), ListOf({}), ProbingAppendLock(refused));
    return RefusalsReport(refused);
}

}  // namespace

TEST_F(ClassImport, AFailedPostOfTheClassIsRefusedAndStoresNothingFurther)
{
    // Names.dbf is made larger than the member tables, so that only its post
    // meets the limit and the member records could have been stored.
    for (int i = 0; i < 4; ++i)
        Import({"TEarlier"}, 0, {}, {});

    const auto [code, report] = RunInChild([&] { return ImportAgainstAFullDisk(Catalogue); });
    EXPECT_EQ(code, 0) << report;

    EXPECT_THAT(report, HasSubstr(kNamesFile));
    EXPECT_THAT(report, Not(HasSubstr("locked meanwhile")));
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;

    // The failed class left no trace, and the next import took its number.
    EXPECT_THAT(NamesRecords(),
                ElementsAre(TRecord{"TEarlier", "1"}, TRecord{"TEarlier", "2"}, TRecord{"TEarlier", "3"},
                            TRecord{"TEarlier", "4"}, TRecord{"TAfter", "5"}));
    EXPECT_THAT(PropsRecords(), ElementsAre(TRecord{"5", "Kept"}));
    EXPECT_THAT(MethodsRecords(), IsEmpty());
}

// Member tables that cannot take the members: the class is not stored either,
// and the reason is handed on, as for a failed post.
TEST_F(ClassImport, ATableLockedByAnotherProgramStoresNothingAndIsRefused)
{
    for (const char* fileName : {kNamesFile, kMethodsFile}) {
        SCOPED_TRACE(fileName);
        TTable other;
        other.TableName = fileName;
        other.Open();
        const TTable::TAppendLock kept = other.LockAppends();
        Import({"TPanel"}, 0, {"Caption"}, {"void __fastcall Paint(void);"});
        ExpectNothingStored();
    }
    ASSERT_EQ(Refused.Reasons().size(), 2u);
    for (const std::string& reason : Refused.Reasons())
        EXPECT_THAT(reason, HasSubstr("locked by another program"));
    EXPECT_THAT(Refused.Reasons()[0], HasSubstr(kNamesFile));
    EXPECT_THAT(Refused.Reasons()[1], HasSubstr(kMethodsFile));

    Import({"TPanel"}, 0, {"Caption"}, {"void __fastcall Paint(void);"});
    EXPECT_THAT(NamesRecords(), ElementsAre(TRecord{"TPanel", "1"}));
}

// As GDAL writes a number field: a ClassID that no text can be stored in.
TEST(ClassImportMembers, AMemberTableWithANumberClassIdStoresNothingAndIsRefused)
{
    TInTempDir inDir;
    TForeignTable props;
    props.Fields = {{"CLASSID", 'N', 10}, {"PROPERTYNA", 'C', kTextWidth}};
    inDir.Dir.Write(kPropsFile, props.Bytes());
    CreateCatalogueTables(".");
    TViewerTables viewer;
    viewer.Open();
    TRefusals refused;

    ImportClass(viewer.Catalogue, ListOf({"TPanel"}), 0, ListOf({}), ListOf({"void __fastcall Paint(void);"}),
                refused.Record());
    EXPECT_THAT(NamesRecords(), IsEmpty());
    EXPECT_THAT(MethodsRecords(), IsEmpty());
    ASSERT_EQ(refused.Reasons().size(), 1u);
    EXPECT_THAT(refused.Reasons()[0], HasSubstr(kClassIdField));
    EXPECT_THAT(refused.Reasons()[0], HasSubstr("Props"));
}

TEST_F(ClassImport, AMemberTableThisUserCannotWriteStoresNothingAndIsRefused)
{
    std::filesystem::permissions(kMethodsFile, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);
    constexpr int kCannotDropPrivileges = 3;
    const auto [code, report] = RunInChild([&] {
        if (!BecomeUnprivilegedOwnerOf(Dir.Root()))
            _exit(kCannotDropPrivileges);
        TViewerTables viewer;
        viewer.Open();
        TRefusals refused;
        ImportClass(viewer.Catalogue, ListOf({"TPanel"}), 0, ListOf({"Caption"}), ListOf({}), refused.Record());
        return RefusalsReport(refused);
    });
    if (code == kCannotDropPrivileges)
        GTEST_SKIP() << "the superuser cannot become an unprivileged user here";
    EXPECT_EQ(code, 0) << report;
    EXPECT_THAT(report, HasSubstr("Methods.dbf"));
    EXPECT_THAT(report, HasSubstr("read-only"));
    ExpectNothingStored();
}

// The record count of a table that another tool filled almost to the format's
// limit, the file left sparse.
void FillNamesTo(std::uint32_t count)
{
    constexpr std::size_t kRecordLength = 1 + 10 + kClassIdWidth;
    CreateDBaseTable(kNamesFile, {{"CLASSNAME", 10}, {"CLASSID", kClassIdWidth}});
    const std::uint64_t headerLength = std::filesystem::file_size(kNamesFile) - 1;
    std::filesystem::resize_file(kNamesFile, headerLength + std::uint64_t{count} * kRecordLength);
    std::fstream file(kNamesFile, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4);
    for (int byte = 0; byte < 4; ++byte)
        file.put(static_cast<char>((count >> (8 * byte)) & 0xFF));
}

TEST(ClassImportNumbering, NumbersPastTwoToTheThirtyFirstAreWrittenInDecimalWithoutASign)
{
    const std::pair<std::uint32_t, const char*> cases[] = {{2147483647u, "2147483648"}, {4294967294u, "4294967295"}};
    for (const auto& [count, expected] : cases) {
        SCOPED_TRACE(expected);
        TInTempDir inDir;
        FillNamesTo(count);
        CreateCatalogueTables(".");
        TViewerTables viewer;
        viewer.Open();
        EXPECT_EQ(NextClassId(viewer.Catalogue), expected);
        TRefusals refused;
        ImportClass(viewer.Catalogue, ListOf({"TLate"}), 0, ListOf({"Caption"}), ListOf({}), refused.Record());
        EXPECT_THAT(refused.Reasons(), IsEmpty());
        viewer.NameTable.Last();  // a lookup would scan every record before it
        EXPECT_EQ(viewer.NameTable.FieldByName(kClassNameField)->AsString(), "TLate");
        EXPECT_EQ(viewer.NameTable.FieldByName(kClassIdField)->AsString(), expected);
        EXPECT_THAT(PropsRecords(), ElementsAre(TRecord{expected, "Caption"}));
    }
}
