// Finding a table's file in any letter case, by one listing of its directory
// when the name as given is not there.
#include "platform/db/TableFileName.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/db/DbErrors.h"
#include "platform/text/CaseFolding.h"
#include "platform/text/FileName.h"

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    return SameTextIgnoringCase(a, b);
}

namespace {

// The system's name of a directory entry; empty for one Windows-1251 cannot hold.
std::string EntryName(const std::filesystem::directory_entry& entry)
{
    try {
        return FromFileSystemName(entry.path().filename().string());
    } catch (const Exception&) {
        return "";
    }
}

}  // namespace

std::string ExistingTableFile(const std::string& path)
{
    struct stat status {};
    if (::lstat(ToFileSystemName(path).c_str(), &status) == 0)
        return path;
    const std::filesystem::path given(path);
    const std::string name = given.filename().string();
    const std::string directory = given.has_parent_path() ? given.parent_path().string() : ".";
    std::vector<std::string> matches;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(ToFileSystemName(directory), error), end; !error && entry != end;
         entry.increment(error))
        if (std::string entryName = EntryName(*entry); SameNameIgnoringCase(entryName, name))
            matches.push_back(entryName);
    if (matches.empty())
        return path;
    std::sort(matches.begin(), matches.end());
    if (matches.size() > 1)
        throw EDatabaseError("Cannot tell which file is table " + path + ": " + matches[0] + " and " + matches[1] +
                             " differ only in letter case");
    return given.has_parent_path() ? (given.parent_path() / matches.front()).string() : matches.front();
}
