// The registry file as others left it: every key, value, comment and line end
// that a write does not touch survives byte for byte; a file that cannot be
// parsed is refused and left alone; a file that cannot be written is reported.
#include "tests/platform/registry/FileCallSpy.h"
#include "tests/platform/registry/RegistryFixture.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/RussianLocale.h"

#include "platform/registry/RegSyntax.h"
#include "platform/text/FileName.h"
#include "tests/support/Utf8.h"
#include "tests/support/Watchdog.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace {

class platform_registry_File : public RegistryFixture {};

constexpr std::size_t kMaxBound = kMaxRegistryText;

// Written by hand and by other tools: LF line ends, a comment, blank lines in
// odd places, other types, a wrapped hex list, keys out of order, no final line end.
const std::string kForeignFile =
    "REGEDIT4\n"
    "; kept by hand\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Other]\n"
    "\"Count\"=dword:00000010\n"
    "\"Blob\"=hex:00,01,02,03,\\\n"
    "  04,05\n"
    "@=\"other default\"\n"
    "\n"
    "\n"
    "[hkey_current_user\\Software\\Borland\\C++Builder\\1.0\\Experts]\n"
    "\"Old\"=\"C:\\\\old.dll\"\n"
    "  ; an indented comment\n"
    "\n"
    "[HKEY_CURRENT_USER\\Control Panel]\n"
    "\"Name\"=\"Кириллица\"";

TEST_F(platform_registry_File, WritesTouchNothingElse)
{
    PutFile(kForeignFile);
    WriteValue("Software\\Borland\\C++Builder\\1.0\\Experts", "New", "C:\\new.dll");
    WriteValue("Software\\Borland\\C++Builder\\1.0\\Experts", "Old", "C:\\older.dll");
    WriteValue("Control Panel", "Second", "2");
    WriteValue("Software\\Fresh", "", "x");

    std::string expected = kForeignFile;
    expected.replace(expected.find("\"Old\"=\"C:\\\\old.dll\"\n"), std::string("\"Old\"=\"C:\\\\old.dll\"\n").size(),
                     "\"Old\"=\"C:\\\\older.dll\"\n\"New\"=\"C:\\\\new.dll\"\n");
    expected +=
        "\n\"Second\"=\"2\"\n"
        "\n"
        "[HKEY_CURRENT_USER\\Software\\Fresh]\n"
        "@=\"x\"\n"
        "\n";
    EXPECT_EQ(FileText(), expected);
    EXPECT_EQ(ReadValue("Software\\Other", ""), "other default");
}

TEST_F(platform_registry_File, AKeyWrittenAgainLeavesTheFileAsItWas)
{
    PutFile(kForeignFile);
    TRegistry registry;
    EXPECT_TRUE(registry.OpenKey("Software\\Other", true));
    EXPECT_EQ(FileText(), kForeignFile);
}

struct CorruptCase {
    const char* what;
    const char* text;
    const char* message;  // part of the error's text
};

