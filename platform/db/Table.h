// TTable, the table component over one dBase file: open by directory and name,
// move through the records in file order, read fields as text, append records,
// and restrict the view to the records whose text field equals one text.
// Several processes may have one table open while one of them appends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/CreateTable.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Field.h"
#include "platform/db/FileLock.h"

class TDbfFile;

enum TTableType { ttDefault, ttDBase };  // ttDBase adds ".dbf" where the name has no extension

class TTable {
public:
    // A directory; "." with a backslash and "./" both mean the current
    // directory at the moment of opening. A backslash separates folders here.
    std::string DatabaseName;
    std::string TableName;
    TTableType TableType = ttDefault;

    TTable();
    ~TTable();
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;

    void SetActive(bool active);
    bool Active() const { return file_ != nullptr; }
    void Open();  // and go to the first record
    void Close();  // a record appended but not posted is dropped

    // Moves. Leaving a record being appended posts it when a field was set.
    void First();  // rereads the header: records that others appended show up
    void Last();  // the same
    void Next();
    bool Eof() const;

    TField* FieldByName(const std::string& name);  // letter case ignored
    // Every record in the file, deleted-marked ones included; rereads the
    // header. 64 bits wide, since a dBase file counts up to 2^32 - 1.
    std::int64_t RecordCount();

    void Append();  // a new blank record becomes the current one
    void Post();  // stores it after the last record in the file, or caches it
    void Cancel();  // drops the record being appended, if any

    // While updates are cached, Post keeps each record back instead of storing
    // it, and the cursor stays where it was. ApplyUpdates writes the records
    // kept after the last record in the file with one write (posting the
    // record being appended first, as a move does). Under the append lock
    // they are hidden from every reader, after those applied before, and wait
    // for CommitUpdates to show them all, or CancelUpdates to cut them off
    // again; FlushBuffers puts them on the disk meanwhile. Without the lock
    // they are shown at once. A failure stores none of the records it was
    // given. CommitUpdates applies what is kept first. Switching caching
    // off, and Close, drop what is kept. Up to kKeptAppliedBytes of the
    // records applied under the lock stay in memory to be shown from there;
    // those beyond are read back from the file when they are shown.
    void SetCachedUpdates(bool on);
    void ApplyUpdates();
    void FlushBuffers();
    void CommitUpdates();
    void CancelUpdates();
    std::size_t CachedSize() const;  // bytes posted, not applied
    static constexpr std::size_t kKeptAppliedBytes = std::size_t{1} << 20;

    // The view shows only the records whose field equals value, byte for byte
    // over the whole value (the stored value's trailing blanks dropped first).
    // Changing the filter while it is on, or switching it on or off, goes to the
    // first record of the new view, as First does.
    void SetFilter(const std::string& fieldName, const std::string& value);
    void SetFiltered(bool on);
    bool Filtered() const;

    // Holds this table's append lock across several operations, so that a caller
    // can count (RecordCount) and post without another program appending in
    // between; Post inside it does not lock again and does not release it.
    // A program waiting for the lock tries again at least every
    // kAppendLockRetry, and gives up after kAppendLockWait.
    class TAppendLock {
    public:
        TAppendLock(TAppendLock&& other) noexcept;
        TAppendLock& operator=(TAppendLock&& other) noexcept;
        ~TAppendLock();
        TAppendLock(const TAppendLock&) = delete;
        TAppendLock& operator=(const TAppendLock&) = delete;

    private:
        friend class TTable;
        TAppendLock(TTable* table, std::uint64_t openSerial);
        void Release() noexcept;

        TTable* table_;
        std::uint64_t openSerial_;  // a lock taken before a Close never touches a later opening
    };
    TAppendLock LockAppends();
    // Under the append lock: whether taking it found an append of ours that
    // did not finish, here or in a table written with this one.
    bool AppendWasInterrupted() const;
    // Under the append lock: cuts off the records at the table's end whose
    // field's text uncommitted accepts, for a writer taking back records it
    // never committed.
    void CutUncommittedTail(const std::string& fieldName, const std::function<bool(const std::string&)>& uncommitted);
    static constexpr std::chrono::milliseconds kAppendLockRetry = TFileLock::kLongestPause;
    static constexpr std::chrono::seconds kAppendLockWait = TFileLock::kWaitLimit;

private:
    friend class TField;

    std::string FilePath() const;
    const std::string& OpenedPath() const;
    // Inline: every field set and every post asks it.
    void CheckActive() const
    {
        if (!Active())
            ThrowNotActive();
    }
    [[noreturn]] void ThrowNotActive() const;
    const char* CurrentRecord() const;  // nullptr when there is none
    // The record being appended sits at the end of the cache while updates
    // are cached, else in appendBuffer_ alone.
    std::string& AppendingInto() { return cachedUpdates_ ? cachedRecords_ : appendBuffer_; }
    const std::string& AppendingInto() const { return cachedUpdates_ ? cachedRecords_ : appendBuffer_; }
    char* AppendBuffer()  // the record being appended; EDatabaseError otherwise
    {
        CheckActive();
        if (!appending_)
            ThrowNotAppending();
        return AppendingInto().data() + appendAt_;
    }
    [[noreturn]] void ThrowNotAppending() const;
    void ForgetKeptApplied();
    void ForgetApplied();
    void MarkModified() { modified_ = true; }
    std::uint64_t AppendSerial() const { return appendSerial_; }
    void LeaveAppend();
    void StandOnStored(std::uint32_t first, std::uint32_t count);
    void Reread();
    bool Visible(const char* record) const;
    bool SeekForward(std::uint32_t from);
    bool SeekBackward(std::uint32_t before);
    void ReleaseAppendLock(std::uint64_t openSerial) noexcept;
    void CheckAppendLockHeld() const;

    std::unique_ptr<TDbfFile> file_;
    std::vector<std::unique_ptr<TField>> fields_;
    std::uint64_t openSerial_ = 0;
    int appendLockDepth_ = 0;

    std::uint32_t viewBound_ = 0;  // records readable at the last reread
    std::uint32_t current_ = 0;
    bool hasCurrent_ = false;
    bool eof_ = true;

    bool appending_ = false;
    bool modified_ = false;
    std::size_t appendAt_ = 0;  // where the record being appended starts in AppendingInto()
    std::uint64_t appendSerial_ = 0;  // counts the appends, so that a field knows a record it set before
    std::string appendBuffer_;
    std::string emptyRecord_;  // of the open file's layout

    bool cachedUpdates_ = false;
    // Whole records, one after another: the first keptApplied_ bytes applied
    // under the lock and kept to be shown, the rest posted and not applied.
    std::string cachedRecords_;
    std::size_t keptApplied_ = 0;
    bool applied_ = false;  // records applied under the lock, not yet committed
    bool appliedNotKept_ = false;  // then no later one is kept: those kept are the first applied

    std::string filterFieldName_;
    std::string filterValue_;
    bool filtered_ = false;
    const TField* filterField_ = nullptr;  // resolved at every reread
};
