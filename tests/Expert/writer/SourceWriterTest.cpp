// The component source writer: whole sources against stored files, and the
// definition line that each shape of method item yields.
#include "Expert/writer/SourceWriter.h"

#include <gtest/gtest.h>

#include "tests/Expert/writer/Descriptions.h"
#include "tests/Expert/writer/WrittenFile.h"

namespace {

std::string SourceOf(const ComponentDescription& description)
{
    return WrittenFile([&](TextModeWriter& out) { WriteComponentSource(out, description); });
}

std::string BodiesOf(const std::string& className, const std::vector<std::string>& items)
{
    return WrittenFile([&](TextModeWriter& out) { WriteMethodBodies(out, className, items); });
}

std::string Body(const std::string& definitionLine)
{
    return definitionLine + "\r\n{\r\n}\r\n";
}

TEST(WriterSource, WholeFilesMatchStoredOnes)
{
    EXPECT_EQ(SourceOf(EmptyDescription()), ExpectedFile("EmptyComp.cpp"));
    EXPECT_EQ(SourceOf(FullDescription()), ExpectedFile("FullComp.cpp"));
}

TEST(WriterSource, PercentSignsAndEmptyBaseAreWrittenAsTheyStand)
{
    EXPECT_EQ(SourceOf(PercentDescription()), ExpectedFile("PercentComp.cpp"));

    ComponentDescription description = EmptyDescription();
    description.BaseClassName = "T%n%sBase";
    EXPECT_NE(SourceOf(description).find("\r\n   : T%n%sBase(Owner)\r\n{\r\n"), std::string::npos);
}

struct MethodCase {
    const char* item;
    const char* definitionLine;
};

// The class name qualifies the method's name; what only a declaration may say
// is left out wherever it stands before the name or after the parameter list.
const MethodCase kMethodCases[] = {
    {"int Foo( int a, char* s);", "int TMyComp::Foo( int a, char* s)"},
    {"int Foo( );", "int TMyComp::Foo( )"},
    {"int Счёт( Строка имя);", "int TMyComp::Счёт( Строка имя)"},
    {"virtual void __fastcall Loaded(void);", "void __fastcall TMyComp::Loaded(void)"},
    {"virtual\tvoid Paint(void);", "void TMyComp::Paint(void)"},
    {"__fastcall virtual int Get(int Index);", "__fastcall int TMyComp::Get(int Index)"},
    {"DYNAMIC void __fastcall Change(void);", "void __fastcall TMyComp::Change(void)"},
    {"static inline explicit int Make(void);", "int TMyComp::Make(void)"},
    {"MESSAGE void __fastcall WMPaint(TMessage& Message);", "void __fastcall TMyComp::WMPaint(TMessage& Message)"},
    {"HIDESBASE PACKAGE void Hide(void);", "void TMyComp::Hide(void)"},
    {"__declspec(dllexport) virtual void Show(void);", "void TMyComp::Show(void)"},
    {"void __declspec( dllexport ) Show(void);", "void TMyComp::Show(void)"},
    {"inlined_t virtualKind(void);", "inlined_t TMyComp::virtualKind(void)"},  // whole words only
    {"TWidget* __fastcall Get(int Index);", "TWidget* __fastcall TMyComp::Get(int Index)"},
    {"TWidget *Get(int Index);", "TWidget *TMyComp::Get(int Index)"},
    {"int Foo( int a = 1);", "int TMyComp::Foo( int a)"},
    {"void Put(int a = Max(1, 2), char c = ',', const char* s = \")\", TPair p = TPair<int, int>(1, 2));",
     "void TMyComp::Put(int a, char c, const char* s, TPair p)"},
    {"void Fill(int a[2], int n=3);", "void TMyComp::Fill(int a[2], int n)"},
    {"virtual void __fastcall Paint(void) = 0;", "void __fastcall TMyComp::Paint(void)"},
    {"void Loaded(void) override;", "void TMyComp::Loaded(void)"},
    {"virtual int Get(void) const override = 0;", "int TMyComp::Get(void) const"},
    {"void Last(void) final;", "void TMyComp::Last(void)"},
    {"bool operator==(const TFoo& other) const;", "bool TMyComp::operator==(const TFoo& other) const"},
    {"int operator()(int a);", "int TMyComp::operator()(int a)"},
    {"operator int();", "TMyComp::operator int()"},
    {"int __fastcall GetPercent(void) { return 0; }", "int __fastcall TMyComp::GetPercent(void)"},
    {"int Foo (int a) ;", "int TMyComp::Foo (int a)"},
    {"int Foo( )", "int TMyComp::Foo( )"},  // nothing after the list to drop
    {"Foo;", "TMyComp::Foo"},
    {"", "TMyComp::"},
};

TEST(WriterSource, MethodItemsGiveDefinitionLines)
{
    for (const MethodCase& c : kMethodCases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(BodiesOf("TMyComp", {c.item}), Body(c.definitionLine));
    }
}

TEST(WriterSource, BodiesFollowTheOrderOfTheItems)
{
    EXPECT_EQ(BodiesOf("TMyComp", {"int A( );", "void B( );"}), Body("int TMyComp::A( )") + Body("void TMyComp::B( )"));
}

TEST(WriterSource, LongMethodItemIsWrittenWhole)
{
    constexpr size_t kPartLength = 5000;
    const std::string returnType(kPartLength, 'R');
    const std::string name(kPartLength, 'M');
    EXPECT_EQ(BodiesOf("TMyComp", {returnType + " " + name + "( int a);"}),
              Body(returnType + " TMyComp::" + name + "( int a)"));
}

}  // namespace
