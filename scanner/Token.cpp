// The token reader in one forward pass: no length is measured first, so a
// caller walking a long statement pays for each character once per token.
#include "scanner/Token.h"

#include <cstddef>

namespace {

constexpr char kQuote = '"';

// A zero-terminated text, read up to its zero.
struct TZeroEnded {
    const char* text;
    char operator[](size_t at) const { return text[at]; }
};

// A text of a known size, read as if a zero followed it; a byte 0 in it ends it
// as in a zero-terminated text.
struct TSized {
    std::string_view text;
    char operator[](size_t at) const { return at < text.size() ? text[at] : '\0'; }
};

// A ',' or '|' that ends a token is stepped over; white space is left in place.
template <typename Text>
size_t StepPastEnd(Text text, size_t end, char* endChar)
{
    if (endChar)
        *endChar = text[end];
    return text[end] == ',' || text[end] == '|' ? end + 1 : end;
}

// Reads the token at the front of text into token and gives its end position.
template <typename Text>
size_t ReadToken(Text text, const char* bytes, std::string_view& token)
{
    size_t start = 0;
    while (text[start] != '\0' && IsSeparator(static_cast<unsigned char>(text[start])))
        ++start;
    if (text[start] == '\0')
        start = 0;  // separators only: the token is read from the first character

    const bool quoted = text[start] == kQuote;
    if (quoted)
        ++start;

    size_t p = start;
    for (; text[p] != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(text[p]);
        if (quoted ? c == kQuote : IsSeparator(c)) {
            token = std::string_view(bytes + start, p - start);
            return quoted ? p + 1 : p;
        }
    }

    if (p == start) {  // nothing examined: an empty text, or an opening quote last
        token = {};
        return 0;
    }
    // Cut by the end of the text: its last character stays out of the token.
    const size_t last = p - 1;
    token = std::string_view(bytes + start, last - start);
    return last;
}

}  // namespace

std::size_t NextToken(const char* text, std::string& token, char* endChar)
{
    std::string_view read;
    const std::size_t end = ReadToken(TZeroEnded{text}, text, read);
    token.assign(read);
    return StepPastEnd(TZeroEnded{text}, end, endChar);
}

std::size_t NextToken(const char* text, std::string_view& token)
{
    return StepPastEnd(TZeroEnded{text}, ReadToken(TZeroEnded{text}, text, token), nullptr);
}

std::size_t NextToken(std::string_view text, std::string_view& token)
{
    return StepPastEnd(TSized{text}, ReadToken(TSized{text}, text.data(), token), nullptr);
}

std::string_view LastWord(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && IsSeparator(static_cast<unsigned char>(text[end - 1])))
        --end;
    std::size_t start = end;
    while (start > 0 && !IsSeparator(static_cast<unsigned char>(text[start - 1])))
        --start;
    return text.substr(start, end - start);
}

std::size_t FindWord(std::string_view text, std::string_view word, std::size_t from)
{
    for (std::size_t at = text.find(word, from); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t after = at + word.size();
        const bool startsWord = at == 0 || !IsWordByte(static_cast<unsigned char>(text[at - 1]));
        if (startsWord && (after == text.size() || !IsWordByte(static_cast<unsigned char>(text[after]))))
            return at;
    }
    return std::string_view::npos;
}

std::size_t FindSingleColon(std::string_view text, std::size_t from)
{
    for (std::size_t at = text.find(':', from); at != std::string_view::npos; at = text.find(':', at + 2)) {
        if (at + 1 == text.size() || text[at + 1] != ':')
            return at;
    }
    return std::string_view::npos;
}
