// What counts as a member is decided by the first token and a search for
// whole words, not by parsing: a "__property" statement gives its name, and a
// statement with a "__fastcall" that is no pointer's is a method.
#include "scanner/MemberCollector.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/text/ByteChunk.h"
#include "scanner/Token.h"

namespace {

constexpr std::string_view kPropertyKeyword = "__property";
constexpr std::string_view kFastcall = "__fastcall";
constexpr std::string_view kFriend = "friend";
constexpr std::string_view kTypedefKeyword = "typedef";
constexpr std::string_view kExternKeyword = "extern";
constexpr std::string_view kClosing = ";";

// What ends the words of a property's name: its value, its body, its index or
// its end. The tests are objects, which the searches that take them inline.
constexpr auto EndsPropertyName = [](char c) { return c == '=' || c == '{' || c == '[' || c == ';'; };

constexpr auto IsIndirection = [](char c) { return c == '*' || c == '&'; };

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

// The word stands whole at at: no name byte on either side. The word is known
// when compiled, so that comparing it takes a few instructions.
template <const std::string_view& word>
bool IsWordAt(std::string_view text, std::size_t at)
{
    const std::size_t after = at + word.size();
    return after <= text.size() && std::memcmp(text.data() + at, word.data(), word.size()) == 0 &&
           (at == 0 || !IsWordByte(static_cast<unsigned char>(text[at - 1]))) &&
           (after == text.size() || !IsWordByte(static_cast<unsigned char>(text[after])));
}

// Bits of the places among the sixteen bytes from p, which has two more to
// read, where the first three bytes of "__fastcall" and of "friend" stand.
struct TWordStarts {
    std::uint32_t fastcall;
    std::uint32_t friends;
};

TWordStarts WordStartsAt(const char* p)
{
    const TByteChunk first = LoadChunk(p);
    const TByteChunk second = LoadChunk(p + 1);
    const TByteChunk third = LoadChunk(p + 2);
    return {LaneBits((first == '_') & (second == '_') & (third == 'f')),
            LaneBits((first == 'f') & (second == 'r') & (third == 'i'))};
}

// The keywords a first token is compared with begin with these bytes, or the
// token is quoted: the token of any other text need not be read.
bool MayBeginWithKeyword(std::string_view statement)
{
    const auto first = std::find_if_not(statement.begin(), statement.end(),
                                        [](char c) { return IsSeparator(static_cast<unsigned char>(c)); });
    return first != statement.end() && (*first == '_' || *first == 't' || *first == 'e' || *first == '"');
}

// A pointer's or closure's type: "(__fastcall *F)" or "__fastcall (__closure *F)".
bool IsPointerConvention(std::string_view statement, std::size_t at)
{
    return ByteBefore(statement, at) == '(' || ByteAfter(statement, at + kFastcall.size()) == '(';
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

// The text is searched sixteen bytes at a time for where either word may
// begin, the last sixteen ending with the text, over some bytes read already;
// a text too short for that a byte at a time. A "friend" anywhere, after the
// convention too, turns the statement away.
std::size_t FindMethodConvention(std::string_view statement)
{
    constexpr std::size_t kLookahead = 2;
    std::size_t convention = std::string_view::npos;
    bool befriended = false;
    const auto test = [&](std::size_t at, const TWordStarts& starts) {
        befriended = befriended || (starts.friends != 0 && IsWordAt<kFriend>(statement, at));
        if (convention == std::string_view::npos && starts.fastcall != 0 && IsWordAt<kFastcall>(statement, at) &&
            !IsPointerConvention(statement, at))
            convention = at;
    };
    if (statement.size() < kByteChunk + kLookahead) {
        for (std::size_t at = 0; at < statement.size() && !befriended; ++at)
            test(at, {statement[at] == '_', statement[at] == 'f'});
        return befriended ? std::string_view::npos : convention;
    }
    const std::size_t lastBlock = statement.size() - kByteChunk - kLookahead;
    for (std::size_t block = 0; !befriended; block = std::min(block + kByteChunk, lastBlock)) {
        const TWordStarts starts = WordStartsAt(statement.data() + block);
        for (std::uint32_t bits = starts.fastcall | starts.friends; bits != 0; bits &= bits - 1) {
            const std::uint32_t lane = bits & -bits;
            test(block + static_cast<std::size_t>(__builtin_ctz(bits)),
                 {starts.fastcall & lane, starts.friends & lane});
        }
        if (block == lastBlock)
            break;
    }
    return befriended ? std::string_view::npos : convention;
}

TMethodDeclaration MethodDeclarationOf(std::string_view method, std::size_t convention)
{
    if (method.empty() || method.back() != '{')
        return {method, {}};
    std::size_t end = method.size() - 1;
    const std::size_t open = method.find('(', convention == std::string_view::npos ? 0 : convention);
    const std::size_t close = open == std::string_view::npos ? open : ClosingParenthesis(method, open);
    if (close != std::string_view::npos)
        end = std::min(end, FindSingleColon(method, close));
    while (end > 0 && IsWhiteSpace(static_cast<unsigned char>(method[end - 1])))
        --end;
    return {method.substr(0, end), kClosing};
}

std::string MethodDeclaration(std::string_view method)
{
    const TMethodDeclaration declaration = MethodDeclarationOf(method, FindMethodConvention(method));
    return std::string(declaration.Kept) + std::string(declaration.Closing);
}

void AddMember(std::string_view statement, TStrings& properties, TStrings& methods)
{
    std::string_view first;
    const std::size_t offset = MayBeginWithKeyword(statement) ? NextToken(statement, first) : 0;
    if (first == kTypedefKeyword || first == kExternKeyword)
        return;
    if (first == kPropertyKeyword) {
        const std::string_view name = PropertyName(statement.substr(offset));
        if (!name.empty())
            properties.AddJoined(name, {});
    } else if (const std::size_t convention = FindMethodConvention(statement); convention != std::string_view::npos) {
        const TMethodDeclaration declaration = MethodDeclarationOf(statement, convention);
        methods.AddJoined(declaration.Kept, declaration.Closing);
    }
}
