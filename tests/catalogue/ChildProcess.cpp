// Children are started with posix_spawn, which is safe in a process that may
// run threads, and reaped with waitpid.
#include "tests/catalogue/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace {

constexpr mode_t kOutputMode = 0644;

int ResultOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace

pid_t StartProgram(const std::string& path, const std::vector<std::string>& arguments, const std::string& outputFile)
{
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!outputFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         kOutputMode);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    pid_t child = 0;
    const int failure = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::runtime_error("cannot start " + path + ": " + std::strerror(failure));
    return child;
}

int WaitForProgram(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw std::runtime_error(std::string("cannot wait for a child: ") + std::strerror(errno));
    return ResultOf(status);
}

bool ProgramEnded(pid_t child, int& result)
{
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended < 0)
        throw std::runtime_error(std::string("cannot wait for a child: ") + std::strerror(errno));
    if (ended == 0)
        return false;
    result = ResultOf(status);
    return true;
}
