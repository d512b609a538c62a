// Files read and written the way Windows text mode does it. Headers are read
// with every carriage return dropped and a Ctrl-Z taken as the end of the file;
// generated files get a carriage return before every line feed. The scanner and
// the unit writers use these and never think about line ends.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/FileDescriptor.h"

class TextModeReader {
public:
    static constexpr int kEndOfFile = -1;

    // The name is the system's (Windows-1251). Not open when the file cannot be
    // read or is not a regular file; nothing waits on a FIFO or a device.
    explicit TextModeReader(const std::string& fileName);
    ~TextModeReader();
    TextModeReader(const TextModeReader&) = delete;
    TextModeReader& operator=(const TextModeReader&) = delete;

    bool IsOpen() const { return file_.IsOpen(); }
    const std::string& OpenFailure() const { return failure_; }  // why it is not open

    // The next byte (0-255), or kEndOfFile once the data, a Ctrl-Z or a read error ends it.
    int Get()
    {
        if (next_ == end_ && !Refill())
            return EndReached();
        return *next_++;
    }

    // The bytes read ahead and not yet taken, exactly as Get would give them one
    // by one, for readers that take runs of bytes; empty at the end, which sets
    // AtEnd as Get does. Skip takes count of them (at most as many as given).
    std::span<const unsigned char> Peek()
    {
        if (next_ == end_ && !Refill()) {
            EndReached();
            return {};
        }
        return {next_, end_};
    }
    void Skip(std::size_t count) { next_ += count; }

    // Set by the first Get that found nothing, not by the one that gave the last byte.
    bool AtEnd() const { return atEnd_; }

    // Why the reading ended before the file's end: the system's text of a read
    // error, or empty when there was none. Readers that report nothing ignore it.
    const std::string& ReadFailure() const { return readFailure_; }

    // Back to the first byte, to read the same opened file once more; a failure
    // to get there is kept as a ReadFailure and ends the reading at once.
    void Rewind();

private:
    static constexpr unsigned char kCarriageReturn = 13;
    static constexpr unsigned char kCtrlZ = 26;
    static constexpr size_t kBufferSize = 64 * 1024;

    bool Refill();  // takes the next bytes read as Get gives them: carriage returns dropped, nothing from a Ctrl-Z on
    bool ReadChunk(std::size_t& got);  // false at the end of the file or on a read error
    void DropCarriageReturns(const unsigned char* end);
    int EndReached()
    {
        atEnd_ = true;
        next_ = end_;
        return kEndOfFile;
    }

    std::string failure_;
    std::string readFailure_;
    TFileDescriptor file_;
    off_t size_ = 0;  // as the opening found it
    off_t unread_ = 0;  // of the size the opening found: a short read that reaches it needs no read to confirm the end
    std::unique_ptr<unsigned char[]> buffer_;  // what is read
    std::unique_ptr<unsigned char[]> kept_;  // what is read without its carriage returns, once a file has one
    const unsigned char* next_ = nullptr;
    const unsigned char* end_ = nullptr;
    bool ctrlZRead_ = false;  // the file ends where the buffer does
    bool allRead_ = false;  // nothing more to read from the descriptor
    bool atEnd_ = false;  // once set, nothing more is read: a Ctrl-Z hides what follows it
};

class TextModeWriter {
public:
    // Creates or empties the regular file of that name (Windows-1251); an
    // Exception naming it when that fails or the name is no regular file.
    explicit TextModeWriter(const std::string& fileName);
    ~TextModeWriter();  // closes without reporting: call Close() to learn of write errors
    TextModeWriter(const TextModeWriter&) = delete;
    TextModeWriter& operator=(const TextModeWriter&) = delete;

    void Write(std::string_view text);  // each line feed is stored as bytes 13 10
    void WriteLine(std::string_view text);

    // Flushes and closes; an Exception naming the file when anything failed to reach it.
    void Close();

private:
    std::string fileName_;
    std::FILE* file_ = nullptr;
};
