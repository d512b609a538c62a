// Starting the helper programs from a test and waiting for them. A child runs
// in the test's current directory and writes its errors to the test's stream.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// With an output file, the child's standard output and error go there instead.
pid_t StartProgram(const std::string& path, const std::vector<std::string>& arguments,
                   const std::string& outputFile = {});

// The exit code, or minus the number of the signal that ended it.
int WaitForProgram(pid_t child);
// The same without waiting: false while the child runs.
bool ProgramEnded(pid_t child, int& result);