const CorruptCase kCorruptCases[] = {
    {"no header", "[HKEY_CURRENT_USER\\Software]\n", "line 1: the file does not start with REGEDIT4"},
    {"another format", "Windows Registry Editor Version 5.00\n", "line 1:"},
    {"a stray line", "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\nstray\n", "line 4: neither a key"},
    {"a value before any key", "REGEDIT4\n\"a\"=\"b\"\n", "line 2: a value stands before any key"},
    {"an open quote", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"b\n", "line 3: a quoted text has no closing quote"},
    {"an unknown escape", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"\\q\"\n", "line 3: unknown escape"},
    {"bad hex", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=hex:0g\n", "line 3:"},
    {"a hex list cut short", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=hex:01,\\\n", "line 3: expected a hex number"},
    {"no data", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=\n", "line 3: expected a quoted text, dword: or hex data"},
    {"text after the data", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"b\" c\n", "line 3: unexpected text"},
    {"an open bracket", "REGEDIT4\n[HKEY_CURRENT_USER\\A\n", "line 2: a key has no closing bracket"},
    {"another root", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n", "line 2: a key lies outside HKEY_CURRENT_USER"},
    {"a root's look-alike", "REGEDIT4\n[HKEY_CURRENT_USERS\\A]\n", "line 2: a key lies outside"},
    {"a deletion", "REGEDIT4\n[-HKEY_CURRENT_USER\\A]\n", "line 2: a key deletion"},
    // Given twice by hand: which of the two holds is anybody's guess.
    {"a key given twice", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"1\"\n\n[HKEY_CURRENT_USER\\a]\n\"b\"=\"2\"\n",
     "line 5: the key [HKEY_CURRENT_USER\\a] is given a second time (first at line 2)"},
    {"a value given twice", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"1\"\n\"b\"=\"2\"\n\"A\"=hex(1):00\n",
     "line 5: the value \"A\" of its key is given a second time (first at line 3)"},
    {"an escaped name given twice",
     "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"say \\\"Я\\\"\"=\"1\"\n\"SAY \\\"я\\\"\"=\"2\"\n",
     "line 4: the value \"SAY \"я\"\" of its key is given a second time (first at line 3)"},
    {"the default value given twice", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n@=\"1\"\n@=\"2\"\n",
     "line 4: the default value @ of its key is given a second time (first at line 3)"},
};

TEST_F(platform_registry_File, AFileThatCannotBeParsedIsRefusedAndLeftAlone)
{
    for (const CorruptCase& corrupt : kCorruptCases) {
        SCOPED_TRACE(corrupt.what);
        PutFile(corrupt.text);
        TRegistry registry;
        try {
            registry.OpenKey("Software\\Borland", true);
            registry.WriteString("x", "y");
            FAIL() << "a corrupt file was written to";
        } catch (const ERegistryException& error) {
            EXPECT_NE(error.Message().find(File().string()), std::string::npos) << error.Message();
            EXPECT_NE(error.Message().find(corrupt.message), std::string::npos) << error.Message();
        }
        EXPECT_THROW(registry.ReadString("x"), ERegistryException);
        EXPECT_EQ(FileText(), corrupt.text);
    }
}

// Each within the watchdog: an open that waits for a FIFO's writer, or a read
// that a device or a huge file feeds until the memory runs out, ends the test.
TEST_F(platform_registry_File, AFifoADeviceOrAHugeFileInItsPlaceIsRefusedAtOnceAndLeftAlone)
{
    constexpr off_t kHugeSize = off_t(16) << 30;  // sparse: takes no room on disk
    const struct {
        const char* what;
        std::function<bool(const char*)> make;
        const char* reason;
        std::filesystem::file_type left;
    } cases[] = {
        {"a FIFO", [](const char* file) { return ::mkfifo(file, 0600) == 0; }, "cannot be read: not a regular file",
         std::filesystem::file_type::fifo},
        {"a device", [](const char* file) { return ::symlink("/dev/zero", file) == 0; },
         "cannot be read: not a regular file", std::filesystem::file_type::symlink},
        {"a huge file",
         [&](const char* file) { return ::close(::creat(file, 0600)) == 0 && ::truncate(file, kHugeSize) == 0; },
         "cannot be read: it holds 17179869184 bytes, more than a registry file may (67108864)",
         std::filesystem::file_type::regular},
    };
    std::filesystem::create_directories(Folder());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(File());
        ASSERT_TRUE(c.make(File().c_str()));
        Watchdog watchdog;
        for (const auto& use : {std::function<void()>([] { ReadValue("Software", "x"); }),
                                std::function<void()>([] { WriteValue("Software", "x", "y"); })}) {
            try {
                use();
                ADD_FAILURE() << "no error";
            } catch (const ERegistryException& error) {
                EXPECT_EQ(error.Message(), "Registry file \"" + File().string() + "\" " + c.reason);
            }
        }
        EXPECT_EQ(std::filesystem::symlink_status(File()).type(), c.left);
    }
}

// Runs body in a child whose address space is cut to what it uses now and room
// bytes more, so that what the registry takes beyond that ends it.
std::pair<int, std::string> RunWithRoom(rlim_t room, const std::function<std::string()>& body)
{
    return RunInChild([&] {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t used = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
        const rlimit limit{used + room, used + room};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            return std::string("no address space limit");
        return body();
    });
}

constexpr const char* kExperts = "Software\\Borland\\C++Builder\\1.0\\Experts";

std::string FileWithValue(const std::string& name, std::size_t dataSize)
{
    return "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Borland\\C++Builder\\1.0\\Experts]\n\"" + name + "\"=\"" +
           std::string(dataSize, 'x') + "\"\n";
}

// A file within the registry's bound that this process has no room for.
TEST_F(platform_registry_File, AFileTooLargeForTheMemoryIsReportedByName)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory needs no address space limit";
#endif
    constexpr std::size_t kDataSize = 48 << 20;
    PutFile(FileWithValue("Big", kDataSize));
    auto [code, message] = RunWithRoom(kDataSize / 2, [&] {
        TRegistry registry;
        registry.OpenKey("Software", false);
        return std::string("the file was read");
    });
    EXPECT_EQ(code, 1) << message;
    EXPECT_EQ(message, "Registry file \"" + File().string() + "\" cannot be read: not enough memory");
}

// A value far beyond any path: reading the key and writing beside it take a
// small multiple of the file's size, the value itself is refused, and its
// message shows the start of its name only.
TEST_F(platform_registry_File, AHugeValueIsRefusedWithinASmallMultipleOfTheFilesSize)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory needs no address space limit";
#endif
    constexpr std::size_t kDataSize = 30 << 20;
    const std::string name = "Huge" + std::string(200, 'n');
    PutFile(FileWithValue(name, kDataSize));
    const std::size_t fileSize = FileText().size();
    auto [code, message] = RunWithRoom(3 * fileSize, [&] {
        TRegistry registry;
        const auto values = registry.ReadStringValues(kExperts);
        if (!values || values->size() != 1 || !(*values)[0].Data.empty())
            return std::string("the value was read");
        registry.OpenKey(kExperts, true);
        registry.WriteString("Brimvex", "/opt/Brimvex.so");
        return (*values)[0].Error;
    });
    EXPECT_EQ(code, 0) << message;
    EXPECT_EQ(message,
              "The value '" + name.substr(0, 64) + "...' holds 31457280 bytes, more than the registry takes (65536)");
    EXPECT_EQ(ReadValue(kExperts, "Brimvex"), "/opt/Brimvex.so");
    EXPECT_EQ(FileText().size(), fileSize + std::string("\"Brimvex\"=\"/opt/Brimvex.so\"\n").size());
}

TEST_F(platform_registry_File, AValueLongerThanTheBoundIsNeitherReadNorWritten)
{
    const std::string atBound(kMaxBound, 'b');
    WriteValue(kExperts, "At the bound", atBound);
    EXPECT_EQ(ReadValue(kExperts, "At the bound"), atBound);
    PutFile(FileWithValue("Over", kMaxBound + 1));
    const std::string before = FileText();
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kExperts, false));
    const struct {
        const char* what;
        std::function<void()> use;
        std::string message;
    } cases[] = {
        {"reading", [&] { registry.ReadString("Over"); },
         "The value 'Over' holds 65537 bytes, more than the registry takes (65536)"},
        {"writing data", [&] { registry.WriteString("Over", std::string(kMaxBound + 1, 'y')); },
         "The value 'Over' holds 65537 bytes, more than the registry takes (65536)"},
        {"writing a name", [&] { registry.WriteString(std::string(kMaxBound + 1, 'n'), "y"); },
         "The value name '" + std::string(64, 'n') + "...' holds 65537 bytes, more than the registry takes (65536)"},
        {"opening a key", [&] { registry.OpenKey(std::string(kMaxBound + 1, 'k'), true); },
         "Invalid registry key name \"" + std::string(64, 'k') + "...\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.use();
            ADD_FAILURE() << "no error";
        } catch (const ERegistryException& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    EXPECT_EQ(FileText(), before);
}

// The registry's own file is named by the environment in the file system's
// UTF-8; it works there, and a message names it in Windows-1251 like every text.
TEST_F(platform_registry_File, AConfigurationFolderWithACyrillicNameHoldsTheFileAndIsNamedInMessages)
{
    const std::filesystem::path home = dir_.Root() / Utf8(u8"Настройки");
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    WriteValue("Software\\Borland", "Мастер", "/opt/Мастера/x.so");
    EXPECT_EQ(ReadValue("Software\\Borland", "Мастер"), "/opt/Мастера/x.so");
    const std::filesystem::path file = home / "component-suite" / "HKEY_CURRENT_USER.reg";
    ASSERT_TRUE(std::filesystem::is_regular_file(file));

    dir_.Write(file.string(), "not a registry file");
    try {
        ReadValue("Software\\Borland", "Мастер");
        FAIL() << "a corrupt file was read";
    } catch (const ERegistryException& error) {
        EXPECT_NE(error.Message().find("\"" + FromFileSystemName(file.string()) + "\""), std::string::npos)
            << error.Message();
    }
}

// Also on a Russian desktop, where the C library's own reason would be Russian
// UTF-8 inside a Windows-1251 message: the reason is the C locale's.
TEST_F(platform_registry_File, AFolderInTheWayIsReportedInOneEncoding)
{
    dir_.Write("component-suite", "a file where the folder should be");
    RussianLocaleFolder();  // compiled here, so that the child leaves nothing behind
    auto [code, message] = RunInChild([] {
        SpeakRussian();
        TRegistry registry;
        registry.OpenKey("Software", true);
        return std::string("the key was reported as created");
    });
    EXPECT_EQ(code, 1) << message;
    EXPECT_NE(message.find(Folder().string() + "\" cannot be created: Not a directory"), std::string::npos) << message;
    EXPECT_EQ(dir_.Read("component-suite"), "a file where the folder should be");
}

TEST_F(platform_registry_File, AReplacementThatCannotBeWrittenIsReportedAndTheFileKept)
{
    PutFile(kForeignFile);
    std::filesystem::create_directory(Folder() / "HKEY_CURRENT_USER.reg.new");
    EXPECT_THROW(WriteValue("Software\\Other", "x", "y"), ERegistryException);
    EXPECT_EQ(FileText(), kForeignFile);
}

std::vector<std::string> FileCallLines()
{
    std::vector<std::string> lines;
    for (const FileCall& call : FileCalls())
        lines.push_back(call.Kind + " " + call.Path);
    return lines;
}

// The new text is on the disk before its name is, and the name is too, so
// that a crash leaves the old file or the new one, never an empty one.
TEST_F(platform_registry_File, AReplacementIsFlushedBeforeItTakesTheFilesPlace)
{
    PutFile(kForeignFile);
    const std::string folder = std::filesystem::canonical(Folder()).string();
    const std::string replacement = (Folder() / "HKEY_CURRENT_USER.reg.new").string();
    ClearFileCalls();
    WriteValue("Software\\Other", "x", "y");
    EXPECT_EQ(FileCallLines(),
              (std::vector<std::string>{"fsync " + folder + "/HKEY_CURRENT_USER.reg.new",
                                        "rename " + replacement + " -> " + File().string(), "fsync " + folder}));
}

TEST_F(platform_registry_File, AFailedRenameLeavesTheOldFileWholeAndIsReported)
{
    PutFile(kForeignFile);
    FailNextRename(EIO);
    try {
        WriteValue("Software\\Other", "x", "y");
        FAIL() << "the failed rename went unreported";
    } catch (const ERegistryException& error) {
        EXPECT_EQ(error.Message(), "Registry file \"" + File().string() + "\" cannot be replaced: Input/output error");
    }
    EXPECT_EQ(FileText(), kForeignFile);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "HKEY_CURRENT_USER.reg.new"));
    WriteValue("Software\\Other", "x", "y");
    EXPECT_EQ(ReadValue("Software\\Other", "x"), "y") << "the next write goes through";
}

