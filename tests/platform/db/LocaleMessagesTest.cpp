// On a Russian desktop the C library gives its reasons in Russian UTF-8; the
// engine's and the text files' messages are Windows-1251 and must hold the
// reason in one encoding: the C locale's English text, whatever the locale.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/db/CreateTable.h"
#include "platform/db/Table.h"
#include "platform/text/Exception.h"
#include "platform/text/TextFile.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/RussianLocale.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kNoRussian = 3;
constexpr int kCannotPrepare = 4;

struct TFailure {
    const char* Name;
    const char* Reason;  // as the C locale says it
    std::function<void(const TempDir&)> Act;
};

void OpenMissingTable(const TempDir& dir)
{
    TTable table;
    table.TableName = dir.Path("Names.dbf");
    table.Open();
}

void CreateTextInMissingFolder(const TempDir& dir)
{
    TextModeWriter(dir.Path("missing/Unit1.h"));
}

void CreateTableInReadOnlyFolder(const TempDir& dir)
{
    if (!BecomeUnprivilegedOwnerOf(dir.Root()) || ::chmod(dir.Root().c_str(), 0555) != 0)
        _exit(kCannotPrepare);
    CreateDBaseTable(dir.Path("Names.dbf"), {{"NAME", 10}});
}

// A small tmpfs of the child's own, in a mount namespace that no one else sees.
void WriteTextOnFullDisk(const TempDir& dir)
{
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", dir.Root().c_str(), "tmpfs", 0, "size=64k") != 0)
        _exit(kCannotPrepare);
    TextModeWriter writer(dir.Path("Unit1.cpp"));
    writer.Write(std::string(256 * 1024, 'x'));
    writer.Close();
}

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TEST(LocaleMessages, SystemErrorsAreTheCLocalesTextInARussianLocale)
{
    if (RussianLocaleFolder().empty())
        GTEST_SKIP() << "localedef cannot compile ru_RU.UTF-8 here";
    const TFailure failures[] = {
        {"missing table", "No such file or directory", OpenMissingTable},
        {"missing folder", "No such file or directory", CreateTextInMissingFolder},
        {"read-only folder", "Permission denied", CreateTableInReadOnlyFolder},
        {"full disk", "No space left on device", WriteTextOnFullDisk},
    };
    for (const TFailure& failure : failures) {
        SCOPED_TRACE(failure.Name);
        TempDir dir;
        auto [code, message] = RunInChild([&]() -> std::string {
            if (!SpeakRussian())
                _exit(kNoRussian);
            try {
                failure.Act(dir);
            } catch (const Exception& error) {
                return error.Message();
            }
            return "no error";
        });
        if (code == kNoRussian)
            GTEST_SKIP() << "the C library has no Russian messages here";
        if (code == kCannotPrepare)
            continue;  // no mount namespace or no unprivileged user here
        ASSERT_EQ(code, 0) << message;
        EXPECT_NE(message.find(failure.Reason), std::string::npos) << message;
        EXPECT_TRUE(IsAscii(message)) << message;  // the folders' names are ASCII
    }
}

}  // namespace
