// Every program of the suite ignores SIGXFSZ from its start: started under a
// file-size limit with the signal at its default, each one is seen ignoring it
// while it runs, or meets the limit with a write and ends with its own error
// instead of the signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

namespace {

constexpr auto kWaitLimit = std::chrono::seconds(20);
constexpr auto kPause = std::chrono::milliseconds(10);

pid_t Start(const std::vector<std::string>& command, const TempDir& dir)
{
    const pid_t child = fork();
    if (child == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        if (chdir(dir.Root().c_str()) != 0 || dup2(devNull, STDOUT_FILENO) < 0 || dup2(devNull, STDERR_FILENO) < 0)
            _exit(127);
        setenv("XDG_CONFIG_HOME", dir.Root().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> arguments;
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    return child;
}

bool IgnoresFileSizeSignal(pid_t program)
{
    std::ifstream status("/proc/" + std::to_string(program) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigIgn:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGXFSZ - 1) & 1) != 0;
    return false;
}

std::string HowItEnded(int status)
{
    if (WIFSIGNALED(status))
        return "ended by signal " + std::to_string(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? "ended without meeting the limit" : "ended with its own error";
}

// A windowed program runs until it is closed: "ignoring" once it is seen so.
// A command-line one ends on its own, and how it ended is what counts: seen
// ignoring the signal before its write is not yet seen surviving the write.
std::string Watch(pid_t program, bool endsOnItsOwn)
{
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    int status = 0;
    while (waitpid(program, &status, WNOHANG) == 0) {
        const bool late = std::chrono::steady_clock::now() > deadline;
        if (late || (!endsOnItsOwn && IgnoresFileSizeSignal(program))) {
            kill(program, SIGKILL);
            waitpid(program, &status, 0);
            return late ? "still running after the time limit" : "ignoring";
        }
        std::this_thread::sleep_for(kPause);
    }
    return HowItEnded(status);
}

TEST(FileSizeSignal, EveryProgramIgnoresItFromItsStart)
{
    const struct {
        std::vector<std::string> command;
        bool endsOnItsOwn;
        const char* outcome;
    } programs[] = {
        {{LORRIM_PROGRAM}, false, "ignoring"},
        {{VESKARD_PROGRAM}, false, "ignoring"},
        {{IDE_PROGRAM}, false, "ignoring"},
        {{MAKE_CATALOGUE_PROGRAM, "."}, true, "ended with its own error"},
        {{REGISTER_EXPERT_PROGRAM, "Expert", "/opt/Expert.so"}, true, "ended with its own error"},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(program.command[0]);
        TempDir dir;
        pid_t started = -1;
        {
            const TFileSizeLimit nothingGrows(0, SIG_DFL);
            started = Start(program.command, dir);
        }
        ASSERT_GT(started, 0);
        EXPECT_EQ(Watch(started, program.endsOnItsOwn), program.outcome);
    }
}

}  // namespace
