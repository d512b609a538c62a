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
    {"class TFoo: public TBar {\n};", {"TFoo:"}},
    {"class TBar\n{ };", {"TBar"}},
    {"class {\n};", {""}},
    {"struct S { int a; };", {}},
    {"class TFoo : public TBar // base\n{\n};", {}},
    {"class TX : public TZ", {}},
    {"struct S { int a; };\nclass TX : public TZ", {"TX"}},
    {"class TQ /*c*/{ };", {}},
    {"class TQ /*c*/{ };\nclass TR {};", {"TR"}},
    {"#ifdef WIDE\nclass TW : public TObject {\n int a;\n};\n#else\nclass TW : public TObject {\n int b;\n};\n#endif\n",
     {"TW", "TW"}},
    {"class TOuter {\npublic:\n class TInner {\n };\n};", {"TOuter"}},
    {"class TOuter {\n class TInner {\n };\n};", {"TOuter", "TInner"}},
    {"class TA{};class TB;class\tTC|x{", {"TA", "TC"}},
    {"class \"T A\"{", {"T A"}},  // a quoted name is one token
    {"typedef class TP *PP;\nclass TP {};", {"TP"}},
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
    {"class TFoo: public TBar {\n__property int A;\n};", "TFoo:", {"A"}, {}},
    {"class TFoo: public TBar {\n__property int A;\n};", "TFoo", {}, {}},
    {"class {\n__property int A;\n};", "", {"A"}, {}},
    {"class TA {\n__property int X;\n};\nclass TB : public TA // base\n{\n__property int Y;\n};", "TA", {"X", "Y"}, {}},
    {"class TA {\n__property int X;\n};\nclass TB : public TA // base\n{\n__property int Y;\n};", "TB", {}, {}},
    {"class TA {\n__property int X;\n};", "TNone", {}, {}},
    {"class TA {\n__property int X;\n};", "ta", {}, {}},
    {"class TA {\nvoid __fastcall Foo(int a,\n    int b);\n};", "TA", {}, {"void __fastcall Foo(int a,    int b);"}},
    {"class TA {\nprotected:\npublic:\n    virtual void __fastcall Click(void);\n};",
     "TA",
     {},
     {"virtual void __fastcall Click(void);"}},
    {"class TB {\n/* TWinControl.Destroy */ __fastcall virtual ~TButton(void) { }\n};",
     "TB",
     {},
     {"__fastcall virtual ~TButton(void) {"}},
    {"class TA {\ntypedef void __fastcall (__closure *TMyEvent)(TObject* Sender);\n"
     "void __fastcall (__closure *FOnChange)(TObject* Sender);\n};",
     "TA",
     {},
     {"void __fastcall (__closure *FOnChange)(TObject* Sender);"}},
    {"class TA {\nint my__fastcallCount;\nint __FASTCALL x;\n};", "TA", {}, {"int my__fastcallCount;"}},
    {"class TA {\n};\nvoid __fastcall Register(void);\nextern void __fastcall Register(void);\nclass TB {\n"
     "void __fastcall B(void);\n};",
     "TA",
     {},
     {"void __fastcall Register(void);"}},
    {"class TOuter {\nvoid __fastcall A(void);\nclass TInner {\nvoid __fastcall B(void);\n};\n"
     "void __fastcall C(void);\n};",
     "TOuter",
     {},
     {"void __fastcall A(void);"}},
    {"class TA {\nvoid __fastcall A(void);\n#pragma option -a4\n// a note\nvoid __fastcall B(void);\n};",
     "TA",
     {},
     {"void __fastcall A(void);", "void __fastcall B(void);"}},
    {"class TA {\nclass TLater;\nvoid __fastcall A(void);\n};", "TA", {}, {"void __fastcall A(void);"}},
    {"class TA {\n__property int A;\n};\nclass TA {\n__property int B;\n};", "TA", {"A", "B"}, {}},
    {"class TA {\n__published:\n__property int A;\n__property int B;\n};", "TA", {"B"}, {}},
    {"class TMyComp : public TWinControl\n{\nprivate:\n    int FCount;\n    AnsiString FTitle;\nprotected:\n"
     "public:\n__published:\n    __property int Count={read=FCount, write=FCount};\n"
     "    __property AnsiString Title={read=FTitle, write=FTitle};\n    __property OnClick;\n};\n",
     "TMyComp",
     {"Title=", "OnClick"},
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

TEST(CollectMember, TakesEachPropertyShapeAsItStands)
{
    struct {
        const char* statement;
        const char* entry;
    } cases[] = {
        {"__property int Count = {", "Count"},   {"__property int Count;", "Count"},
        {"__property int Count={", "Count="},    {"__property OnClick;", "OnClick"},
        {"__property Caption ;", "Caption"},     {"__property Default = {", "Default"},
        {"__property TFont * Font = {", "Font"}, {"__property TFont *Font = {", "*Font"},
        {"__property TFont* Font = {", "Font"},  {"__property TFont * ;", "TFont*"},
        {"__property TRect & ;", "TRect&"},      {"__property;", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        TStringList properties;
        TStringList methods;
        MemberTokens tokens;
        EXPECT_EQ(CollectMember(kInsideClass, c.statement, "T", properties, methods, tokens), kInsideClass);
        EXPECT_EQ(Items(properties), Texts{c.entry});
        EXPECT_EQ(methods.Count(), 0);
    }
}

TEST(CollectMember, StepsTheMemberState)
{
    struct {
        int state;
        const char* statement;
        int next;
    } cases[] = {
        {kOutsideClass, "class T : public B{", kInsideClass},
        {kInsideClass, "class U{", kOutsideClass},
        {kInsideClass, "class T;", kInsideClass},
        {kOutsideClass, "class T;", kOutsideClass},
        {kOutsideClass, "class __declspec(delphiclass) T{", kInsideClass},
        {kInsideClass, "typedef class U{", kInsideClass},
        {kOutsideClass, "extern class T{", kOutsideClass},
        {kOutsideClass, "void __fastcall A(void);", kOutsideClass},
        {kInsideClass, "}", kInsideClass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        TStringList properties;
        TStringList methods;
        MemberTokens tokens;
        EXPECT_EQ(CollectMember(c.state, c.statement, "T", properties, methods, tokens), c.next);
        EXPECT_EQ(properties.Count() + methods.Count(), 0);
    }
}

TEST(ParseClassHead, FindsTheNameAfterAnyDeclspec)
{
    struct {
        const char* statement;
        bool head;
        const char* name;
    } cases[] = {
        {"class TFoo : public TBar{", true, "TFoo"},
        {"class __declspec(dllexport) TButton : public TButtonControl{", true, "TButton"},
        {"class __declspecial T{", true, "T"},  // ten characters decide
        {"class TFoo;", false, ""},
        {"class __declspec(dllexport) TButton;", false, ""},
        {"Class T{", false, ""},
        {"public: class T{", false, ""},
        {"class T", true, ""},  // cut by the end: its last character is left out
        {"class {", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        std::string name;
        ASSERT_EQ(ParseClassHead(c.statement, name), c.head);
        if (c.head) {
            EXPECT_EQ(name, c.name);
        }
    }
}

}  // namespace
