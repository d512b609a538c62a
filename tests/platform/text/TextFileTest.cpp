// Text-mode reading and writing: the line-end and Ctrl-Z rules, the end-of-file
// indicator, and errors that reach the caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/text/Exception.h"
#include "platform/text/TextFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

namespace {

std::string ReadAll(const std::string& path)
{
    TextModeReader reader(path);
    std::string text;
    for (int c = reader.Get(); c != TextModeReader::kEndOfFile; c = reader.Get())
        text += static_cast<char>(c);
    return text;
}

TEST(TextModeReader, DropsCarriageReturnsAndStopsAtCtrlZ)
{
    TempDir dir;
    struct Case {
        std::string bytes;
        std::string read;
    } cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\rb\r\r\n", "ab\n"},
        {std::string("a;\nb;\x1a"
                     "c;",
                     7),
         "a;\nb;"},
        {std::string("\x1a", 1), ""},
        {std::string("x\0y", 3), std::string("x\0y", 3)},
        {"\xff\xe0\x98", "\xff\xe0\x98"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string path = dir.Write("in.h", c.bytes);
        EXPECT_EQ(ReadAll(path), c.read) << "bytes: " << c.bytes;
    }
}

TEST(TextModeReader, EndIndicatorIsSetByTheFirstReadThatFindsNothing)
{
    TempDir dir;
    TextModeReader reader(dir.Write("in.h", "ab"));
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.Get(), 'a');
    EXPECT_EQ(reader.Get(), 'b');
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.Get(), TextModeReader::kEndOfFile);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.Get(), TextModeReader::kEndOfFile);
}

TEST(TextModeReader, ReadsAcrossBufferBoundaries)
{
    TempDir dir;
    std::string bytes;
    std::string expected;
    for (int i = 0; i < 200000; ++i) {
        char c = static_cast<char>('a' + i % 26);
        bytes += c;
        expected += c;
        if (i % 7 == 0)
            bytes += '\r';
    }
    EXPECT_EQ(ReadAll(dir.Write("big.h", bytes)), expected);
}

// Files of the sizes around the reader's chunks, ending exactly at one or just
// short of or past it, full of carriage returns in runs of every length, at
// the chunks' edges too: read as the bytes without their carriage returns.
TEST(TextModeReader, DropsEveryCarriageReturnWhateverTheFileSize)
{
    constexpr std::size_t kChunk = 64 * 1024;
    constexpr std::size_t kSizes[] = {15, 16, 17, kChunk - 1, kChunk, kChunk + 1, 2 * kChunk, 3 * kChunk + 15};
    constexpr unsigned kSeed = 2212;
    const char kBytes[] = {'a', 'b', '\r', '\r', '\n', ';'};
    TempDir dir;
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kBytes) - 1);
    for (std::size_t size : kSizes) {
        std::string bytes;
        for (std::size_t i = 0; i < size; ++i)
            bytes += i + 1 == kChunk ? '\r' : kBytes[pick(random)];  // a chunk's last byte a carriage return
        std::string expected = bytes;
        std::erase(expected, '\r');
        EXPECT_TRUE(ReadAll(dir.Write("sized.h", bytes)) == expected) << size;
    }
}

// Runs taken from the buffer give what Get gives, wherever the buffer's ends
// fall among the carriage returns and the Ctrl-Z.
TEST(TextModeReader, PeekedRunsGiveWhatGetGives)
{
    constexpr int kBytes = 300000;
    constexpr int kCtrlZAt = 250000;
    constexpr std::size_t kMostTaken = 777;
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < kBytes; ++i) {
        bytes += i == kCtrlZAt ? '\x1a' : static_cast<char>('a' + i % 26);
        if (i % 5 == 0 || (i > 100000 && i < 140000))  // a stretch of line ends longer than the buffer
            bytes += "\r\r\n";
    }
    const std::string path = dir.Write("runs.h", bytes);
    TextModeReader reader(path);
    std::string taken;
    for (std::span<const unsigned char> run = reader.Peek(); !run.empty(); run = reader.Peek()) {
        const std::size_t count = std::min(run.size(), kMostTaken);
        taken.append(reinterpret_cast<const char*>(run.data()), count);
        reader.Skip(count);
    }
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(taken == ReadAll(path));
    EXPECT_EQ(taken.size(), ReadAll(path).size());
}

TEST(TextModeReader, MissingOrUnreadableFileReadsNothing)
{
    TempDir dir;
    EXPECT_FALSE(TextModeReader(dir.Path("missing.h")).IsOpen());
    for (const std::string& path : {dir.Path("missing.h"), dir.Path("")}) {  // a folder fails at the first read
        TextModeReader reader(path);
        EXPECT_EQ(reader.Get(), TextModeReader::kEndOfFile);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(TextModeWriter, StoresEveryLineEndAsCarriageReturnLineFeed)
{
    TempDir dir;
    std::string path = dir.Path("out.h");
    TextModeWriter writer(path);
    writer.WriteLine("#endif");
    writer.Write("a\nb\n\n");
    writer.WriteLine("");
    writer.Close();
    EXPECT_EQ(dir.Read("out.h"), "#endif\r\na\r\nb\r\n\r\n\r\n");
}

TEST(TextModeWriter, EmptiesAnExistingFile)
{
    TempDir dir;
    std::string path = dir.Write("out.h", "old contents");
    TextModeWriter writer(path);
    writer.Write("new");
    writer.Close();
    EXPECT_EQ(dir.Read("out.h"), "new");
}

TEST(TextModeWriter, ReportsAFileThatCannotBeCreatedOrWritten)
{
    TempDir dir;
    std::string unreachable = dir.Path("no/such/folder/out.h");
    try {
        TextModeWriter writer(unreachable);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(unreachable), std::string::npos) << e.Message();
    }

    // A file-size limit makes the disk take only part of what is written.
    constexpr std::uintmax_t kLimit = 1000;
    {
        const TFileSizeLimit limit(kLimit);
        TextModeWriter full(dir.Path("full.h"));
        full.Write(std::string(100000, 'x'));
        EXPECT_THROW(full.Close(), Exception);
    }
}

}  // namespace
