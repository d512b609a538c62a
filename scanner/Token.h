// The token reader: cuts one token off the front of a zero-terminated text and
// says how far the caller moves on. The scanner takes statements apart with it,
// and the component writers take apart the member texts the user picked. Beside
// it, the few lexical tests that the scanner's rules share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reads the token at the front of text into token (always written, also when
// empty; any length, the caller's capacity is reused) and gives the number of
// characters the caller adds to its index before the next call. When endChar is
// given it receives the character at the end position.
//
// Separators are white space (9-13, 32), ',' and '|'. A token opened by a double
// quote runs to the next double quote. A token cut by the end of the text leaves
// out the text's last character, which is how a statement's terminator stays out
// of its last word.
std::size_t NextToken(const char* text, std::string& token, char* endChar = nullptr);

// The same, the token given as the part of text it is.
std::size_t NextToken(const char* text, std::string_view& token);

// The same over a text of a known size, read as if a zero followed it.
std::size_t NextToken(std::string_view text, std::string_view& token);

// Tab, line feed, vertical tab, form feed, carriage return and space; no other
// byte, whatever the code page.
constexpr bool IsWhiteSpace(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// What ends an unquoted token: white space, ',' and '|'.
constexpr bool IsSeparator(unsigned char c)
{
    return IsWhiteSpace(c) || c == ',' || c == '|';
}

// A byte of a name: an ASCII letter or digit, '_', or any byte from 128 on
// (the Windows-1251 letters among them).
constexpr bool IsWordByte(unsigned char c)
{
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

// The last run of characters that are not separators, or empty.
std::string_view LastWord(std::string_view text);

// Where the word stands whole (no name byte on either side) from `from` on, or npos.
std::size_t FindWord(std::string_view text, std::string_view word, std::size_t from = 0);

// The first ':' from `from` on that is not part of "::", or npos.
std::size_t FindSingleColon(std::string_view text, std::size_t from = 0);
