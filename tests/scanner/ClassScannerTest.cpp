// Class listing and member collection over small headers, each showing one rule:
// which heads are listed and under what name, which statements become
// properties and methods, and where the collection of a class starts and stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Strings.h"
#include "scanner/ClassHead.h"
#include "scanner/ClassScanner.h"
#include "scanner/MemberCollector.h"
#include "tests/support/ListItems.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;

Texts ListClasses(const std::string& path)
{
    TStringList classes;
    ListHeaderClasses(path.c_str(), classes);
    return Items(classes);
}

struct Members {
    Texts properties;
    Texts methods;
};

Members ReadMembers(const std::string& path, const std::string& className)
{
    TStringList properties;
    TStringList methods;
    ReadClassMembers(path.c_str(), className.c_str(), properties, methods);
    return {Items(properties), Items(methods)};
}

struct ListingCase {
    std::string header;
    Texts classes;
};

const ListingCase kListingCases[] = {
    {"class TFoo;\nclass TFoo : public TBar {\n};\n", {"TFoo"}},
    {"class __declspec(dllexport) TButton;\nclass __declspec(dllexport) TButton : public TButtonControl\n{\n};",
     {"TButton"}},
    {"class TFoo: public TBar {\n};", {"TFoo"}},
    {"class PACKAGE TFoo : public TBar\n{\n};", {"TFoo"}},
    {"class PASCALIMPLEMENTATION TButton : public Stdctrls::TButtonControl\n{\n};", {"TButton"}},
    {"class TFoo final : public TBar {};\nclass final {};", {"TFoo", "final"}},
    {"class Outer::TInner : public TBar {};", {"Outer::TInner"}},
    {"class TBar\n{ };", {"TBar"}},
    {"class {\n};", {}},
    {"struct S { int a; };", {}},
    {"class TFoo : public TBar // base\n{\n};", {"TFoo"}},
    {"class TFoo : public TBar\n#pragma option push\n{\n};", {"TFoo"}},
    {"class TX : public TZ", {}},
    {"struct S { int a; };\nclass TX : public TZ", {}},
    {"class TQ /*c*/{ };\nclass TR/**/{};", {"TQ", "TR"}},
    {"#ifdef WIDE\nclass TW : public TObject {\n int a;\n};\n#else\nclass TW : public TObject {\n int b;\n};\n#endif\n",
     {"TW", "TW"}},
    {"class TOuter {\npublic:\n class TInner {\n };\n};", {"TOuter"}},
    {"class TOuter {\n class TInner {\n };\n};", {"TOuter", "TInner"}},
    {"class TA{};class TB;class\tTC\n{", {"TA", "TC"}},
    {"typedef class TP *PP;\nclass TP {};", {"TP"}},
    {"class TA {};\0\0class TB {};"s, {"TA", "TB"}},
    {"", {}},
};

TEST(ListHeaderClasses, ListsTheClassHeadsOfEachHeader)
{
    TempDir dir;
    for (const ListingCase& c : kListingCases) {
        SCOPED_TRACE("header: [" + c.header + "]");
        EXPECT_EQ(ListClasses(dir.Write("case.h", c.header)), c.classes);
    }
}

TEST(ListHeaderClasses, AppendsToWhatTheListHolds)
{
    TempDir dir;
    TStringList classes;
    classes.Add("kept");
    ListHeaderClasses(dir.Write("a.h", "class TA {};").c_str(), classes);
    ListHeaderClasses(dir.Write("b.h", "class TA {};").c_str(), classes);
    EXPECT_EQ(Items(classes), (Texts{"kept", "TA", "TA"}));
}

TEST(HeaderScan, AFileThatCannotBeReadAddsNothing)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path("folder.h"));
    for (const std::string& path : {dir.Path("missing.h"), dir.Path("folder.h")}) {
        SCOPED_TRACE(path);
        TStringList classes;
        TStringList properties;
        TStringList methods;
        ListHeaderClasses(path.c_str(), classes);
        ReadClassMembers(path.c_str(), "", properties, methods);
        EXPECT_EQ(classes.Count(), 0);
        EXPECT_EQ(properties.Count(), 0);
        EXPECT_EQ(methods.Count(), 0);
    }
}

struct MemberCase {
    std::string header;
    std::string className;
    Texts properties;
    Texts methods;
};

