// Letters are told by a table of the code page's Cyrillic positions: the
// Russian alphabet stands at 0xC0-0xFF, the other Cyrillic letters and Ё, ё
// are scattered over 0x80-0xBF among punctuation and signs.
#include "Expert/writer/Identifier.h"

#include <algorithm>
#include <string_view>

#include "scanner/Token.h"

namespace {

constexpr unsigned char kFirstRussianLetter = 0xC0;
constexpr std::string_view kOtherCyrillicLetters =
    "\x80\x81\x83\x8A\x8C\x8D\x8E\x8F\x90\x9A\x9C\x9D\x9E\x9F\xA1\xA2\xA3\xA5\xA8\xAA\xAF\xB2\xB3\xB4\xB8\xBA\xBC\xBD"
    "\xBE\xBF";

bool IsAsciiLetterOrDigit(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IsIdentifierChar(unsigned char c)
{
    return IsAsciiLetterOrDigit(c) || c == '_' || c >= kFirstRussianLetter ||
           kOtherCyrillicLetters.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsIdentifier(std::string_view text)
{
    return !text.empty() && !(text.front() >= '0' && text.front() <= '9') &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return IsIdentifierChar(static_cast<unsigned char>(c)); });
}

bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return IsWhiteSpace(static_cast<unsigned char>(c)); });
}
