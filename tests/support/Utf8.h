// UTF-8 texts in tests. Narrow literals are Windows-1251 here, so a file
// system name or a Qt text is written as a u8 literal and made a std::string.
#pragma once

#include <string>
#include <string_view>

inline std::string Utf8(std::u8string_view text)
{
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}
