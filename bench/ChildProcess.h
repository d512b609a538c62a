// Child processes for the benchmarks that time whole programs: the benchmark
// itself in another mode, the tools it compares with, the programs it measures.
#pragma once

#include <string>
#include <vector>

// Runs argv[0] (looked up on PATH when it holds no '/') with argv, its standard
// output thrown away when quiet; false when it cannot start or does not exit
// with 0.
bool RunChild(const std::vector<std::string>& argv, bool quiet);

// The same, timed from the start to the end of the child; throws when RunChild
// would give false.
double ChildSeconds(const std::vector<std::string>& argv, bool quiet);

// This program's own file, for children that run it in another mode.
std::string SelfPath();
