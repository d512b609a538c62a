// The program ide as a termination signal finds it, with the signal probe
// expert standing for a wizard with a box or a file dialog over it, or for a
// start-up that blocks. Each wait has a generous limit, a watchdog against a
// hang, never a measure of speed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/registry/RegistryFixture.h"

extern char** environ;

namespace {

constexpr const char* kExpertsKey = "\\Software\\Borland\\C++Builder\\1.0\\Experts";
constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::milliseconds(10);

class IdeUnderSignals : public RegistryFixture {
protected:
    ~IdeUnderSignals() override
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    void Start(const std::string& probe)
    {
        WriteValue(kExpertsKey, "Probe", TEST_SIGNAL_PROBE_EXPERT);
        std::vector<std::string> settings{"SIGNAL_PROBE=" + probe, "QT_QPA_PLATFORM=offscreen"};
        std::vector<char*> environment;
        for (std::string& setting : settings)
            environment.push_back(setting.data());
        for (char** variable = environ; *variable; ++variable)
            environment.push_back(*variable);
        environment.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        char* argv[] = {const_cast<char*>(TEST_IDE_PROGRAM), nullptr};
        ASSERT_EQ(posix_spawn(&pid_, TEST_IDE_PROGRAM, &actions, nullptr, argv, environment.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    std::string Errors() const { return ReadFileBytes(errors_); }

    bool WaitForLine(const std::string& line) const
    {
        for (auto end = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < end;) {
            if (Errors().find(line + "\n") != std::string::npos)
                return true;
            std::this_thread::sleep_for(kPollInterval);
        }
        return false;
    }

    void Signal(int signal) const { ASSERT_EQ(::kill(pid_, signal), 0); }

    // The wait status once the program has ended; nothing when it does not end.
    std::optional<int> WaitForEnd()
    {
        for (auto end = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < end;) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return status;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        return std::nullopt;
    }

private:
    std::string errors_ = dir_.Path("errors.txt");
    pid_t pid_ = -1;
};

TEST_F(IdeUnderSignals, OneSignalEndsTheModalLoopsOverTheWizardAndFinishesTheExperts)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        for (const char* inner : {"box", "file"}) {
            SCOPED_TRACE(std::string(inner) + " " + std::to_string(signal));
            Start(inner);
            ASSERT_TRUE(WaitForLine("probe: both shown")) << Errors();
            Signal(signal);
            const std::optional<int> status = WaitForEnd();
            ASSERT_TRUE(status.has_value()) << "still running over its dialogs: " << Errors();
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
            EXPECT_NE(Errors().find("probe: inner dialog ended\nprobe: wizard ended\nprobe: done\n"), std::string::npos)
                << Errors();
        }
    }
}

// The first signal cannot reach a loop that never runs; the second ends the
// process as that signal ends any program.
TEST_F(IdeUnderSignals, ASecondSignalEndsABlockedStartAtOnce)
{
    Start("block");
    ASSERT_TRUE(WaitForLine(std::string("ide calls INITEXPERT0016 of \"") + TEST_SIGNAL_PROBE_EXPERT +
                            "\" for the expert \"Probe\""))
        << Errors();
    Signal(SIGTERM);
    ASSERT_TRUE(WaitForLine("probe: woken")) << Errors();
    Signal(SIGTERM);
    const std::optional<int> status = WaitForEnd();
    ASSERT_TRUE(status.has_value()) << "a blocked start ignores the signals: " << Errors();
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
}

}  // namespace
