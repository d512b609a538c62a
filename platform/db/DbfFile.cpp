// Record reading and appending of one dBase file, safe beside other processes
// that read and append. The append protocol, stated once: an appender holds
// the append lock from its first step to its last; readers take no lock. N is
// the count when the lock was taken, K the records staged since, J those of
// them shown so far. Hidden is marked deleted (0x2A), shown is live (0x20).
//
//   STATE    COUNT  PAST THE COUNT             BYTE 14  BY COUNT  BY MARK  RECOVERY BY THE NEXT HOLDER
//   settled  N      the end mark, or nothing   0        N         N        none
//   marked   N      as settled                 1        N         N        clears the byte at unlock
//   written  N+k    hidden records, the last   1        N         N        cuts the file back to the
//                   maybe torn; the end mark                               count, then as counted
//   counted  N+K    the end mark               1        N         N        drops the hidden records at
//                                                                          the end: count, then cut
//   shown    N+K    the end mark               1        N+J       N+J      drops the hidden records at
//                                                                          the end, keeps the J
//   done     N+K    the end mark               1        N+K       N+K      clears the byte at unlock
//
// The steps: MarkAppending (settled to marked, once a lock holding); Stage
// (to written, then counted; k of the K are counted while a later stage is
// written); Show (counted to shown, then done); Unstage and recovery (back to
// marked). Append is Stage and Show at once; a writer whose commit spans files
// stages several times, syncs (Sync), and shows all it staged later. Unlock
// clears the byte only over a file that is done or settled: after a failed
// step it stays, and the next holder recovers.
//
// By count: a reader that reads up to the header's count and skips hidden
// records (this engine). By mark: one that reads up to 0x1A or the file's end
// and skips them too (dbfread). Both see the same records in every state. A
// reader that ignores the delete flag sees the hidden records from written
// (by mark) or counted (by count) on, and what a killed append left until the
// next holder recovers it. Recovery lowers the count before it cuts the file:
// a reader that had counted the records cut meets a shorter file and takes
// that as its end. Anything else is damage or another program's, refused at
// the lock with the file unchanged: a count above the whole records, bytes past
// the count while the byte is clear, records past it that are not hidden.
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
constexpr std::size_t kShowBlockBytes = 1024 * 1024;  // what a writer did not keep is read back so
constexpr std::uint64_t kWriteBackBytes = 4 * 1024 * 1024;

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
    std::string head(dbf::kMaxHeaderLength, '\0');
    head.resize(ReadUpTo(head.data(), head.size(), 0, "its header"));
    struct stat opened {};
    if (::fstat(fd_.Get(), &opened) != 0)
        throw EDatabaseError("Cannot read table " + path_ + ": " + SystemError(errno));
    TakeLowerCountSince(head);
    device_ = opened.st_dev;
    inode_ = opened.st_ino;
    const auto size = static_cast<std::uint64_t>(opened.st_size);
    layout_ = ParseDbfHeader(head, size, path_);
    layoutBytes_ = LayoutBytes(head, layout_);
    readable_ = RecordsWithin(layout_, layout_.RecordCount, size);
    DropBlock();
}

