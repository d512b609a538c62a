// The table component: the cursor over the records of one dBase file, the
// structured filter, and the record being appended. The view's end is fixed at
// every First and Last, from the header that other processes may have updated.
#include "platform/db/Table.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/db/DbfFile.h"
#include "platform/db/DbfFormat.h"
#include "platform/db/DbfRecord.h"
#include "platform/db/TableFileName.h"

namespace {

constexpr char kDosSeparator = '\\';
constexpr char kSeparator = '/';
constexpr const char* kDBaseExtension = ".dbf";

}  // namespace

TTable::TTable() = default;

TTable::~TTable()
{
    Close();
}

void TTable::SetActive(bool active)
{
    if (active)
        Open();
    else
        Close();
}

std::string TTable::FilePath() const
{
    std::string name = TableName;
    if (TableType == ttDBase && std::filesystem::path(name).extension().empty())
        name += kDBaseExtension;
    std::string directory = DatabaseName;
    std::replace(directory.begin(), directory.end(), kDosSeparator, kSeparator);
    if (directory.empty())
        return name;
    if (directory.back() != kSeparator)
        directory += kSeparator;
    return directory + name;
}

const std::string& TTable::OpenedPath() const
{
    return file_->Path();
}

void TTable::Open()
{
    if (Active())
        return;
    if (TableName.empty())
        throw EDatabaseError("Cannot open a table in " + DatabaseName + ": no table name given");
    auto file = std::make_unique<TDbfFile>(ExistingTableFile(FilePath()));
    std::vector<std::unique_ptr<TField>> fields;
    for (const TDbfFieldLayout& field : file->Layout().Fields)
        fields.push_back(std::make_unique<TField>(*this, field));
    emptyRecord_ = EmptyRecord(file->Layout());
    file_ = std::move(file);
    fields_ = std::move(fields);
    ++openSerial_;
    try {
        First();
    } catch (...) {
        Close();
        throw;
    }
}

void TTable::Close()
{
    Cancel();
    CancelUpdates();
    hasCurrent_ = false;
    eof_ = true;
    viewBound_ = 0;
    filterField_ = nullptr;
    appendLockDepth_ = 0;
    file_.reset();
    fields_.clear();
}

void TTable::ThrowNotActive() const
{
    throw EDatabaseError("Cannot use table " + FilePath() + ": it is not open");
}

void TTable::First()
{
    CheckActive();
    LeaveAppend();
    Reread();
    eof_ = !SeekForward(0);
}

void TTable::Last()
{
    CheckActive();
    LeaveAppend();
    Reread();
    eof_ = !SeekBackward(viewBound_);
}

void TTable::Next()
{
    CheckActive();
    LeaveAppend();
    if (!hasCurrent_ || !SeekForward(current_ + 1))
        eof_ = true;
}

bool TTable::Eof() const
{
    return eof_;
}

void TTable::Reread()
{
    hasCurrent_ = false;
    eof_ = true;
    filterField_ = filtered_ ? FieldByName(filterFieldName_) : nullptr;
    viewBound_ = file_->Reread();
}

bool TTable::Visible(const char* record) const
{
    if (static_cast<unsigned char>(record[0]) == dbf::kRecordDeleted)
        return false;
    return filterField_ == nullptr || filterField_->HoldsText(record, filterValue_);
}

// A record the file no longer holds was cut off by recovery since the count
// was read: the view ends before it.
bool TTable::SeekForward(std::uint32_t from)
{
    for (std::uint32_t index = from; index < viewBound_; ++index) {
        const char* record = file_->Record(index);
        if (record == nullptr) {
            viewBound_ = index;
            return false;
        }
        if (Visible(record)) {
            current_ = index;
            hasCurrent_ = true;
            return true;
        }
    }
    return false;
}

