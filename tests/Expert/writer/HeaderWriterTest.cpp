// The component header writer: whole headers against stored files, and the
// field and property lines that each kind of property item yields.
#include "Expert/writer/HeaderWriter.h"

#include <gtest/gtest.h>

#include "tests/Expert/writer/Descriptions.h"
#include "tests/Expert/writer/WrittenFile.h"

namespace {

std::string HeaderOf(const ComponentDescription& description)
{
    return WrittenFile([&](TextModeWriter& out) { WriteComponentHeader(out, description); });
}

TEST(WriterHeader, WholeFilesMatchStoredOnes)
{
    EXPECT_EQ(HeaderOf(EmptyDescription()), ExpectedFile("EmptyComp.h"));
    EXPECT_EQ(HeaderOf(FullDescription()), ExpectedFile("FullComp.h"));
}

TEST(WriterHeader, PercentSignsAndEmptyBaseAreWrittenAsTheyStand)
{
    EXPECT_EQ(HeaderOf(PercentDescription()), ExpectedFile("PercentComp.h"));

    ComponentDescription description = EmptyDescription();
    description.BaseClassName = "T%n%sBase";
    EXPECT_NE(HeaderOf(description).find("\r\nclass TMyComp : public T%n%sBase\r\n{\r\n"), std::string::npos);
}

struct PropertyCase {
    const char* item;
    const char* fieldLines;  // what WritePrivateFields stores on disk
    const char* propertyLine;
};

// A typed item's name is its last word, its type all before it, a "*" or "&"
// at the name's front going to the type.
const PropertyCase kPropertyCases[] = {
    {"Caption", "", "    __property Caption;"},
    {"int Count", "    int FCount;\r\n", "    __property int Count={read=FCount, write=FCount};"},
    {"TFont* Font", "    TFont* FFont;\r\n", "    __property TFont* Font={read=FFont, write=FFont};"},
    {"TFont *Font", "    TFont* FFont;\r\n", "    __property TFont* Font={read=FFont, write=FFont};"},
    {"TFont * Font", "    TFont * FFont;\r\n", "    __property TFont * Font={read=FFont, write=FFont};"},
    {"TStrings &Lines", "    TStrings& FLines;\r\n", "    __property TStrings& Lines={read=FLines, write=FLines};"},
    {"char **Names", "    char** FNames;\r\n", "    __property char** Names={read=FNames, write=FNames};"},
    {"unsigned int Count", "    unsigned int FCount;\r\n",
     "    __property unsigned int Count={read=FCount, write=FCount};"},
    {"int  Count ", "    int FCount;\r\n", "    __property int Count={read=FCount, write=FCount};"},
    {" Count", "     FCount;\r\n", "    __property  Count={read=FCount, write=FCount};"},
    {" ", "     F;\r\n", "    __property  ={read=F, write=F};"},
    {"int\tCount", "", "    __property int\tCount;"},  // a tab is no space
    {"", "", "    __property ;"},
    {"AnsiString Имя", "    AnsiString FИмя;\r\n", "    __property AnsiString Имя={read=FИмя, write=FИмя};"},
};

TEST(WriterHeader, PropertyItemsGiveFieldAndPropertyLines)
{
    for (const PropertyCase& c : kPropertyCases) {
        SCOPED_TRACE(c.item);
        const std::vector<std::string> items{c.item};
        EXPECT_EQ(WrittenFile([&](TextModeWriter& out) { WritePrivateFields(out, items); }), c.fieldLines);
        EXPECT_EQ(WrittenFile([&](TextModeWriter& out) { WritePublishedProperties(out, items); }),
                  std::string(c.propertyLine) + "\r\n");
    }
}

TEST(WriterHeader, SectionsKeepTheOrderOfTheItems)
{
    const std::vector<std::string> items{"Caption", "int Count", "Align", "bool Flat"};
    EXPECT_EQ(WrittenFile([&](TextModeWriter& out) { WritePrivateFields(out, items); }),
              "    int FCount;\r\n    bool FFlat;\r\n");
    EXPECT_EQ(WrittenFile([&](TextModeWriter& out) { WritePublishedProperties(out, items); }),
              "    __property Caption;\r\n"
              "    __property int Count={read=FCount, write=FCount};\r\n"
              "    __property Align;\r\n"
              "    __property bool Flat={read=FFlat, write=FFlat};\r\n");
}

TEST(WriterHeader, LongPropertyItemIsWrittenWhole)
{
    constexpr size_t kPartLength = 5000;
    const std::string type(kPartLength, 'T');
    const std::string name(kPartLength, 'N');
    const std::vector<std::string> items{type + " " + name, std::string(2 * kPartLength, 'C')};

    EXPECT_EQ(WrittenFile([&](TextModeWriter& out) { WritePrivateFields(out, items); }),
              "    " + type + " F" + name + ";\r\n");
    EXPECT_EQ(WrittenFile([&](TextModeWriter& out) { WritePublishedProperties(out, items); }),
              "    __property " + type + " " + name + "={read=F" + name + ", write=F" + name + "};\r\n" +
                  "    __property " + items[1] + ";\r\n");
}

TEST(WriterHeader, LongMethodItemIsWrittenWhole)
{
    constexpr size_t kNameLength = 10000;
    ComponentDescription description = EmptyDescription();
    const std::string method = "void " + std::string(kNameLength, 'M') + "( );";
    description.MethodItems = {method};
    EXPECT_NE(
        HeaderOf(description)
            .find("public:\r\n    __fastcall TMyComp(TComponent* Owner);\r\n    " + method + "\r\n__published:\r\n"),
        std::string::npos);
}

// The new class implements what it redeclares: only a pure method's "= 0" goes.
TEST(WriterHeader, MethodItemsAreDeclaredWithoutAPureSpecifier)
{
    const std::pair<const char*, const char*> cases[] = {
        {"virtual void __fastcall Paint(void) = 0;", "virtual void __fastcall Paint(void);"},
        {"virtual int Get(void) const=0;", "virtual int Get(void) const;"},
        {"void Put(int a = 0);", "void Put(int a = 0);"},
        {"void Loaded(void) override;", "void Loaded(void) override;"},
        {"int Count(void) = 10;", "int Count(void) = 10;"},
        {"void __fastcall Reset(void) {", "void __fastcall Reset(void) {"},
    };
    for (const auto& [item, declaration] : cases) {
        SCOPED_TRACE(item);
        ComponentDescription description = EmptyDescription();
        description.MethodItems = {item};
        EXPECT_NE(HeaderOf(description).find("\r\n    " + std::string(declaration) + "\r\n__published:"),
                  std::string::npos);
    }
}

}  // namespace
