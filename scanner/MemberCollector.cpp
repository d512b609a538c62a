// What counts as a member is decided by the first tokens and a substring search,
// not by parsing: a "__property" statement gives its name, and any statement
// that mentions "__fastcall" is a method, taken whole.
#include "scanner/MemberCollector.h"

#include <cstring>
#include <string_view>

#include "scanner/ClassHead.h"
#include "scanner/Token.h"

namespace {

constexpr std::string_view kPropertyKeyword = "__property";
constexpr const char* kFastcall = "__fastcall";
constexpr std::string_view kTypedefKeyword = "typedef";
constexpr std::string_view kExternKeyword = "extern";

bool IsPassedOver(const std::string& first)
{
    return first == kTypedefKeyword || first == kExternKeyword;
}

// The property's name, or the type where the statement gives no usable name;
// a "*" or "&" standing alone joins the type.
const std::string& PropertyEntry(const char* statement, std::size_t offset, MemberTokens& tokens)
{
    offset += NextToken(statement + offset, tokens.type);
    offset += NextToken(statement + offset, tokens.name);
    if (tokens.name == "*" || tokens.name == "&") {
        tokens.type += tokens.name;
        NextToken(statement + offset, tokens.name);
    }
    const bool usable = !tokens.name.empty() && tokens.name != ";" && tokens.name != "=";
    return usable ? tokens.name : tokens.type;
}

}  // namespace

MemberStatement JudgeMemberStatement(const char* statement, MemberTokens& tokens, std::size_t& offset)
{
    offset = NextToken(statement, tokens.first);
    if (IsPassedOver(tokens.first))
        return MemberStatement::PassedOver;
    if (IsClassHeadStart(tokens.first, statement)) {
        ReadClassName(statement, offset, tokens.name);
        return MemberStatement::ClassHead;
    }
    return MemberStatement::Other;
}

void AddMember(const char* statement, std::size_t offset, MemberTokens& tokens, TStrings& properties, TStrings& methods)
{
    if (tokens.first == kPropertyKeyword)
        properties.Add(PropertyEntry(statement, offset, tokens));
    else if (std::strstr(statement, kFastcall))
        methods.Add(statement);
}

int CollectMember(int state, const char* statement, const char* className, TStrings& properties, TStrings& methods,
                  MemberTokens& tokens)
{
    if (state == kOutsideClass && !MayOpenClass(statement))
        return kOutsideClass;  // only a class head could change anything
    std::size_t offset = 0;
    switch (JudgeMemberStatement(statement, tokens, offset)) {
        case MemberStatement::PassedOver:
            return state;
        case MemberStatement::ClassHead:
            return tokens.name == className ? kInsideClass : kOutsideClass;
        case MemberStatement::Other:
            break;
    }
    if (state == kOutsideClass)
        return kOutsideClass;
    AddMember(statement, offset, tokens, properties, methods);
    return kInsideClass;
}
