// Class heads: the test that a statement opens a class, and the name it gives.
// The class lister lists those names, the member collector compares them with
// the class it is asked for, and the wizard reads stored names through them.
#pragma once

#include <string_view>

#include "scanner/Token.h"

inline constexpr std::string_view kClassKeyword = "class";

// True when statement opens a class: its first token is "class", it ends with
// '{', and it gives a name, which is then in name, as the part of statement it
// is. name may hold anything when the result is false.
bool ParseClassHead(std::string_view statement, std::string_view& name);

// The name that the text after "class" and before its '{' gives: the last word
// before the base clause (from the first ':' that is not part of "::"), a
// "final" after the name passed over. Empty when there is none.
std::string_view ClassHeadName(std::string_view head);