bool TTable::SeekBackward(std::uint32_t before)
{
    for (std::uint32_t index = before; index-- > 0;) {
        const char* record = file_->Record(index);
        if (record == nullptr) {
            viewBound_ = index;
            continue;
        }
        if (Visible(record)) {
            current_ = index;
            hasCurrent_ = true;
            return true;
        }
    }
    return false;
}

TField* TTable::FieldByName(const std::string& name)
{
    CheckActive();
    for (const auto& field : fields_)
        if (SameNameIgnoringCase(field->FieldName(), name))
            return field.get();
    throw EDatabaseError("Field " + name + " not found in table " + OpenedPath());
}

std::int64_t TTable::RecordCount()
{
    CheckActive();
    return file_->Reread();
}

const char* TTable::CurrentRecord() const
{
    if (appending_)
        return AppendingInto().data() + appendAt_;
    if (!Active() || !hasCurrent_)
        return nullptr;
    return file_->Record(current_);
}

void TTable::ThrowNotAppending() const
{
    throw EDatabaseError("Cannot set a field of table " + OpenedPath() + ": no record is being appended");
}

// Into the room of the buffer it goes to: an import appends many, and a cached
// record is posted where it already stands.
void TTable::Append()
{
    CheckActive();
    LeaveAppend();
    std::string& into = AppendingInto();
    if (!cachedUpdates_)
        into.clear();
    appendAt_ = into.size();
    into += emptyRecord_;
    ++appendSerial_;
    appending_ = true;
    modified_ = false;
}

void TTable::Post()
{
    CheckActive();
    if (!appending_)
        throw EDatabaseError("Cannot post to table " + OpenedPath() + ": no record is being appended");
    if (cachedUpdates_) {
        appending_ = false;
        modified_ = false;
        return;
    }
    StandOnStored(file_->Append(appendBuffer_), 1);
    Cancel();
}

void TTable::StandOnStored(std::uint32_t first, std::uint32_t count)
{
    viewBound_ = first + count;
    current_ = first + count - 1;
    hasCurrent_ = true;
    eof_ = false;
}

// The record being appended goes where it would have gone before the switch.
void TTable::SetCachedUpdates(bool on)
{
    if (on == cachedUpdates_)
        return;
    if (Active())
        LeaveAppend();
    if (!on) {
        cachedRecords_.clear();
        ForgetKeptApplied();
    }
    cachedUpdates_ = on;
}

std::size_t TTable::CachedSize() const
{
    const std::size_t appendingHere = cachedUpdates_ && appending_ ? emptyRecord_.size() : 0;
    return cachedRecords_.size() - keptApplied_ - appendingHere;
}

// What is no longer kept of the records applied is read back when they are
// shown.
void TTable::ForgetKeptApplied()
{
    appliedNotKept_ = applied_;
    keptApplied_ = 0;
}

// Once they are shown, cut off, or left to the next holder's recovery.
void TTable::ForgetApplied()
{
    keptApplied_ = 0;
    applied_ = false;
    appliedNotKept_ = false;
}

// The records applied show up at the next First or Last.
void TTable::ApplyUpdates()
{
    CheckActive();
    LeaveAppend();
    if (cachedRecords_.size() == keptApplied_)
        return;
    if (appendLockDepth_ == 0) {
        const auto count = static_cast<std::uint32_t>(cachedRecords_.size() / file_->Layout().RecordLength);
        const std::string records = std::move(cachedRecords_);
        cachedRecords_.clear();
        StandOnStored(file_->Append(records), count);
        return;
    }
    try {
        file_->Stage(cachedRecords_, keptApplied_);
    } catch (const EDatabaseError&) {
        CancelUpdates();
        throw;
    }
    applied_ = true;
    if (!appliedNotKept_ && cachedRecords_.size() <= kKeptAppliedBytes) {
        keptApplied_ = cachedRecords_.size();
        return;
    }
    cachedRecords_.resize(keptApplied_);
    appliedNotKept_ = true;
}

