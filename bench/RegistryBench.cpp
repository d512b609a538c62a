// What the registry costs the programs that read and write it, over a file
// with one value of 30 MB and over one of 57 MB of small keys and values:
// RegisterExpert writing one value beside them, and the ide reading its
// experts from them to its report on the last one, then ending on SIGTERM.
// Each figure is the child's peak resident memory beside the file's size, and
// its time from start to end.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/MachineLoad.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

constexpr std::size_t kHugeValueSize = 30 << 20;
constexpr std::size_t kManyValuesSize = 57'000'000;
constexpr int kValuesPerKey = 100;
constexpr const char* kExpertsSection = "[HKEY_CURRENT_USER\\Software\\Borland\\C++Builder\\1.0\\Experts]\r\n";
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr double kKilobyte = 1024.0;
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr int kReportLineSize = 4096;

struct ChildCost {
    double PeakMegabytes;
    double Seconds;
};

void Expect(bool condition, const std::string& what)
{
    if (!condition)
        throw std::runtime_error(what);
}

// A registry in config's component-suite: the experts' key, holding the huge
// value or nothing, then the small keys. RegisterExpert adds an expert whose
// library is missing, which the ide then reports as its last line.
std::uintmax_t WriteRegistry(const std::filesystem::path& config, bool oneHugeValue)
{
    std::filesystem::create_directories(config / "component-suite");
    const std::filesystem::path file = config / "component-suite" / "HKEY_CURRENT_USER.reg";
    std::ofstream out(file, std::ios::binary);
    out << "REGEDIT4\r\n\r\n" << kExpertsSection;
    if (oneHugeValue) {
        out << "\"Huge\"=\"" << std::string(kHugeValueSize, 'x') << "\"\r\n";
    } else {
        for (int key = 0; out.tellp() < static_cast<std::streamoff>(kManyValuesSize); ++key) {
            out << "\r\n[HKEY_CURRENT_USER\\Software\\Key " << key << "]\r\n";
            for (int value = 0; value < kValuesPerKey; ++value)
                out << "\"Value " << value << "\"=\"data of value " << value << "\"\r\n";
        }
    }
    out << "\r\n";
    Expect(static_cast<bool>(out), "writing " + file.string());
    out.close();
    return std::filesystem::file_size(file);
}

// Runs argv with XDG_CONFIG_HOME at config; with a report count, the child is
// ended by SIGTERM after its count'th line on the standard error.
ChildCost RunChild(const std::vector<std::string>& argv, const std::filesystem::path& config, int reports)
{
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    int pipeEnds[2];
    Expect(::pipe(pipeEnds) == 0, "a pipe for the child's reports");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    Expect(spawned == 0, "starting " + argv[0]);
    std::FILE* lines = ::fdopen(pipeEnds[0], "r");
    std::string said;
    for (char buffer[kReportLineSize]; std::fgets(buffer, sizeof buffer, lines);) {
        said += buffer;
        if (std::string_view(buffer).starts_with("ide: ") && --reports == 0) {
            ::kill(pid, SIGTERM);
            break;
        }
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fclose(lines);
    Expect(WIFEXITED(status) && WEXITSTATUS(status) == 0,
           argv[0] + " did not end cleanly (" + std::to_string(status) + "): " + said);
    return {static_cast<double>(usage.ru_maxrss) / kKilobyte, seconds};
}

void PrintRow(const char* program, const char* registry, std::uintmax_t fileSize, const ChildCost& cost)
{
    const double fileMegabytes = static_cast<double>(fileSize) / kMegabyte;
    std::printf("%-16s %-22s %9.1f %9.1f %7.1f %9.0f\n", program, registry, fileMegabytes, cost.PeakMegabytes,
                cost.PeakMegabytes / fileMegabytes, cost.Seconds * kMillisecondsPerSecond);
}

}  // namespace

int main()
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    try {
        PrintMachineLoad("at start");
        std::printf("%-16s %-22s %9s %9s %7s %9s\n", "program", "registry", "file MB", "peak MB", "ratio", "time ms");
        const TempDir work;
        for (const bool huge : {true, false}) {
            const char* shape = huge ? "one value of 30 MB" : "57 MB of small values";
            const std::filesystem::path config = work.Path(huge ? "huge" : "many");
            const std::uintmax_t size = WriteRegistry(config, huge);
            PrintRow("RegisterExpert", shape, size,
                     RunChild({BENCH_REGISTER_EXPERT, "Brimvex", "/opt/Brimvex.so"}, config, 0));
            // The refused value and the missing library: two reports.
            PrintRow("ide", shape, size, RunChild({BENCH_IDE}, config, huge ? 2 : 1));
        }
        PrintMachineLoad("at end");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "registry_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
