// What a C++ name of the new component may be made of: Latin and Cyrillic
// letters of Windows-1251, digits and "_". The wizard checks the class name with
// it, and the method items' reader finds a method's name by it.
#pragma once

#include <string_view>

bool IsIdentifierChar(unsigned char c);

// Not empty, not beginning with a digit, and made of identifier characters only.
bool IsIdentifier(std::string_view text);
