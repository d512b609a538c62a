// A method item is read as a declaration: the parameter list is the first "("
// outside a "__declspec(...)" and after an operator's symbol, the name the word
// before it. Quoted texts are passed over wherever a bracket is matched, so a
// default argument such as ')' ends nothing.
#include "Expert/writer/MethodItem.h"

#include <algorithm>
#include <string_view>

#include "Expert/writer/Identifier.h"
#include "scanner/Token.h"

namespace {

constexpr std::string_view kDeclarationOnlySpecifiers[] = {"virtual", "static",  "inline",    "explicit",
                                                           "DYNAMIC", "MESSAGE", "HIDESBASE", "PACKAGE"};
constexpr std::string_view kVirtualSpecifiers[] = {"override", "final"};
constexpr std::string_view kDeclspec = "__declspec";
constexpr std::string_view kOperator = "operator";
constexpr std::string_view kOpeningBrackets = "([<";
constexpr std::string_view kClosingBrackets = ")]>";
constexpr std::string_view kBeforeName = "*&<>,()";
constexpr std::string_view kDeclarationEnds = ";{";  // a ";", or the "{" of an inline body

// Offsets into an item.
struct TMethodParts {
    std::size_t NameStart;
    std::size_t NameEnd;
    std::size_t ParametersStart;  // the parameter list's "("; NameEnd when there is none
    std::size_t ParametersEnd;  // past its ")"
    std::size_t DeclarationEnd;  // the ";" or "{", or the item's end
};

bool IsWordChar(char c)
{
    return IsIdentifierChar(static_cast<unsigned char>(c));
}

std::size_t WordEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsWordChar(text[at]))
        ++at;
    return at;
}

std::size_t SkipWhiteSpace(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsWhiteSpace(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

std::string_view TrimmedEnd(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

// Past the quote that closes the one at at; the text's end when none does.
std::size_t PastQuoted(std::string_view text, std::size_t at)
{
    const char quote = text[at];
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == quote)
            return at + 1;
    }
    return text.size();
}

// Past the ")" that closes the "(" at open; the text's end when none does.
std::size_t PastClosingParenthesis(std::string_view text, std::size_t open)
{
    int depth = 0;
    for (std::size_t at = open; at < text.size();) {
        if (IsQuote(text[at])) {
            at = PastQuoted(text, at);
            continue;
        }
        if (text[at] == '(')
            ++depth;
        else if (text[at] == ')' && --depth == 0)
            return at + 1;
        ++at;
    }
    return text.size();
}

// Past "__declspec(...)" when the word that ends at wordEnd is one, else wordEnd.
std::size_t PastDeclspec(std::string_view text, std::string_view word, std::size_t wordEnd)
{
    if (word != kDeclspec)
        return wordEnd;
    const std::size_t open = SkipWhiteSpace(text, wordEnd);
    return open < text.size() && text[open] == '(' ? PastClosingParenthesis(text, open) : wordEnd;
}

// Past "()" when an operator's symbol is that, else at.
std::size_t PastCallOperatorSymbol(std::string_view text, std::size_t at)
{
    if (at >= text.size() || text[at] != '(')
        return at;
    const std::size_t close = SkipWhiteSpace(text, at + 1);
    return close < text.size() && text[close] == ')' ? close + 1 : at;
}

// The name runs back to white space or to what ends a return type ("TWidget*Get").
std::size_t NameStartBefore(std::string_view text, std::size_t nameEnd)
{
    std::size_t start = nameEnd;
    while (start > 0 && !IsWhiteSpace(static_cast<unsigned char>(text[start - 1])) &&
           kBeforeName.find(text[start - 1]) == std::string_view::npos)
        --start;
    return start;
}

TMethodParts FindMethodParts(std::string_view item)
{
    std::size_t operatorStart = std::string_view::npos;
    std::size_t at = 0;
    while (at < item.size() && item[at] != '(') {
        if (!IsWordChar(item[at])) {
            ++at;
            continue;
        }
        const std::size_t end = WordEnd(item, at);
        const std::string_view word = item.substr(at, end - at);
        if (word == kOperator) {
            operatorStart = at;
            at = PastCallOperatorSymbol(item, SkipWhiteSpace(item, end));
        } else {
            at = PastDeclspec(item, word, end);
        }
    }
    TMethodParts parts{};
    if (at < item.size()) {
        parts.ParametersStart = at;
        parts.ParametersEnd = PastClosingParenthesis(item, at);
        parts.DeclarationEnd = std::min(item.find_first_of(kDeclarationEnds, parts.ParametersEnd), item.size());
        parts.NameEnd = TrimmedEnd(item.substr(0, at)).size();
    } else {
        parts.DeclarationEnd = std::min(item.find_first_of(kDeclarationEnds), item.size());
        parts.NameEnd = TrimmedEnd(item.substr(0, parts.DeclarationEnd)).size();
        parts.ParametersStart = parts.ParametersEnd = parts.NameEnd;
    }
    parts.NameStart = operatorStart < parts.NameEnd ? operatorStart : NameStartBefore(item, parts.NameEnd);
    return parts;
}

bool IsAmong(std::string_view word, const std::string_view* first, const std::string_view* last)
{
    return std::find(first, last, word) != last;
}

bool IsDeclarationOnly(std::string_view word)
{
    return word == kDeclspec ||
           IsAmong(word, std::begin(kDeclarationOnlySpecifiers), std::end(kDeclarationOnlySpecifiers));
}

bool IsVirtualSpecifier(std::string_view word)
{
    return IsAmong(word, std::begin(kVirtualSpecifiers), std::end(kVirtualSpecifiers));
}

// The text without the whole words that drop says, each with its
// "__declspec(...)" group and the white space after it.
std::string WithoutWords(std::string_view text, bool (*drop)(std::string_view word))
{
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        if (!IsWordChar(text[at])) {
            kept += text[at++];
            continue;
        }
        const std::size_t end = WordEnd(text, at);
        const std::string_view word = text.substr(at, end - at);
        if (drop(word)) {
            at = SkipWhiteSpace(text, PastDeclspec(text, word, end));
            continue;
        }
        kept += word;
        at = end;
    }
    return kept;
}

