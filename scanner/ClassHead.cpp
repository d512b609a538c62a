// Class heads are judged by their first token, their terminator and the words
// before the base clause; the scanner does not parse C++, so what stands
// before the name (a "__declspec(...)", a PACKAGE macro) is simply passed over.
#include "scanner/ClassHead.h"

#include <algorithm>

namespace {

constexpr std::string_view kFinal = "final";

// False when the first token cannot be "class": it begins, quoted or not, with
// another character. Most statements are turned away so, before a token is read.
bool MayOpenClass(std::string_view statement)
{
    const auto first = std::find_if_not(statement.begin(), statement.end(),
                                        [](char c) { return IsSeparator(static_cast<unsigned char>(c)); });
    return first != statement.end() && (*first == 'c' || *first == '"');
}

}  // namespace

std::string_view ClassHeadName(std::string_view head)
{
    const std::string_view names = head.substr(0, FindSingleColon(head));
    const std::string_view last = LastWord(names);
    if (last == kFinal) {
        const std::string_view before = LastWord(names.substr(0, static_cast<std::size_t>(last.data() - names.data())));
        if (!before.empty())
            return before;
    }
    return last;
}

bool ParseClassHead(std::string_view statement, std::string_view& name)
{
    if (!MayOpenClass(statement))
        return false;
    std::string_view first;
    const std::size_t offset = NextToken(statement, first);
    if (first != kClassKeyword || statement.back() != '{')
        return false;
    name = ClassHeadName(statement.substr(offset, statement.size() - 1 - offset));
    return !name.empty();
}
