// posix_spawn and waitpid; the environment is passed on unchanged.
#include "bench/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "bench/BestTime.h"

extern char** environ;

bool RunChild(const std::vector<std::string>& argv, bool quiet)
{
    std::vector<char*> arguments;
    for (const std::string& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::fflush(stdout);  // what this process printed stays before the child's lines
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return failure == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double ChildSeconds(const std::vector<std::string>& argv, bool quiet)
{
    bool ran = false;
    const double seconds = SecondsOf([&] { ran = RunChild(argv, quiet); });
    if (!ran)
        throw std::runtime_error("the child " + argv[0] + " failed");
    return seconds;
}

std::string SelfPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}
