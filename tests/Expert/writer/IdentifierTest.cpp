// What the wizard takes for a class name: letters of Windows-1251 (Cyrillic
// ones too), digits and "_", not beginning with a digit.
#include "Expert/writer/Identifier.h"

#include <gtest/gtest.h>

namespace {

TEST(WriterIdentifier, LettersOfBothAlphabetsDigitsAndUnderscoresMakeAnIdentifier)
{
    const std::pair<const char*, bool> cases[] = {
        {"TMyComp", true},  {"_T1", true},      {"ТМояКнопка", true}, {"Ёлка", true}, {"ёж", true},
        {"Їжак", true},     {"Ґанок", true},    {"ЂЉЊЋЏђљњћџ", true}, {"", false},    {"1T", false},
        {"T Comp", false},  {"T-Comp", false},  {"T«Comp»", false},   {"T№1", false}, {"T\xA0", false},
        {"TComp\t", false}, {"T::Comp", false},
    };
    for (const auto& [text, identifier] : cases)
        EXPECT_EQ(IsIdentifier(text), identifier) << text;
}

TEST(WriterIdentifier, OnlyWhiteSpaceIsBlank)
{
    for (const char* blank : {"", " ", "\t \r\n"})
        EXPECT_TRUE(IsBlank(blank)) << blank;
    for (const char* text : {"a", " a ", "\xA0"})
        EXPECT_FALSE(IsBlank(text)) << text;
}

}  // namespace
