// What a C++ name of the new component may be made of: Latin and Cyrillic
// letters of Windows-1251, digits and "_"; and a text that names nothing. The
// wizard checks the names it is given with these, and the method items' reader
// tells a method's words by them.
#pragma once

#include <string_view>

bool IsIdentifierChar(unsigned char c);

// Not empty, not beginning with a digit, and made of identifier characters only.
bool IsIdentifier(std::string_view text);

// Empty or white space only.
bool IsBlank(std::string_view text);
