// What an independent dBase reader makes of a file: Debian's dbfread, which
// scans records up to the end mark or the end of the file, not the header's
// count, and so shows bytes that a failed or killed append left behind.
#pragma once

#include <string>
#include <vector>

// The number of records dbfread reads from path; -1 when it cannot be run.
int DbfreadRecordCount(const std::string& path);
// The live records dbfread reads from path, each as its fields' raw bytes
// (trailing blanks dropped) joined by a tab; empty when it cannot be run.
std::vector<std::string> DbfreadRecords(const std::string& path);