// What became of a write made by an ordinary user, in a child process that
// drops the superuser's privileges first.
enum class WriteOutcome { Refused, Written, OtherError, CannotRead, CannotDropPrivileges };

WriteOutcome WriteAsOrdinaryUser(const std::filesystem::path& tree)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        WriteOutcome outcome = WriteOutcome::CannotDropPrivileges;
        try {
            if (BecomeUnprivilegedOwnerOf(tree)) {
                TRegistry registry;
                outcome = WriteOutcome::CannotRead;
                registry.OpenKey("Software\\Other", false);  // the file is there to be read
                outcome = WriteOutcome::Refused;
                registry.WriteString("x", "y");
                outcome = WriteOutcome::Written;
            }
        } catch (const ERegistryException&) {
        } catch (...) {
            outcome = WriteOutcome::OtherError;
        }
        ::_exit(static_cast<int>(outcome));
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return WriteOutcome::OtherError;
    return static_cast<WriteOutcome>(WEXITSTATUS(status));
}

TEST_F(platform_registry_File, AReadOnlyFolderOrFileIsReported)
{
    PutFile(kForeignFile);
    ::chmod(File().c_str(), 0444);
    const WriteOutcome toReadOnlyFile = WriteAsOrdinaryUser(dir_.Root());
    if (toReadOnlyFile == WriteOutcome::CannotDropPrivileges)
        GTEST_SKIP() << "the superuser cannot become an unprivileged user here";
    EXPECT_EQ(toReadOnlyFile, WriteOutcome::Refused);
    ::chmod(File().c_str(), 0644);
    ::chmod(Folder().c_str(), 0555);
    EXPECT_EQ(WriteAsOrdinaryUser(dir_.Root()), WriteOutcome::Refused);
    ::chmod(Folder().c_str(), 0755);
    EXPECT_EQ(FileText(), kForeignFile);
    EXPECT_EQ(WriteAsOrdinaryUser(dir_.Root()), WriteOutcome::Written) << "the cause gone, the write goes through";
    EXPECT_EQ(ReadValue("Software\\Other", "x"), "y");
}

}  // namespace
