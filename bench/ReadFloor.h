// The floors of what reads files: every byte read once with read(), and for the
// scanner also searched once with memchr, as the least that any reader of a
// file in text mode does (it must look for the Ctrl-Z that ends the file).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One read() pass over the file, nothing done to its bytes; throws when it
// cannot be read.
void ReadOnce(const std::string& path);

// One pass over the file; gives how many Ctrl-Z bytes it holds (so that the
// search cannot be left out), or throws when the file cannot be read.
std::size_t ReadAndSearch(const std::string& path);

// The pass over each file in turn; gives the Ctrl-Z bytes of all of them.
std::size_t ReadAndSearchEach(const std::vector<std::string>& paths);
