// Forked children that report through a pipe, and dropping the superuser's
// privileges in one.
#include "ForkedChild.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>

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

}  // namespace

std::pair<int, std::string> RunInChild(const std::function<std::string()>& body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {kKilled, "cannot make a pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        int code = 0;
        std::string report;
        try {
            report = body();
        } catch (const std::exception& failure) {
            report = failure.what();
            code = kThrew;
        }
        if (write(channel[1], report.data(), report.size()) != static_cast<ssize_t>(report.size()))
            code = kThrew;
        _exit(code);
    }
    close(channel[1]);
    const std::string report = ReadAll(channel[0]);
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return {kKilled, report};
    return {WEXITSTATUS(status), report};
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
