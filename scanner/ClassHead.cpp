// Class heads are judged by their first token, their terminator and the words
// before the base clause; the scanner does not parse C++, so what stands
// before the name (a "__declspec(...)", a PACKAGE macro) is simply passed over.
#include "scanner/ClassHead.h"

#include <cstring>

namespace {

constexpr std::string_view kFinal = "final";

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

bool ParseClassHead(const char* statement, std::string& name)
{
    if (!MayOpenClass(statement))
        return false;
    std::string_view first;
    const std::size_t offset = NextToken(statement, first);
    const std::size_t length = std::strlen(statement);
    if (first != kClassKeyword || statement[length - 1] != '{')
        return false;
    name = ClassHeadName(std::string_view(statement + offset, length - 1 - offset));
    return !name.empty();
}
