// Several processes on one table at once: appenders that count and post under
// the append lock, a reader scanning while they append, an appender killed in
// the middle, and a lock that another program keeps.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include "IndependentReader.h"
#include "platform/db/Table.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kTextWidth = 200;
constexpr int kExitFailed = 1;

// A text that shows whether it was read whole: who wrote it, then a letter
// that depends on both numbers, repeated to the field's end.
std::string Stamp(int process, int record)
{
    char head[32];
    std::snprintf(head, sizeof head, "p%02d-r%05d:", process, record);
    std::string text = head;
    return text + std::string(kTextWidth - text.size(), static_cast<char>('A' + (process * 7 + record) % 26));
}

bool ParseStamp(const std::string& text, int& process, int& record)
{
    return std::sscanf(text.c_str(), "p%2d-r%5d:", &process, &record) == 2 && text == Stamp(process, record);
}

std::string CreateStamps(const TempDir& dir)
{
    std::string path = dir.Path("Stamps.dbf");
    CreateDBaseTable(path, {{"Text", kTextWidth}, {"Id", 10}});
    return path;
}

void OpenAt(TTable& table, const std::string& path)
{
    table.TableName = path;
    table.Open();
}

// Numbers each record by the count under the lock, as the class import does.
void AppendStamps(const std::string& path, int process, int count)
{
    TTable table;
    OpenAt(table, path);
    for (int record = 0; record < count; ++record) {
        TTable::TAppendLock lock = table.LockAppends();
        std::string id = std::to_string(table.RecordCount() + 1);
        table.Append();
        table.FieldByName("Text")->SetAsString(Stamp(process, record));
        table.FieldByName("Id")->SetAsString(id);
        table.Post();
    }
}

pid_t Spawn(const std::function<void()>& body)
{
    pid_t pid = fork();
    if (pid != 0)
        return pid;
    int code = 0;
    try {
        body();
    } catch (const EDatabaseError& error) {
        std::fprintf(stderr, "%s\n", error.Message().c_str());
        code = kExitFailed;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        code = kExitFailed;
    }
    _exit(code);
}

constexpr int kExitKilled = -1;
constexpr int kExitNotAChild = -2;

int ExitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : kExitKilled;
}

int ExitCode(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, 0) == pid ? ExitCodeOf(status) : kExitNotAChild;
}

// Reaps the children that have ended, expecting each to have succeeded, and
// drops them from children.
void ReapEnded(std::vector<pid_t>& children)
{
    std::erase_if(children, [](pid_t pid) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) != pid)
            return false;
        EXPECT_EQ(ExitCodeOf(status), 0) << "child " << pid;
        return true;
    });
}

// Every visible record, checked whole; the Id is its place in the table.
std::vector<std::pair<int, int>> ScanWhole(TTable& table)
{
    std::vector<std::pair<int, int>> stamps;
    for (table.First(); !table.Eof(); table.Next()) {
        int process = 0, record = 0;
        std::string text = table.FieldByName("Text")->AsString();
        EXPECT_TRUE(ParseStamp(text, process, record)) << "torn record: " << text;
        EXPECT_EQ(table.FieldByName("Id")->AsString(), std::to_string(stamps.size() + 1));
        stamps.emplace_back(process, record);
    }
    return stamps;
}

TEST(DbSharing, AppendersAtOnceLoseNothingWhileAReaderScans)
{
    constexpr int kAppenders = 4;
    constexpr int kRecordsEach = 400;
    TempDir dir;
    std::string path = CreateStamps(dir);
    TTable reader;
    OpenAt(reader, path);
    std::vector<pid_t> appenders;
    for (int process = 0; process < kAppenders; ++process)
        appenders.push_back(Spawn([&, process] { AppendStamps(path, process, kRecordsEach); }));

    std::size_t seen = 0;
    while (!appenders.empty() && !testing::Test::HasFailure()) {
        std::size_t now = ScanWhole(reader).size();
        EXPECT_GE(now, seen);
        seen = now;
        ReapEnded(appenders);
    }
    for (pid_t pid : appenders)
        EXPECT_EQ(ExitCode(pid), 0);

    auto stamps = ScanWhole(reader);
    ASSERT_EQ(stamps.size(), std::size_t{kAppenders * kRecordsEach});
    std::map<int, int> nextOf;
    for (auto [process, record] : stamps)
        EXPECT_EQ(record, nextOf[process]++) << "process " << process;
    EXPECT_EQ(reader.RecordCount(), kAppenders * kRecordsEach);
}

