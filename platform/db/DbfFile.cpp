// Record reading and appending of one dBase file, safe beside other processes
// that read and append: an appender writes the record before the header
// counts it, so a reader bounded by the header's count never sees a torn one.
// Nothing is left past the counted records for readers that scan to the end of
// the file: a failed append cuts its bytes off again, and the next append cuts
// off what a killed one left.
#include "platform/db/DbfFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/db/DbErrors.h"
#include "platform/db/DbfFormat.h"
#include "platform/text/FileName.h"
#include "platform/text/OpenFile.h"
#include "platform/text/SystemError.h"

namespace {

constexpr std::size_t kReadBlockBytes = 64 * 1024;
constexpr std::size_t kCountFieldSize = 4;

std::string SystemError(int error) {
    if (error == ENOSPC)
        return "no space left on the device";
    return SystemErrorText(error);
}

// A current directory that was removed has no absolute name; the name as given
// then fails the open itself.
std::string AbsoluteName(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(ToFileSystemName(path), error);
    return error ? ToFileSystemName(path) : absolute.string();
}

int OpenShared(const std::string& path, bool& writable) {
    TOpenedFile file = OpenRegularFile(path, O_RDWR);
    writable = file.IsOpen();
    if (!file.IsOpen() && (file.Error() == EACCES || file.Error() == EROFS || file.Error() == EPERM))
        file = OpenRegularFile(path, O_RDONLY);
    if (!file.IsOpen())
        throw EDatabaseError("Cannot open table " + path + ": " + file.Failure());
    return file.Release();
}

}  // namespace

TDbfFile::TDbfFile(const std::string& path)
    : path_(path),
      absolutePath_(AbsoluteName(path)),
      fd_(OpenShared(path_, writable_)) {
    // The size is taken after the header: an appender grows the file
    // before it counts the new record, never after.
    std::string head(dbf::kMaxHeaderLength, '\0');
    head.resize(ReadUpTo(head.data(), head.size(), 0, "its header"));
    std::uint64_t size = FileSize();
    layout_ = ParseDbfHeader(head, size, path_);
    readable_ = RecordsWithin(layout_, layout_.RecordCount, size);
    DropBlock();
}

std::uint64_t TDbfFile::FileSize() const {
    struct stat status {};
    if (::fstat(fd_.Get(), &status) != 0)
        throw EDatabaseError("Cannot read table " + path_ + ": " + SystemError(errno));
    return static_cast<std::uint64_t>(status.st_size);
}

std::uint64_t TDbfFile::RecordsEnd(std::uint32_t count) const {
    return layout_.HeaderLength + static_cast<std::uint64_t>(count) * layout_.RecordLength;
}

// Device and inode tell the file; a link count of zero, a file that was removed
// while a new one took its name.
void TDbfFile::CheckStillTheTable() const {
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd_.Get(), &opened) != 0)
        throw EDatabaseError("Cannot read table " + path_ + ": " + SystemError(errno));
    if (::stat(absolutePath_.c_str(), &named) != 0 || opened.st_nlink == 0 || named.st_dev != opened.st_dev ||
        named.st_ino != opened.st_ino)
        throw EDatabaseError("Table " + path_ +
                             " was replaced or removed by another program since it was opened: open it again");
}