// Past the "," or ")" that ends a default value starting at at (the list's own level).
std::size_t DefaultValueEnd(std::string_view list, std::size_t at)
{
    int depth = 0;
    while (at < list.size()) {
        const char c = list[at];
        if (IsQuote(c)) {
            at = PastQuoted(list, at);
            continue;
        }
        if (depth == 0 && (c == ',' || c == ')'))
            return at;
        if (kOpeningBrackets.find(c) != std::string_view::npos)
            ++depth;
        else if (kClosingBrackets.find(c) != std::string_view::npos && depth > 0)
            --depth;
        ++at;
    }
    return at;
}

// The list from its "(" on; a default value goes with the white space before its "=".
std::string WithoutDefaultArguments(std::string_view list)
{
    std::string kept;
    int depth = 0;  // 1 at the list's own level
    for (std::size_t at = 0; at < list.size();) {
        const char c = list[at];
        if (IsQuote(c)) {
            const std::size_t end = PastQuoted(list, at);
            kept += list.substr(at, end - at);
            at = end;
            continue;
        }
        if (c == '=' && depth == 1) {
            kept.resize(TrimmedEnd(kept).size());
            at = DefaultValueEnd(list, at + 1);
            continue;
        }
        if (kOpeningBrackets.find(c) != std::string_view::npos)
            ++depth;
        else if (kClosingBrackets.find(c) != std::string_view::npos)
            --depth;
        kept += c;
        ++at;
    }
    return kept;
}

// What follows the parameter list with a final "= 0" left out.
std::string WithoutPureSpecifier(std::string_view tail)
{
    const std::string_view trimmed = TrimmedEnd(tail);
    if (trimmed.empty() || trimmed.back() != '0')
        return std::string(tail);
    const std::string_view beforeZero = TrimmedEnd(trimmed.substr(0, trimmed.size() - 1));
    if (beforeZero.empty() || beforeZero.back() != '=')
        return std::string(tail);
    return std::string(TrimmedEnd(beforeZero.substr(0, beforeZero.size() - 1)));
}

// What a definition keeps of what follows its parameter list ("const", "throw()").
std::string DefinitionTail(std::string_view tail)
{
    return std::string(TrimmedEnd(WithoutPureSpecifier(WithoutWords(tail, IsVirtualSpecifier))));
}

std::string_view Between(std::string_view text, std::size_t start, std::size_t end)
{
    return text.substr(start, end - start);
}

}  // namespace

std::string MethodName(const std::string& item)
{
    const TMethodParts parts = FindMethodParts(item);
    return std::string(Between(item, parts.NameStart, parts.NameEnd));
}

bool IsLifetimeMethod(const std::string& item, const std::string& className)
{
    const std::string name = MethodName(item);
    return name == className || name == "~" + className;
}

std::string MethodDefinition(const std::string& className, const std::string& item)
{
    const std::string_view text = item;
    const TMethodParts parts = FindMethodParts(text);
    return WithoutWords(text.substr(0, parts.NameStart), IsDeclarationOnly) + className +
           "::" + std::string(Between(text, parts.NameStart, parts.ParametersStart)) +
           WithoutDefaultArguments(Between(text, parts.ParametersStart, parts.ParametersEnd)) +
           DefinitionTail(Between(text, parts.ParametersEnd, parts.DeclarationEnd));
}

std::string RedeclaredMethod(const std::string& item)
{
    const std::string_view text = item;
    const TMethodParts parts = FindMethodParts(text);
    return std::string(text.substr(0, parts.ParametersEnd)) +
           WithoutPureSpecifier(Between(text, parts.ParametersEnd, parts.DeclarationEnd)) +
           std::string(text.substr(parts.DeclarationEnd));
}
