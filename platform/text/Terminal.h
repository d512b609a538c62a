// Console output of the system's tools. Their texts are Windows-1251 like all
// the others; a terminal shows them in the locale's encoding (UTF-8 here), with
// a '?' for what that encoding cannot show.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

std::string ToTerminalEncoding(std::string_view text);
// One line of a tool's output: the text so converted, then a line end; written
// out at once.
void WriteToTerminal(std::FILE* stream, std::string_view line);