std::size_t TDbfFile::ReadUpTo(char* out, std::size_t size, std::uint64_t offset, const std::string& what) const {
    std::size_t done = 0;
    while (done < size) {
        ssize_t got = ::pread(fd_.Get(), out + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EDatabaseError("Cannot read " + what + " of table " + path_ + ": " + SystemError(errno));
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void TDbfFile::ReadExactly(char* out, std::size_t size, std::uint64_t offset, const std::string& what) const {
    if (ReadUpTo(out, size, offset, what) < size)
        throw EDatabaseError("Table " + path_ + " ends before " + what);
}

// After a short write the rest is written again, so that the error says why
// the disk took no more (a full disk, a size limit).
void TDbfFile::WriteExactly(const char* bytes, std::size_t size, std::uint64_t offset, const std::string& what) {
    if (int error = WriteAll(fd_.Get(), std::string_view(bytes, size), offset); error != 0)
        throw EDatabaseError("Cannot write " + what + " of table " + path_ + ": " + SystemError(error));
}

std::uint32_t TDbfFile::StoredCount() const {
    char count[kCountFieldSize];
    ReadExactly(count, sizeof count, dbf::kRecordCountOffset, "its header");
    return dbf::ReadUInt32(std::string_view(count, sizeof count), 0);
}

std::uint32_t TDbfFile::Reread() {
    CheckStillTheTable();
    std::uint32_t counted = StoredCount();
    readable_ = RecordsWithin(layout_, counted, FileSize());
    DropBlock();
    return readable_;
}

// The block starts out past the end, so that the first read after a reread
// fits both a forward and a backward walk.
void TDbfFile::DropBlock() {
    blockFirst_ = readable_;
    blockCount_ = 0;
}

const char* TDbfFile::Record(std::uint32_t index) {
    if (index >= readable_)
        throw EDatabaseError("Table " + path_ + " has no record " + std::to_string(index + 1));
    if (index < blockFirst_ || index >= blockFirst_ + blockCount_) {
        std::uint32_t perBlock = std::max<std::uint32_t>(1, kReadBlockBytes / layout_.RecordLength);
        // Moving backwards (Last on a restricted view) reads the block that ends here.
        std::uint32_t first = index;
        if (index < blockFirst_)
            first = index + 1 >= perBlock ? index + 1 - perBlock : 0;
        std::uint32_t count = std::min(perBlock, readable_ - first);
        block_.resize(static_cast<std::size_t>(count) * layout_.RecordLength);
        blockCount_ = 0;
        ReadExactly(block_.data(), block_.size(),
                    layout_.HeaderLength + static_cast<std::uint64_t>(first) * layout_.RecordLength,
                    "record " + std::to_string(first + 1));
        blockFirst_ = first;
        blockCount_ = count;
    }
    return block_.data() + static_cast<std::size_t>(index - blockFirst_) * layout_.RecordLength;
}

void TDbfFile::CheckWritable() const {
    if (!writable_)
        throw EDatabaseError("Cannot append to table " + path_ + ": the file is read-only");
}

// Checked before the wait too: a file no longer the table fails at once.
void TDbfFile::CheckAppendable() const {
    CheckWritable();
    CheckStillTheTable();
}

void TDbfFile::LockAppends() {
    CheckAppendable();
    if (!appendLock_)
        appendLock_ = std::make_unique<TFileLock>(fd_.Get(), path_);
}

void TDbfFile::UnlockAppends() {
    appendLock_.reset();
}

std::uint32_t TDbfFile::Append(const std::string& record) {
    if (appendLock_)
        return AppendLocked(record);
    CheckAppendable();
    TFileLock lock(fd_.Get(), path_);
    return AppendLocked(record);
}

std::uint32_t TDbfFile::AppendLocked(const std::string& record) {
    CheckStillTheTable();
    std::uint32_t count = CountForAppend();
    if (count == std::numeric_limits<std::uint32_t>::max())
        throw EDatabaseError("Cannot append to table " + path_ + ": it holds the most records a dBase file can");

    std::string bytes = record;
    bytes.push_back(static_cast<char>(dbf::kEndOfFile));
    try {
        WriteExactly(bytes.data(), bytes.size(), RecordsEnd(count), "a record");
        WriteCount(count + 1);
    } catch (const EDatabaseError&) {
        try {
            CutBackTo(count);
        } catch (const EDatabaseError&) {
            // The append's own error is the one to report; the next append cuts back again.
        }
        throw;
    }
    readable_ = count + 1;
    DropBlock();
    return count;
}

// Under the append lock, so no other appender is between writing a record and
// counting it: bytes past the counted records are a killed writer's, and a
// count one above the whole records is a last record cut off, which is dropped
// and uncounted before anything is written after it.
std::uint32_t TDbfFile::CountForAppend() {
    std::uint32_t count = StoredCount();
    std::uint64_t size = FileSize();
    std::uint32_t held = RecordsWithin(layout_, count, size);
    if (count - held > 1)
        throw EDatabaseError("Cannot append to table " + path_ + ": its header counts " + std::to_string(count) +
                             " records but the file holds " + std::to_string(held));
    if (held < count) {
        CutBackTo(held);
        WriteCount(held);
    } else if (size > RecordsEnd(count) + 1) {
        CutBackTo(count);
    }
    return held;
}

void TDbfFile::CutBackTo(std::uint32_t count) {
    std::uint64_t end = RecordsEnd(count);
    if (::ftruncate(fd_.Get(), static_cast<off_t>(end)) != 0)
        throw EDatabaseError("Cannot cut table " + path_ + " back to its " + std::to_string(count) +
                             " records: " + SystemError(errno));
    const char mark = static_cast<char>(dbf::kEndOfFile);
    WriteExactly(&mark, sizeof mark, end, "the end mark");
}

void TDbfFile::WriteCount(std::uint32_t count) {
    char update[dbf::kUpdatableHeaderBytes];
    dbf::WriteUpdateDate(update);
    dbf::WriteUInt32(update + dbf::kRecordCountOffset - dbf::kDateOffset, count);
    WriteExactly(update, sizeof update, dbf::kDateOffset, "the header");
}
