// How fast and how lean the header scanner reads. Speed: ListHeaderClasses,
// ReadClassMembers and ReadHeaderClasses over a generated component header and
// over one made at run time of the machine's own C++ and Qt headers, beside a
// getc_unlocked loop over the same file (the floor for a reader that takes one
// character at a time) and universal-ctags. Memory: the peak of a child process
// that scans a 100 MB one-line header, beside one that scans an empty header.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BestTime.h"
#include "bench/GeneratedHeader.h"
#include "platform/text/Strings.h"
#include "scanner/ClassScanner.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

constexpr size_t kHeaderBytes = 16 * 1024 * 1024;
constexpr size_t kOneLineBytes = 100 * 1024 * 1024;
constexpr int kRounds = 10;  // the best round counts: the others met a busy machine
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr double kKilobytesPerMegabyte = 1024.0;
constexpr const char* kScanOption = "--scan";  // the child's mode: scan one file and exit
constexpr const char* kMachineHeaderFolders[] = {"/usr/include/c++/12", "/usr/include/x86_64-linux-gnu/qt6"};

// Every regular file under the folders, in name order; false when there are none.
bool WriteMachineHeader(const std::string& path)
{
    std::vector<std::filesystem::path> files;
    for (const char* folder : kMachineHeaderFolders) {
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::ofstream out(path, std::ios::binary);
    for (const std::filesystem::path& file : files)
        out << std::ifstream(file, std::ios::binary).rdbuf();
    return !files.empty();
}

// One statement on one line, a method whose parameters never end.
void WriteOneLineHeader(const std::string& path)
{
    constexpr const char* kParameter = "int a, ";
    std::ofstream out(path, std::ios::binary);
    out << "class TOneLine : public TBase { void __fastcall F(";
    std::string chunk;
    while (chunk.size() < kMegabyte)
        chunk += kParameter;
    for (size_t written = 0; written < kOneLineBytes; written += chunk.size())
        out << chunk;
    out << "int z); };";
}

void GetcUnlockedLoop(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    long sum = 0;
    for (int c = getc_unlocked(file); c != EOF; c = getc_unlocked(file))
        sum += c;
    std::fclose(file);
    if (sum == 0)
        std::printf("(empty file)\n");
}

// Runs universal-ctags as a child process, its tags written beside the header
// (it cannot truncate /dev/null); false when it is not there or fails.
bool RunCtags(const std::string& path)
{
    const std::string tags = path + ".tags";
    const char* argv[] = {"ctags", "--language-force=C++", "--kinds-C++=c", "-f", tags.c_str(), path.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "ctags", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PrintSpeed(const char* what, double megabytes, double seconds, double floorSeconds)
{
    std::printf("  %-32s %8.1f MB/s  (%.3f s)  %5.2f of the floor\n", what, megabytes / seconds, seconds,
                floorSeconds / seconds);
}

// Some class the header lists, for ReadClassMembers: the one in the middle.
std::string MiddleClass(const std::string& header)
{
    TStringList classes;
    ListHeaderClasses(header.c_str(), classes);
    return classes.Count() == 0 ? std::string() : classes.Strings(classes.Count() / 2);
}

void MeasureSpeed(const char* title, const std::string& header)
{
    const double megabytes = std::filesystem::file_size(header) / kMegabyte;
    const std::string wanted = MiddleClass(header);
    std::printf("%s: %.1f MB\n", title, megabytes);

    const double floorSeconds = BestSeconds(kRounds, [&] { GetcUnlockedLoop(header); });
    size_t listed = 0;
    const double listSeconds = BestSeconds(kRounds, [&] {
        TStringList classes;
        ListHeaderClasses(header.c_str(), classes);
        listed = classes.Count();
    });
    size_t collected = 0;
    const double membersSeconds = BestSeconds(kRounds, [&] {
        TStringList properties;
        TStringList methods;
        ReadClassMembers(header.c_str(), wanted.c_str(), properties, methods);
        collected = properties.Count() + methods.Count();
    });
    size_t classesRead = 0;
    const double allSeconds = BestSeconds(kRounds, [&] { classesRead = ReadHeaderClasses(header.c_str()).size(); });
    std::printf("  classes listed: %zu; members of %s: %zu; classes read at once: %zu\n", listed, wanted.c_str(),
                collected, classesRead);

    PrintSpeed("getc_unlocked loop (floor)", megabytes, floorSeconds, floorSeconds);
    PrintSpeed("ListHeaderClasses", megabytes, listSeconds, floorSeconds);
    PrintSpeed("ReadClassMembers", megabytes, membersSeconds, floorSeconds);
    PrintSpeed("ReadHeaderClasses (both modes)", megabytes, allSeconds, floorSeconds);

    bool ctagsRan = true;
    const double ctagsSeconds = BestSeconds(kRounds, [&] { ctagsRan = RunCtags(header) && ctagsRan; });
    if (ctagsRan)
        PrintSpeed("universal-ctags (classes)", megabytes, ctagsSeconds, floorSeconds);
    else
        std::printf("  universal-ctags: not run (ctags missing or failed)\n");
}

// The peak resident memory of this process, in MB. Not ru_maxrss: a spawned
// child inherits its parent's high-water mark through exec.
double PeakMegabytes()
{
    constexpr std::string_view kPeakField = "VmHWM:";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(kPeakField))
            return std::stod(line.substr(kPeakField.size())) / kKilobytesPerMegabyte;  // given in kB
    }
    throw std::runtime_error("no " + std::string(kPeakField) + " in /proc/self/status");
}

// The child's part: every scanner operation over one file, then its peak.
int ScanOnly(const char* header, const char* title)
{
    TStringList classes;
    ListHeaderClasses(header, classes);
    TStringList properties;
    TStringList methods;
    ReadClassMembers(header, classes.Count() > 0 ? classes.Strings(0).c_str() : "", properties, methods);
    ReadHeaderClasses(header);
    std::printf("  %-32s %8.1f MB\n", title, PeakMegabytes());
    return 0;
}

// A fresh process for each measurement, so that nothing of this one counts.
void PrintPeakOfChildScanning(const std::string& header, const std::string& title)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const char* argv[] = {self.c_str(), kScanOption, header.c_str(), title.c_str(), nullptr};
    std::fflush(stdout);
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        throw std::runtime_error("cannot start " + self);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the scanning child failed");
}

void MeasurePeakMemory(const TempDir& folder)
{
    const std::string oneLine = folder.Path("OneLine.h");
    WriteOneLineHeader(oneLine);
    const std::string empty = folder.Write("Empty.h", "");
    const double lineMegabytes = std::filesystem::file_size(oneLine) / kMegabyte;
    std::printf("peak memory of a process that runs ListHeaderClasses, ReadClassMembers and ReadHeaderClasses:\n");
    PrintPeakOfChildScanning(empty, "an empty header");
    PrintPeakOfChildScanning(oneLine, std::to_string(static_cast<int>(lineMegabytes)) + " MB one-line header");
    std::filesystem::remove(oneLine);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], kScanOption) == 0)
        return ScanOnly(argv[2], argv[3]);
    try {
        TempDir folder;
        MeasurePeakMemory(folder);

        const std::string generated = folder.Path("Generated.h");
        WriteGeneratedHeader(generated, static_cast<int>(kHeaderBytes / GeneratedClass(0).size()));
        MeasureSpeed("generated component header", generated);

        const std::string machine = folder.Path("Machine.h");
        if (WriteMachineHeader(machine))
            MeasureSpeed("the machine's C++ and Qt headers in one file", machine);
        else
            std::printf("the machine's C++ and Qt headers: not found\n");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "scanner_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