// The size lies between two readings of the count: an appender grows the file
// before it counts, a recovery lowers the count before it cuts the file, so
// the lower of the two counts is one that the size holds.
void TDbfFile::TakeLowerCountSince(std::string& head) const
{
    constexpr std::size_t kCountSize = 4;
    char count[kCountSize];
    if (head.size() < dbf::kRecordCountOffset + kCountSize ||
        ReadUpTo(count, kCountSize, dbf::kRecordCountOffset, "its header") < kCountSize)
        return;
    if (dbf::ReadUInt32(std::string_view(count, kCountSize), 0) < dbf::ReadUInt32(head, dbf::kRecordCountOffset))
        head.replace(dbf::kRecordCountOffset, kCountSize, count, kCountSize);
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

// A short read is a file cut back by recovery since the count was read: its
// end is the end of the view.
const char* TDbfFile::ReadBlockOf(std::uint32_t index)
{
    if (index >= readable_)
        return nullptr;
    std::uint32_t perBlock = std::max<std::uint32_t>(1, kReadBlockBytes / layout_.RecordLength);
    // Moving backwards (Last on a restricted view) reads the block that ends here.
    std::uint32_t first = index;
    if (index < blockFirst_)
        first = index + 1 >= perBlock ? index + 1 - perBlock : 0;
    std::uint32_t count = std::min(perBlock, readable_ - first);
    block_.resize(static_cast<std::size_t>(count) * layout_.RecordLength);
    blockCount_ = 0;
    const std::size_t got = ReadUpTo(block_.data(), block_.size(),
                                     layout_.HeaderLength + static_cast<std::uint64_t>(first) * layout_.RecordLength,
                                     "record " + std::to_string(first + 1));
    blockFirst_ = first;
    blockCount_ = static_cast<std::uint32_t>(got / layout_.RecordLength);
    if (blockCount_ < count)
        readable_ = first + blockCount_;
    if (index >= readable_)
        return nullptr;
    return block_.data() + static_cast<std::size_t>(index - blockFirst_) * layout_.RecordLength;
}

void TDbfFile::CheckWritable() const
{
    if (!writable_)
        throw EDatabaseError("Cannot append to table " + path_ + ": the file is read-only");
}

// Checked before the wait: a file no longer the table fails at once.
void TDbfFile::LockAppends()
{
    CheckWritable();
    CheckStillTheTable();
    if (appendLock_)
        return;
    appendLock_ = std::make_unique<TFileLock>(fd_.Get(), path_);
    try {
        heldCount_ = Settle();
    } catch (const EDatabaseError&) {
        appendLock_.reset();
        throw;
    }
}

// Records staged and neither shown nor cut off are left to the next holder.
void TDbfFile::UnlockAppends() noexcept
{
    if (stagedFirst_)
        LeaveToRecovery();
    MarkSettled();
    heldCount_.reset();
    foundInterrupted_ = false;
    appendLock_.reset();
}

// The holder counts before it appends (a class number), so the count it is
// given is the one readers see.
std::uint32_t TDbfFile::HeldCount()
{
    if (!heldCount_)
        heldCount_ = Settle();
    return *heldCount_;
}

// Recovery, under the lock, from any state of the table at the top of this file
// back to settled, or a refusal that leaves the file as it is.
std::uint32_t TDbfFile::Settle()
{
    const THeaderState header = CurrentHeader();
    const std::uint64_t size = FileSize();
    RefuseForeignTail(header.Count, size, header.AppendIncomplete);
    if (!header.AppendIncomplete)
        return header.Count;
    foundInterrupted_ = true;
    appending_ = true;  // cleared at unlock, once the file is settled
    if (size > RecordsEnd(header.Count) + 1)
        CutBackTo(header.Count);
    return DropHiddenTail(header.Count);
}

void TDbfFile::RefuseForeignTail(std::uint32_t count, std::uint64_t size, bool appendIncomplete) const
{
    const std::string refused = "Cannot append to table " + path_ + ": its header counts " + std::to_string(count) +
                                " records but the file holds ";
    if (size < RecordsEnd(count)) {
        const std::uint32_t whole = RecordsWithin(layout_, count, size);
        throw EDatabaseError(refused + std::to_string(whole) + " whole records and " +
                             std::to_string(size - RecordsEnd(whole)) + " bytes of the next; the file is damaged");
    }
    if (size <= RecordsEnd(count) + 1 || (appendIncomplete && OnlyHiddenRecordsPast(count, size)))
        return;
    const std::uint64_t past = size - RecordsEnd(count);
    throw EDatabaseError(refused + std::to_string(past / layout_.RecordLength) + " more records and " +
                         std::to_string(past % layout_.RecordLength) +
                         " bytes after them; another program wrote them, or the file is damaged");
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
    if (kept < count)
        CountBackTo(kept);
    return kept;
}

std::uint32_t TDbfFile::Append(const std::string& records)
{
    const bool lockedHere = !appendLock_;
    if (lockedHere)
        LockAppends();
    try {
        std::string staging = records;
        const std::uint32_t first = StageRecords(staging, 0);
        CheckStagedStillTheTable();
        ShowRecords(first, staging.data(), staging.size());
        EndShowing();
        if (lockedHere)
            UnlockAppends();
        return first;
    } catch (const EDatabaseError&) {
        if (lockedHere)
            UnlockAppends();
        throw;
    }
}

// The disk starts on what is staged while the writer goes on, so that the
// sync before the commit finds most of it written.
std::uint32_t TDbfFile::Stage(std::string& buffer, std::size_t from)
{
    const std::uint32_t first = StageRecords(buffer, from);
    StartWriteBack(RecordsEnd(first), RecordsEnd(*heldCount_));
    return first;
}

// marked, written, counted. Stages of one holding follow each other; a failed
// one is cut off alone. The end mark goes after the records in the same
// write, lent the buffer's end for it.
std::uint32_t TDbfFile::StageRecords(std::string& buffer, std::size_t from)
{
    const std::uint32_t count = HeldCount();
    const auto adding = static_cast<std::uint32_t>((buffer.size() - from) / layout_.RecordLength);
    if (adding > std::numeric_limits<std::uint32_t>::max() - count)
        throw EDatabaseError("Cannot append to table " + path_ + ": it holds the most records a dBase file can");
    for (std::size_t at = from; at < buffer.size(); at += layout_.RecordLength)
        buffer[at] = static_cast<char>(dbf::kRecordDeleted);
    MarkAppending();
    heldCount_.reset();  // uncertain until the stage is through
    buffer.push_back(static_cast<char>(dbf::kEndOfFile));
    try {
        WriteExactly(buffer.data() + from, buffer.size() - from, RecordsEnd(count), "a record");
        buffer.pop_back();
        WriteCount(count + adding);
    } catch (const EDatabaseError&) {
        buffer.resize(from + static_cast<std::size_t>(adding) * layout_.RecordLength);
        Undo(count);
        throw;
    }
    heldCount_ = count + adding;
    if (!stagedFirst_)
        stagedFirst_ = count;
    return count;
}

// Only a hint, given for a few megabytes at once, as smaller ones cost more
// than they save: Sync is what counts, and reports.
void TDbfFile::StartWriteBack(std::uint64_t from, std::uint64_t to) noexcept
{
    if (!unhintedFrom_ || *unhintedFrom_ > from)
        unhintedFrom_ = from;
    if (to - *unhintedFrom_ < kWriteBackBytes)
        return;
    ::sync_file_range(fd_.Get(), static_cast<off_t>(*unhintedFrom_), static_cast<off_t>(to - *unhintedFrom_),
                      SYNC_FILE_RANGE_WRITE);
    unhintedFrom_.reset();
}

void TDbfFile::Sync()
{
    unhintedFrom_.reset();
    if (::fdatasync(fd_.Get()) != 0)
        throw EDatabaseError("Cannot write table " + path_ + " to the disk: " + SystemError(errno));
}

// Once before the records are shown: a rename over the table since the lock
// was taken would show them where no one finds them. What was staged is cut
// off again, and every later step under the lock checks again, and fails.
void TDbfFile::CheckStagedStillTheTable()
{
    try {
        CheckStillTheTable();
    } catch (const EDatabaseError&) {
        Unstage();
        heldCount_.reset();
        throw;
    }
}

// counted, shown, done: first what the writer kept, then the rest a block at
// a time, read back from the file, so that a writer need not keep all it
// staged.
std::uint32_t TDbfFile::Show(std::string& kept)
{
    if (!stagedFirst_) {
        kept.clear();
        return HeldCount();
    }
    CheckStagedStillTheTable();
    const std::uint32_t first = *stagedFirst_;
    const std::uint32_t end = *heldCount_;
    const std::uint32_t keptCount = std::min<std::uint64_t>(kept.size() / layout_.RecordLength, end - first);
    ShowRecords(first, kept.data(), static_cast<std::size_t>(keptCount) * layout_.RecordLength);
    const std::uint32_t perBlock = std::max<std::uint32_t>(1, kShowBlockBytes / layout_.RecordLength);
    for (std::uint32_t from = first + keptCount; from < end; from += std::min(perBlock, end - from)) {
        kept.resize(static_cast<std::size_t>(std::min(perBlock, end - from)) * layout_.RecordLength);
        try {
            ReadExactly(kept.data(), kept.size(), RecordsEnd(from), "record " + std::to_string(from + 1));
        } catch (const EDatabaseError&) {
            LeaveToRecovery();
            throw;
        }
        ShowRecords(from, kept.data(), kept.size());
    }
    kept.clear();
    EndShowing();
    return first;
}

// A failure leaves the records, some of them shown, to the next holder's
// recovery: the byte stays set.
void TDbfFile::ShowRecords(std::uint32_t first, char* records, std::size_t size)
{
    if (size == 0)
        return;
    for (std::size_t at = 0; at < size; at += layout_.RecordLength)
        records[at] = static_cast<char>(dbf::kRecordLive);
    try {
        WriteExactly(records, size, RecordsEnd(first), "a record");
    } catch (const EDatabaseError&) {
        LeaveToRecovery();
        throw;
    }
}

void TDbfFile::LeaveToRecovery() noexcept
{
    heldCount_.reset();
    stagedFirst_.reset();
}

void TDbfFile::EndShowing()
{
    stagedFirst_.reset();
    readable_ = *heldCount_;
    DropBlock();
}

void TDbfFile::Unstage() noexcept
{
    if (stagedFirst_)
        Undo(*std::exchange(stagedFirst_, std::nullopt));
}

void TDbfFile::CutBack(std::uint32_t count)
{
    const std::uint32_t held = HeldCount();
    if (count >= held)
        return;
    MarkAppending();
    CountBackTo(count);
    readable_ = std::min(readable_, count);
    DropBlock();
}

// The count first, then the cut: no reader counts a record that is cut off.
// A failure leaves the count uncertain, and the byte set for the next holder.
void TDbfFile::CountBackTo(std::uint32_t count)
{
    heldCount_.reset();
    WriteCount(count);
    CutBackTo(count);
    heldCount_ = count;
}

// The append's own error is the one to report.
void TDbfFile::Undo(std::uint32_t count) noexcept
{
    try {
        CountBackTo(count);
    } catch (const EDatabaseError&) {
    }
}

void TDbfFile::MarkAppending()
{
    if (appending_)
        return;
    WriteTransactionByte(dbf::kTransactionIncomplete);
    appending_ = true;
}

// Only over a settled file: after a failed step the count is uncertain, and
// the byte stays for the next holder.
void TDbfFile::MarkSettled() noexcept
{
    if (!appending_)
        return;
    appending_ = false;
    if (!heldCount_)
        return;
    try {
        WriteTransactionByte(dbf::kTransactionComplete);
    } catch (const EDatabaseError&) {
    }
}

void TDbfFile::WriteTransactionByte(unsigned char state)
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
