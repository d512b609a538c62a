// The plain text list keeps bytes and order, and refuses a bad index; a text
// handed over, a text lent and a text in two parts reach a list alike; the
// packed list keeps each text apart from its neighbours, filled again after it
// was cleared.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/Exception.h"
#include "platform/text/PackedStrings.h"
#include "platform/text/Strings.h"

TEST(TStringList, KeepsTextsInOrderWithTheirBytes)
{
    TStringList list;
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.Add(std::string("\xc0\x98\0z", 4)), 1);
    EXPECT_EQ(list.Add("b"), 2);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Strings(0), "b");
    EXPECT_EQ(list.Strings(1), std::string("\xc0\x98\0z", 4));
    EXPECT_EQ(list.Strings(2), "b");
    EXPECT_THROW(list.Strings(3), Exception);
    EXPECT_THROW(list.Strings(-1), Exception);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

namespace {

// A list that, as a list control's items do, takes only lent texts.
class TLentOnly : public TStrings {
public:
    int Add(const std::string& text) override
    {
        texts_.push_back(text);
        return Count() - 1;
    }
    int Count() const override { return static_cast<int>(texts_.size()); }
    std::string Strings(int index) const override { return texts_.at(static_cast<size_t>(index)); }
    void Clear() override { texts_.clear(); }

private:
    std::vector<std::string> texts_;
};

}  // namespace

TEST(TStrings, TakesHandedOverAndLentTextsAlike)
{
    TStringList plain;
    TLentOnly lentOnly;
    for (TStrings* list : {static_cast<TStrings*>(&plain), static_cast<TStrings*>(&lentOnly)}) {
        const std::string lent = "\xc0 lent";
        std::string handedOver = "handed over, longer than a short text is kept";
        EXPECT_EQ(list->Add(lent), 0);
        EXPECT_EQ(list->Add(std::move(handedOver)), 1);
        ASSERT_EQ(list->Count(), 2);
        EXPECT_EQ(list->Strings(0), "\xc0 lent");
        EXPECT_EQ(lent, "\xc0 lent");
        EXPECT_EQ(list->Strings(1), "handed over, longer than a short text is kept");
    }
}

// A text given in two parts reads as one, in a list that joins them itself
// and in one that is handed the whole, and stands apart from its neighbours.
TEST(TStrings, TakesATextInTwoPartsAsOne)
{
    const std::string whole = "int __fastcall Get(void) {";
    const std::string_view front = std::string_view(whole).substr(0, whole.size() - 2);
    TStringList plain;
    TLentOnly lentOnly;
    TPackedStrings packed;
    for (TStrings* list :
         {static_cast<TStrings*>(&plain), static_cast<TStrings*>(&lentOnly), static_cast<TStrings*>(&packed)}) {
        EXPECT_EQ(list->AddJoined(front, ";"), 0);
        EXPECT_EQ(list->AddJoined("\xc0", {}), 1);
        EXPECT_EQ(list->AddJoined({}, {}), 2);
        EXPECT_EQ(list->AddJoined({}, "end"), 3);
        ASSERT_EQ(list->Count(), 4);
        EXPECT_EQ(list->Strings(0), "int __fastcall Get(void);");
        EXPECT_EQ(list->Strings(1), "\xc0");
        EXPECT_EQ(list->Strings(2), "");
        EXPECT_EQ(list->Strings(3), "end");
    }
}

TEST(TPackedStrings, KeepsEachTextApartFillingAfterFilling)
{
    const std::vector<std::vector<std::string>> fillings = {
        {"b", std::string("\xc0\x98\0z", 4), "b"},
        {"", "a text longer than any of the filling before it", ""},
        {"x"},
        {},
    };
    TPackedStrings list;
    for (const std::vector<std::string>& texts : fillings) {
        list.Clear();
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(list.Add(texts[i]), static_cast<int>(i));
        ASSERT_EQ(list.Count(), static_cast<int>(texts.size()));
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(list.Strings(static_cast<int>(i)), texts[i]);
        EXPECT_THROW(list.Strings(list.Count()), Exception);
        EXPECT_THROW(list.Strings(-1), Exception);
    }
}

// A text seen in place reads as the copy does, in every kind of list, the one
// that keeps no text whole included; a bad index is refused alike.
TEST(TStrings, GiveEachTextInPlaceAsTheirCopyReads)
{
    const std::vector<std::string> texts = {"b", std::string("\xc0\x98\0z", 4), "",
                                            "a text longer than a short text is kept"};
    TStringList plain;
    TLentOnly lentOnly;
    TPackedStrings packed;
    for (TStrings* list :
         {static_cast<TStrings*>(&plain), static_cast<TStrings*>(&lentOnly), static_cast<TStrings*>(&packed)}) {
        for (const std::string& text : texts)
            list->Add(text);
        std::string room;
        for (int i = 0; i < list->Count(); ++i)
            EXPECT_EQ(list->Text(i, room), list->Strings(i));
        EXPECT_THROW(list->Text(list->Count(), room), std::exception);
        EXPECT_THROW(list->Text(-1, room), std::exception);
    }
}
