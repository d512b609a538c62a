// Windows-1251 beside UTF-8, both ways, by one table of our own that every layer
// shares (glibc's iconv leaves byte 0x98 out). Every byte 0-255 has a character,
// 0x98 standing for U+0098, so decoding never fails and every byte round-trips;
// a character the code page cannot hold is reported, never replaced.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-16, for a layer that holds texts so (Qt): out has room for one unit a byte.
void Cp1251ToUtf16(std::string_view bytes, char16_t* out);
// Appends the bytes of utf16 to out up to the first character that Windows-1251
// cannot hold, and gives that character; nothing when all were held.
std::optional<char32_t> Utf16ToCp1251(std::u16string_view utf16, std::string& out);
std::string CannotHold(char32_t character);  // the message naming it

std::string Cp1251ToUtf8(std::string_view bytes);
// An Exception naming the first character that Windows-1251 cannot hold, or
// the first byte that is not UTF-8.
std::string Utf8ToCp1251(std::string_view utf8);
// For messages only: a '?' for each character that Windows-1251 cannot hold.
std::string Utf8ToCp1251Approximately(std::string_view utf8);
