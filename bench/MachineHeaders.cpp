// About 45 MB in some 5 000 files on a Debian machine with the project's tools.
#include "bench/MachineHeaders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Collects header paths from a fixed set of folders and passes path lists between processes as
// text files, one path a line.
constexpr const char* kFolders[] = {"/usr/include/c++/12", "/usr/include/x86_64-linux-gnu", "/usr/include/llvm-14",
                                    "/usr/include/linux"};

}  // namespace

std::vector<std::string> MachineHeaders()
{
    std::vector<std::string> files;
    for (const char* folder : kFolders) {
        // With an error code, a folder that is absent gives an empty iteration instead of an
        // exception, so the loop moves on to the next folder.
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
            if (entry.is_regular_file())
                files.push_back(entry.path().string());
        }
    }
    // Directory order is unspecified; sorting gives the same order for the same files.
    std::sort(files.begin(), files.end());
    return files;
}

std::string MachineHeaderFolders()
{
    std::string folders;
    for (const char* folder : kFolders)
        folders += (folders.empty() ? "" : ", ") + std::string(folder);
    return folders;
}

void WriteFileList(const std::string& listPath, const std::vector<std::string>& paths)
{
    std::ofstream out(listPath);
    for (const std::string& path : paths)
        out << path << '\n';
    if (!out.flush())
        throw std::runtime_error("cannot write " + listPath);
}

std::vector<std::string> ReadFileList(const std::string& listPath)
{
    std::ifstream in(listPath);
    std::vector<std::string> paths;
    // A list that cannot be opened gives an empty vector, not an exception.
    for (std::string path; std::getline(in, path);)
        paths.push_back(path);
    return paths;
}
