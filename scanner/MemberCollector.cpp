// What counts as a member is decided by the first token and a search for
// whole words, not by parsing: a "__property" statement gives its name, and a
// statement with a "__fastcall" that is no pointer's is a method.
#include "scanner/MemberCollector.h"

#include <algorithm>

#include "scanner/Token.h"

namespace {

constexpr std::string_view kPropertyKeyword = "__property";
constexpr std::string_view kFastcall = "__fastcall";
constexpr std::string_view kFriend = "friend";
constexpr std::string_view kTypedefKeyword = "typedef";
constexpr std::string_view kExternKeyword = "extern";

// What ends the words of a property's name: its value, its body, its index or its end.
constexpr bool EndsPropertyName(char c)
{
    return c == '=' || c == '{' || c == '[' || c == ';';
}

constexpr bool IsIndirection(char c)
{
    return c == '*' || c == '&';
}

// The byte next to a word past any white space, or 0 at the text's end.
unsigned char ByteBefore(std::string_view text, std::size_t at)
{
    while (at > 0 && IsWhiteSpace(static_cast<unsigned char>(text[at - 1])))
        --at;
    return at == 0 ? 0 : static_cast<unsigned char>(text[at - 1]);
}

unsigned char ByteAfter(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsWhiteSpace(static_cast<unsigned char>(text[at])))
        ++at;
    return at == text.size() ? 0 : static_cast<unsigned char>(text[at]);
}

// The ')' that closes the '(' at open, or npos.
std::size_t ClosingParenthesis(std::string_view text, std::size_t open)
{
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        depth += (text[at] == '(') - (text[at] == ')');
        if (depth == 0)
            return at;
    }
    return std::string_view::npos;
}

}  // namespace

std::string_view PropertyName(std::string_view declaration)
{
    const auto end = std::find_if(declaration.begin(), declaration.end(), EndsPropertyName);
    if (end != declaration.end() && *end == '[')
        return {};
    const std::string_view word = LastWord({declaration.begin(), end});
    if (word.empty() || IsIndirection(word.back()))
        return {};
    return {std::find_if_not(word.begin(), word.end(), IsIndirection), word.end()};
}

std::size_t FindMethodConvention(std::string_view statement)
{
    if (FindWord(statement, kFriend) != std::string_view::npos)
        return std::string_view::npos;
    for (std::size_t at = FindWord(statement, kFastcall); at != std::string_view::npos;
         at = FindWord(statement, kFastcall, at + 1)) {
        if (ByteBefore(statement, at) != '(' && ByteAfter(statement, at + kFastcall.size()) != '(')
            return at;
    }
    return std::string_view::npos;
}

std::string MethodDeclaration(std::string_view method)
{
    if (method.empty() || method.back() != '{')
        return std::string(method);
    std::size_t end = method.size() - 1;
    const std::size_t convention = FindMethodConvention(method);
    const std::size_t open = method.find('(', convention == std::string_view::npos ? 0 : convention);
    const std::size_t close = open == std::string_view::npos ? open : ClosingParenthesis(method, open);
    if (close != std::string_view::npos)
        end = std::min(end, FindSingleColon(method, close));
    while (end > 0 && IsWhiteSpace(static_cast<unsigned char>(method[end - 1])))
        --end;
    return std::string(method.substr(0, end)) + ';';
}

void AddMember(const char* statement, TStrings& properties, TStrings& methods)
{
    std::string_view first;
    const std::size_t offset = NextToken(statement, first);
    if (first == kTypedefKeyword || first == kExternKeyword)
        return;
    if (first == kPropertyKeyword) {
        const std::string_view name = PropertyName(statement + offset);
        if (!name.empty())
            properties.Add(std::string(name));
    } else if (FindMethodConvention(statement) != std::string_view::npos) {
        methods.Add(MethodDeclaration(statement));
    }
}
