// Runs dbfread under the system's python3 and reads back what it counted.
#include "IndependentReader.h"

#include <cstdio>
#include <sstream>

namespace {

// The script holds no single quote, because the command line wraps it in a pair of them. Raw
// values stay bytes, so no text decoding can fail, and a memo field whose memo file is absent does
// not stop the count.
constexpr const char* kCountScript =
    "import sys, dbfread; print(len(list(dbfread.DBF(sys.argv[1], raw=True, ignore_missing_memofile=True))))";

constexpr const char* kRecordsScript =
    "import sys, dbfread\n"
    "for r in dbfread.DBF(sys.argv[1], raw=True, ignore_missing_memofile=True):\n"
    "    sys.stdout.buffer.write(b\"\\t\".join(v.rstrip(b\" \") for v in r.values()) + b\"\\n\")\n";

}  // namespace

int DbfreadRecordCount(const std::string& path)
{
    std::string command = std::string("/usr/bin/python3 -c '") + kCountScript + "' '" + path + "' 2>/dev/null";
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr)
        return -1;
    // Stays -1 unless a number is really read, so an empty table's 0 differs from a reader that
    // failed to run.
    int count = -1;
    if (std::fscanf(output, "%d", &count) != 1)
        count = -1;
    // The exit status decides too: a count from a script that then failed is dropped.
    return pclose(output) == 0 ? count : -1;
}

std::vector<std::string> DbfreadRecords(const std::string& path)
{
    std::string command = std::string("/usr/bin/python3 -c '") + kRecordsScript + "' '" + path + "' 2>/dev/null";
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr)
        return {};
    std::string text;
    char chunk[4096];
    // Reads to the end of the pipe before pclose, or a script with much output could be cut off
    // while still writing.
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, output)) > 0;)
        text.append(chunk, got);
    if (pclose(output) != 0)
        return {};
    std::vector<std::string> records;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        records.push_back(line);
    return records;
}
