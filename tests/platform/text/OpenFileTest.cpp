// Opening files by the system's names: a Cyrillic name held in Windows-1251
// names the file that the file system calls by its UTF-8 name, and only a
// regular file is opened, without ever waiting on a FIFO or reading a device.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/text/Exception.h"
#include "platform/text/FileName.h"
#include "platform/text/OpenFile.h"
#include "platform/text/TextFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/Utf8.h"
#include "tests/support/Watchdog.h"

namespace {

std::string ReadAll(TextModeReader& reader)
{
    std::string text;
    for (int c = reader.Get(); c != TextModeReader::kEndOfFile; c = reader.Get())
        text += static_cast<char>(c);
    return text;
}

TEST(FileNames, ACyrillicNameInWindows1251NamesTheFileOfItsUtf8Name)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Root() / Utf8(u8"Папка"));
    std::string onDisk = (dir.Root() / Utf8(u8"Папка") / Utf8(u8"Классы.h")).string();
    dir.Write(onDisk, "class TЖук;\r\n");
    const std::string folder = FromFileSystemName(dir.Root().string()) + "/Папка";

    TextModeReader reader(folder + "/Классы.h");
    ASSERT_TRUE(reader.IsOpen()) << reader.OpenFailure();
    EXPECT_EQ(ReadAll(reader), "class TЖук;\n");

    TextModeWriter writer(folder + "/Вывод.cpp");
    writer.WriteLine("//");
    writer.Close();
    EXPECT_EQ(ReadFileBytes(dir.Root() / Utf8(u8"Папка") / Utf8(u8"Вывод.cpp")), "//\r\n");
}

TEST(FileNames, ConvertBetweenTheSystemAndTheFileSystem)
{
    EXPECT_EQ(ToFileSystemName("/tmp/Папка/Файл.h"), Utf8(u8"/tmp/Папка/Файл.h"));
    EXPECT_EQ(FromFileSystemName(Utf8(u8"/tmp/Папка/Файл.h")), "/tmp/Папка/Файл.h");
    try {
        FromFileSystemName(Utf8(u8"/tmp/中.h"));
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Cannot use the file name /tmp/?.h: Windows-1251 cannot hold the character U+4E2D");
    }
}

TEST(RegularFiles, AFifoADeviceOrAFolderIsRefusedWithoutBlocking)
{
    TempDir dir;
    const std::string fifo = dir.Path("pipe.h");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    for (const std::string& name : {fifo, std::string("/dev/zero"), dir.Path("")}) {
        SCOPED_TRACE(name);
        Watchdog watchdog;  // an open that waits for a writer or a reader ends the test
        TextModeReader reader(name);
        EXPECT_FALSE(reader.IsOpen());
        EXPECT_EQ(reader.OpenFailure(), "not a regular file");
        EXPECT_EQ(reader.Get(), TextModeReader::kEndOfFile);
        try {
            TextModeWriter writer(name);
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), "Cannot create file " + name + ": not a regular file");
        }
        TOpenedFile opened = OpenRegularFile(name, O_RDONLY);
        EXPECT_FALSE(opened.IsOpen());
        EXPECT_EQ(opened.Error(), 0);
    }
}

TEST(RegularFiles, AFileThatCannotBeOpenedGivesTheSystemsReason)
{
    TempDir dir;
    TOpenedFile missing = OpenRegularFile(dir.Path("missing.h"), O_RDONLY);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.Error(), ENOENT);
    EXPECT_EQ(missing.Failure(), std::strerror(ENOENT));

    TOpenedFile created = OpenRegularFile(dir.Path("new.h"), O_WRONLY | O_CREAT | O_EXCL);
    ASSERT_TRUE(created.IsOpen()) << created.Failure();
    EXPECT_EQ(::fcntl(created.Descriptor(), F_GETFL) & O_NONBLOCK, 0);  // a regular file is used as usual
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path("new.h")));
}

}  // namespace