void TTable::FlushBuffers()
{
    CheckActive();
    if (applied_)
        file_->Sync();
}

void TTable::CommitUpdates()
{
    ApplyUpdates();
    if (!applied_)
        return;
    ForgetApplied();
    std::uint32_t first = 0;
    try {
        first = file_->Show(cachedRecords_);
    } catch (const EDatabaseError&) {
        cachedRecords_.clear();
        throw;
    }
    StandOnStored(first, file_->Reread() - first);
}

void TTable::CancelUpdates()
{
    if (cachedUpdates_)
        Cancel();
    cachedRecords_.clear();
    ForgetApplied();
    if (Active())
        file_->Unstage();
}

void TTable::Cancel()
{
    if (appending_)
        AppendingInto().resize(appendAt_);
    appending_ = false;
    modified_ = false;
}

// As the platform did: leaving a new record posts it when a field was set and
// drops it when none was.
void TTable::LeaveAppend()
{
    if (!appending_)
        return;
    if (modified_)
        Post();
    else
        Cancel();
}

void TTable::SetFilter(const std::string& fieldName, const std::string& value)
{
    filterFieldName_ = fieldName;
    filterValue_ = value;
    if (filtered_ && Active())
        First();
}

void TTable::SetFiltered(bool on)
{
    if (on == filtered_)
        return;
    filtered_ = on;
    if (Active())
        First();
}

bool TTable::Filtered() const
{
    return filtered_;
}

TTable::TAppendLock TTable::LockAppends()
{
    CheckActive();
    if (appendLockDepth_ == 0)
        file_->LockAppends();
    ++appendLockDepth_;
    return TAppendLock(this, openSerial_);
}

void TTable::CheckAppendLockHeld() const
{
    CheckActive();
    if (appendLockDepth_ == 0)
        throw EDatabaseError("Table " + OpenedPath() + " is not locked for appending");
}

bool TTable::AppendWasInterrupted() const
{
    CheckAppendLockHeld();
    return file_->FoundInterruptedAppend();
}

void TTable::CutUncommittedTail(const std::string& fieldName,
                                const std::function<bool(const std::string&)>& uncommitted)
{
    CheckAppendLockHeld();
    LeaveAppend();
    const TField* field = FieldByName(fieldName);
    std::uint32_t kept = file_->Reread();
    while (kept > 0) {
        const char* record = file_->Record(kept - 1);
        if (record == nullptr || !uncommitted(field->TextIn(record)))
            break;
        --kept;
    }
    file_->CutBack(kept);
    Reread();
}

void TTable::ReleaseAppendLock(std::uint64_t openSerial) noexcept
{
    if (openSerial != openSerial_ || !Active() || appendLockDepth_ == 0)
        return;
    if (--appendLockDepth_ != 0)
        return;
    file_->UnlockAppends();
    // What was applied is left to the next holder's recovery.
    cachedRecords_.erase(0, keptApplied_);
    if (cachedUpdates_ && appending_)
        appendAt_ -= keptApplied_;
    ForgetApplied();
}

TTable::TAppendLock::TAppendLock(TTable* table, std::uint64_t openSerial) : table_(table), openSerial_(openSerial) {}

TTable::TAppendLock::TAppendLock(TAppendLock&& other) noexcept
    : table_(std::exchange(other.table_, nullptr)), openSerial_(other.openSerial_)
{
}

TTable::TAppendLock& TTable::TAppendLock::operator=(TAppendLock&& other) noexcept
{
    if (this != &other) {
        Release();
        table_ = std::exchange(other.table_, nullptr);
        openSerial_ = other.openSerial_;
    }
    return *this;
}

TTable::TAppendLock::~TAppendLock()
{
    Release();
}

void TTable::TAppendLock::Release() noexcept
{
    if (table_ != nullptr)
        std::exchange(table_, nullptr)->ReleaseAppendLock(openSerial_);
}
