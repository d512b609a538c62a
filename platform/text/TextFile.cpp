// Text-mode files: the reader reads the descriptor in large chunks itself, the
// writer goes through the C library's buffered files opened in binary mode, so
// that the line-end rules are ours and the same on every system.
#include "TextFile.h"

#include <fcntl.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "ByteChunk.h"
#include "Exception.h"
#include "OpenFile.h"
#include "SystemError.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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
{
    // A regular file's reads never wait, so the descriptor keeps O_NONBLOCK.
    TOpenedFile opened = OpenRegularFile(fileName, O_RDONLY | O_NONBLOCK);
    if (!opened.IsOpen()) {
        failure_ = opened.Failure();
        return;
    }
    size_ = unread_ = opened.Size();
    file_ = TFileDescriptor(opened.Release());
    buffer_ = std::make_unique_for_overwrite<unsigned char[]>(kBufferSize);
}

TextModeReader::~TextModeReader() = default;

bool TextModeReader::ReadChunk(std::size_t& got)
{
    if (!file_.IsOpen() || atEnd_ || ctrlZRead_ || allRead_)
        return false;
    ssize_t read = 0;
    do
        read = ::read(file_.Get(), buffer_.get(), kBufferSize);
    while (read < 0 && errno == EINTR);
    if (read <= 0) {
        allRead_ = true;  // a read error ends the file like its end does, kept for a caller that asks
        if (read < 0)
            readFailure_ = SystemErrorText(errno);
        return false;
    }
    got = static_cast<std::size_t>(read);
    unread_ -= std::min<off_t>(unread_, read);
    allRead_ = unread_ == 0 && got < kBufferSize;  // the end the opening saw, reached by a short read
    return true;
}

bool TextModeReader::Refill()
{
    for (std::size_t got = 0; ReadChunk(got);) {
        const unsigned char* begin = buffer_.get();
        const unsigned char* end = begin + got;
        if (auto* ctrlZ = static_cast<const unsigned char*>(std::memchr(begin, kCtrlZ, got))) {
            end = ctrlZ;
            ctrlZRead_ = true;
        }
        next_ = begin;
        end_ = end;
        if (std::memchr(begin, kCarriageReturn, end - begin))
            DropCarriageReturns(end);
        if (next_ != end_)
            return true;
    }
    return false;
}

void TextModeReader::Rewind()
{
    next_ = end_ = nullptr;
    ctrlZRead_ = allRead_ = atEnd_ = false;
    unread_ = size_;
    if (file_.IsOpen() && ::lseek(file_.Get(), 0, SEEK_SET) != 0) {
        readFailure_ = SystemErrorText(errno);
        atEnd_ = true;
    }
}

namespace {

// Each copies the bytes from in to end to out without the byte dropped, and
// gives the end of the copy.
using TDropForm = unsigned char* (*)(const unsigned char* in, const unsigned char* end, unsigned char* out,
                                     unsigned char dropped);

// A chunk at a time: each chunk is stored whole, and the output moves on only
// to its first dropped byte, the input past it.
unsigned char* DropInChunks(const unsigned char* in, const unsigned char* end, unsigned char* out,
                            unsigned char dropped)
{
    while (static_cast<std::size_t>(end - in) >= kByteChunk) {
        const TByteChunk chunk = LoadChunk(in);
        StoreChunk(out, chunk);
        const unsigned first = FirstLane(chunk == dropped);
        out += first;
        in += first == kByteChunk ? first : first + 1;
    }
    for (; in != end; ++in) {
        *out = *in;
        out += *in != dropped;
    }
    return out;
}

#if defined(__x86_64__)

// Sixty-four bytes at a time, every dropped byte among them left out at once.
__attribute__((target("avx512bw,avx512vbmi2,popcnt"))) unsigned char* DropInBlocks(const unsigned char* in,
                                                                                   const unsigned char* end,
                                                                                   unsigned char* out,
                                                                                   unsigned char dropped)
{
    constexpr std::size_t kBlock = 64;
    const __m512i droppedBytes = _mm512_set1_epi8(static_cast<char>(dropped));
    for (; static_cast<std::size_t>(end - in) >= kBlock; in += kBlock) {
        const __m512i bytes = _mm512_loadu_si512(in);
        const __mmask64 kept = _mm512_cmpneq_epi8_mask(bytes, droppedBytes);
        _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(kept, bytes));
        out += _mm_popcnt_u64(kept);
    }
    return DropInChunks(in, end, out, dropped);
}

#endif

// The widest form this processor runs.
TDropForm DropForm()
{
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi2"))
        return DropInBlocks;
#endif
    return DropInChunks;
}

}  // namespace

// Copies the bytes read into a buffer of their own without their carriage
// returns: the output never runs ahead of the input, so whole chunks and
// blocks fit.
void TextModeReader::DropCarriageReturns(const unsigned char* end)
{
    static const TDropForm drop = DropForm();
    if (!kept_)
        kept_ = std::make_unique_for_overwrite<unsigned char[]>(kBufferSize + kByteChunk);
    next_ = kept_.get();
    end_ = drop(buffer_.get(), end, kept_.get(), kCarriageReturn);
}

namespace {

std::string FileError(const char* what, const std::string& fileName, const std::string& why)
{
    return std::string(what) + " " + fileName + ": " + why;
}

}  // namespace

TextModeWriter::TextModeWriter(const std::string& fileName) : fileName_(fileName)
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
