// Forked children that report through a pipe, and dropping the superuser's
// privileges in one.
#include "ForkedChild.h"

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <stdexcept>

namespace {

constexpr uid_t kUnprivilegedUser = 65534;  // "nobody"
constexpr gid_t kUnprivilegedGroup = 65534;
constexpr int kThrew = 1;
constexpr int kKilled = -1;

std::string ReadAll(int pipeIn)
{
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeIn, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

[[noreturn]] void RunAndReport(int channel, const std::function<std::string()>& body)
{
    int code = 0;
    std::string report;
    try {
        report = body();
    } catch (const std::exception& failure) {
        report = failure.what();
        code = kThrew;
    }
    if (write(channel, report.data(), report.size()) != static_cast<ssize_t>(report.size()))
        code = kThrew;
    _exit(code);
}

// Lets the traced child run from one system call stop to the next until it
// ends; a signal it receives meanwhile is handed on.
int FollowSystemCalls(pid_t child, const std::function<void()>& atStop)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
        return status;
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int signal = 0;
    while (ptrace(PTRACE_SYSCALL, child, nullptr, signal) == 0 && waitpid(child, &status, 0) == child &&
           WIFSTOPPED(status)) {
        const bool systemCall = WSTOPSIG(status) == (SIGTRAP | 0x80);
        signal = systemCall ? 0 : WSTOPSIG(status);
        if (systemCall)
            atStop();
    }
    return status;
}

std::pair<int, std::string> Outcome(pid_t child, int status, const std::string& report)
{
    if (child < 0 || !WIFEXITED(status))
        return {kKilled, report};
    return {WEXITSTATUS(status), report};
}

}  // namespace

std::pair<int, std::string> RunInChild(const std::function<std::string()>& body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {kKilled, "cannot make a pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        RunAndReport(channel[1], body);
    }
    close(channel[1]);
    const std::string report = ReadAll(channel[0]);
    close(channel[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) != child)
        status = -1;
    return Outcome(child, status, report);
}

std::pair<int, std::string> RunStoppingAtEachSystemCall(const std::function<void()>& prepare,
                                                        const std::function<std::string()>& act,
                                                        const std::function<void()>& atStop)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {kKilled, "cannot make a pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        RunAndReport(channel[1], [&] {
            prepare();
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 || raise(SIGSTOP) != 0)
                throw std::runtime_error("cannot be traced");
            return act();
        });
    }
    close(channel[1]);
    const int status = child > 0 ? FollowSystemCalls(child, atStop) : -1;
    const std::string report = ReadAll(channel[0]);  // the pipe holds far more than a report
    close(channel[0]);
    return Outcome(child, status, report);
}

bool BecomeUnprivilegedOwnerOf(const std::filesystem::path& tree)
{
    if (::geteuid() != 0)
        return true;
    if (::chown(tree.c_str(), kUnprivilegedUser, kUnprivilegedGroup) != 0)
        return false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree))
        if (::lchown(entry.path().c_str(), kUnprivilegedUser, kUnprivilegedGroup) != 0)
            return false;
    return ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedGroup) == 0 && ::setuid(kUnprivilegedUser) == 0 &&
           ::geteuid() == kUnprivilegedUser;
}

bool MountSmallDisk(const std::filesystem::path& where, const std::string& size)
{
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", where.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
}

bool ResizeSmallDisk(const std::filesystem::path& where, const std::string& size)
{
    return mount(nullptr, where.c_str(), nullptr, MS_REMOUNT, ("size=" + size).c_str()) == 0;
}
