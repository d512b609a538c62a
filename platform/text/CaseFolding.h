// Letter case as Windows ignores it in names: the Latin letters and every
// Windows-1251 letter that has two cases, Cyrillic included. Serves the
// registry's key and value names and the table engine's field and file names.
#pragma once

#include <cstddef>
#include <string_view>

bool SameTextIgnoringCase(std::string_view a, std::string_view b);
// Equal for any two texts that SameTextIgnoringCase holds the same.
std::size_t FoldedCaseHash(std::string_view text);
