// Tables named by the system's Windows-1251 texts: a Cyrillic folder and table
// name create, open and append to the files of their UTF-8 names; and a name
// that is no regular file is refused as a table that cannot be opened, never
// waited on, also when only reading is allowed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/db/Table.h"
#include "platform/text/FileName.h"
#include "tests/support/TempDir.h"
#include "tests/support/Utf8.h"
#include "tests/support/Watchdog.h"

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kRefused = 0, kOpened = 1, kOtherError = 2;
constexpr mode_t kReadOnly = 0444, kEnterable = 0755;

const std::vector<TFieldDef> kFields = {{"ClassName", 30}};

std::string OpenError(const std::string& databaseName, const std::string& tableName)
{
    TTable table;
    table.DatabaseName = databaseName;
    table.TableName = tableName;
    try {
        table.Open();
    } catch (const EDatabaseError& error) {
        return error.Message();
    }
    return "opened";
}

TEST(TableFileNames, ACyrillicFolderAndTableNameTheFilesOfTheirUtf8Names)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Root() / Utf8(u8"Каталог"));
    const std::string folder = FromFileSystemName(dir.Root().string()) + "/Каталог";
    CreateDBaseTable(folder + "/Имена.dbf", kFields);
    ASSERT_TRUE(std::filesystem::is_regular_file(dir.Root() / Utf8(u8"Каталог") / Utf8(u8"Имена.dbf")));

    TTable table;
    table.DatabaseName = folder;
    table.TableName = "Имена";
    table.TableType = ttDBase;
    table.Open();
    table.Append();
    table.FieldByName("ClassName")->SetAsString("TЖук");
    table.Post();
    table.First();
    EXPECT_EQ(table.FieldByName("ClassName")->AsString(), "TЖук");
}

TEST(TableFileNames, AFifoADeviceOrAFolderIsATableThatCannotBeOpened)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.Path("Pipe.dbf").c_str(), 0666), 0);
    std::filesystem::create_directory(dir.Path("Folder.dbf"));
    struct Case {
        std::string databaseName, tableName;
    } cases[] = {{dir.Root().string(), "Pipe.dbf"}, {"/dev", "zero"}, {dir.Root().string(), "Folder.dbf"}};
    for (const Case& c : cases) {
        Watchdog watchdog;
        EXPECT_EQ(OpenError(c.databaseName, c.tableName),
                  "Cannot open table " + c.databaseName + "/" + c.tableName + ": not a regular file");
    }
}

// The read-only fallback is taken by a user who may not write the file: a
// child that gives up root, so that the test runs the same as any user.
TEST(TableFileNames, AFifoTheUserCannotWriteIsRefusedWithoutWaitingForAWriter)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to start a child as another user";
    TempDir dir;
    const std::string fifo = dir.Path("Pipe.dbf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), kReadOnly), 0);
    ASSERT_EQ(::chmod(dir.Root().c_str(), kEnterable), 0);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Watchdog watchdog;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            _exit(kOtherError);
        std::string error = OpenError(dir.Root().string(), "Pipe.dbf");
        std::fprintf(stderr, "%s\n", error.c_str());
        _exit(error == "opened"                                       ? kOpened
              : error.find("not a regular file") != std::string::npos ? kRefused
                                                                      : kOtherError);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child waited on the FIFO until its watchdog ended it";
    EXPECT_EQ(WEXITSTATUS(status), kRefused);
}

}  // namespace
