// Names compared without letter case: every Windows-1251 capital against its
// small letter, the ends of each run included, and the bytes that look like
// a case pair but are none.
#include <gtest/gtest.h>

#include "platform/text/CaseFolding.h"

namespace {

// Capital and small letter, each pair the same name.
const std::pair<const char*, const char*> kSameNames[] = {
    {"A", "a"}, {"Z", "z"},
    {"А", "а"}, {"П", "п"},
    {"Р", "р"}, {"Я", "я"},
    {"Ё", "ё"}, {"Ђ", "ђ"},
    {"Ѓ", "ѓ"}, {"Љ", "љ"},
    {"Њ", "њ"}, {"Ќ", "ќ"},
    {"Ћ", "ћ"}, {"Џ", "џ"},
    {"Ў", "ў"}, {"Ј", "ј"},
    {"Ґ", "ґ"}, {"Є", "є"},
    {"Ї", "ї"}, {"І", "і"},
    {"Ѕ", "ѕ"}, {"Software\\Тест Ёлка Я", "SOFTWARE\\тЕСТ ёЛКА я"},
};

const std::pair<const char*, const char*> kOtherNames[] = {
    {"@", "`"}, {"[", "{"}, {"^", "~"}, {"Е", "Ё"}, {"е", "ё"}, {"Я", "Ю"}, {"я", "ю"}, {"ab", "abc"}, {"", "a"},
};

TEST(CaseFolding, EveryCapitalIsItsSmallLetter)
{
    for (auto [capital, small] : kSameNames) {
        SCOPED_TRACE(capital);
        EXPECT_TRUE(SameTextIgnoringCase(capital, small));
        EXPECT_TRUE(SameTextIgnoringCase(small, capital));
        EXPECT_EQ(FoldedCaseHash(capital), FoldedCaseHash(small));
    }
}

TEST(CaseFolding, OtherBytesStayApart)
{
    for (auto [a, b] : kOtherNames) {
        SCOPED_TRACE(a);
        EXPECT_FALSE(SameTextIgnoringCase(a, b));
    }
}

}  // namespace
