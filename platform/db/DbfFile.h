// One open dBase file: its checked layout, the records it holds as of the last
// reread of the header, and the append that other processes may do at the same
// time. Records are read in blocks; the block is dropped at every reread. A file
// that another program replaced or removed under its name, or rewrote in place
// with another layout, fails every reread and append, so that nothing is
// stored where no one will find it or read with the wrong fields.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/db/DbfHeader.h"
#include "platform/text/FileDescriptor.h"
#include "platform/db/FileLock.h"

class TDbfFile {
public:
    explicit TDbfFile(const std::string& path);  // EDatabaseError when it cannot be opened or trusted
    ~TDbfFile() { UnlockAppends(); }  // a table closed under the lock leaves no transaction byte set
    TDbfFile(const TDbfFile&) = delete;
    TDbfFile& operator=(const TDbfFile&) = delete;

    const std::string& Path() const { return path_; }
    const TDbfLayout& Layout() const { return layout_; }

    // Rereads the record count; gives the number of records held whole.
    // EDatabaseError when the name no longer leads to this file. Under the
    // append lock, the count as this file's own appends left it.
    std::uint32_t Reread();
    // The bytes of record index, which must lie below what Reread last gave.
    // Inline for a record of the block at hand: a filter walks every record.
    const char* Record(std::uint32_t index)
    {
        if (index - blockFirst_ < blockCount_)
            return block_.data() + static_cast<std::size_t>(index - blockFirst_) * layout_.RecordLength;
        return ReadBlockOf(index);
    }

    void LockAppends();
    void UnlockAppends() noexcept;
    // Stores records, whole records one after another, after the last one with
    // one write; gives the index of the first. Takes the append lock unless it
    // is held already. A failure keeps the records written whole before the one
    // it hit, counted, and throws.
    std::uint32_t Append(const std::string& records);

private:
    struct THeaderState {
        std::uint32_t Count;
        bool AppendIncomplete;  // an append of ours has not finished
    };
    struct THiddenWrite {
        std::uint32_t Records;  // written whole
        std::exception_ptr Failure;  // what stopped the rest
    };

    std::uint64_t FileSize() const;
    std::uint64_t RecordsEnd(std::uint32_t count) const;
    THeaderState CurrentHeader() const;
    void CheckWritable() const;
    void CheckStillTheTable() const;
    void CheckAppendable() const;
    unsigned char ByteAt(std::uint64_t offset) const;
    std::size_t ReadUpTo(char* out, std::size_t size, std::uint64_t offset, const std::string& what) const;
    void ReadExactly(char* out, std::size_t size, std::uint64_t offset, const std::string& what) const;
    void WriteExactly(const char* bytes, std::size_t size, std::uint64_t offset, const std::string& what);
    std::uint32_t AppendLocked(const std::string& records);
    std::uint32_t CountForAppend();
    bool OnlyHiddenRecordsPast(std::uint32_t count, std::uint64_t size) const;
    std::uint32_t DropHiddenTail(std::uint32_t count);
    THiddenWrite WriteHidden(const std::string& records, std::uint32_t count);
    void CountHidden(std::uint32_t count, std::uint32_t written);
    void Undo(std::uint32_t count) noexcept;
    void BeginAppends();
    void EndAppends() noexcept;
    void LeaveAppendsMarked() noexcept;
    void MarkAppend(unsigned char state);
    void CutBackTo(std::uint32_t count);
    void WriteCount(std::uint32_t count);
    void DropBlock();
    const char* ReadBlockOf(std::uint32_t index);

    std::string path_;
    std::string absolutePath_;  // the current directory may change while the file is open
    bool writable_ = false;  // set by the opening of fd_
    TFileDescriptor fd_;
    std::uint64_t device_ = 0;  // the opened file's, as stat gives them
    std::uint64_t inode_ = 0;
    TDbfLayout layout_;
    std::string layoutBytes_;  // as read at open
    std::uint32_t readable_ = 0;
    std::unique_ptr<TFileLock> appendLock_;  // after fd_, so that it is let go before fd_ closes
    // While appendLock_ is held no other appender moves the count: it is read
    // when the lock is taken and then kept here, unless an append failed.
    std::optional<std::uint32_t> heldCount_;
    bool appendsMarked_ = false;  // the transaction byte is set by this holder

    std::string block_;
    std::uint32_t blockFirst_ = 0;
    std::uint32_t blockCount_ = 0;
};
