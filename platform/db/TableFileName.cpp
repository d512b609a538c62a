// Finding a table's file in any letter case, by one listing of its directory
// when the name as given is not there.
#include "platform/db/TableFileName.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/db/DbErrors.h"

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::string ExistingTableFile(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0)
        return path;
    const std::filesystem::path given(path);
    const std::string name = given.filename().string();
    const std::filesystem::path directory = given.has_parent_path() ? given.parent_path() : ".";
    std::vector<std::string> matches;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error))
        if (SameNameIgnoringCase(entry->path().filename().string(), name))
            matches.push_back(entry->path().filename().string());
    if (matches.empty())
        return path;
    std::sort(matches.begin(), matches.end());
    if (matches.size() > 1)
        throw EDatabaseError("Cannot tell which file is table " + path + ": " + matches[0] + " and " + matches[1] +
                             " differ only in letter case");
    return given.has_parent_path() ? (given.parent_path() / matches.front()).string() : matches.front();
}
