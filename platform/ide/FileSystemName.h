// A file name of the system (Windows-1251 bytes) in the file system's own
// encoding, for the calls that open or load the file.
#pragma once

#include <string>

std::string FileSystemName(const std::string& fileName);
