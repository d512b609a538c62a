// Runs dbfread under the system's python3 and reads back what it counted.
#include "IndependentReader.h"

#include <cstdio>

namespace {

constexpr const char* kCountScript =
    "import sys, dbfread; print(len(list(dbfread.DBF(sys.argv[1], raw=True, ignore_missing_memofile=True))))";

}  // namespace

int DbfreadRecordCount(const std::string& path)
{
    std::string command = std::string("/usr/bin/python3 -c '") + kCountScript + "' '" + path + "' 2>/dev/null";
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr)
        return -1;
    int count = -1;
    if (std::fscanf(output, "%d", &count) != 1)
        count = -1;
    return pclose(output) == 0 ? count : -1;
}