TEST(DbSharing, AnAppenderKilledMidwayLeavesEveryEarlierRecordWhole)
{
    constexpr int kBeforeKill = 300;
    constexpr int kAtMost = 200000;
    constexpr auto kPatience = std::chrono::seconds(60);
    TempDir dir;
    std::string path = CreateStamps(dir);
    pid_t appender = Spawn([&] { AppendStamps(path, 0, kAtMost); });
    {
        TTable watcher;
        OpenAt(watcher, path);
        auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (watcher.RecordCount() < kBeforeKill && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(appender, SIGKILL);
    EXPECT_EQ(ExitCode(appender), kExitKilled);

    TTable table;
    OpenAt(table, path);
    auto stamps = ScanWhole(table);
    ASSERT_GE(stamps.size(), std::size_t{kBeforeKill});
    // Killed between counting a record and showing it, the appender left it
    // counted and hidden.
    const auto counted = static_cast<std::size_t>(table.RecordCount());
    ASSERT_TRUE(counted == stamps.size() || counted == stamps.size() + 1) << counted;
    for (std::size_t i = 0; i < stamps.size(); ++i)
        ASSERT_EQ(stamps[i], std::make_pair(0, static_cast<int>(i)));

    AppendStamps(path, 1, 1);
    auto after = ScanWhole(table);
    ASSERT_EQ(after.size(), stamps.size() + 1);
    EXPECT_EQ(after.size(), static_cast<std::size_t>(table.RecordCount()));
    EXPECT_EQ(after.back(), std::make_pair(1, 0));
    // Whatever the killed appender left past the count went with the next append.
    EXPECT_EQ(DbfreadRecordCount(path), static_cast<int>(after.size()));
}

TEST(DbSharing, ALockKeptByAnotherProgramEndsInAnErrorNotAHang)
{
    TempDir dir;
    std::string path = CreateStamps(dir);
    AppendStamps(path, 0, 1);
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t holder = Spawn([&] {
        // Only the test holds the release pipe open: if it dies, the holder ends too.
        close(release[1]);
        int fd = open(path.c_str(), O_RDWR);
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (fd < 0 || fcntl(fd, F_SETLKW, &whole) != 0)
            throw std::runtime_error("cannot lock the whole file");
        char signal = 'x';
        if (write(ready[1], &signal, 1) != 1 || read(release[0], &signal, 1) != 1)
            throw std::runtime_error("lost the test");
    });
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);

    TTable table;
    OpenAt(table, path);
    EXPECT_EQ(table.FieldByName("Id")->AsString(), "1");  // reading never waits
    table.Append();
    table.FieldByName("Text")->SetAsString(Stamp(0, 1));
    table.FieldByName("Id")->SetAsString("2");
    try {
        table.Post();
        ADD_FAILURE() << "posted under another program's lock";
    } catch (const EDatabaseError& error) {
        EXPECT_NE(error.Message().find(path), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("locked by another program"), std::string::npos) << error.Message();
    }
    EXPECT_EQ(table.RecordCount(), 1);

    ASSERT_EQ(write(release[1], &signal, 1), 1);
    EXPECT_EQ(ExitCode(holder), 0);
    table.Post();  // the record that could not be stored is still there to post
    EXPECT_EQ(ScanWhole(table).size(), 2u);
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        close(fd);
}

}  // namespace