const MemberCase kMemberCases[] = {
    {"class TFoo: public TBar {\n__property int A;\n};", "TFoo", {"A"}, {}},
    {"class TFoo: public TBar {\n__property int A;\n};", "TFoo:", {}, {}},
    {"class {\n__property int A;\n};", "", {}, {}},
    {"class TA {\n__property int X;\n};\nclass TB : public TA // base\n{\n__property int Y;\n};", "TA", {"X"}, {}},
    {"class TA {\n__property int X;\n};\nclass TB : public TA // base\n{\n__property int Y;\n};", "TB", {"Y"}, {}},
    {"class TA {\n__property int X;\n};", "TNone", {}, {}},
    {"class TA {\n__property int X;\n};", "ta", {}, {}},
    {"class TA {\nvoid __fastcall Foo(int a,\n    int b);\n};", "TA", {}, {"void __fastcall Foo(int a,    int b);"}},
    {"class TA {\nprotected:\npublic:\n    virtual void\n__fastcall Click(void);\n};",
     "TA",
     {},
     {"virtual void __fastcall Click(void);"}},
    {"class TA {\n};\nvoid __fastcall Register(void);\nclass TB {\nvoid __fastcall B(void);\n};", "TA", {}, {}},
    {"class TOuter {\nvoid __fastcall A(void);\nclass TInner {\nvoid __fastcall B(void);\n};\n"
     "void __fastcall C(void);\n};",
     "TOuter",
     {},
     {"void __fastcall A(void);", "void __fastcall C(void);"}},
    {"class TOuter {\nvoid __fastcall A(void);\npublic: class TInner {\nvoid __fastcall B(void);\n};\n};",
     "TInner",
     {},
     {"void __fastcall B(void);"}},
    {"class TA {\n__property int P = {read=F, write=SetP};\nvoid __fastcall M(void) { Get(); }\n"
     "__property int Q;\n};",
     "TA",
     {"P", "Q"},
     {"void __fastcall M(void);"}},
    {"class TA {\nvoid __fastcall A(void);\n#pragma option -a4\n// a note\nvoid __fastcall B(void);\n};",
     "TA",
     {},
     {"void __fastcall A(void);", "void __fastcall B(void);"}},
    {"class TA {\nint a;\0void __fastcall M(void);\n};"s, "TA", {}, {"void __fastcall M(void);"}},
    {"class TA {\nclass TLater;\ntypedef void __fastcall (*TP)(void);\nextern void __fastcall E(void);\n"
     "void __fastcall A(void);\n};",
     "TA",
     {},
     {"void __fastcall A(void);"}},
    {"#if X\nclass TA {\n__property int A;\n};\n#else\nclass TA {\n__property int B;\n};\n#endif",
     "TA",
     {"A", "B"},
     {}},
    {"class TA {\n__published:\n__property int A;\n__property int B;\n};", "TA", {"A", "B"}, {}},
    {"class TMyComp : public TWinControl\n{\nprivate:\n    int FCount;\n    AnsiString FTitle;\nprotected:\n"
     "public:\n__published:\n    __property int Count={read=FCount, write=FCount};\n"
     "    __property AnsiString Title={read=FTitle, write=FTitle};\n    __property OnClick;\n};\n",
     "TMyComp",
     {"Count", "Title", "OnClick"},
     {}},
};

TEST(ReadClassMembers, CollectsThePropertiesAndMethodsOfTheWantedClass)
{
    TempDir dir;
    for (const MemberCase& c : kMemberCases) {
        SCOPED_TRACE("class [" + c.className + "] in header: [" + c.header + "]");
        const Members members = ReadMembers(dir.Write("case.h", c.header), c.className);
        EXPECT_EQ(members.properties, c.properties);
        EXPECT_EQ(members.methods, c.methods);
    }
}

