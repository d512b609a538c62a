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
    bool Active() const;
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
    // kept after the last record in the file with one write. Under the append
    // lock they are hidden from every reader, after those applied before, and
    // wait for CommitUpdates to show them all, or CancelUpdates to cut them
    // off again; FlushBuffers puts them on the disk meanwhile. Without the
    // lock they are shown at once. A failure stores none of the records it
    // was given. Switching caching off, and Close, drop what is kept.
    void SetCachedUpdates(bool on);
    void ApplyUpdates();
    void FlushBuffers();
    void CommitUpdates();
    void CancelUpdates();
    std::size_t CachedSize() const { return cachedRecords_.size(); }  // bytes kept, not applied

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
    void CheckActive() const;
    const char* CurrentRecord() const;  // nullptr when there is none
    char* AppendBuffer();  // the record being appended; EDatabaseError otherwise
    void MarkModified() { modified_ = true; }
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
    std::string appendBuffer_;
    std::string emptyRecord_;  // of the open file's layout

    bool cachedUpdates_ = false;
    std::string cachedRecords_;  // whole records, one after another
    bool applied_ = false;  // records applied under the lock, not yet committed

    std::string filterFieldName_;
    std::string filterValue_;
    bool filtered_ = false;
    const TField* filterField_ = nullptr;  // resolved at every reread
};
