// The machine's own headers as the scanner benchmark reads them: the C++
// library's, the system's, Qt's, LLVM's and Linux's, each file on its own, as
// a viewer's user would open them one by one.
#pragma once

#include <string>
#include <vector>

// Every regular file under the folders that exist, in name order.
std::vector<std::string> MachineHeaders();

std::string MachineHeaderFolders();  // the folders, for the report

// A list of paths, one a line, for a child process to read.
void WriteFileList(const std::string& listPath, const std::vector<std::string>& paths);
std::vector<std::string> ReadFileList(const std::string& listPath);
