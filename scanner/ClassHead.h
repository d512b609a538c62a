// Class heads: the test that a statement opens a class, and where its name is.
// The class lister lists those names; the member collector compares them with
// the class it is asked for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "scanner/Token.h"

// True when statement is a class head ("class" first, not ending with ';'); the
// class name is then in name. name is the caller's buffer, reused, and may hold
// anything when the result is false.
bool ParseClassHead(const char* statement, std::string& name);

// The class name of a statement whose first token "class" ended at offset: the
// next token, or the one after it when that begins with "__declspec". Kept as it
// stands, so "TFoo:" keeps its colon and "class {" gives the empty name.
void ReadClassName(const char* statement, std::size_t offset, std::string& name);

inline constexpr std::string_view kClassKeyword = "class";

// False when the first token cannot be "class": it begins, quoted or not, with
// another character. Most statements are turned away so, before a token is copied.
inline bool MayOpenClass(const char* statement)
{
    while (IsSeparator(static_cast<unsigned char>(*statement)))
        ++statement;
    return *statement == 'c' || *statement == '"';
}

// A statement whose first token is firstToken opens a class: "class", and its
// last character is not ';' (that is a forward declaration).
bool IsClassHeadStart(const std::string& firstToken, const char* statement);
