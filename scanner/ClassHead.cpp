// Class heads are judged by their first tokens only; the scanner does not parse
// C++, so a head is "class" followed by anything that is not a declaration.
#include "scanner/ClassHead.h"

#include <cstring>
#include <string_view>

#include "scanner/Token.h"

namespace {

constexpr std::string_view kDeclspec = "__declspec";

bool EndsWithSemicolon(const char* statement)
{
    const size_t length = std::strlen(statement);
    return length > 0 && statement[length - 1] == ';';
}

}  // namespace

bool IsClassHeadStart(const std::string& firstToken, const char* statement)
{
    return firstToken == kClassKeyword && !EndsWithSemicolon(statement);
}

void ReadClassName(const char* statement, std::size_t offset, std::string& name)
{
    offset += NextToken(statement + offset, name);
    if (std::string_view(name).starts_with(kDeclspec))
        NextToken(statement + offset, name);
}

bool ParseClassHead(const char* statement, std::string& name)
{
    if (!MayOpenClass(statement))
        return false;
    const std::size_t offset = NextToken(statement, name);
    if (!IsClassHeadStart(name, statement))
        return false;
    ReadClassName(statement, offset, name);
    return true;
}
