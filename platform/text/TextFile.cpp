// Text-mode file streams over the C library's buffered files, opened in binary
// mode so that the line-end rules are ours and the same on every system.
#include "TextFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "Exception.h"
#include "OpenFile.h"
#include "SystemError.h"

namespace {

// The stream takes the descriptor over; nullptr, with the reason, when there is none.
std::FILE* OpenStream(const std::string& fileName, int flags, const char* mode, std::string& failure)
{
    TOpenedFile opened = OpenRegularFile(fileName, flags);
    if (!opened.IsOpen()) {
        failure = opened.Failure();
        return nullptr;
    }
    std::FILE* file = ::fdopen(opened.Descriptor(), mode);
    if (!file) {
        failure = SystemErrorText(errno);
        return nullptr;
    }
    opened.Release();
    return file;
}

}  // namespace

TextModeReader::TextModeReader(const std::string& fileName)
    : file_(OpenStream(fileName, O_RDONLY, "rb", failure_))
{
    if (file_)
        buffer_ = std::make_unique_for_overwrite<unsigned char[]>(kBufferSize);
}

TextModeReader::~TextModeReader()
{
    if (file_)
        std::fclose(file_);
}

bool TextModeReader::Refill()
{
    while (file_ && !atEnd_ && !ctrlZRead_) {
        const size_t got = std::fread(buffer_.get(), 1, kBufferSize, file_);
        if (got == 0) {
            if (std::ferror(file_))  // ends the file like its end does, kept for a caller that asks
                readFailure_ = SystemErrorText(errno ? errno : EIO);
            return false;
        }
        unsigned char* begin = buffer_.get();
        unsigned char* end = begin + got;
        if (auto* ctrlZ = static_cast<unsigned char*>(std::memchr(begin, kCtrlZ, got))) {
            end = ctrlZ;
            ctrlZRead_ = true;
        }
        next_ = begin;
        end_ = DropCarriageReturns(begin, end);
        if (next_ != end_)
            return true;
    }
    return false;
}

void TextModeReader::Rewind()
{
    next_ = end_ = nullptr;
    ctrlZRead_ = false;
    atEnd_ = false;
    if (file_ && std::fseek(file_, 0, SEEK_SET) != 0) {
        readFailure_ = SystemErrorText(errno);
        atEnd_ = true;
    }
}

// Moves the bytes between the carriage returns together; gives the new end.
unsigned char* TextModeReader::DropCarriageReturns(unsigned char* begin, unsigned char* end)
{
    auto* out = static_cast<unsigned char*>(std::memchr(begin, kCarriageReturn, end - begin));
    if (!out)
        return end;
    for (const unsigned char* in = out; in != end;) {
        if (*in == kCarriageReturn) {
            ++in;
            continue;
        }
        auto* stop = static_cast<const unsigned char*>(std::memchr(in, kCarriageReturn, end - in));
        if (!stop)
            stop = end;
        std::memmove(out, in, stop - in);
        out += stop - in;
        in = stop;
    }
    return out;
}

namespace {

std::string FileError(const char* what, const std::string& fileName, const std::string& why)
{
    return std::string(what) + " " + fileName + ": " + why;
}

}  // namespace

TextModeWriter::TextModeWriter(const std::string& fileName)
    : fileName_(fileName)
{
    std::string failure;
    file_ = OpenStream(fileName, O_WRONLY | O_CREAT | O_TRUNC, "wb", failure);
    if (!file_)
        throw Exception(FileError("Cannot create file", fileName_, failure));
}

TextModeWriter::~TextModeWriter()
{
    if (file_)
        std::fclose(file_);
}

void TextModeWriter::Write(std::string_view text)
{
    for (size_t start = 0; start < text.size();) {
        size_t lineFeed = text.find('\n', start);
        size_t stop = lineFeed == std::string_view::npos ? text.size() : lineFeed;
        std::fwrite(text.data() + start, 1, stop - start, file_);
        if (lineFeed == std::string_view::npos)
            break;
        std::fwrite("\r\n", 1, 2, file_);
        start = lineFeed + 1;
    }
}

void TextModeWriter::WriteLine(std::string_view text)
{
    Write(text);
    Write("\n");
}

void TextModeWriter::Close()
{
    if (!file_)
        return;
    std::FILE* file = file_;
    file_ = nullptr;
    bool failed = std::ferror(file) != 0;
    int error = errno;
    if (std::fclose(file) != 0 && !failed) {
        failed = true;
        error = errno;
    }
    if (failed)
        throw Exception(FileError("Cannot write file", fileName_, SystemErrorText(error ? error : EIO)));
}
