// One open dBase file: its checked layout, the records it holds as of the last
// reread of the header, and the append that other processes may do at the same
// time. Records are read in blocks; the block is dropped at every reread. A file
// that another program replaced or removed under its name, or rewrote in place
// with another layout, fails every reread and append, so that nothing is
// stored where no one will find it or read with the wrong fields.
#pragma once

#include <cstdint>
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
    // The bytes of record index, which must lie below what Reread last gave;
    // nullptr when the file no longer holds it (an interrupted append that was
    // cut off since the count was read). Inline for a record of the block at
    // hand: a filter walks every record.
    const char* Record(std::uint32_t index)
    {
        if (index - blockFirst_ < blockCount_)
            return block_.data() + static_cast<std::size_t>(index - blockFirst_) * layout_.RecordLength;
        return ReadBlockOf(index);
    }

    // The append lock, held across appends. Taking it settles what an
    // interrupted append of ours left (see DbfFile.cpp) and refuses a file
    // that holds anything else past its count, or counts more than it holds.
    void LockAppends();
    void UnlockAppends() noexcept;
    // Whether taking the lock found the transaction byte set: an append of
    // ours, here or in another table written with this one, did not finish.
    bool FoundInterruptedAppend() const { return foundInterrupted_; }

    // Stores whole records, one after another, after the last one: staged and
    // shown at once; gives the index of the first. Takes the append lock unless
    // it is held already. A failure before they are shown stores none of them;
    // one while they are shown leaves them to the next holder's recovery,
    // which keeps those shown.
    std::uint32_t Append(const std::string& records);
    // The two halves of Append, under the append lock, for a writer whose
    // commit spans several files: Stage writes the records of buffer from
    // byte from on hidden and counts them (none of them when it fails), after
    // those staged before, and leaves them marked hidden; Sync puts what is
    // staged on the disk; Show shows all of it and gives the index of its
    // first record (a failure leaves it to the next holder's recovery);
    // Unstage cuts it off again. Show is given the first staged records as
    // Stage left them, as many as the writer kept, and reads the rest back
    // into the same buffer, which it leaves empty.
    std::uint32_t Stage(std::string& buffer, std::size_t from);
    void Sync();
    std::uint32_t Show(std::string& kept);
    void Unstage() noexcept;
    // Under the append lock: cuts the table back to its first count records,
    // for a writer taking back records it never committed.
    void CutBack(std::uint32_t count);

private:
    struct THeaderState {
        std::uint32_t Count;
        bool AppendIncomplete;  // an append of ours has not finished
    };

    void TakeLowerCountSince(std::string& head) const;
    std::uint64_t FileSize() const;
    std::uint64_t RecordsEnd(std::uint32_t count) const;
    THeaderState CurrentHeader() const;
    void CheckWritable() const;
    void CheckStillTheTable() const;
    unsigned char ByteAt(std::uint64_t offset) const;
    std::size_t ReadUpTo(char* out, std::size_t size, std::uint64_t offset, const std::string& what) const;
    void ReadExactly(char* out, std::size_t size, std::uint64_t offset, const std::string& what) const;
    void WriteExactly(const char* bytes, std::size_t size, std::uint64_t offset, const std::string& what);
    std::uint32_t HeldCount();
    std::uint32_t Settle();
    void RefuseForeignTail(std::uint32_t count, std::uint64_t size, bool appendIncomplete) const;
    bool OnlyHiddenRecordsPast(std::uint32_t count, std::uint64_t size) const;
    std::uint32_t DropHiddenTail(std::uint32_t count);
    void CountBackTo(std::uint32_t count);
    void Undo(std::uint32_t count) noexcept;
    std::uint32_t StageRecords(std::string& buffer, std::size_t from);
    void CheckStagedStillTheTable();
    void StartWriteBack(std::uint64_t from, std::uint64_t to) noexcept;
    void ShowRecords(std::uint32_t first, char* records, std::size_t size);
    void LeaveToRecovery() noexcept;
    void EndShowing();
    void MarkAppending();
    void MarkSettled() noexcept;
    void WriteTransactionByte(unsigned char state);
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
    // when the lock is taken and then kept here; unset while uncertain, after
    // a failure, so that the next step settles the file again.
    std::optional<std::uint32_t> heldCount_;
    bool appending_ = false;  // the transaction byte is set by this holder, to be cleared at unlock
    bool foundInterrupted_ = false;
    std::optional<std::uint32_t> stagedFirst_;  // the first record staged and not shown; the rest follow it
    std::optional<std::uint64_t> unhintedFrom_;  // staged bytes from here on are not yet handed to the disk

    std::string block_;
    std::uint32_t blockFirst_ = 0;
    std::uint32_t blockCount_ = 0;
};