TEST(ClassHeadName, IsTheLastWordBeforeTheBaseClause)
{
    const struct {
        const char* head;
        const char* name;
    } cases[] = {
        {" TFoo : public TBar ", "TFoo"},
        {" TFoo: public TBar", "TFoo"},
        {"TFoo:", "TFoo"},
        {" __declspec(dllexport) TButton ", "TButton"},
        {" __declspec( dllexport ) TButton", "TButton"},
        {" TFoo final : TBar", "TFoo"},
        {" final", "final"},
        {" A::B : C::D", "A::B"},
        {" ", ""},
        {" : public TBar", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassHeadName(c.head), c.name) << c.head;
}

TEST(ParseClassHead, WantsTheWordClassABraceAndAName)
{
    const struct {
        const char* statement;
        bool head;
        const char* name;
    } cases[] = {
        {"class TFoo : public TBar{", true, "TFoo"},
        {"class __declspec(dllexport) TButton : public TButtonControl {", true, "TButton"},
        {"class TFoo;", false, ""},
        {"class TFoo", false, ""},
        {"class {", false, ""},
        {"Class T{", false, ""},
        {"classy T{", false, ""},
        {"public: class T{", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        std::string_view name;
        ASSERT_EQ(ParseClassHead(c.statement, name), c.head);
        if (c.head) {
            EXPECT_EQ(name, c.name);
        }
    }
}

TEST(PropertyName, IsTheLastWordBeforeTheValueOrNone)
{
    const struct {
        const char* declaration;  // what follows "__property"
        const char* name;
    } cases[] = {
        {" int Count = {", "Count"},
        {" int Count;", "Count"},
        {" int Count={", "Count"},
        {" OnClick;", "OnClick"},
        {" Caption ;", "Caption"},
        {" Default = {", "Default"},
        {" TFont * Font = {", "Font"},
        {" TFont *Font = {", "Font"},
        {" TFont* Font = {", "Font"},
        {" TFont &Font;", "Font"},
        {" int Cut", "Cut"},
        {" TFont * ;", ""},
        {" TFont* ;", ""},
        {" TRect & ;", ""},
        {";", ""},
        {" TWidget* Items[int Index] = {", ""},
        {" int Values [int Index];", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PropertyName(c.declaration), c.name) << c.declaration;
}

TEST(AddMember, StoresAPropertyByNameAndAMethodAsItsDeclaration)
{
    const struct {
        const char* statement;
        Texts properties;
        Texts methods;
    } cases[] = {
        {"__property int Count={", {"Count"}, {}},
        {"__property TWidget* Items[int Index] = {", {}, {}},
        {"__property TFont * ;", {}, {}},
        {"void __fastcall Paint(void);", {}, {"void __fastcall Paint(void);"}},
        {"int __fastcall GetPercent(void) {", {}, {"int __fastcall GetPercent(void);"}},
        {"__fastcall virtual ~TButton(void) {", {}, {"__fastcall virtual ~TButton(void);"}},
        {"inline __fastcall TButton(HWND ParentWindow) : Stdctrls::TButtonControl(ParentWindow) {",
         {},
         {"inline __fastcall TButton(HWND ParentWindow);"}},
        {"void __fastcall F(int a = Sizes::kLength) const  {",
         {},
         {"void __fastcall F(int a = Sizes::kLength) const;"}},
        {"void __fastcall Set(void (__fastcall *f)(void));", {}, {"void __fastcall Set(void (__fastcall *f)(void));"}},
        {"void __fastcall (__closure *FOnChange)(TObject* Sender);", {}, {}},
        {"void (__fastcall *F)(void);", {}, {}},
        {"void ( __fastcall *F)(void);", {}, {}},
        {"friend void __fastcall Swap(TA& a);", {}, {}},
        {"int my__fastcallCount;", {}, {}},
        {"int __fastcallX;", {}, {}},
        {"int __FASTCALL x;", {}, {}},
        {"typedef void __fastcall (*T)(void);", {}, {}},
        {"extern void __fastcall Register(void);", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        TStringList properties;
        TStringList methods;
        AddMember(c.statement, properties, methods);
        EXPECT_EQ(Items(properties), c.properties);
        EXPECT_EQ(Items(methods), c.methods);
    }
}

// The words are searched some bytes at a time: wherever a statement puts them,
// behind any number of blanks or before them, the same one is found.
TEST(FindMethodConvention, FindsTheSameWordWhereverTheStatementStands)
{
    constexpr std::size_t kNone = std::string_view::npos;
    const struct {
        const char* statement;
        std::size_t convention;
    } cases[] = {
        {"void __fastcall Paint(void);", 5},
        {"void __fastcall Set(void (__fastcall *f)(void));", 5},
        {"void (__fastcall *F)(void); int __fastcall G(void);", 32},
        {"friendly int __fastcall G(void);", 13},
        {"friend void __fastcall Swap(TA& a);", kNone},
        {"void __fastcall Swap(TA& a); friend", kNone},
        {"void __fastcall (__closure *F)(TObject* Sender);", kNone},
        {"int my__fastcallCount;", kNone},
        {"__fastcall", 0},
    };
    constexpr std::size_t kMostBlanks = 40;
    for (const auto& c : cases) {
        for (std::size_t blanks = 0; blanks <= kMostBlanks; ++blanks) {
            SCOPED_TRACE(std::string(c.statement) + ", " + std::to_string(blanks) + " blanks");
            const std::string blank(blanks, ' ');
            EXPECT_EQ(FindMethodConvention(blank + c.statement), c.convention == kNone ? kNone : blanks + c.convention);
            EXPECT_EQ(FindMethodConvention(c.statement + blank), c.convention);
        }
    }
}

}  // namespace
