// The token reader over a table of texts: separators, quotes, the last
// character a text's end leaves out, and how far the caller moves on.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "scanner/Token.h"

namespace {

struct TokenCase {
    std::string text;
    std::string token;
    std::size_t result;
};

const TokenCase kTokenCases[] = {
    TokenCase{"class TFoo : public TBar{", "class", 5},
    TokenCase{" TFoo : public TBar{", "TFoo", 5},
    TokenCase{"__property OnClick;", "__property", 10},
    TokenCase{" OnClick;", "OnClick", 8},
    TokenCase{";", "", 0},
    TokenCase{"abc", "ab", 2},
    TokenCase{"abc ", "abc", 3},
    TokenCase{"a", "", 0},
    TokenCase{"a,b", "a", 2},
    TokenCase{"a|b c", "a", 2},
    TokenCase{"  ,x y", "x", 4},
    TokenCase{"\"x y\",z", "x y", 6},
    TokenCase{"\"x y\" z", "x y", 5},
    TokenCase{"\"x y\"|z", "x y", 6},
    TokenCase{"\"a,b|c\"", "a,b|c", 7},
    TokenCase{"\"abc", "ab", 3},
    TokenCase{"\"ab,", "ab", 4},  // a quoted token cut on a ',' steps past it
    TokenCase{"\"\"", "", 2},
    TokenCase{"\"", "", 0},
    TokenCase{"  \"", "", 0},
    TokenCase{"", "", 0},
    TokenCase{"   ", "", 0},
    TokenCase{",  ", "", 1},
    TokenCase{"|", "", 1},
    TokenCase{"int Count ", "int", 3},
    TokenCase{" Count ", "Count", 6},
    TokenCase{"a\"b\" c", "a\"b\"", 4},  // a quote inside a word is an ordinary character
    TokenCase{"\t\v\f\r\nx y", "x", 6},
    TokenCase{"\xff\xe0\xa0 z", "\xff\xe0\xa0", 3},
    TokenCase{"\x1f\x7f\xa0 z", "\x1f\x7f\xa0", 3},  // no other byte is white space
};

TEST(NextToken, GivesTokenAndStepForEachText)
{
    for (const TokenCase& c : kTokenCases) {
        SCOPED_TRACE("text: [" + c.text + "]");
        std::string token = "left over";
        EXPECT_EQ(NextToken(c.text.c_str(), token), c.result);
        EXPECT_EQ(token, c.token);
    }
}

// The text of a known size is given as the front of a longer one, whose rest
// it must not read.
TEST(NextToken, GivesTheSameTokenAsAPartOfTheText)
{
    for (const TokenCase& c : kTokenCases) {
        SCOPED_TRACE("text: [" + c.text + "]");
        const std::string longer = c.text + "more\"";
        for (const bool sized : {false, true}) {
            std::string_view token = "left over";
            const std::size_t result = sized ? NextToken(std::string_view(longer).substr(0, c.text.size()), token)
                                             : NextToken(c.text.c_str(), token);
            EXPECT_EQ(result, c.result) << (sized ? "sized" : "zero-terminated");
            EXPECT_EQ(token, c.token) << (sized ? "sized" : "zero-terminated");
            const char* const front = sized ? longer.data() : c.text.data();
            EXPECT_TRUE(token.empty() || (token.data() >= front && token.end() <= front + c.text.size()));
        }
    }
}

TEST(NextToken, WalksAPropertyDeclaration)
{
    const std::string text = "TFont * Font = {";
    std::vector<std::string> tokens;
    std::string token;
    for (size_t i = 0, round = 0; round < 5; ++round) {
        i += NextToken(text.c_str() + i, token);
        tokens.push_back(token);
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"TFont", "*", "Font", "=", ""}));
}

TEST(NextToken, HandsBackTheCharacterAtTheEnd)
{
    struct {
        const char* text;
        char end;
    } cases[] = {{"ab cd", ' '}, {"ab,cd", ','}, {"\"ab\"x", 'x'}, {"abc", 'c'}, {"", '\0'}, {"\"\"", '\0'}};
    for (const auto& c : cases) {
        std::string token;
        char end = '?';
        NextToken(c.text, token, &end);
        EXPECT_EQ(end, c.end) << c.text;
    }
}

TEST(NextToken, KeepsALongTokenWhole)
{
    const std::string word(100 * 1024, 'W');
    std::string token;
    EXPECT_EQ(NextToken((" " + word + " x").c_str(), token), static_cast<int>(word.size() + 1));
    EXPECT_EQ(token, word);
    EXPECT_EQ(NextToken((word + ";").c_str(), token), static_cast<int>(word.size()));
    EXPECT_EQ(token, word);
}

}  // namespace
