// Class heads: the test that a statement opens a class, and the name it gives.
// The class lister lists those names, the member collector compares them with
// the class it is asked for, and the wizard reads stored names through them.
#pragma once

#include <string>
#include <string_view>

#include "scanner/Token.h"

inline constexpr std::string_view kClassKeyword = "class";

// True when statement opens a class: its first token is "class", it ends with
// '{', and it gives a name, which is then in name. name is the caller's buffer,
// reused, and may hold anything when the result is false.
bool ParseClassHead(const char* statement, std::string& name);

// The name that the text after "class" and before its '{' gives: the last word
// before the base clause (from the first ':' that is not part of "::"), a
// "final" after the name passed over. Empty when there is none.
std::string_view ClassHeadName(std::string_view head);

// False when the first token cannot be "class": it begins, quoted or not, with
// another character. Most statements are turned away so, before a token is copied.
inline bool MayOpenClass(const char* statement)
{
    while (IsSeparator(static_cast<unsigned char>(*statement)))
        ++statement;
    return *statement == 'c' || *statement == '"';
}
