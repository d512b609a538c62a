// Record reading and appending of one dBase file, safe beside other processes
// that read and append: an appender writes the records before the header
// counts them, so a reader bounded by the header's count never sees a torn
// one, and shows them only once counted, so that a reader that scans to the end
// mark sees no more. A failed append cuts its bytes off again; the next append
// removes what a killed one left, and only that.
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

constexpr std::size_t kReadBlockBytes = 256 * 1024;  // fewer reads for a filter walking a large table

std::string SystemError(int error)
{
    if (error == ENOSPC)
        return "no space left on the device";
    if (error == EFBIG)
        return "the file-size limit is reached";
    return SystemErrorText(error);
}

// A current directory that was removed has no absolute name; the name as given
// then fails the open itself.
std::string AbsoluteName(const std::string& path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(ToFileSystemName(path), error);
    return error ? ToFileSystemName(path) : absolute.string();
}

int OpenShared(const std::string& path, bool& writable)
{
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
    : path_(path), absolutePath_(AbsoluteName(path)), fd_(OpenShared(path_, writable_))
{
    // The size is taken after the header: an appender grows the file
    // before it counts the new record, never after.
    std::string head(dbf::kMaxHeaderLength, '\0');
    head.resize(ReadUpTo(head.data(), head.size(), 0, "its header"));
    struct stat opened {};
    if (::fstat(fd_.Get(), &opened) != 0)
        throw EDatabaseError("Cannot read table " + path_ + ": " + SystemError(errno));
    device_ = opened.st_dev;
    inode_ = opened.st_ino;
    const auto size = static_cast<std::uint64_t>(opened.st_size);
    layout_ = ParseDbfHeader(head, size, path_);
    layoutBytes_ = LayoutBytes(head, layout_);
    readable_ = RecordsWithin(layout_, layout_.RecordCount, size);
    DropBlock();
}

std::uint64_t TDbfFile::FileSize() const
{
    struct stat status {};
    if (::fstat(fd_.Get(), &status) != 0)
        throw EDatabaseError("Cannot read table " + path_ + ": " + SystemError(errno));
    return static_cast<std::uint64_t>(status.st_size);
}

std::uint64_t TDbfFile::RecordsEnd(std::uint32_t count) const
{
    return layout_.HeaderLength + static_cast<std::uint64_t>(count) * layout_.RecordLength;
}

// Device and inode tell the file. They are taken once: the open descriptor
// keeps the inode from going to another file, and a name that still leads to
// it means it was not removed.
void TDbfFile::CheckStillTheTable() const
{
    struct stat named {};
    if (::stat(absolutePath_.c_str(), &named) != 0 || named.st_dev != device_ || named.st_ino != inode_)
        throw EDatabaseError("Table " + path_ +
                             " was replaced or removed by another program since it was opened: open it again");
}

std::size_t TDbfFile::ReadUpTo(char* out, std::size_t size, std::uint64_t offset, const std::string& what) const
{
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

unsigned char TDbfFile::ByteAt(std::uint64_t offset) const
{
    char byte = 0;
    ReadExactly(&byte, 1, offset, "byte " + std::to_string(offset));
    return static_cast<unsigned char>(byte);
}

void TDbfFile::ReadExactly(char* out, std::size_t size, std::uint64_t offset, const std::string& what) const
{
    if (ReadUpTo(out, size, offset, what) < size)
        throw EDatabaseError("Table " + path_ + " ends before " + what);
}

// After a short write the rest is written again, so that the error says why
// the disk took no more (a full disk, a size limit).
void TDbfFile::WriteExactly(const char* bytes, std::size_t size, std::uint64_t offset, const std::string& what)
{
    if (int error = WriteAll(fd_.Get(), std::string_view(bytes, size), offset); error != 0)
        throw EDatabaseError("Cannot write " + what + " of table " + path_ + ": " + SystemError(error));
}

// The header up to the end of the field descriptors, in one read. The layout
// is compared with the one read at open: a table that another program rewrote
// in place (the same file, other fields) must not be read or written with the
// old one.
TDbfFile::THeaderState TDbfFile::CurrentHeader() const
{
    std::string head(DescriptorsEnd(layout_), '\0');
    head.resize(ReadUpTo(head.data(), head.size(), 0, "its header"));
    if (head.size() < DescriptorsEnd(layout_) || LayoutBytes(head, layout_) != layoutBytes_)
        throw EDatabaseError("Table " + path_ + " was changed by another program; open it again");
    return {dbf::ReadUInt32(head, dbf::kRecordCountOffset),
            static_cast<unsigned char>(head[dbf::kTransactionOffset]) != dbf::kTransactionComplete};
}

std::uint32_t TDbfFile::Reread()
{
    if (heldCount_) {
        readable_ = *heldCount_;
        DropBlock();
        return readable_;
    }
    CheckStillTheTable();
    std::uint32_t counted = CurrentHeader().Count;
    readable_ = RecordsWithin(layout_, counted, FileSize());
    DropBlock();
    return readable_;
}

// The block starts out past the end, so that the first read after a reread
// fits both a forward and a backward walk.
void TDbfFile::DropBlock()
{
    blockFirst_ = readable_;
    blockCount_ = 0;
}

const char* TDbfFile::ReadBlockOf(std::uint32_t index)
{
    if (index >= readable_)
        throw EDatabaseError("Table " + path_ + " has no record " + std::to_string(index + 1));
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
    return block_.data() + static_cast<std::size_t>(index - blockFirst_) * layout_.RecordLength;
}

void TDbfFile::CheckWritable() const
{
    if (!writable_)
        throw EDatabaseError("Cannot append to table " + path_ + ": the file is read-only");
}

// Checked before the wait: a file no longer the table fails at once.
void TDbfFile::CheckAppendable() const
{
    CheckWritable();
    CheckStillTheTable();
}

// The holder counts before it appends (a class number): what a killed append
// left goes first, so that the count is the records readers see.
void TDbfFile::LockAppends()
{
    CheckAppendable();
    if (appendLock_)
        return;
    appendLock_ = std::make_unique<TFileLock>(fd_.Get(), path_);
    try {
        heldCount_ = CountForAppend();
    } catch (const EDatabaseError&) {
        appendLock_.reset();
        throw;
    }
}

void TDbfFile::UnlockAppends() noexcept
{
    heldCount_.reset();
    EndAppends();
    appendLock_.reset();
}

std::uint32_t TDbfFile::Append(const std::string& records)
{
    if (appendLock_)
        return AppendLocked(records);
    CheckAppendable();
    TFileLock lock(fd_.Get(), path_);
    return AppendLocked(records);
}

// The records go in hidden (marked deleted), are counted, and only then shown:
// a reader by the count and a reader by the end mark agree at every moment,
// and the transaction byte tells the next append what a killed one left.
// The name was checked before the lock was taken; a rename since then is
// found by the check after the count.
std::uint32_t TDbfFile::AppendLocked(const std::string& records)
{
    const std::uint32_t count = heldCount_ ? *heldCount_ : CountForAppend();
    heldCount_.reset();  // the file's count is uncertain until this append is through
    const auto adding = static_cast<std::uint32_t>(records.size() / layout_.RecordLength);
    if (adding > std::numeric_limits<std::uint32_t>::max() - count)
        throw EDatabaseError("Cannot append to table " + path_ + ": it holds the most records a dBase file can");

    BeginAppends();
    const THiddenWrite written = WriteHidden(records, count);
    if (written.Records == 0) {
        Undo(count);
        std::rethrow_exception(written.Failure);
    }
    try {
        CountHidden(count, written.Records);
    } catch (const EDatabaseError&) {
        Undo(count);
        throw;
    }
    // A failure from here on leaves the records counted and hidden, or some of
    // them shown: the next append drops the hidden ones.
    try {
        WriteExactly(records.data(), static_cast<std::size_t>(written.Records) * layout_.RecordLength,
                     RecordsEnd(count), "a record");
    } catch (const EDatabaseError&) {
        LeaveAppendsMarked();
        throw;
    }
    readable_ = count + written.Records;
    DropBlock();
    if (appendLock_)
        heldCount_ = readable_;
    else
        EndAppends();
    if (written.Failure != nullptr)
        std::rethrow_exception(written.Failure);
    return count;
}

// Under the append lock, so no other appender is between the steps of an
// append. What a killed append of ours left (the transaction byte set): hidden
// records past the count, which are cut off, and hidden records counted at the
// end, which are dropped. Anything else past the count is another program's or
// damage, and is refused without touching the file. A count one above the
// whole records is a last record cut off, which is dropped and uncounted
// before anything is written after it.
std::uint32_t TDbfFile::CountForAppend()
{
    const THeaderState header = CurrentHeader();
    std::uint32_t count = header.Count;
    const std::uint64_t size = FileSize();
    const std::uint32_t held = RecordsWithin(layout_, count, size);
    if (count - held > 1)
        throw EDatabaseError("Cannot append to table " + path_ + ": its header counts " + std::to_string(count) +
                             " records but the file holds " + std::to_string(held));
    if (held < count) {
        CutBackTo(held);
        WriteCount(held);
        count = held;
    } else if (size > RecordsEnd(count) + 1) {
        if (!header.AppendIncomplete || !OnlyHiddenRecordsPast(count, size)) {
            const std::uint64_t past = size - RecordsEnd(count);
            throw EDatabaseError("Cannot append to table " + path_ + ": its header counts " + std::to_string(count) +
                                 " records but the file holds " + std::to_string(past / layout_.RecordLength) +
                                 " more records and " + std::to_string(past % layout_.RecordLength) +
                                 " bytes after them; another program wrote them, or the file is damaged");
        }
        CutBackTo(count);
    }
    return header.AppendIncomplete ? DropHiddenTail(count) : count;
}

// Every record begun past the count is marked deleted; a last single byte may
// be the end mark after them.
bool TDbfFile::OnlyHiddenRecordsPast(std::uint32_t count, std::uint64_t size) const
{
    for (std::uint64_t at = RecordsEnd(count); at < size; at += layout_.RecordLength) {
        const unsigned char flag = ByteAt(at);
        if (flag != dbf::kRecordDeleted && !(flag == dbf::kEndOfFile && at + 1 == size))
            return false;
    }
    return true;
}

std::uint32_t TDbfFile::DropHiddenTail(std::uint32_t count)
{
    std::uint32_t kept = count;
    while (kept > 0 && ByteAt(RecordsEnd(kept - 1)) == dbf::kRecordDeleted)
        --kept;
    if (kept < count) {
        WriteCount(kept);
        CutBackTo(kept);
    }
    return kept;
}

// Never throws: what stops the write is handed on with the number of records
// that made it whole. A record begun but not ended is cut off again; when even
// that fails nothing is kept, and the next append cuts it.
TDbfFile::THiddenWrite TDbfFile::WriteHidden(const std::string& records, std::uint32_t count)
{
    const auto adding = static_cast<std::uint32_t>(records.size() / layout_.RecordLength);
    std::string hidden = records;
    for (std::size_t at = 0; at < hidden.size(); at += layout_.RecordLength)
        hidden[at] = static_cast<char>(dbf::kRecordDeleted);
    hidden.push_back(static_cast<char>(dbf::kEndOfFile));
    try {
        WriteExactly(hidden.data(), hidden.size(), RecordsEnd(count), "a record");
        return {adding, nullptr};
    } catch (const EDatabaseError&) {
        THiddenWrite written{0, std::current_exception()};
        try {
            const std::uint64_t size = FileSize();
            const std::uint64_t whole =
                size > RecordsEnd(count) ? (size - RecordsEnd(count)) / layout_.RecordLength : 0;
            written.Records = static_cast<std::uint32_t>(std::min<std::uint64_t>(adding, whole));
            if (written.Records == adding)  // only the end mark is missing, which readers do without
                return {adding, nullptr};
            CutBackTo(count + written.Records);
        } catch (const EDatabaseError&) {
            written.Records = 0;
        }
        return written;
    }
}

// The check after the count: a rename over the table since the last check
// would send the records where no one finds them.
void TDbfFile::CountHidden(std::uint32_t count, std::uint32_t written)
{
    WriteCount(count + written);
    CheckStillTheTable();
}

// The append's own error is the one to report; what is left undone here the
// next append finds by the transaction byte, which stays set.
void TDbfFile::Undo(std::uint32_t count) noexcept
{
    try {
        WriteCount(count);
        CutBackTo(count);
        EndAppends();
    } catch (const EDatabaseError&) {
        LeaveAppendsMarked();
    }
}

// The appends under one holding of the lock share one setting of the byte:
// each one leaves the file as the next one needs it, shown and counted.
void TDbfFile::BeginAppends()
{
    if (appendsMarked_)
        return;
    MarkAppend(dbf::kTransactionIncomplete);
    appendsMarked_ = true;
}

// A failure leaves the byte set over records all stored and shown: the next
// append finds nothing to drop and clears it.
void TDbfFile::EndAppends() noexcept
{
    if (!appendsMarked_)
        return;
    try {
        MarkAppend(dbf::kTransactionComplete);
    } catch (const EDatabaseError&) {
    }
    appendsMarked_ = false;
}

// What a failed append left is the next append's to find: the byte stays set
// when the lock goes.
void TDbfFile::LeaveAppendsMarked() noexcept
{
    appendsMarked_ = false;
}

void TDbfFile::MarkAppend(unsigned char state)
{
    const char byte = static_cast<char>(state);
    WriteExactly(&byte, sizeof byte, dbf::kTransactionOffset, "the header");
}

void TDbfFile::CutBackTo(std::uint32_t count)
{
    std::uint64_t end = RecordsEnd(count);
    if (::ftruncate(fd_.Get(), static_cast<off_t>(end)) != 0)
        throw EDatabaseError("Cannot cut table " + path_ + " back to its " + std::to_string(count) +
                             " records: " + SystemError(errno));
    const char mark = static_cast<char>(dbf::kEndOfFile);
    WriteExactly(&mark, sizeof mark, end, "the end mark");
}

void TDbfFile::WriteCount(std::uint32_t count)
{
    char update[dbf::kUpdatableHeaderBytes];
    dbf::WriteUpdateDate(update);
    dbf::WriteUInt32(update + dbf::kRecordCountOffset - dbf::kDateOffset, count);
    WriteExactly(update, sizeof update, dbf::kDateOffset, "the header");
}
