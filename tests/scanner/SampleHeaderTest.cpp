// The sample component-library header read as the viewer reads it: every class
// it lists and every member it collects, entry by entry. The file is stored in
// Windows-1251 with carriage returns, as such headers were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Strings.h"
#include "scanner/ClassScanner.h"
#include "tests/support/ListItems.h"

namespace {

using Texts = std::vector<std::string>;

// The path is relative, so the tests need a working directory two levels below the folder that
// holds samples. Started elsewhere, the scanner finds no file, lists nothing, and both tests fail
// on empty lists.
constexpr const char* kSampleHeader = "../../samples/Widgets.h";

TEST(SampleHeader, ListsItsClassesWithTheDialOfBothBranches)
{
    TStringList classes;
    // Preprocessor lines are passed over without being evaluated, so the TDial head in each branch
    // is listed and the name appears twice.
    ListHeaderClasses(kSampleHeader, classes);
    // TLayout follows an access label in its statement.
    EXPECT_EQ(Items(classes), (Texts{"TWidget", "TGauge", "TWidgetPanel", "TDial", "TDial", "TWidgetList"}));
}

// What one lookup by name must give. The vectors are compared whole, so order and repeats count as
// much as the texts.
struct ClassMembers {
    std::string className;
    Texts properties;
    Texts methods;
};

// A lookup gathers from every head of the name: the two TDial heads give Position and the
// constructor twice in one entry. TLayout has members here although the listing above leaves it
// out, so this table can't be built from that list.
const ClassMembers kSampleMembers[] = {
    {"TWidget",
     {"Align", "Caption", "Style", "OnChange"},
     {"void __fastcall SetStyle(TWidgetStyle Value);", "virtual void __fastcall Paint(void);",
      "DYNAMIC void __fastcall Change(void);", "__fastcall virtual TWidget(Classes::TComponent* AOwner);",
      "__fastcall virtual ~TWidget(void);"}},
    {"TGauge",
     {"Percent", "Значение", "OnChange", "Min", "Max", "Color", "Font", "TitleFont", "ValueFont", "Hint"},
     {"void __fastcall SetValue(int Value);", "int __fastcall GetPercent(void);",
      "__fastcall virtual TGauge(Classes::TComponent* AOwner);", "void __fastcall Reset(void);"}},
    {"TWidgetPanel",
     {"Align", "Layout"},
     {"__fastcall virtual TWidgetPanel(Classes::TComponent* AOwner);", "void __fastcall Arrange(void);"}},
    {"TDial",
     {"Position", "Position"},
     {"__fastcall virtual TDial(Classes::TComponent* AOwner);",
      "__fastcall virtual TDial(Classes::TComponent* AOwner);"}},
    {"TWidgetList", {}, {"TWidget* __fastcall Get(int Index);", "void __fastcall Put(int Index, TWidget* Item);"}},
    {"TLayout", {}, {"int __fastcall CellWidth(int Width);"}},
};

TEST(SampleHeader, CollectsTheMembersOfEachClass)
{
    for (const ClassMembers& expected : kSampleMembers) {
        SCOPED_TRACE(expected.className);
        // Fresh lists for each class keep the members of one out of the comparison for the next.
        TStringList properties;
        TStringList methods;
        ReadClassMembers(kSampleHeader, expected.className.c_str(), properties, methods);
        EXPECT_EQ(Items(properties), expected.properties);
        EXPECT_EQ(Items(methods), expected.methods);
    }
}

}  // namespace
