// Windows-1251 beside UTF-8, both ways, by one table of our own that every layer
// shares (glibc's iconv leaves byte 0x98 out). Every byte 0-255 has a character,
// 0x98 standing for U+0098, so decoding never fails and every byte round-trips;
// a character the code page cannot hold is reported, never replaced.
#pragma once

#include <string>
#include <string_view>

std::string Cp1251ToUtf8(std::string_view bytes);
// An Exception naming the first character that Windows-1251 cannot hold, or
// the first byte that is not UTF-8.
std::string Utf8ToCp1251(std::string_view utf8);
bool HoldsInCp1251(std::string_view utf8);
// For messages only: a '?' for each character that Windows-1251 cannot hold.
std::string Utf8ToCp1251Approximately(std::string_view utf8);
