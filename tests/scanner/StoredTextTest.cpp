// Texts that earlier catalogues hold, read through today's rules: each kind
// of stored text beside what the wizard is to offer for it.
#include <gtest/gtest.h>

#include <string>

#include "scanner/StoredText.h"

namespace {

// A text as a catalogue holds it, and the exact result expected; an empty read means that nothing
// usable is left.
struct TStoredCase {
    std::string stored;
    std::string read;
};

TEST(StoredClassName, DropsWhatStoodAfterTheName)
{
    // A single colon at the end goes, while the double colon inside Outer::TInner has to stay.
    const TStoredCase cases[] = {
        {"TFoo:", "TFoo"}, {"TFoo", "TFoo"}, {"Outer::TInner", "Outer::TInner"}, {"", ""}, {"Счётчик:", "Счётчик"},
    };
    for (const TStoredCase& c : cases)
        EXPECT_EQ(StoredClassName(c.stored), c.read) << c.stored;
}

TEST(StoredPropertyName, KeepsTheNameOrNothing)
{
    // Where the mark stands decides: *TitleFont loses its leading star and keeps the name, but
    // TFont* ends in one, so it is a type with no name and gives an empty text.
    const TStoredCase cases[] = {
        {"Percent=", "Percent"},
        {"*TitleFont", "TitleFont"},
        {"&Bounds", "Bounds"},
        {"Count", "Count"},
        {"Items[int", ""},
        {"TFont*", ""},
        {"Graphics::TColor*", ""},
        {"TRect&", ""},
        {"", ""},
    };
    for (const TStoredCase& c : cases)
        EXPECT_EQ(StoredPropertyName(c.stored), c.read) << c.stored;
}

TEST(StoredMethodDeclaration, TurnsAnInlineBodyIntoTheDeclaration)
{
    // An opening brace at the end becomes a semicolon, and a constructor's initializer list goes
    // with it, from the lone colon after the parameters. Texts already ending in a semicolon come
    // back unchanged, even the closure with its two pairs of parentheses.
    const TStoredCase cases[] = {
        {"int __fastcall GetPercent(void) {", "int __fastcall GetPercent(void);"},
        {"__fastcall virtual ~TWidget(void) {", "__fastcall virtual ~TWidget(void);"},
        {"inline __fastcall TButton(HWND ParentWindow) : Stdctrls::TButtonControl(ParentWindow) {",
         "inline __fastcall TButton(HWND ParentWindow);"},
        {"void __fastcall Paint(void);", "void __fastcall Paint(void);"},
        {"void __fastcall (__closure *FOnChange)(TObject* Sender);",
         "void __fastcall (__closure *FOnChange)(TObject* Sender);"},
    };
    for (const TStoredCase& c : cases)
        EXPECT_EQ(StoredMethodDeclaration(c.stored), c.read) << c.stored;
}

}  // namespace
